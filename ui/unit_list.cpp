/*
 * Draws the unit list and handles its input, keeping only the scroll value (g_ulist) and the host
 * scroll bar's place (g_bar) between calls. The rows are rebuilt from the open document and the
 * list node's bounds before every size, view or hit test. Clicking a row goes through
 * UnitList_Find and then UnitList_Press, which either selects that unit or toggles it between
 * clone and original; both paths end in Repaint. Repaint invalidates the list and pushes the new
 * range and value to the host's bar. Tab jumps and the host's scroll events share the same clamped
 * view.
 */
#include "ui/unit_list.h"

#include <algorithm>
#include <string>

#include "art/artwork_table.h"
#include "document/clone.h"
#include "document/doc.h"
#include "platform/draw.h"
#include "platform/host.h"
#include "ui/control_buttons.h"
#include "ui/control_draw.h"
#include "ui/control_items.h"
#include "ui/control_text.h"
#include "ui/message.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"

using namespace tamrin::art;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

// Sound ids: SOUND_TOGGLE for a press or a jump, SOUND_STEP for a scroll step that moved,
// SOUND_NOTHING for a step that was already at the end of the range.
constexpr int16_t SOUND_TOGGLE = 130, SOUND_STEP = 132, SOUND_NOTHING = 136;
constexpr int16_t TEXT_CLONE_QUESTION = 236, TEXT_OK = 8, TEXT_CANCEL = 105;
// After a step at the end of the range, UnitList_NonThumbAction plays SOUND_NOTHING and then
// sleeps this many milliseconds.
constexpr int LIMIT_PAUSE_MS = 160;
// Room the print controls take below the list: always, on small paper, and the size sliders
// of the disc printers.
constexpr int32_t CONTROLS_ROOM = 202, SMALL_PAPER_ROOM = 28, DISC_SLIDERS_ROOM = 140,
                  HOCKEY_SLIDERS_ROOM = 174;
// LIST_BACK fills the whole list, CURRENT_BAND is painted behind the current unit's row, and
// HEADING_TEXT colours the run headings.
constexpr a_pixel24 LIST_BACK{200, 200, 200}, CURRENT_BAND{252, 62, 62}, HEADING_TEXT{40, 40, 40};
// These bound the rectangle that the unit's number is centred in, over its number tile.
constexpr int16_t TILE_HEIGHT = 28, NUMBER_WIDTH = 40;

struct a_ulist_state {
    int32_t first = 1; // the scroll value: the first row shown
    // The last thumb value the host sent; UnitList_ThumbAction drops a repeat of it.
    int32_t old_thumb = 0;
};
a_ulist_state g_ulist;

// A nodex of 0 means the list has no node, which gives an empty rectangle, so rows are laid out
// from the origin and the size is computed for zero height.
Rect Node_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_UNITLIST].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

a_ubox_list g_rows;

// The unit count is 0 without an open document and is capped at MAXNUNITS, so the groupx buffer
// cannot overrun. The row boxes depend on the bounds' top-left corner, so every caller rebuilds
// the rows with the bounds it is about to use.
void Build_Rows(const Rect& bounds) {
    uint32_t groupx[layouts::MAXNUNITS];
    const uint32_t n = g_doc.doc_open ? std::min<uint32_t>(g_doc.doc_template.nunits, layouts::MAXNUNITS) : 0;
    for (uint32_t ux = 1; ux <= n; ++ux)
        groupx[ux - 1] = g_doc.unit(ux).groupx;
    Calc_UnitList(groupx, n, Rect_TopLeft(bounds), g_rows);
}

// Reads g_rows.nlist, so it must run after Build_Rows.
a_unitlist_size Size_For(const Rect& bounds) {
    return Calc_UnitList_V(Rect_Height(bounds), g_rows.nlist);
}

// The stored scroll value is clamped on every read, never written back. The max guard keeps
// std::clamp's low bound at or below its high bound. Example: with 10 rows and 4 that fit,
// scrollmax is 7, so a stored 9 reads as 7 and rows 7..10 are shown.
a_unitlist_view View_For(const Rect& bounds) {
    const a_unitlist_size size = Size_For(bounds);
    a_unitlist_view v;
    v.first = std::clamp(g_ulist.first, size.scrollmin, std::max(size.scrollmin, size.scrollmax));
    v.nview = size.scrollnv;
    return v;
}

