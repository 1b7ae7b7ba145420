#pragma once
// The progress window of long operations: Progress_Tick(-1, -1) opens it, (-2, -2) closes it,
// any other call fills the bar to num / den. The bar never moves backwards.

#include <cstdint>

#include "platform/types.h"

namespace tamrin::ui {

// Window size and the bar's place inside it (window-local).
constexpr int16_t PROGRESS_WIDTH = 300, PROGRESS_HEIGHT = 45;
extern const Rect PROGRESS_BAR;

void Progress_Tick(int32_t num, int32_t den);
bool Progress_Open();
int16_t Progress_Filled(); // right edge of the filled part of the bar
void Progress_Reset();     // closes the window if open

} // namespace tamrin::ui
