#pragma once
// The layout picker of the project screen (PAPER_PHASE): the left list of unit kinds or brands,
// the right list of layouts with their scroll bars, typing to find a layout, the sort grid, the
// picture of the selected layout, and OK (or a double click, or Return) to start a project on it.

#include <cstdint>

#include "layouts/chooser_lists.h"
#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

constexpr int32_t PICKER_ROW_HEIGHT = 16, PICKER_SCROLL_WIDTH = 14;

// The two lists as they stand (for tests and the panel).
const layouts::a_chooser_list& Picker_Kinds();
const layouts::a_chooser_list& Picker_Papers();

// Rebuilds the left list by kind (sort grid 0) or by brand and then the right list.
void Gen_Paper_Lists();
// Selects item ix of the left list (the right list follows) or of the right list.
void PaperKind_Set(int32_t ix);
void PaperList_Set(int32_t ix);

// Rows of a list drawn in bounds; the first row shown for a list scrolled to `top`.
int32_t Picker_Visible_Rows(const Rect& bounds);
// The 1-based item under the point, 0 for no item (the scroll bar, or below the last item).
int32_t Picker_Row_At(const layouts::a_chooser_list& list, const Rect& bounds, Point where);

bool PaperList_KeyFilter(const platform::a_keystroke& key);

// Starts a project on the right list's selection; FALSE (and the refusal sound) when nothing is
// selected or the layout cannot be expanded.
bool Paper_OK();

// Binds the picker's procedures: the project screen's "Choose a layout..." button, OK, Cancel,
// the sort grid, the lists and the layout's picture.
void Bind_Layout_Picker();
// Empties both lists and the search (tests, and the end of the program).
void Layout_Picker_Reset();

} // namespace tamrin::ui
