#pragma once
// Builds art database images in memory for the tests: the header, the key map in the order
// given (so that tests can also build damaged maps) and the items' bytes after the map.

#include "art/art_file.h"
#include "art/pixt_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::art {

struct a_test_item {
    a_keyset key;
    std::vector<uint8_t> bytes;
};

inline void Put16(std::vector<uint8_t>& v, int x) {
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

inline void Put32(std::vector<uint8_t>& v, int64_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(uint8_t(x >> s));
}

inline void Set32(std::vector<uint8_t>& v, size_t at, int64_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + size_t(i)] = uint8_t(x >> (24 - 8 * i));
}

// Offset of map entry i (0-based) and of its pos and len fields.
inline size_t Map_Entry(size_t i) {
    return OP_HEADER_SIZE + OP_MAP_ITEM_SIZE * i;
}
inline size_t Map_Pos(size_t i) {
    return Map_Entry(i) + 8;
}
inline size_t Map_Len(size_t i) {
    return Map_Entry(i) + 12;
}

inline std::vector<uint8_t> Build_Art(const std::vector<a_test_item>& items) {
    std::vector<uint8_t> v{'[', 'E', 'D', ']'};
    Put32(v, 3);
    Put32(v, 0); // filesize, set at the end
    Put16(v, int(items.size()));
    int64_t pos = int64_t(OP_HEADER_SIZE + OP_MAP_ITEM_SIZE * items.size());
    for (const a_test_item& it : items) {
        Put16(v, it.key.a);
        Put16(v, it.key.b);
        Put16(v, it.key.c);
        Put16(v, it.key.d);
        Put32(v, pos);
        Put32(v, int64_t(it.bytes.size()));
        Put16(v, 0);
        v.push_back(0);
        v.push_back(0);
        pos += int64_t(it.bytes.size());
    }
    for (const a_test_item& it : items)
        v.insert(v.end(), it.bytes.begin(), it.bytes.end());
    Set32(v, 8, int64_t(v.size()));
    return v;
}

// A picture item: the 8-byte header followed by `data` as it is.
inline std::vector<uint8_t> Build_Pixt(int rowbytes, int width, int height, int flags, int depth,
                                       const std::vector<uint8_t>& data) {
    std::vector<uint8_t> v;
    Put16(v, rowbytes);
    Put16(v, width);
    Put16(v, height);
    v.push_back(uint8_t(flags));
    v.push_back(uint8_t(depth));
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

// Packs LZW codes most significant bit first; each code with the width the test states.
struct a_code_packer {
    std::vector<uint8_t> bytes;
    size_t bits = 0;
    void Put(int code, int width) {
        for (int i = width - 1; i >= 0; --i, ++bits) {
            if (bits % 8 == 0) bytes.push_back(0);
            if ((code >> i) & 1) bytes.back() |= uint8_t(0x80 >> (bits % 8));
        }
    }
};

} // namespace tamrin::art
