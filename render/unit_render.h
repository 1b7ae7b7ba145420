#pragma once
// Composing a unit: the canvas, then the table's visible objects bottom first (the paint
// layer through its coverage mask, photos and symbols from the render cache), then the outer
// mask. The screen composite lives in the unit's TOTAL_LAYER and is brought up to date over
// render_dirty only; the print rendering is made afresh at any size.
//
// Texts are drawn through g_render.draw_text (the text module); while a text of the unit is
// edited, everything else is kept in MINUS_LAYER and the edited text drawn on top of a copy.

#include "document/doc.h"

namespace tamrin::render {

// Recomposites subset (unit pixels) into the TOTAL_LAYER world whose bounds are total.
void Render_Unit_Screen(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up,
                        const Rect& subset, const Rect& total);
// Brings the layout of every visible text of unit ux up to date (the text module's hook), with
// ux the text module's current unit.
void Check_Text_Formats(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up);
// Makes the TOTAL_LAYER world targ_bounds in size (all dirty when it changes), renders what
// is dirty (grown by 1) and adds it, grown by 16 unit pixels, to refresh_dirty. Answers the
// composite (owned by the unit), or nullptr when no world could be made. Each render gives the
// layer's curr_seq a new stamp, unique in the run, so that copies made of the composite can
// tell whether it changed since.
platform::a_gworld_rec* Unit_Merge_Check(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up,
                                         const Rect& targ_bounds);
// The composite for a sheet-preview box udest: the existing composite's size, or udest
// doubled until a side reaches 100 (an empty udest counts as 1 × 1).
platform::a_gworld_rec* PrintPreview_Unit_Merge_Check(const layouts::a_template& t, uint32_t ux,
                                                      document::a_doc_unit& up, const Rect& udest,
                                                      Rect& merge_bounds);
// A new 32-bit world over total with the unit's print image; nullptr when it cannot be made.
platform::a_gworld_ptr Render_Unit_Print(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up,
                                         const Rect& total);
// The same image drawn over total, made only over window (a part of total: a band of a
// picture larger than one world can hold). The world's bounds are window.
platform::a_gworld_ptr Render_Unit_Print(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up,
                                         const Rect& total, const Rect& window);

} // namespace tamrin::render