// An art tile's own size, placed dx pixels from the row's left edge and aligned with its top.
Rect Tile(const Rect& row, int32_t dx, a_artwork_id id) {
    const a_artwork_rect& a = ARTWORK_TABLE[id];
    return MakeRect(row.left + dx, row.top, row.left + dx + a.width, row.top + a.height);
}

// Copies the table's source rectangle from the list's source pixmap into dst, using alpha.
void Draw_Art(a_artwork_id id, const Rect& dst) {
    const a_artwork_rect& a = ARTWORK_TABLE[id];
    Draw_Pixt(g_custom[CUSTOM_UNITLIST].src_pixtptr,
              MakeRect(a.left, a.top, a.left + a.width, a.top + a.height), dst, imaging::ALPHA);
}

// The unit kind's translated name is string-list entry kind + 1, taken for the run's first unit
// and centred to fit the box.
void Paint_Heading(const a_ubox_item& row, const Rect& box) {
    std::u16string name;
    Get_Translated_UString(name, STRL_UNIT_KINDS,
                           static_cast<int16_t>(g_doc.doc_template.unit(row.ux).kind + 1));
    Draw_UString_Fit(JUST_CENTER, 18, false, name, box, HEADING_TEXT);
}

// The current unit gets the lit number tile. A clone shows the original half unlit and the clone
// half lit, and returns early. An original shows its half lit, and shows the clone half only when
// its groupx is not 1.
void Paint_Unit_Row(const a_ubox_item& row, const Rect& box) {
    const a_doc_unit& u = g_doc.unit(row.ux);
    const bool current = row.ux == g_doc.upx;
    Draw_Art(current ? ART_UNIT_NUMBER_CURRENT : ART_UNIT_NUMBER, Tile(box, 0, ART_UNIT_NUMBER));
    const std::u16string number = Utf8_To_Utf16(std::to_string(row.ux));
    Draw_UString_Fit(JUST_CENTER, 14, false, number,
                     MakeRect(box.left, box.top, box.left + NUMBER_WIDTH, box.top + TILE_HEIGHT), {0, 0, 0});
    if (u.clonef) {
        Draw_Art(ART_UNIT_ORIGINAL, Tile(box, USWITCH_LEFT, ART_UNIT_ORIGINAL));
        Draw_Art(ART_UNIT_CLONE_SELECTED,
                 Tile(box, USWITCH_LEFT + ARTWORK_TABLE[ART_UNIT_ORIGINAL].width, ART_UNIT_CLONE_SELECTED));
        return;
    }
    Draw_Art(ART_UNIT_ORIGINAL_SELECTED, Tile(box, USWITCH_LEFT, ART_UNIT_ORIGINAL_SELECTED));
    if (u.groupx != 1)
        Draw_Art(ART_UNIT_CLONE,
                 Tile(box, USWITCH_LEFT + ARTWORK_TABLE[ART_UNIT_ORIGINAL_SELECTED].width, ART_UNIT_CLONE));
}

// Where the host shows the list's bar. shown is true only between a UnitList_Scroll_Bar call with
// a rectangle and one without.
struct a_bar_place {
    a_window_ref w = NO_WINDOW;
    Rect r{};
    bool shown = false;
};
a_bar_place g_bar;

// The host's bar follows the list's range and value.
void Bar_Update() {
    // Before the host has placed the bar there is nothing to update.
    if (!g_host || !g_bar.shown) return;
    const Rect bounds = Node_Bounds();
    Build_Rows(bounds);
    const a_unitlist_size size = Size_For(bounds);
    const a_unitlist_view v = View_For(bounds);
    // The page size passed is at least 1, even when the view shows no rows.
    g_host->Scroll_Set(g_bar.w, UNITLIST_SCROLL_ID, g_bar.r, v.first, size.scrollmin, size.scrollmax,
                       std::max<int32_t>(1, v.nview), true);
}

