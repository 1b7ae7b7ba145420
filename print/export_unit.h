#pragma once
// Exporting the print picture of one unit as an image file.

#include <cstdint>
#include <string>

#include "imaging/image_file.h"

namespace tamrin::print {

// Writes unit ux of the open project (its master's content, turned as the unit's flags say)
// at the size of its cell grid to path at 300 dots per inch. 0, or the exporter's error number
// after message 49 has told it.
int32_t Export_Unit(uint32_t ux, imaging::a_file_format format, const std::string& path);

} // namespace tamrin::print
