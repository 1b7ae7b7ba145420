#pragma once
// The print panel's own controls: the nudge arrows and reset, the media choice with its names,
// and the disc-printer size sliders, each changing the open project's medium.

namespace tamrin::ui {

// The medium changed (nudge, sizes, slot): the panel's labels and the preview show it again.
void Print_Panel_Changed();

// Binds the nudge buttons, the media grid and its names, and the print-adjust sliders.
void Bind_Print_Panel();

} // namespace tamrin::ui
