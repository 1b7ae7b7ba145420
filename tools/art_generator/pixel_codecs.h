#pragma once
// The two lossless compressions of picture items. Both produce streams that a decoder bounded by
// the expanded length reads back exactly; neither ever needs the decoder to guess.

#include "tools/art_generator/art_file_writer.h"

namespace tamrin::tools::art_generator {

// Run-length stream of `in`, cut into pieces of at most 32,000 input bytes that are encoded
// independently, so that no run crosses a piece boundary. Header n ≤ 127: n + 1 literal bytes;
// n ≥ 128: the next byte 257 − n times.
Bytes PackBits_Encode(const Bytes& in);

// LZW code stream of `in`: codes packed most significant bit first, 9 to 12 bits wide, 256 the
// clear code, 257 the end code, 258 the first free entry. The width grows exactly when a decoder
// that adds an entry after every code but the first reaches 2^width; a clear code is sent before
// the decoder's table would fill. `clear_every` > 0 forces a clear after that many codes (used to
// give tests short streams that contain a clear code).
Bytes LZW_Encode(const Bytes& in, int clear_every = 0);

} // namespace tamrin::tools::art_generator
