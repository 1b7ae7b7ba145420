#pragma once
// A second reader of art files, written from the file format alone and kept apart from the
// program's reader, so that the generator's output is checked by code that shares nothing with
// either side.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace tamrin::tools::art_generator {

namespace indep {

using Bytes = std::vector<uint8_t>;

struct Key {
    int16_t a, b, c, d;
    bool operator<(const Key& o) const { return std::tie(a, b, c, d) < std::tie(o.a, o.b, o.c, o.d); }
};

struct File {
    std::vector<std::pair<Key, Bytes>> items; // in map order
    std::string error;                        // empty when the file parsed
};

// Parses header and map; every entry must lie inside the file, keys strictly ascending.
File Parse(const Bytes& file);

// Run-length expansion in pieces of at most 32,000 output bytes; a run or literal that would
// cross its piece's end is an error, as is input that ends early. nullopt-like: false on error.
bool Unpack_Bits(const uint8_t* in, size_t len, size_t out_len, Bytes& out);

struct LzwStats {
    int clears = 0;
    int max_width = 9;
    int kwkwk = 0; // codes equal to the next free entry
};
// LZW expansion: MSB-first codes of 9..12 bits, clear 256, end 257, first free 258. Rejects a code
// above the next free entry and a table that would grow past 4,096 entries.
bool Unlzw(const uint8_t* in, size_t len, size_t out_len, Bytes& out, LzwStats* stats = nullptr);

struct Picture {
    int rowbytes = 0, width = 0, height = 0, flags = 0, depth = 0;
    std::string encoding; // none, packbits, lzw, jpeg
    Bytes bits;           // expanded rows as stored (not for JPEG)
};
// Decodes a picture item (JPEG only checked for its header fields). False on any mismatch.
bool Decode_Picture(const Bytes& item, Picture& pic, std::string& why);

} // namespace indep

} // namespace tamrin::tools::art_generator
