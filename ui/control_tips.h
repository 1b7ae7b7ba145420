#pragma once
// Tooltips of the controls: a slider's name and value, the size of its value echo (a preview
// box instead of a line of text), and the text any control target shows.

#include <cstdint>
#include <string>

#include "ui/annot.h"
#include "ui/control_items.h"

namespace tamrin::ui {

// The slider's tooltip: its name (list 500), then two blanks and its value written as its kind
// of value says (the print adjustment sliders show their name alone).
std::string Calc_Slider_Info(a_slider_enum sliderx);

// The value echo's size: height (v) × width (h); 0 × 0 for none. A non-zero width is clamped to
// 75 … 300 and the height grows by the 18 pixels of the text line, to at most 300.
Point Echo_Calc_Size(a_slider_enum sliderx);

// The text a tooltip target shows: a slider's info, a one-shot's or toggle's text, a grid
// cell's text; empty for other kinds and for captioned items (their text is on them).
std::string Control_Tip_Text(const a_annot_spec& target);

} // namespace tamrin::ui
