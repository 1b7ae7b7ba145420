/*
 * Keeps a small fixed stack of text units opened by scopes and converts points, character size
 * percentages and radius percentages into cells of the innermost unit. Each conversion reads
 * Current_Text_Unit, so calls outside any scope use the empty unit, whose factor is 0.
 * Calc_Net_Char gathers one character's position, width, font and style for measuring and drawing.
 */
#include "content/text_scale.h"

#include <algorithm>

#include "platform/font_list.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

struct a_unit_stack {
    a_text_unit units[MAX_TEXT_UNIT_SCOPES];
    int depth = 0;
};

a_unit_stack g_units;
const a_text_unit k_no_unit{};

int32_t Unit_Min_Side() {
    const Rect& pb = Current_Text_Unit().paintbounds;
    return std::min(Rect_Height(pb), Rect_Width(pb));
}

} // namespace

a_text_unit_scope::a_text_unit_scope(const a_text_unit& unit)
    : pushed_(g_units.depth < MAX_TEXT_UNIT_SCOPES) {
    // A refused fifth scope records pushed_ false, so its destructor does not pop the enclosing
    // scope's unit.
    if (pushed_) g_units.units[g_units.depth++] = unit;
}

a_text_unit_scope::~a_text_unit_scope() {
    // The depth check covers Text_Unit_Reset having emptied the stack while this scope was open.
    if (pushed_ && g_units.depth > 0) --g_units.depth;
}

const a_text_unit& Current_Text_Unit() {
    return g_units.depth > 0 ? g_units.units[g_units.depth - 1] : k_no_unit;
}

bool Has_Text_Unit() {
    return g_units.depth > 0;
}

void Text_Unit_Reset() {
    g_units.depth = 0;
}

float Points_To_PixelsR(float points) {
    return Current_Text_Unit().cells_per_point * points;
}

int32_t Points_To_Pixels(float points) {
    return Round(Points_To_PixelsR(points));
}

float Calc_Text_Size(int32_t pointsize, int32_t cc_size, uint8_t layout) {
    const float factor = Current_Text_Unit().cells_per_point;
    float s = factor * float(pointsize);
    if (cc_size != 0 && cc_size != 100) {
        s = s * float(cc_size) / 100.0f;
        const float largest = factor * TEXT_LAYOUT_SIZE_LIMITS[Valid_Layout(layout)];
        // Example: factor 2, 12 points and cc_size 300 give 72; a spiral's limit is 72 points, so
        // largest is 144 and 72 stands. With cc_size 1 the 0.24 is raised to 2.
        s = std::min(std::max(s, 2.0f), std::max(largest, 2.0f));
    }
    return s;
}

int32_t Radius_To_Pixels(int32_t percent) {
    // The 64-bit product keeps large sides from overflowing; a 600-cell shorter side at 100
    // percent gives 300, half of it.
    return int32_t(int64_t(Unit_Min_Side()) * percent / 200);
}

int32_t Pixels_To_Radius(int32_t pixels) {
    const int32_t side = Unit_Min_Side();
    // An empty unit answers the least radius, 20, rather than dividing by zero.
    if (side <= 0) return 20;
    // Example: side 600 and 300 pixels give 100; 900 pixels would give 300, held at 140.
    return std::clamp(Round(double(pixels) * 200.0 / side), 20, 140);
}

int32_t Calc_Contour_Radius() {
    return Radius_To_Pixels(100);
}

void Calc_AscentDescent(const a_om_content& om, int32_t& ascent, int32_t& descent) {
    const int32_t p = Points_To_Pixels(om.size);
    // Ascent is three quarters of the size in pixels and descent the rest: 20 gives 15 and 5.
    ascent = p * 3 / 4;
    descent = p - ascent;
}

int32_t Calc_VSpacing(const a_om_content& om) {
    return int32_t(int64_t(Points_To_Pixels(om.size)) * om.vspacing / 100);
}

a_fontspec Calc_Base_Font(const a_om_content& om) {
    a_fontspec s;
    s.fontID = int32_t(om.fontx);
    s.size = Points_To_Pixels(om.size);
    s.effects = uint8_t((om.boldf ? EFFECT_BOLD : 0) | (om.italf ? EFFECT_ITALIC : 0));
    return s;
}

a_net_char Calc_Net_Char(const a_om_content& om, int32_t cx) {
    const a_xyl_char& c = om.xyl[cx];
    a_net_char n{};
    n.nn_char = c.cc_char;
    n.nn_cat = c.mm_cat;
    n.nn_x = c.mm_x;
    n.nn_y = c.mm_y;
    n.nn_width = c.mm_width;
    // cc_fontx is checked as a 1-based index into the font list; 0 or an index past Count_Fonts
    // falls back to the text's font.
    const bool own_font = c.cc_fontx != 0 && c.cc_fontx <= uint32_t(Count_Fonts());
    n.nn_font.fontID = int32_t(own_font ? c.cc_fontx : om.fontx);
    n.nn_fontsizeR = Calc_Text_Size(om.size, c.cc_size, om.layout);
    n.nn_font.size = Round(n.nn_fontsizeR);
    n.nn_font.angle = c.mm_t;
    // The text's and the character's styles are ORed, so a character cannot turn off the text's
    // bold or italic.
    n.nn_font.effects = uint8_t(((om.boldf || c.cc_boldf) ? EFFECT_BOLD : 0) |
                                ((om.italf || c.cc_italf) ? EFFECT_ITALIC : 0));
    return n;
}

} // namespace tamrin::content
