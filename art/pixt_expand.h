#pragma once
// The two expanders of picture data: run-length (PackBits) and LZW. Both write exactly
// `out_len` bytes or fail; neither reads or writes outside the buffers it is given.

#include <cstddef>
#include <cstdint>

namespace tamrin::art {

// Output of a run-length stream is decoded in pieces of this many bytes; a run never
// crosses the end of a piece.
constexpr size_t RLE_PIECE = 32000;

// The LZW code table: 256 single bytes, the clear and end codes, then entries up to 4095.
constexpr int LZW_CLEAR = 256;
constexpr int LZW_END = 257;
constexpr int LZW_FIRST_FREE = 258;
constexpr int LZW_TABLE_SIZE = 4096;
constexpr int LZW_MAX_WIDTH = 12;

// Decodes a run-length stream (no length prefix) into out[0..out_len). A header byte n ≤ 127
// copies the next n + 1 bytes, n ≥ 128 repeats the next byte 257 − n times. False when the
// input ends early or a run passes the end of its piece.
bool Expand_RLE(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_len);

// Decodes an LZW code stream (no length prefix; codes most significant bit first, width 9
// growing to 12) into out[0..out_len). Decoding stops at the end code or once out_len bytes are
// produced. False when the stream ends short, a code is above the next free entry, or the first
// code of a table is not a single byte. A full table stops taking entries.
bool Expand_LZW(const uint8_t* in, size_t in_len, uint8_t* out, size_t out_len);

} // namespace tamrin::art
