#include <algorithm>
#include <cstdint>

#include "imaging/pix_rows.h"
#include "imaging/transform.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Calc_Darkness_Map(int32_t factor, a_8_to_8_mapping& map) {
    for (int32_t i = 0; i < 256; ++i)
        map.m[i] = static_cast<uint8_t>(factor >= 50 ? ((factor - 50) * 255 + i * (100 - factor)) / 50
                                                     : (i * factor) / 50);
}

namespace {

void Darkness32(PixMap& pix, int32_t val) {
    if (val == 50) return;
    a_8_to_8_mapping map;
    Calc_Darkness_Map(val, map);
    const int32_t w = Pix_Width(pix), h = Pix_Height(pix);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* p = Pix_Row(pix, y);
        for (int32_t x = 0; x < w; ++x, p += 4) {
            p[0] = map.m[p[0]];
            p[1] = map.m[p[1]];
            p[2] = map.m[p[2]];
        }
    }
}

uint16_t Darken16(uint16_t p, int32_t val) {
    int32_t c[3] = {p >> 10, (p >> 5) & 31, p & 31};
    for (int32_t& k : c)
        k = val >= 50 ? ((100 - val) * k + (val - 50) * 31) / 50 : (k * val) / 50;
    return static_cast<uint16_t>(c[0] * 1024 + c[1] * 32 + c[2]);
}

void Darkness16(PixMap& pix, int32_t val) {
    if (val == 50) return;
    const int32_t w = Pix_Width(pix), h = Pix_Height(pix);
    uint16_t last_in = 0, last_out = Darken16(0, val); // runs of equal pixels reuse the result
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = Pix_Row(pix, y);
        for (int32_t x = 0; x < w; ++x) {
            uint16_t p = static_cast<uint16_t>(Row_Get(row, x, 16));
            if (p != last_in) {
                last_in = p;
                last_out = val == 0 ? 0 : Darken16(p, val);
            }
            Row_Put(row, x, 16, last_out);
        }
    }
}

uint8_t Nearest_Index(const a_8_to_32_mapping& palette, int32_t r, int32_t g, int32_t b) {
    int32_t best = 0, best_d = INT32_MAX;
    for (int32_t i = 0; i < 256; ++i) {
        const a_win_pixel32& c = palette.c[i];
        int32_t dr = c.r - r, dg = c.g - g, db = c.b - b;
        int32_t d = dr * dr + dg * dg + db * db;
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

// 8-bit maps darken through the palette: 100 unchanged, 0 every index 0, index 255 kept.
void Darkness8(PixMap& pix, int32_t factor, const a_8_to_32_mapping& palette) {
    if (factor == 100) return;
    a_8_to_8_mapping table;
    for (int32_t i = 0; i < 256; ++i) {
        if (factor == 0) {
            table.m[i] = 0;
            continue;
        }
        const a_win_pixel32& c = palette.c[i];
        auto scale = [factor](int32_t v) { return std::min(v * factor / 100, 255); };
        table.m[i] = Nearest_Index(palette, scale(c.r), scale(c.g), scale(c.b));
    }
    if (factor != 0) table.m[255] = 255;
    PixMap8_To_8(pix, table);
}

} // namespace

void PixMap_Darkness(PixMap& pix, int32_t val) {
    if (!pix.baseAddr) return;
    switch (pix.pixelSize) {
    case 32:
        Darkness32(pix, val);
        return;
    case 16:
        Darkness16(pix, val);
        return;
    case 8:
        Darkness8(pix, val, System_Palette());
        return;
    default:
        Internal_Error("PixMap_Darkness");
    }
}

} // namespace tamrin::imaging
