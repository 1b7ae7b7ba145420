#include "ui/layout_picker.h"

#include <algorithm>

#include "document/doc.h"
#include "layouts/chooser_search.h"
#include "layouts/template_list.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/host.h"
#include "ui/control_buttons.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/paper_echo.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"
#include "ui/string_list.h"

using namespace tamrin::layouts;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_CLICK = 130, SOUND_NOTHING = 136;
constexpr int16_t INTERFACE_TEXTS = 200, TEXT_ALL_KINDS = 380, TEXT_ALL_BRANDS = 381;
constexpr int32_t DOUBLE_CLICK_TICKS = 30, LIST_INSET = 2;

struct a_picker {
    a_chooser_list kinds, papers;
    a_list_search search;
    int32_t last_click_item = 0, last_click_tick = -1;
    uint32_t echo_tx = 0; // the layout expanded in echo
    a_template echo{};
};
a_picker g_picker;

bool By_Brand() {
    return gs.grid_vals[PROJ_SORT_GRID] != 0;
}

Rect Custom_Bounds(int16_t custom) {
    a_window_ref win;
    Rect r{};
    if (!Custom_Get_Info(custom, win, r)) return Rect{};
    return r;
}

Rect Rows_Area(const Rect& bounds) {
    return MakeRect(bounds.left + LIST_INSET, bounds.top + LIST_INSET, bounds.right - PICKER_SCROLL_WIDTH,
                    bounds.bottom - LIST_INSET);
}

// The visible rows follow the list's box; the first row shown stays within the scroll range.
void Fit_Rows(a_chooser_list& list, const Rect& bounds) {
    list.nvis = std::max<int32_t>(1, Picker_Visible_Rows(bounds));
    list.scroll.page = list.nvis;
    list.scroll.max = list.nlist() > list.nvis ? list.nlist() - list.nvis + 1 : 1;
    list.scroll.value = std::clamp(list.scroll.value, 1, list.scroll.max);
}

void Show_Selected(a_chooser_list& list, const Rect& bounds) {
    Fit_Rows(list, bounds);
    if (list.hix < list.scroll.value) list.scroll.value = list.hix;
    if (list.hix >= list.scroll.value + list.nvis) list.scroll.value = list.hix - list.nvis + 1;
    list.scroll.value = std::clamp(list.scroll.value, 1, list.scroll.max);
}

// The scroll bar: a track along the right edge with a thumb as long as the share shown.
Rect Thumb_Rect(const a_chooser_list& list, const Rect& track) {
    const int32_t n = std::max(list.nlist(), 1), h = track.bottom - track.top;
    const int32_t len = std::clamp(h * std::min(list.nvis, n) / n, 8, std::max(h, 8));
    const int32_t range = std::max(list.scroll.max - 1, 1);
    const int32_t top = track.top + (h - len) * (list.scroll.value - 1) / range;
    return MakeRect(track.left + 2, top, track.right - 2, top + len);
}

Rect Track_Rect(const Rect& bounds) {
    return MakeRect(bounds.right - PICKER_SCROLL_WIDTH, bounds.top + 1, bounds.right - 1, bounds.bottom - 1);
}

void Paint_List(a_chooser_list& list, const Rect& bounds) {
    Fit_Rows(list, bounds);
    PenNormal();
    ForeColor(0);
    PaintRect(bounds);
    SetForeColor(140, 140, 140);
    FrameRect(bounds);
    const Rect rows = Rows_Area(bounds);
    for (int32_t k = 0; k < list.nvis; ++k) {
        const int32_t ix = list.scroll.value + k;
        if (ix > list.nlist()) break;
        const Rect row = MakeRect(rows.left, rows.top + k * PICKER_ROW_HEIGHT, rows.right,
                                  rows.top + (k + 1) * PICKER_ROW_HEIGHT);
        const bool selected = ix == list.hix;
        if (selected) {
            SetForeColor(27, 51, 85);
            PaintRect(row);
        }
        const Rect text = MakeRect(row.left + 4, row.top, row.right - 2, row.bottom);
        Draw_UString_Fit(JUST_LEFT, 12, false, list.items[ix - 1].uss, text,
                         selected ? a_pixel24{255, 255, 255} : a_pixel24{0, 0, 0});
    }
    const Rect track = Track_Rect(bounds);
    SetForeColor(225, 225, 225);
    PaintRect(track);
    if (list.scroll.max > 1) {
        SetForeColor(150, 150, 150);
        PaintRoundRect(Thumb_Rect(list, track), 6, 6);
    }
    ForeColor(1);
}

