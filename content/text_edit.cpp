/*
 * Keeps the edited-text record and its selection in g_text.selection consistent with the text's
 * character array, in which index 0 is unused and nxyl holds the end record. Insertion, deletion
 * and style overrides each sit between Begin_Text_Change and End_Text_Change. Afterwards the
 * selection is zeroed and then set again, so that Set_Sel_Range sees a change and re-renders the
 * text. Ins_N and Del_N move the end record along with the characters.
 */
#include "content/text_edit.h"

#include <algorithm>
#include <cstring>

#include "content/text_edit_find.h"
#include "content/text_state.h"

namespace tamrin::content {

a_edit_rec g_ed;

namespace {

// Moves characters at..nxyl up by n and gives the n new records the text's style.
void Ins_N(a_om_rec& om, int32_t at, int32_t n) {
    // The count nxyl − at + 1 moves the end record at nxyl as well, so the text stays terminated.
    std::memmove(&om.xyl[at + n], &om.xyl[at], sizeof(a_xyl_char) * size_t(om.nxyl - at + 1));
    for (int32_t cx = at; cx < at + n; ++cx)
        Set_XYL_Defaults(om.xyl[cx]);
    om.nxyl += n;
}

void Del_N(a_om_rec& om, int32_t at, int32_t n) {
    if (n <= 0) return;
    // This moves everything from at + n through the end record down over the deleted characters.
    std::memmove(&om.xyl[at], &om.xyl[at + n], sizeof(a_xyl_char) * size_t(om.nxyl - at - n + 1));
    om.nxyl -= n;
}

} // namespace

void Edit_Error_Sound() {
    if (g_ed.hooks.error_sound) g_ed.hooks.error_sound();
}

void Text_Edit_Init(const a_edit_hooks& hooks) {
    g_ed = a_edit_rec{};
    g_ed.hooks = hooks;
    g_text.selection = a_text_selection{};
}

// The hooks are copied out first, because Text_Edit_Init clears g_ed before storing them again.
void Text_Edit_Reset() {
    const a_edit_hooks hooks = g_ed.hooks;
    Text_Edit_Init(hooks);
}

void Text_Edit_Shutdown() {
    g_ed = a_edit_rec{};
}

a_om_rec* Edited_Text(a_oj_master& m, int32_t& omx) {
    omx = 0;
    if (g_ed.edit_objid == 0) return nullptr;
    // The text is found by object id rather than by the stored index, because indexes can shift as
    // objects come and go. The index found is stored back into edit_omx.
    for (int32_t x = 1; x <= m.nlist; ++x)
        if (m.at(x).objid == g_ed.edit_objid && m.at(x).kind == TEXT_BLOCK && m.at(x).om) {
            omx = g_ed.edit_omx = x;
            return m.at(x).om.get();
        }
    return nullptr;
}

void Set_Edited_Text(uint32_t ux, const a_oj_master& m, int32_t omx) {
    if (g_text.hooks.hide_caret) g_text.hooks.hide_caret();
    // An index out of range or an object that is not a text clears the whole record and leaves
    // editing.
    const bool ok = omx >= 1 && omx <= m.nlist && m.at(omx).kind == TEXT_BLOCK;
    g_ed.edit_ux = ok ? ux : 0;
    g_ed.edit_objid = ok ? m.at(omx).objid : 0;
    g_ed.edit_omx = ok ? omx : 0;
    if (!ok) g_ed.in_edit = false;
    g_text.selection.lo = g_text.selection.hi = 1;
    // The caret shows only while keys go to the text.
    g_text.selection.active = ok && g_ed.in_edit;
}

void Null_Ed() {
    if (g_text.hooks.hide_caret) g_text.hooks.hide_caret();
    g_ed.edit_ux = g_ed.edit_objid = 0;
    g_ed.edit_omx = 0;
    g_ed.in_edit = false;
    g_text.selection = a_text_selection{};
}

int32_t Sel_Lo() {
    return g_text.selection.lo;
}

int32_t Sel_Hi() {
    return g_text.selection.hi;
}

void Set_Sel_Range(a_om_rec& om, int32_t lo, int32_t hi) {
    if (hi < lo) std::swap(lo, hi);
    lo = std::clamp(lo, 1, om.nxyl);
    hi = std::clamp(hi, 1, om.nxyl);
    a_text_selection& s = g_text.selection;
    // An unchanged selection returns early, with no caret hiding, re-render or style update.
    if (s.lo == lo && s.hi == hi) return;
    if (g_text.hooks.hide_caret) g_text.hooks.hide_caret();
    s.lo = lo;
    s.hi = hi;
    Obj_Hook(&a_oj_hooks::post_render, om.bbox);
    if (g_ed.hooks.show_style) g_ed.hooks.show_style(om.xyl[lo]);
}

void Set_Sel_Empty(a_om_rec& om, int32_t pos) {
    Set_Sel_Range(om, pos, pos);
}

bool Prepare_For_Insertion(int32_t, a_om_rec& om, std::u16string_view ubuf, int32_t& len) {
    const int32_t lo = Sel_Lo(), hi = Sel_Hi();
    // delta is the net change in length. For example, selection 3..8 (5 characters) replaced by 2
    // units gives −3, so three records are deleted at 3.
    int32_t delta = len - (hi - lo);
    if (delta >= 1) {
        // Room is counted against MAX_NXYL. For example, 2 slots free, an empty selection and len
        // 4 give delta 4; len is cut to 2, and to 1 when ubuf[1] is a high surrogate.
        const int32_t avail = MAX_NXYL - om.nxyl;
        if (avail == 0) {
            Edit_Error_Sound();
            return false;
        }
        if (delta > avail) {
            len -= delta - avail;
            // A pair is never cut in two: its first half goes too.
            if (len > 0 && size_t(len) <= ubuf.size() && Is_High_Surrogate(ubuf[size_t(len) - 1])) --len;
            delta = len - (hi - lo);
        }
        if (delta > 0) Ins_N(om, lo, delta);
    }
    if (delta < 0) Del_N(om, lo, -delta);
    return true;
}

bool Is_Semitic(char16_t c) {
    return (c >= 0x0590 && c <= 0x07BF) || (c >= 0xFB00 && c <= 0xFB4F) || (c >= 0xFC40 && c <= 0xFD1F);
}

bool Ed_Ins_UBuf(int32_t omx, a_om_rec& om, std::u16string_view ubuf) {
    // Only the part before the first NUL is inserted.
    const size_t nul = ubuf.find(u'\0');
    if (nul != std::u16string_view::npos) ubuf = ubuf.substr(0, nul);
    int32_t len = int32_t(std::min<size_t>(ubuf.size(), MAX_NXYL));
    Begin_Text_Change(om);
    if (!Prepare_For_Insertion(omx, om, ubuf, len)) {
        End_Text_Change(omx, om);
        return false;
    }
    const int32_t lo = Sel_Lo();
    for (int32_t i = 0; i < len; ++i)
        om.xyl[lo + i].cc_char = ubuf[size_t(i)];
    End_Text_Change(omx, om);
    // Direction is judged from the first inserted unit. When that unit is a space, the character
    // following the insertion is used instead.
    char16_t ref = len > 0 ? ubuf[0] : u' ';
    if (ref == CHAR_SPACE) ref = lo + len < om.nxyl ? om.xyl[lo + len].cc_char : CHAR_SPACE;
    // Zero never equals a clamped selection, so the next call cannot return early and does
    // re-render.
    g_text.selection.lo = g_text.selection.hi = 0; // the string changed under the selection
    Set_Sel_Empty(om, Is_Semitic(ref) ? lo : lo + len);
    return true;
}

bool Del_Range(int32_t omx, a_om_rec& om, int32_t lo, int32_t hi) {
    if (hi < lo) std::swap(lo, hi);
    lo = std::clamp(lo, 1, om.nxyl);
    hi = std::clamp(hi, 1, om.nxyl);
    // After clamping, a range that lies wholly at or past the end collapses to an empty range.
    if (hi == lo) {
        Edit_Error_Sound();
        return false;
    }
    Begin_Text_Change(om);
    Del_N(om, lo, hi - lo);
    End_Text_Change(omx, om);
    g_text.selection.lo = g_text.selection.hi = 0;
    Set_Sel_Empty(om, lo);
    return true;
}

void Apply_Overrides(int32_t omx, a_om_rec& om, const a_char_override& o) {
    // Clamping hi to nxyl keeps the end record unstyled.
    const int32_t lo = Sel_Lo(), hi = std::min(Sel_Hi(), om.nxyl);
    if (lo >= hi) return;
    Begin_Text_Change(om);
    for (int32_t cx = lo; cx < hi; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        // Only the first character's dx is set, and every other character's dx is reset to 0.
        c.cc_nudgex = cx == lo ? o.dx : 0;
        c.cc_nudgey = o.dy;
        c.cc_nudget = o.angle;
        c.cc_size = o.size;
        c.cc_boldf = o.bold;
        c.cc_italf = o.ital;
        c.cc_undf = o.undl;
    }
    End_Text_Change(omx, om);
}

} // namespace tamrin::content