// Every change to the rows, the selection or the scroll value ends here, so the list and the host
// bar stay in step.
void Repaint() {
    Custom_Inval(CUSTOM_UNITLIST);
    Bar_Update();
}

// true only when the dialog returns 0. It is passed to Toggle_Clone as the confirmation step.
bool Confirm_Clone() {
    return Ask_YesNoCancel(DLOG_QUESTION, TEXT_CLONE_QUESTION, TEXT_OK, TEXT_CANCEL, 0) == 0;
}

} // namespace

// Scrolls back to the top, forgets the last thumb value and empties the rows until the next build.
void UnitList_Reset() {
    g_ulist = a_ulist_state{};
    g_rows.nlist = 0;
}

void UnitList_Scroll_Bar(a_window_ref w, int16_t hdl, const Rect* r) {
    if (hdl != UNITLIST_SCROLL_ID) return;
    // Hiding: the bar is reset to range 1..1 with its last argument false, and then its place is
    // forgotten, so Bar_Update does nothing until it is shown again.
    if (!r) {
        if (g_host && g_bar.shown) g_host->Scroll_Set(g_bar.w, hdl, g_bar.r, 1, 1, 1, 1, false);
        g_bar = a_bar_place{};
        return;
    }
    g_bar = {w, *r, true};
    Bar_Update();
}

void UnitList_Scroll_Event(int16_t hdl, int16_t part, int32_t value) {
    if (hdl != UNITLIST_SCROLL_ID || !g_doc.doc_open) return;
    // Part 5 is the thumb, 0..3 are the steps, and any other part is ignored.
    if (part == 5)
        UnitList_ThumbAction(value);
    else if (part >= 0 && part <= 3)
        UnitList_NonThumbAction(part);
}

a_unitlist_size UnitList_Size(int32_t panel_height, uint32_t nrows, layouts::a_direct_print_kind direct,
                              bool small_paper) {
    // Example: a panel of 800 on small paper with a CD printer leaves 800 − 202 − 28 − 140 = 430,
    // so (430 − 6) ÷ 33 gives 12 rows.
    int32_t avail = panel_height - CONTROLS_ROOM - (small_paper ? SMALL_PAPER_ROOM : 0);
    if (direct == layouts::CD_DIRECT || direct == layouts::MINICD_DIRECT || direct == layouts::RECT_DIRECT)
        avail -= DISC_SLIDERS_ROOM;
    else if (direct == layouts::HOCKEY_DIRECT)
        avail -= HOCKEY_SLIDERS_ROOM;
    return Calc_UnitList_V(avail, nrows);
}

// Rebuilt on each call: the reference stays valid, but its contents change with the next build.
const a_ubox_list& UnitList_Rows() {
    Build_Rows(Node_Bounds());
    return g_rows;
}

a_unitlist_view UnitList_View() {
    // The rows must exist first, because the view's size depends on how many there are.
    UnitList_Rows();
    return View_For(Node_Bounds());
}

// Paints in order: background, then the band, then the frame, then the rows, so the rows' art lies
// over the band. The band is empty when the current unit's row is scrolled out, or when it has no
// row (row 0).
void UnitList_Paint(const Rect& bounds) {
    if (!g_doc.doc_open) return;
    Build_Rows(bounds);
    const a_unitlist_view v = View_For(bounds);
    PenNormal();
    SetForeColor24(LIST_BACK);
    PaintRect(bounds);
    const Rect band = Calc_UnitList_Box(g_rows, v, True_To_ListX(g_rows, g_doc.upx));
    if (!EmptyRect(band)) {
        SetForeColor24(CURRENT_BAND);
        // The band is drawn 4 pixels wider on the left, 1 on the right and 3 above and below the
        // row's box.
        PaintRect(MakeRect(band.left - 4, band.top - 3, band.right + 1, band.bottom + 3));
    }
    ForeColor(1);
    FrameRect(bounds);
    for (uint32_t i = 1; i <= g_rows.nlist; ++i) {
        const Rect box = Calc_UnitList_Box(g_rows, v, i);
        if (EmptyRect(box)) continue;
        if (g_rows.list[i - 1].kind == LABEL_KIND)
            Paint_Heading(g_rows.list[i - 1], box);
        else
            Paint_Unit_Row(g_rows.list[i - 1], box);
    }
    ForeColor(1);
}