// A press on the scroll bar moves the list a page toward it, or, on the thumb, nowhere.
bool Scroll_Press(a_chooser_list& list, const Rect& bounds, Point where, int16_t custom) {
    const Rect track = Track_Rect(bounds);
    if (!PtInRect(where, track)) return false;
    Fit_Rows(list, bounds);
    const Rect thumb = Thumb_Rect(list, track);
    const int32_t step = std::max(list.nvis - 1, 1);
    const int32_t before = list.scroll.value;
    if (where.v < thumb.top) list.scroll.value -= step;
    if (where.v >= thumb.bottom) list.scroll.value += step;
    list.scroll.value = std::clamp(list.scroll.value, 1, list.scroll.max);
    Sound_Effect(list.scroll.value != before ? SOUND_CLICK : SOUND_NOTHING);
    Custom_Inval(custom);
    return true;
}

// The finger over an item that a press would select, the arrow elsewhere.
bool Hover(const a_chooser_list& list, const Rect& bounds, Point where) {
    if (Picker_Row_At(list, bounds, where))
        Finger_Cursor();
    else if (g_host)
        g_host->Cursor_Set(a_host_cursor{});
    return true;
}

const a_template* Echo_Template() {
    const uint32_t tx = Get_Selected_TemplateX(g_picker.papers);
    if (tx == 0 || tx > Template_List_Count()) return nullptr;
    if (tx != g_picker.echo_tx) {
        g_picker.echo_tx = 0;
        if (Expand_Template(Template_List_Get(tx), g_picker.echo) != EXPAND_OK) return nullptr;
        g_picker.echo_tx = tx;
    }
    return &g_picker.echo;
}

void PaperEcho_PaintAll(const Rect& bounds) {
    PenNormal();
    SetForeColor(236, 238, 237);
    PaintRect(bounds);
    if (const a_template* t = Echo_Template()) PaperEcho_Paint3(true, true, true, false, bounds, *t);
    ForeColor(1);
}

bool PaperKind_MouseDown(const a_mousestroke& stroke) {
    const Rect bounds = Custom_Bounds(CUSTOM_PAPERKIND);
    if (!stroke.button1) return Hover(g_picker.kinds, bounds, stroke.lmouse);
    if (Scroll_Press(g_picker.kinds, bounds, stroke.lmouse, CUSTOM_PAPERKIND)) return true;
    const int32_t ix = Picker_Row_At(g_picker.kinds, bounds, stroke.lmouse);
    if (ix == 0) {
        Sound_Effect(SOUND_NOTHING);
        return true;
    }
    PaperKind_Set(ix);
    return true;
}

bool PaperList_MouseDown(const a_mousestroke& stroke) {
    const Rect bounds = Custom_Bounds(CUSTOM_PAPERLIST);
    if (!stroke.button1) return Hover(g_picker.papers, bounds, stroke.lmouse);
    if (Scroll_Press(g_picker.papers, bounds, stroke.lmouse, CUSTOM_PAPERLIST)) return true;
    const int32_t ix = Picker_Row_At(g_picker.papers, bounds, stroke.lmouse);
    if (ix == 0) {
        Sound_Effect(SOUND_NOTHING);
        g_picker.last_click_item = 0;
        return true;
    }
    const bool twice = ix == g_picker.last_click_item && g_picker.last_click_tick >= 0 &&
                       stroke.when - g_picker.last_click_tick < DOUBLE_CLICK_TICKS;
    g_picker.last_click_item = ix;
    g_picker.last_click_tick = stroke.when;
    if (twice) {
        g_picker.last_click_item = 0;
        Paper_OK();
        return true;
    }
    PaperList_Set(ix);
    return true;
}

void Proj_PickLayout() {
    SV_Set_Enum(SV_PHASE, PAPER_PHASE);
    SV_Set_Virtual(SV_CONFIG_ALL);
    Gen_Paper_Lists();
}

void Paper_Cancel() {
    SV_Set_Enum(SV_PHASE, NODOC_PHASE);
    SV_Set_Virtual(SV_CONFIG_ALL);
}

} // namespace

const a_chooser_list& Picker_Kinds() {
    return g_picker.kinds;
}

const a_chooser_list& Picker_Papers() {
    return g_picker.papers;
}

void Gen_Paper_Lists() {
    std::u16string all;
    Get_Translated_UString(all, INTERFACE_TEXTS, By_Brand() ? TEXT_ALL_BRANDS : TEXT_ALL_KINDS);
    const a_layout_texts texts = Translated_Layout_Texts();
    if (By_Brand())
        Build_Brand_List(g_picker.kinds, all, texts);
    else
        Build_Kind_List(g_picker.kinds, all, Unit_Kind_Name);
    Build_Paper_List(g_picker.kinds, By_Brand(), g_picker.papers, texts);
    g_picker.search = {};
    Custom_Inval(CUSTOM_PAPERKIND);
    Custom_Inval(CUSTOM_PAPERLIST);
    Custom_Inval(CUSTOM_PAPERECHO);
}

