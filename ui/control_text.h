#pragma once
// Texts drawn by the controls: slider names, captions on buttons and grid cells, the value echo's
// line. The program installs the font layer's measure and drawing of the interface font; without
// one the fitting still runs but nothing is drawn.

#include <cstdint>
#include <string>

#include "platform/pixel.h"
#include "platform/types.h"
#include "ui/control_items.h"

namespace tamrin::ui {

class a_control_text {
  public:
    virtual ~a_control_text() = default;
    // Width in pixels of text in the interface font of `size` pixels (bold: the heavy face).
    virtual int32_t Width(const std::u16string& text, int16_t size, bool bold) = 0;
    // Draws text with the left end of its baseline at `at` into the current drawing target,
    // clipped to `clip` (window coordinates).
    virtual void Draw(const std::u16string& text, int16_t size, bool bold, platform::a_pixel24 color,
                      Point at, const Rect& clip) = 0;
    // The interface font is an Asian one (its baseline sits lower in a box).
    virtual bool Asian() = 0;
};

// Installs the text service (null: none); it stays owned by the caller.
void Control_Text_Init(a_control_text* text);
void Control_Text_Reset();
a_control_text* Control_Text();

// The size at which text fits `width`: from `size`, while above 6 and too wide, down the steps
// 24, 18, 14, 12, 11, 10, 9, 8, 7, 6 (any other size loses 4). The text may still be too wide at 6.
int16_t Fit_Size(a_control_text& text, const std::u16string& s, int16_t size, bool bold, int32_t width);

// Where fitted text goes in box: the left end of its baseline.
Point Fit_Origin(a_horz_just just, int16_t size, bool asian, int32_t text_width, const Rect& box);

// Fits, places and draws the text inside box, clipped to it.
void Draw_UString_Fit(a_horz_just just, int16_t size, bool bold, const std::u16string& s, const Rect& box,
                      platform::a_pixel24 color);

} // namespace tamrin::ui
