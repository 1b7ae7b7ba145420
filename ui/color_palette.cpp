#include "ui/color_palette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/art_bar_geometry.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int RAMP_COLUMNS = 21, RAMP_ROWS = 7, GROUP_CELLS = RAMP_COLUMNS * RAMP_ROWS;
constexpr int FIRST_RAMP = 9, RAMP_OFFSET = 12;

constexpr a_pixel24 k_user_defaults[NUSER_COLORS] = {
    {0, 0, 0}, {255, 255, 255}, {200, 30, 40}, {30, 140, 60}, {30, 70, 190}, {245, 200, 20}, {120, 60, 150},
};

std::array<a_pixel24, NPALETTE> g_table;

uint8_t Channel(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Hue in turns, saturation and lightness 0..1.
a_pixel24 From_HSL(double hue, double sat, double light) {
    const double c = (1.0 - std::abs(2.0 * light - 1.0)) * sat;
    const double h6 = hue * 6.0;
    const double x = c * (1.0 - std::abs(std::fmod(h6, 2.0) - 1.0));
    const double m = light - c / 2.0;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h6) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {Channel(r + m), Channel(g + m), Channel(b + m)};
}

// Group 0 (its rows 1..6): greys from black to white, then earth tones; groups 1..5: 21 hues
// at falling saturation, each row lighter than the one above.
a_pixel24 Ramp_Color(int id) {
    const int k = id + RAMP_OFFSET;
    const int group = k / GROUP_CELLS, column = k % RAMP_COLUMNS, row = (k / RAMP_COLUMNS) % RAMP_ROWS;
    if (group == 0) {
        const int i = (row - 1) * RAMP_COLUMNS + column;
        if (row <= 3) {
            const uint8_t v = Channel(i / (3.0 * RAMP_COLUMNS - 1));
            return {v, v, v};
        }
        return From_HSL(0.03 + 0.1 * column / RAMP_COLUMNS, 0.55, 0.2 + 0.18 * (row - 4) + 0.01 * column);
    }
    constexpr double k_sat[] = {1.0, 0.75, 0.5, 0.3, 0.15};
    return From_HSL(double(column) / RAMP_COLUMNS, k_sat[group - 1], 0.14 + 0.12 * row);
}

} // namespace

void Palette_Init() {
    std::copy(std::begin(k_user_defaults), std::end(k_user_defaults), g_table.begin());
    g_table[NUSER_COLORS] = {0, 0, 0};
    g_table[NUSER_COLORS + 1] = {255, 255, 255};
    for (int id = FIRST_RAMP; id < NPALETTE; ++id)
        g_table[id] = Ramp_Color(id);
}

a_pixel24 Palette_Color(int16_t id) {
    return id >= 0 && id < NPALETTE ? g_table[id] : a_pixel24{0, 0, 0};
}

bool Palette_Set_User_Color(int16_t id, a_pixel24 c) {
    if (id < 0 || id >= NUSER_COLORS) return false;
    g_table[id] = c;
    return true;
}

} // namespace tamrin::ui
