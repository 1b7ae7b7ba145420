#pragma once
// Text editing in the window: which text is edited (it follows the selection in the text
// phase), entering and leaving the edit sub-phase with OK and Cancel, new texts, the keys,
// clicks and drags in the edited text, the clipboard and the adjust controls.

#include "platform/keys.h"
#include "platform/types.h"
#include "ui/statevar.h"

namespace tamrin::ui {

// Hooks of the text module and the editing record; the procedures of the text controls.
void Text_Edit_Start();
void Bind_Text_Edit_Procs();

// The edited text follows the selection (one text selected in the text phase, else none).
void Check_Edit_Change(bool drawflag);
// Reaction of SV_TXEDIT_PHASE.
void Delta_TxEdit_Phase(const a_sv_old& old);

// A new empty text at anchor (cell; NO_ANCHOR: the default place) edited at once.
void Text_New_At(Point anchor);
// Starts editing the selected text.
void Text_Edit();
void Edit_OK();
void Edit_Cancel();

// A key, before every other handler; TRUE when taken (inside its own interaction bracket).
bool Text_Edit_Key(const platform::a_keystroke& k);
// The control characters of the Edit menu's shortcuts.
constexpr uint16_t CTRL_A = 0x01, CTRL_C = 0x03, CTRL_V = 0x16, CTRL_X = 0x18;
// The Edit menu's Cut, Copy, Paste and Select All (CTRL_X, CTRL_C, CTRL_V, CTRL_A) on the edited
// text (Paste also in the text phase without an edit), inside the caller's interaction; FALSE
// when there is no text to act on (the clipboard is then left as it was).
bool Text_Edit_Menu_Clipboard(uint16_t ctrl_char);
// A press in the view while a text is edited; FALSE when it is outside the edited text.
bool Text_Edit_Press(const platform::a_mousestroke& stroke, Point cell);
// The cursor over the view while a text is edited; FALSE when not editing.
bool Text_Edit_Hover(Point cell);
// A click on a text in the text phase puts the caret at the clicked character.
void Set_Sel_Closest(Point cell);

} // namespace tamrin::ui
