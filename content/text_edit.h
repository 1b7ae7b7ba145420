#pragma once
// Editing one text in place: which text is edited, its selection (g_text.selection, drawn
// under the text), and the changes of its string — insertion at the selection, deletion of a
// range, and the per-character style overrides of the adjust controls. The interface decides
// when editing starts and ends; this module keeps the record and the string consistent.

#include <cstdint>
#include <functional>
#include <string_view>

#include "content/object_table.h"
#include "content/text_rec.h"

namespace tamrin::content {

struct a_edit_hooks {
    std::function<void()> error_sound;                   // a move, deletion or insertion refused
    std::function<void(const a_xyl_char& c)> show_style; // the adjust controls show c
};

// The edited text (known in both sub-phases of the text phase) and whether keys, the caret and
// the highlight act on it (the edit sub-phase).
struct a_edit_rec {
    uint32_t edit_ux = 0;
    uint32_t edit_objid = 0; // 0: no text is edited
    int32_t edit_omx = 0;
    bool edit_new = false; // created empty for this edit
    bool in_edit = false;  // keys and clicks go to the text
    a_edit_hooks hooks;
};

extern a_edit_rec g_ed;

// The error sound of a refused move, deletion or insertion.
void Edit_Error_Sound();

void Text_Edit_Init(const a_edit_hooks& hooks);
void Text_Edit_Reset(); // no edited text; hooks stay
void Text_Edit_Shutdown();

// The edited text in m (its index in omx), or nullptr when it is no longer there.
a_om_rec* Edited_Text(a_oj_master& m, int32_t& omx);
// Makes omx of unit ux the edited text (0: none); the selection becomes the caret at 1.
void Set_Edited_Text(uint32_t ux, const a_oj_master& m, int32_t omx);
// Forgets the edited text (also when it is disposed).
void Null_Ed();

// The selection, swapped into order and held to 1..nxyl. Changing it re-renders the text
// and shows the style of the character at lo.
void Set_Sel_Range(a_om_rec& om, int32_t lo, int32_t hi);
void Set_Sel_Empty(a_om_rec& om, int32_t pos);
int32_t Sel_Lo();
int32_t Sel_Hi();

// Room for len code units in place of the selection: characters are inserted or removed at
// its start, len is cut to what fits (never inside a surrogate pair of ubuf). FALSE with the
// error sound when nothing fits.
bool Prepare_For_Insertion(int32_t omx, a_om_rec& om, std::u16string_view ubuf, int32_t& len);
// Replaces the selection by ubuf (up to its first NUL). The caret goes after the insertion,
// except before right-to-left letters, which are thus stored in display order.
bool Ed_Ins_UBuf(int32_t omx, a_om_rec& om, std::u16string_view ubuf);
// Deletes lo..hi − 1 and puts the caret at lo; an empty range plays the error sound.
bool Del_Range(int32_t omx, a_om_rec& om, int32_t lo, int32_t hi);

// What the adjust controls set on every selected character.
struct a_char_override {
    int16_t size = 100, angle = 0, dx = 0, dy = 0;
    bool bold = false, ital = false, undl = false;
};
// The horizontal adjustment goes to the first selected character only (it pushes the rest).
void Apply_Overrides(int32_t omx, a_om_rec& om, const a_char_override& o);

// Hebrew, Arabic and their presentation forms.
bool Is_Semitic(char16_t c);

} // namespace tamrin::content
