#pragma once
// Constant tables of the integer trigonometry (numbers.h uses them); namespace tamrin.

#include <cstdint>

namespace tamrin {

extern const int32_t g_sin_table[901];
extern const int32_t g_tan_table[900];

} // namespace tamrin
