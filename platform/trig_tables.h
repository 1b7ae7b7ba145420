#pragma once
// Constant tables of the integer trigonometry (numbers.h uses them).

#include <cstdint>

extern const int32_t g_sin_table[901];
extern const int32_t g_tan_table[900];
