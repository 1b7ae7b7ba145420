#pragma once
// The alignment nudge of the open project's medium: the print panel's four arrows and reset,
// each step half a millimetre on sheets (tenths on disc printers), at most 80 mm either way.

#include <cstdint>
#include <string>

#include "layouts/template.h"

namespace tamrin::print {

inline constexpr int16_t MAX_NUDGE = 800; // tenths of a millimetre

enum a_nudge_dir : uint8_t { NUDGE_UP, NUDGE_DOWN, NUDGE_LEFT, NUDGE_RIGHT, NUDGE_RESET };

// Tenths of a millimetre per press: disc printers 1 (10 with Shift), sheets 5 (25 with Shift).
int16_t Nudge(const layouts::a_template& t, bool shift);
// Stores (x, y) in the layout's orientation as the nudge of slot mediax; outside ±MAX_NUDGE
// nothing changes and the limit sound plays (false).
bool Set_Nudge(const layouts::a_template& t, int16_t mediax, int32_t x, int32_t y);
// Print_Nudge_U, _D, _L, _R and _0 of the open project.
bool Print_Nudge(a_nudge_dir dir, bool shift);

// The panel's labels: "X: " or "Y: ", a sign unless 0, the millimetres with the tenth when it
// is not 0 and " mm" (15 gives "X: +1.5 mm").
std::string Nudge_Label(bool horizontal, int16_t value, char decimal_mark);
// Lengths in tenths of a millimetre as millimetres ("120.5 mm") and inches ("4.72 in").
std::string To_MM_Str(int32_t v, char decimal_mark);
std::string To_IN_Str(int32_t v, char decimal_mark);

} // namespace tamrin::print