bool UnitList_MouseDown(const a_mousestroke& stroke) {
    if (!g_doc.doc_open) return false;
    const a_unitlist_view v = UnitList_View();
    uint32_t ux = 0;
    const a_urow_part part = UnitList_Find(g_rows, v, stroke.lmouse, ux);
    // Without the button the event is a hover: a finger over any unit row, else the default
    // cursor. With a document open, every event is reported as handled.
    if (!stroke.button1) {
        if (part != UPART_NONE)
            Finger_Cursor();
        else if (g_host)
            g_host->Cursor_Set(a_host_cursor{});
        return true;
    }
    if (part == UPART_NONE) return true;
    Sound_Effect(SOUND_TOGGLE);
    // A part other than UPART_NONE means UnitList_Find set ux to a real unit.
    switch (UnitList_Press(part, ux == g_doc.upx, g_doc.unit(ux).clonef)) {
    case UACT_SELECT:
        Select_Doc_Unit(ux);
        Custom_Inval(CUSTOM_PREVIEW);
        Repaint();
        break;
    case UACT_TOGGLE_CLONE:
        Toggle_Clone(ux, a_clone_steps{Confirm_Clone});
        Custom_Inval(CUSTOM_PREVIEW);
        Repaint();
        break;
    default:
        break;
    }
    return true;
}

bool UnitList_KeyFilter(const a_keystroke& key) {
    // Only Tab is handled, and only with an open document of at least two units.
    if (key.virtcode != VKEY_TAB || !g_doc.doc_open || g_doc.doc_template.nunits <= 1) return false;
    const uint32_t n = g_doc.doc_template.nunits;
    // As the document's own key filter: Shift moves forward.
    const bool forward = (key.mods & SHIFTKEY) != 0;
    // The jump wraps in both directions: with 5 units, Shift-Tab on unit 5 goes to 1, and plain
    // Tab on unit 1 goes to 5.
    Jump_To_Unit(forward ? (g_doc.upx >= n ? 1 : g_doc.upx + 1) : (g_doc.upx <= 1 ? n : g_doc.upx - 1));
    return true;
}

void UnitList_NonThumbAction(int16_t part) {
    const Rect bounds = Node_Bounds();
    Build_Rows(bounds);
    const a_unitlist_view v = View_For(bounds);
    // UnitList_Step clamps the value, so an unchanged value means the scroll was already at that
    // end. Then there is no repaint.
    const int32_t value = UnitList_Step(v, Size_For(bounds), part);
    if (value == v.first) {
        Sound_Effect(SOUND_NOTHING);
        if (g_host) g_host->Sleep_Ms(LIMIT_PAUSE_MS);
        return;
    }
    g_ulist.first = value;
    Sound_Effect(SOUND_STEP);
    Repaint();
}

void UnitList_ThumbAction(int32_t value) {
    // Repeats are found by comparing with the last thumb value received, not with the scroll
    // value. The value is stored as sent and clamped when read.
    if (value == g_ulist.old_thumb) return;
    g_ulist.old_thumb = value;
    g_ulist.first = value;
    Repaint();
}

void Ensure_UnitList_Visible(uint32_t ux) {
    const Rect bounds = Node_Bounds();
    Build_Rows(bounds);
    // Units map to row numbers, which also count headings. A unit without a row (row 0) leaves the
    // scroll value unchanged.
    g_ulist.first = Ensure_Row_Visible(View_For(bounds), True_To_ListX(g_rows, ux));
}

void Jump_To_Unit(uint32_t ux) {
    // A unit number outside 1..nunits is ignored. The selection changes before the scroll, and the
    // preview is invalidated too.
    if (!g_doc.doc_open || ux < 1 || ux > g_doc.doc_template.nunits) return;
    Sound_Effect(SOUND_TOGGLE);
    Select_Doc_Unit(ux);
    Ensure_UnitList_Visible(ux);
    Custom_Inval(CUSTOM_PREVIEW);
    Repaint();
}

} // namespace tamrin::ui
