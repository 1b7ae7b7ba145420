#pragma once
// Raw row access to pixel maps for the tight loops of this folder. Coordinates here are
// map-relative (row 0 is the top row of the map, whatever its bounds say).
#include <cstdint>
#include <cstring>

#include "platform/pixmap.h"

namespace tamrin::imaging {

inline int Pix_Width(const platform::PixMap& pix) {
    return pix.bounds.right - pix.bounds.left;
}
inline int Pix_Height(const platform::PixMap& pix) {
    return pix.bounds.bottom - pix.bounds.top;
}
inline int Pix_Row_Bytes(const platform::PixMap& pix) {
    return pix.rowBytes & 0x3FFF;
}
inline bool Pix_Has_Pixels(const platform::PixMap& pix) {
    return pix.baseAddr != nullptr && Pix_Width(pix) > 0 && Pix_Height(pix) > 0;
}
inline uint8_t* Pix_Row(const platform::PixMap& pix, int row) {
    return reinterpret_cast<uint8_t*>(pix.baseAddr) + static_cast<intptr_t>(row) * Pix_Row_Bytes(pix);
}

// Raw pixel value at map-relative column x of a row, for depths 1, 8, 16, 24 and 32.
// 24-bit pixels read as blue | green << 8 | red << 16 with a zero fourth byte.
inline uint32_t Row_Get(const uint8_t* row, int x, int depth) {
    switch (depth) {
    case 1:
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 8:
        return row[x];
    case 16: {
        uint16_t v;
        std::memcpy(&v, row + 2 * x, 2);
        return v;
    }
    case 24: {
        const uint8_t* p = row + 3 * x;
        return p[0] | (p[1] << 8) | (p[2] << 16);
    }
    default: {
        uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    }
}

inline void Row_Put(uint8_t* row, int x, int depth, uint32_t v) {
    switch (depth) {
    case 1: {
        uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        row[x >> 3] = (v & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
        return;
    }
    case 8:
        row[x] = static_cast<uint8_t>(v);
        return;
    case 16: {
        uint16_t w = static_cast<uint16_t>(v);
        std::memcpy(row + 2 * x, &w, 2);
        return;
    }
    case 24: {
        uint8_t* p = row + 3 * x;
        p[0] = v & 0xFF;
        p[1] = (v >> 8) & 0xFF;
        p[2] = (v >> 16) & 0xFF;
        return;
    }
    default:
        std::memcpy(row + 4 * x, &v, 4);
        return;
    }
}

} // namespace tamrin::imaging
