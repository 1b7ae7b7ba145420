#pragma once
// What the art bars offer and do: the canvases of the current unit's kind (a choice becomes the
// unit's canvas), the symbols of the art database (a choice places one on the unit) and the
// colour palette, with the bars' drawing, mouse, key and page-button procedures bound.

namespace tamrin::ui {

// Fills the bar table and binds the bars' procedures (after Procs_Init).
void Art_Bars_Start();

} // namespace tamrin::ui
