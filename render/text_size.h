#pragma once
// The text size mapping: pixels per typographic point for the unit being rendered, read by
// text rendering. One value is pushed per render and popped at its end, best through
// a_textsize_guard, so that an early return cannot leave the mapping changed.

#include <cstdint>

namespace tamrin::render {

inline constexpr double MM_PER_POINT = 0.3527777777777778; // 25.4 ÷ 72
inline constexpr int TEXTSIZE_STACK = 4;

// pixel_height: the rendered unit's height in pixels; unit_height_mm: its box in the
// template. A height of 0 mm or less gives 0 (nothing sized).
float TextSize_Factor(int32_t pixel_height, float unit_height_mm);
// Pushes TextSize_Factor. A fifth push is refused.
bool Push_TextSize_Mapping(int32_t pixel_height, float unit_height_mm);
void Pop_TextSize_Mapping();
// The top value; 0 with nothing pushed.
float Current_TextSize_Mapping();
void TextSize_Reset();

// Pushes a mapping when made (as Push_TextSize_Mapping) and pops it when it goes out of
// scope. A refused push leaves the guard holding nothing: it pops nothing, and ok() is false.
class a_textsize_guard {
  public:
    a_textsize_guard(int32_t pixel_height, float unit_height_mm);
    ~a_textsize_guard();
    a_textsize_guard(const a_textsize_guard&) = delete;
    a_textsize_guard& operator=(const a_textsize_guard&) = delete;

    bool ok() const { return pushed_; }

  private:
    bool pushed_;
};

} // namespace tamrin::render
