#pragma once
// The print-adjust controls of disc-printer layouts: the sizes the disc is printed at (hole,
// outer diameter, flat sides; width and height of rectangular card discs) and the special
// printer's density and quality, read from and written to the open project's medium.

#include <cstdint>
#include <string>

#include "layouts/template.h"

namespace tamrin::print {

struct a_adjust_range {
    int16_t min, max, def;
};
// Slider ranges, tenths of a millimetre (density and quality: levels).
inline constexpr a_adjust_range INNERD_RANGE{150, 550, 410};
inline constexpr a_adjust_range BIZSIDE_RANGE{520, 660, 590};
inline constexpr a_adjust_range WIDTH_RANGE{800, 900, 850};
inline constexpr a_adjust_range HEIGHT_RANGE{400, 750, 590};
inline constexpr a_adjust_range DENSITY_RANGE{1, 9, 5};
inline constexpr a_adjust_range QUALITY_RANGE{2, 4, 3};
inline constexpr a_adjust_range NCOPIES_RANGE{1, 100, 1};
// The outer diameter: 100 .. 120 mm for 120 mm discs, 74 .. 80 mm for the smaller ones.
a_adjust_range Outer_Adjust_Range(layouts::a_direct_print_kind kind);

// The values of the sliders (Load_Print_Adjust); zeros for a sheet layout.
struct a_print_adjust {
    int16_t inner = 0, outer = 0, side = 0; // rectangular card discs: outer is the width, side the height
    int16_t density = 0, quality = 0;
};
a_print_adjust Load_Print_Adjust();
// A size slider moved: the sizes are stored in the medium (density and quality are not).
void Delta_Print_Adjust(const a_print_adjust& values);
// The sizes settled: rendering reads them, the current unit and every outer mask are redrawn.
void Final_Print_Adjust();
// The media grid: the open project and its kind's new projects use slot from now on.
void Print_SelectMedia_Doc(int16_t slot);
// The custom media name (at most 63 characters); an empty name is refused (false).
bool Set_Media_Name(const std::u16string& name);

} // namespace tamrin::print
