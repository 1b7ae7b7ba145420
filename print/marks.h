#pragma once
// What printing draws besides the pictures of units: crop and fold marks around cut units, and
// the test pages (unit outlines, the colour chips, the layout's name, the corner marks). All in
// device dots on the open page, under the job's millimetre mapping.

#include <cstdint>
#include <string>

#include "layouts/template.h"

namespace tamrin::print {

// Crop marks (and fold or spine marks) of unit ux when its shape is cut straight; a light grey
// frame around it.
void Print_CropMarks(const layouts::a_template& t, uint32_t ux);

// The unit that carries the colour bars: the largest by area, the later of equals; 0 for none.
uint32_t Calc_Color_Bar_Unit(const layouts::a_template& t);

// Test drawings of unit ux on a sheet and on a disc printer.
void Print_Paper_Test(const layouts::a_template& t, bool colorbarf, uint32_t ux);
void Print_Direct_Test(const layouts::a_template& t, bool colorbarf, uint32_t ux);

// With colorbarf the seven chips R G B C M Y K in a row centred on box, at a height that
// depends on the unit kind; always the layout's name.
void Draw_Color_Bars(const layouts::a_template& t, bool colorbarf, uint8_t kind, const Rect& box);
// A crosshair at (cornerx, cornery) tenths of a millimetre from the paper's physical corner,
// labelled msg; nothing on small paper centred in a letter-wide slot.
void Draw_Corner_Mark(const layouts::a_template& t, int32_t cornerx, int32_t cornery, const std::string& msg);

} // namespace tamrin::print
