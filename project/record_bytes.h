#pragma once
// The small fixed fields of project records over the byte reader and writer: rectangles
// (top, left, bottom, right), points (v, h) and pixels (red, green, blue, alpha on disk).

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/byte_order.h"
#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::project {

void Write_Rect(platform::a_byte_writer& w, const Rect& r);
Rect Read_Rect(platform::a_byte_reader& r);
void Write_Point(platform::a_byte_writer& w, Point p);
Point Read_Point(platform::a_byte_reader& r);
void Write_Pixel(platform::a_byte_writer& w, platform::a_win_pixel32 p);
platform::a_win_pixel32 Read_Pixel(platform::a_byte_reader& r);
// A four-character code stored last character first ("JPEG" as "GEPJ").
void Write_Codec(platform::a_byte_writer& w, uint32_t codec);
uint32_t Read_Codec(platform::a_byte_reader& r);
// A fixed field of nunits UTF-16 code units, big-endian: the text, then zeros.
void Write_UField(platform::a_byte_writer& w, const std::u16string& s, size_t nunits);
// The text up to the first 0 code unit, at most nunits − 1 units (the last is always the end).
// With detect_swapped, a field whose first three units each have a zero low byte and a
// non-zero high byte was written in the other byte order: every unit is swapped back.
std::u16string Read_UField(platform::a_byte_reader& r, size_t nunits, bool detect_swapped = false);

} // namespace tamrin::project
