#pragma once
// The text of a label node: entry strx of the interface list, or for a negative number a
// dynamic text built from the current print medium, layout and examples page.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"

namespace tamrin::ui {

struct a_label_sources {
    std::function<Point()> nudge;             // the current medium's nudge, tenths of a mm
    std::function<std::string()> layout_name; // the layout's name as shown
    std::function<int32_t()> examples_page;   // the page of the examples list shown
};

void Label_Text_Init(a_label_sources sources);
void Label_Text_Reset();

// FALSE for a negative number that names no dynamic text (out is then empty).
bool Label_Text(int16_t strx, std::string& out);
// Tenths as a decimal with one digit after the point ("-0.5", "12.0").
std::string Tenths_Text(int32_t tenths);

} // namespace tamrin::ui