void PaperKind_Set(int32_t ix) {
    if (ix < 1 || ix > g_picker.kinds.nlist()) return;
    Sound_Effect(SOUND_CLICK);
    g_picker.kinds.hix = ix;
    Show_Selected(g_picker.kinds, Custom_Bounds(CUSTOM_PAPERKIND));
    Build_Paper_List(g_picker.kinds, By_Brand(), g_picker.papers, Translated_Layout_Texts());
    Custom_Inval(CUSTOM_PAPERKIND);
    Custom_Inval(CUSTOM_PAPERLIST);
    Custom_Inval(CUSTOM_PAPERECHO);
}

void PaperList_Set(int32_t ix) {
    if (ix < 1 || ix > g_picker.papers.nlist()) return;
    Sound_Effect(SOUND_CLICK);
    g_picker.papers.hix = ix;
    Show_Selected(g_picker.papers, Custom_Bounds(CUSTOM_PAPERLIST));
    Custom_Inval(CUSTOM_PAPERLIST);
    Custom_Inval(CUSTOM_PAPERECHO);
}

int32_t Picker_Visible_Rows(const Rect& bounds) {
    const Rect rows = Rows_Area(bounds);
    return std::max<int32_t>(0, (rows.bottom - rows.top) / PICKER_ROW_HEIGHT);
}

int32_t Picker_Row_At(const a_chooser_list& list, const Rect& bounds, Point where) {
    const Rect rows = Rows_Area(bounds);
    if (!PtInRect(where, rows)) return 0;
    const int32_t k = (where.v - rows.top) / PICKER_ROW_HEIGHT;
    if (k >= Picker_Visible_Rows(bounds)) return 0;
    const int32_t ix = list.scroll.value + k;
    return ix <= list.nlist() ? ix : 0;
}

bool PaperList_KeyFilter(const a_keystroke& key) {
    if (gs.curr_phase != PAPER_PHASE) return false;
    if (key.virtcode == VKEY_RETURN || key.virtcode == VKEY_PAD_RETURN) {
        Paper_OK();
        return true;
    }
    if (key.virtcode == VKEY_ESCAPE) {
        Paper_Cancel();
        return true;
    }
    Fit_Rows(g_picker.papers, Custom_Bounds(CUSTOM_PAPERLIST));
    const int32_t before = g_picker.papers.hix;
    switch (layouts::PaperList_KeyFilter(g_picker.papers, key.virtcode)) {
    case LIST_KEY_MOVED: {
        const int32_t target = g_picker.papers.hix;
        g_picker.papers.hix = before;
        PaperList_Set(target);
        return true;
    }
    case LIST_KEY_NO_MOVE:
        Sound_Effect(SOUND_NOTHING);
        return true;
    default:
        break;
    }
    const bool types_nothing = key.unicode == KEYSTROKE_NO_CHAR && key.charcode != '~';
    if (key.unicode < 0x20 || types_nothing || (key.mods & OPTIONKEY)) return false;
    const int32_t found = Chooser_Type(g_picker.search, g_picker.papers, key.unicode, TickCount());
    if (found)
        PaperList_Set(found);
    else
        Sound_Effect(SOUND_NOTHING);
    return true;
}

bool Paper_OK() {
    const uint32_t tx = Get_Selected_TemplateX(g_picker.papers);
    if (tx == 0 || !document::Proj_PickLayout2(tx)) {
        Sound_Effect(SOUND_NOTHING);
        return false;
    }
    return true;
}

void Bind_Layout_Picker() {
    Proc_Bind_Action(PROC_PROJ_PICKLAYOUT, Proj_PickLayout);
    Proc_Bind_Action(PROC_PAPER_OK, [] { Paper_OK(); });
    Proc_Bind_Action(PROC_PAPER_CANCEL, Paper_Cancel);
    Proc_Bind_Action(PROC_DELTA_SORT_GRID, Gen_Paper_Lists);
    Proc_Bind_Draw(PROC_PAPERKIND_PAINT, [](const Rect& r) { Paint_List(g_picker.kinds, r); });
    Proc_Bind_Draw(PROC_PAPERLIST_PAINT, [](const Rect& r) { Paint_List(g_picker.papers, r); });
    Proc_Bind_Hit(PROC_PAPERKIND_MOUSEDOWN, PaperKind_MouseDown);
    Proc_Bind_Hit(PROC_PAPERLIST_MOUSEDOWN, PaperList_MouseDown);
    Proc_Bind_Keys(PROC_PAPERLIST_KEYFILTER, PaperList_KeyFilter);
    Proc_Bind_Draw(PROC_PAPERECHO_PAINTALL, PaperEcho_PaintAll);
}

void Layout_Picker_Reset() {
    g_picker.kinds = {};
    g_picker.papers = {};
    g_picker.search = {};
    g_picker.last_click_item = 0;
    g_picker.last_click_tick = -1;
    g_picker.echo_tx = 0;
}

} // namespace tamrin::ui
