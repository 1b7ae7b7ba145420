#pragma once
// The values the text tool's controls show (sliders, toggles, layout and justification grids,
// the font bar and the four colour bars), and the mapping between them and a text record. The
// interface keeps its controls in step with g_text.controls; everything here works on the
// plain record.

#include <cstdint>
#include <span>

#include "content/object_table.h"
#include "content/text_params.h"
#include "content/text_rec.h"
#include "platform/pixel.h"

namespace tamrin::content {

enum a_colour_bar : int8_t {
    NO_COLORBAR = -1,
    BASE_COLORBAR = 0, // PAINT_COLORBAR
    GLOW_COLORBAR = 1,
    SHAD_COLORBAR = 2,
    OUTL_COLORBAR = 3,
    ALL_COLORBARS = 4 // a new text takes every colour
};
inline constexpr int NCOLORBARS = 4;

struct a_text_controls {
    int32_t fontx = 0;               // the font bar's selection
    int16_t value[NTEXTPARAMS] = {}; // the sliders, by a_text_param
    int16_t size_max = 288;          // the size slider's maximum: the configured layout's largest size
    bool bold = false, ital = false, glow = false, shad = false, outl = false;
    uint8_t layout = LAYOUT_HORZ; // the layout grid
    uint8_t hjust = JUST_LEFT;    // left, centre, right
    uint8_t vjust = JUST_LEFT;    // top, middle, bottom
    uint8_t cjust = 0;            // contour: 0 left, 1 right
    int32_t colorx[NCOLORBARS] = {};
};

// Every slider at its default, the toggles off, horizontal layout, font fontx.
a_text_controls Default_Text_Controls(int32_t fontx);
// The first palette entry nearest to c (sum of squared differences), 0 for an empty palette.
int32_t Find_In_Palette32(std::span<const platform::a_win_pixel32> palette, platform::a_win_pixel32 c);

// Takes the text's parameters from the controls. Only the colour of the bar that changed is
// written (all four with ALL_COLORBARS), so a colour that is not in the palette survives other
// changes. Turning a text circular first sets the justification grid to centre; a size above
// the layout's largest is lowered and shown on the size slider. Empties progress.
void Sliders_To_OM(a_text_controls& c, std::span<const platform::a_win_pixel32> palette, a_colour_bar changed,
                   a_om_rec& om);
// Shows a text on the controls. A contour text justified other than left or right becomes left.
void OM_To_Sliders(a_om_rec& om, std::span<const platform::a_win_pixel32> palette, a_text_controls& c);

// Moving a glow, shadow or outline slider switches its effect on.
void Effect_Slider_Moved(a_text_controls& c, a_text_param p);
// A new layout chosen on the grid: horizontal resets the rotation; the size range follows.
void Text_Layout_Chosen(a_text_controls& c, uint8_t layout);
// The size slider one point up or down, within its range.
void Text_Size_Step(a_text_controls& c, int32_t delta);
// Changes the justification of a laid-out straight text without moving it: the anchor moves
// by the widest line's share along the line direction.
void Set_Text_Block_HJust(uint8_t newjust, a_om_rec& om);

// Applies g_text.controls to the first selected text of m inside a change bracket (its area
// marked before and after); false when no text is selected.
bool Delta_Text_Major(a_oj_master& m, a_colour_bar changed);

} // namespace tamrin::content
