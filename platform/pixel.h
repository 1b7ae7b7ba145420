#pragma once
// Pixel and colour records. A 32-bit pixel in memory is blue, green, red, fourth byte
// (alpha where a transfer says so); 16-bit pixels are x555 with red in bits 14–10.

#include <cstdint>

namespace tamrin::platform {

// One 32-bit pixel of a map; raw is the little-endian word b | g << 8 | r << 16 | a << 24.
union a_win_pixel32 {
    struct {
        uint8_t b, g, r, a;
    };
    uint32_t raw;
};

// A colour of the drawing state; converting it to a pixel swaps red and blue.
union a_win_color {
    struct {
        uint8_t r, g, b, a;
    };
    uint32_t raw;
};

// Pixels of Macintosh-origin and stored data (a, r, g, b).
union a_mac_pixel32 {
    struct {
        uint8_t a, r, g, b;
    };
    uint32_t raw;
};

// The byte-swapped form of a_win_pixel32 (a, b, g, r).
union a_win_pixel32_swapped {
    struct {
        uint8_t a, b, g, r;
    };
    uint32_t raw;
};

// The canonical order of files (r, g, b, a).
union a_canonic_pixel32 {
    struct {
        uint8_t r, g, b, a;
    };
    uint32_t raw;
};

// A colour value (not the layout of a 24-bit map, which is b, g, r).
struct a_pixel24 {
    uint8_t r, g, b;
};

// 16 bits per channel, 0..65535; an 8-bit value v is stored as v × 257.
struct RGBColor {
    uint16_t red, green, blue;
};

// Hue 0..359 degrees, saturation and value 0..255.
struct a_hsv_color {
    int16_t h, s, v;
};

// One pixel of any depth.
union a_generic_pixel {
    uint8_t val1;
    uint8_t val8;
    uint16_t val16;
    uint32_t val32;
};

struct a_8_to_32_mapping {
    a_win_pixel32 c[256];
};

struct a_8_to_8_mapping {
    uint8_t m[256];
};

inline constexpr uint8_t PALETTE_BLACK = 0;
inline constexpr uint8_t PALETTE_WHITE = 255;
inline constexpr uint8_t PALETTE_TRANSPARENT = 255;
inline constexpr uint16_t WHITE_16 = 0x7FFF;
inline constexpr uint16_t TRANSPARENT16 = 0x7FFF;
inline constexpr uint16_t BLACK_16 = 0;

inline a_win_pixel32 Make_Pixel32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0) {
    a_win_pixel32 p;
    p.b = b;
    p.g = g;
    p.r = r;
    p.a = a;
    return p;
}

} // namespace tamrin::platform
