#pragma once
// The text size mapping: pixels per typographic point for the unit being rendered, read by
// text rendering. One value is pushed per render and popped at its end.

#include <cstdint>

namespace tamrin::render {

inline constexpr double MM_PER_POINT = 0.3527777777777778; // 25.4 ÷ 72
inline constexpr int TEXTSIZE_STACK = 4;

// pixel_height: the rendered unit's height in pixels; unit_height_mm: its box in the
// template. A height of 0 mm or less gives 0 (nothing sized). A fifth push is refused.
bool Push_TextSize_Mapping(int32_t pixel_height, float unit_height_mm);
void Pop_TextSize_Mapping();
// The top value; 0 with nothing pushed.
float Current_TextSize_Mapping();
void TextSize_Reset();

} // namespace tamrin::render
