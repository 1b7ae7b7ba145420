#pragma once
// The unit texts are measured for and the size helpers that turn points and radius
// percentages into its cells. A caller that lays texts out names the unit with a
// a_text_unit_scope for the duration; without one, a text keeps the unit of its last layout.

#include <cstdint>

#include "content/text_cache.h"
#include "content/text_rec.h"
#include "platform/font_glyphs.h"

namespace tamrin::content {

inline constexpr int MAX_TEXT_UNIT_SCOPES = 4;

// Makes unit the current text unit until the scope ends (scopes nest up to four deep; a fifth
// is refused and leaves the current unit as it was).
class a_text_unit_scope {
  public:
    explicit a_text_unit_scope(const a_text_unit& unit);
    ~a_text_unit_scope();
    a_text_unit_scope(const a_text_unit_scope&) = delete;
    a_text_unit_scope& operator=(const a_text_unit_scope&) = delete;

  private:
    bool pushed_;
};

// The innermost scope's unit; an empty unit (no cells, factor 0) without one.
const a_text_unit& Current_Text_Unit();
bool Has_Text_Unit();
void Text_Unit_Reset(); // no scope open

// Points to cells with the current unit's factor.
float Points_To_PixelsR(float points);
int32_t Points_To_Pixels(float points);
// The pixel size of a character of cc_size percent (0 and 100: the text size, unlimited):
// at least 2 and at most the layout's largest size.
float Calc_Text_Size(int32_t pointsize, int32_t cc_size, uint8_t layout);
// min(height, width) of the unit × percent ÷ 200, and back, rounded to the nearest
// percentage and held within 20..140.
int32_t Radius_To_Pixels(int32_t percent);
int32_t Pixels_To_Radius(int32_t pixels);
int32_t Calc_Contour_Radius();
void Calc_AscentDescent(const a_om_content& om, int32_t& ascent, int32_t& descent);
int32_t Calc_VSpacing(const a_om_content& om);
platform::a_fontspec Calc_Base_Font(const a_om_content& om);

// What measuring and drawing need of one character.
struct a_net_char {
    char16_t nn_char;
    uint8_t nn_cat;
    int32_t nn_x, nn_y;
    int32_t nn_width;
    platform::a_fontspec nn_font;
    float nn_fontsizeR; // size in pixels before rounding
};
// A character's font index outside the font list counts as the text's own font.
a_net_char Calc_Net_Char(const a_om_content& om, int32_t cx);

} // namespace tamrin::content
