/*
 * Manages clone links, print flags and unit navigation in the single open document g_doc. A
 * clone's content belongs to its master, which is the nearest original above it. Clone throws away
 * a unit's content, and Unclone copies the master's content back in. Repair_Doc_Units fixes clone
 * flags that came from a file. Every change that the user makes is reported to the listeners as a
 * history record followed by a repaint.
 */
#include "document/clone.h"

#include "document/doc_notify.h"

#include "platform/keys.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace tamrin::document {

namespace {

constexpr int SOUND_TOGGLE = 130;
constexpr int SOUND_NO_CHANGE = 136;

// A unit number counts only while a project is open and lies in 1..nunits.
bool Valid_Unit(uint32_t ux) {
    return g_doc.doc_open && ux >= 1 && ux <= g_doc.doc_template.nunits;
}

} // namespace

// Walks upward from startx to the first unit that is not a clone. If unit 1 is also a clone, the
// unsigned counter reaches 0, the loop ends, and 1 is answered.
uint32_t Find_Clone_Master(uint32_t startx) {
    if (!Valid_Unit(startx)) return 1;
    for (uint32_t ux = startx; ux >= 1; --ux)
        if (!g_doc.unit(ux).clonef) return ux;
    return 1;
}

// Recomputes groupx for each run of equal kinds. A clone is mended when no original comes before
// it, or when its nearest original has another kind. Example: kinds A, A, B with unit 3 a clone
// gives master 2 of kind A, so unit 3 gets default content. A mended unit is no longer a clone, so
// it becomes the master that later units are checked against.
uint32_t Repair_Doc_Units() {
    const a_template& t = g_doc.doc_template;
    uint32_t mended = 0, run = 0, master = 0;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        a_doc_unit& u = g_doc.unit(ux);
        const bool starts_run = ux == 1 || t.unit(ux).kind != t.unit(ux - 1).kind;
        run = starts_run ? 1 : run + 1;
        u.groupx = run;
        Calc_Unit_Bounds(t.unit(ux), u.paintbounds);
        if (u.clonef && (master == 0 || t.unit(master).kind != t.unit(ux).kind)) {
            Dispose_Unit_Content(u);
            New_Doc_Unit(ux);
            ++mended;
        }
        if (!u.clonef) master = ux;
    }
    return mended;
}

void Copy_Unit_Content2(const a_doc_unit& src, a_doc_unit& dst) {
    // The destination's own content is disposed of first, so the copy plug-in always receives an
    // emptied unit.
    Dispose_Unit_Content(dst);
    Map_Unit_Content(src, dst);
}

void Map_Unit_Content(const a_doc_unit& src, a_doc_unit& dst) {
    // The destination becomes an original. Its view points and paint flag come from the source.
    // The plug-in copies the content before the paint layer is copied.
    dst.clonef = false;
    dst.symmetry_center = src.symmetry_center;
    dst.ruler_origin = src.ruler_origin;
    dst.edit_focus = src.edit_focus;
    dst.paintinuse = src.paintinuse;
    Doc_Run_Plugin(&a_doc_plugins::copy_content, src, dst);
    Copy_Paint_Layer(src, dst);
}

void Copy_Unit_Content(uint32_t srcx, uint32_t dstx) {
    if (!Valid_Unit(srcx) || !Valid_Unit(dstx) || srcx == dstx) return;
    Copy_Unit_Content2(g_doc.unit(srcx), g_doc.unit(dstx));
}

void Clone(uint32_t ux) {
    // The flag is set before the content is disposed of. Views therefore show the master's content
    // from then on.
    if (!Valid_Unit(ux)) return;
    a_doc_unit& u = g_doc.unit(ux);
    u.clonef = true;
    Dispose_Unit_Content(u);
    Doc_Notify(&a_doc_listener::history_record, DOC_OP_CLONE);
    Doc_Notify(&a_doc_listener::changed_view);
}

void Unclone(uint32_t ux) {
    // The search starts at ux itself and skips it because it is a clone. If ux is unit 1, the
    // master is ux itself, so nothing is copied and only the flag is cleared.
    if (!Valid_Unit(ux) || !g_doc.unit(ux).clonef) return;
    Copy_Unit_Content(Find_Clone_Master(ux), ux);
    g_doc.unit(ux).clonef = false;
    Doc_Notify(&a_doc_listener::history_record, DOC_OP_UNCLONE);
    Doc_Notify(&a_doc_listener::changed_view);
}

bool Unit_Has_Content(const a_doc_unit& up) {
    // Painting settles the answer. Otherwise the plug-in decides, and without a plug-in the answer
    // is false.
    if (up.paintinuse) return true;
    return Doc_Ask_Plugin(&a_doc_plugins::has_content, false, up);
}

bool Equal_Units(uint32_t ax, uint32_t bx) {
    if (!Valid_Unit(ax) || !Valid_Unit(bx)) return false;
    const a_doc_unit& a = g_doc.unit(ax);
    const a_doc_unit& b = g_doc.unit(bx);
    // Without a content module there is only the paint flag to tell units apart.
    return Doc_Ask_Plugin(&a_doc_plugins::equal_content, !a.paintinuse && !b.paintinuse, a, b);
}

bool Unit_Pristine(uint32_t ux) {
    // The search starts at ux - 1 so that an original unit is compared with the master above it
    // rather than with itself.
    if (!Valid_Unit(ux) || ux == 1) return false;
    const uint32_t master = Find_Clone_Master(ux - 1);
    return Equal_Units(ux, master);
}

void Toggle_Clone(uint32_t ux, const a_clone_steps& steps) {
    if (!Valid_Unit(ux)) return;
    const a_doc_unit& u = g_doc.unit(ux);
    if (u.clonef) {
        Unclone(ux);
        return;
    }
    // The first unit of a run has no master of its kind to show, so it is refused with a sound.
    if (u.groupx == 1 || ux == 1) {
        Doc_Notify(&a_doc_listener::sound, SOUND_NO_CHANGE);
        return;
    }
    // Without a confirm step, a unit that differs from its master stays an original.
    if (Unit_Pristine(ux) || (steps.confirm_clone && steps.confirm_clone())) Clone(ux);
}

void Toggle_Print(uint32_t ux) {
    if (!Valid_Unit(ux)) return;
    g_doc.unit(ux).printf = !g_doc.unit(ux).printf;
    Doc_Notify(&a_doc_listener::history_record, DOC_OP_TOGGLEPRINT);
    Doc_Notify(&a_doc_listener::changed_view);
}

void Jump_To_Unit(uint32_t ux) {
    if (!Valid_Unit(ux)) return;
    Doc_Notify(&a_doc_listener::sound, SOUND_TOGGLE);
    Select_Doc_Unit(ux);
    Doc_Notify(&a_doc_listener::changed_view);
}

void Cycle_Unit_Selected(bool forward) {
    // Wraps at both ends. With no current unit (upx 0), forward selects 1 and backward selects n.
    const uint32_t n = g_doc.doc_template.nunits;
    if (!g_doc.doc_open || n == 0) return;
    uint32_t next;
    if (forward)
        next = g_doc.upx >= n ? 1 : g_doc.upx + 1;
    else
        next = g_doc.upx <= 1 ? n : g_doc.upx - 1;
    Select_Doc_Unit(next);
}

bool UnitList_KeyFilter(int key, bool shift) {
    if (key != VKEY_TAB || !g_doc.doc_open || g_doc.doc_template.nunits <= 1) return false;
    // Shift is passed as forward, so Shift+Tab moves to the next unit.
    Cycle_Unit_Selected(shift);
    return true;
}

} // namespace tamrin::document
