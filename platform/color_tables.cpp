// The standard colour tables and the system palette (global records of the pixel layer).

#include "platform/pixmap.h"

namespace tamrin::platform {

namespace {
ColorTable g_gray;
ColorTable g_gray2;
ColorTable g_mono;
a_8_to_32_mapping g_palette;
a_8_to_32_mapping g_default_palette;

void Set_Entry(ColorTable& t, int i, uint8_t r, uint8_t g, uint8_t b) {
    t.ctTable[i].value = int16_t(i);
    t.ctTable[i].rgb = RGBColor{uint16_t(r * 257), uint16_t(g * 257), uint16_t(b * 257)};
}

void Build_Gray_Tables() {
    g_gray = ColorTable{};
    g_gray2 = ColorTable{};
    g_mono = ColorTable{};
    g_gray.ctSize = 255;
    g_gray2.ctSize = 255;
    g_mono.ctSize = 1;
    for (int i = 0; i < 256; ++i) {
        uint8_t inv = uint8_t(255 - i);
        Set_Entry(g_gray, i, inv, inv, inv);
        Set_Entry(g_gray2, i, uint8_t(i), uint8_t(i), uint8_t(i));
    }
    Set_Entry(g_mono, 0, 255, 255, 255);
    Set_Entry(g_mono, 1, 0, 0, 0);
}

// Index 0 black, 255 white; 1..216 a 6 × 6 × 6 colour cube (blue fastest); the rest a gray
// ramp.
void Build_Default_Palette() {
    for (int i = 0; i < 256; ++i)
        g_default_palette.c[i].raw = 0;
    int k = 1;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                g_default_palette.c[k++] = Make_Pixel32(uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51));
    for (int i = 217; i < 255; ++i) {
        uint8_t v = uint8_t((i - 216) * 255 / 39);
        g_default_palette.c[i] = Make_Pixel32(v, v, v);
    }
    g_default_palette.c[0] = Make_Pixel32(0, 0, 0);
    g_default_palette.c[255] = Make_Pixel32(255, 255, 255);
}
} // namespace

CTabHandle gray_ctable = nullptr;
CTabHandle gray_ctable2 = nullptr;
CTabHandle mono_ctable = nullptr;

const a_8_to_32_mapping& System_Palette() {
    return g_palette;
}
const a_8_to_32_mapping& Default_System_Palette() {
    return g_default_palette;
}

void Pixels_Init(const a_8_to_32_mapping* system_palette) {
    Keep_Pixel_Memory();
    Build_Gray_Tables();
    Build_Default_Palette();
    g_palette = system_palette ? *system_palette : g_default_palette;
    gray_ctable = &g_gray;
    gray_ctable2 = &g_gray2;
    mono_ctable = &g_mono;
}

void Pixels_Reset() {
    Pixels_Init(nullptr);
}

void Pixels_Shutdown() {
    gray_ctable = nullptr;
    gray_ctable2 = nullptr;
    mono_ctable = nullptr;
}

} // namespace tamrin::platform
