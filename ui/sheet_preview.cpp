#include "ui/sheet_preview.h"

#include <string>

#include "art/artwork_table.h"
#include "document/clone.h"
#include "document/doc.h"
#include "layouts/sheet_preview.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/host.h"
#include "render/sheet_picture.h"
#include "ui/control_buttons.h"
#include "ui/control_draw.h"
#include "ui/control_items.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"
#include "ui/unit_list.h"

using namespace tamrin::art;
using namespace tamrin::document;
using namespace tamrin::layouts;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_TOGGLE = 130, SOUND_NOTHING = 136;
constexpr int16_t MAP_INSET = 8; // with the node's own inset: 16 pixels round the sheet
constexpr int16_t LARGE_MIN_WIDTH = 138, LARGE_MIN_HEIGHT = 60, DISC_SIZE = 24;
constexpr a_pixel24 DISC_FILL{220, 220, 220}, DISC_EDGE{150, 150, 150};
constexpr a_pixel24 DISC_FILL_CURRENT{215, 140, 139}, DISC_EDGE_CURRENT{252, 62, 62};

render::a_preview_cache g_cache;

Rect Node_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_PREVIEW].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

Rect Art_Rect(a_artwork_id id) {
    const a_artwork_rect& a = ARTWORK_TABLE[id];
    return MakeRect(a.left, a.top, a.left + a.width, a.top + a.height);
}

bool Keeps_Centre(uint8_t kind) {
    return kind == UNIT_CD || kind == UNIT_CD_CORE || kind == UNIT_MINICD_RING || kind == UNIT_MINICD_HOCKEY;
}

void Paint_Marker(const render::a_unit_marker& m) {
    const a_tri_state state = m.current ? HILITE_BUTTON : PLAIN_BUTTON;
    if (m.checkbox)
        Unit_CheckNum_Paint1(state, m.ux, m.box);
    else
        Unit_Number_Paint1(state, m.ux, m.box);
}

} // namespace

void Sheet_Preview_Reset() {
    g_cache.Clear();
}

render::a_preview_cache& Sheet_Preview_Cache() {
    return g_cache;
}

a_coord_mapping PrintPreview_Mapping(const Rect& nbounds) {
    a_coord_mapping mapping{};
    if (!g_doc.doc_open) return mapping;
    Rect avail = nbounds;
    InsetRect(avail, MAP_INSET, MAP_INSET);
    a_frect fused;
    PrintPreview_Calc_Mapping(render::Sheet_Shape_Context(), g_doc.doc_template, avail, true, mapping, fused);
    return mapping;
}

a_checkbox_bounds Calc_Checkbox_Bounds(a_tri_state state, bool printed, uint8_t kind, const Rect& ubox) {
    const bool large = Rect_Width(ubox) >= LARGE_MIN_WIDTH && Rect_Height(ubox) >= LARGE_MIN_HEIGHT;
    const bool current = state == HILITE_BUTTON;
    a_artwork_id id;
    if (large)
        id = current ? (printed ? ART_CHECK_LARGE_PRINTED_CURRENT : ART_CHECK_LARGE_CURRENT)
                     : (printed ? ART_CHECK_LARGE_PRINTED : ART_CHECK_LARGE);
    else
        id = current ? (printed ? ART_CHECK_SMALL_PRINTED_CURRENT : ART_CHECK_SMALL_CURRENT)
                     : (printed ? ART_CHECK_SMALL_PRINTED : ART_CHECK_SMALL);
    a_checkbox_bounds b;
    b.src = Art_Rect(id);
    const int32_t w = Rect_Width(b.src), h = Rect_Height(b.src);
    const int32_t left = ubox.left + (Rect_Width(ubox) - w) / 2, top = ubox.top + (Rect_Height(ubox) - h) / 2;
    b.dst = MakeRect(left, top, left + w, top + h);
    if (!large || !Keeps_Centre(kind)) {
        // A quarter of the way from the unit's left edge to the centred place, in 16 bits.
        const int16_t shift = static_cast<int16_t>((3 * int16_t(b.dst.left - ubox.left)) / 4);
        OffsetRect(b.dst, -shift, 0);
    }
    b.num = MakeRect(b.dst.left + (large ? 32 : 23), b.dst.top, b.dst.right - 6, b.dst.bottom - 3);
    return b;
}

void Unit_CheckNum_Paint1(a_tri_state state, uint32_t ux, const Rect& ubox) {
    if (state == HIDDEN_BUTTON || !g_doc.doc_open) return;
    const a_checkbox_bounds b =
        Calc_Checkbox_Bounds(state, g_doc.unit(ux).printf, g_doc.doc_template.unit(ux).kind, ubox);
    Draw_Pixt(g_custom[CUSTOM_PREVIEW].src_pixtptr, b.src, b.dst, imaging::transparent);
    Draw_UString_Fit(JUST_CENTER, 14, false, Utf8_To_Utf16(std::to_string(ux)), b.num, {0, 0, 0});
}

void Unit_Number_Paint1(a_tri_state state, uint32_t ux, const Rect& ubox) {
    if (state == HIDDEN_BUTTON) return;
    const Point c = Rect_Centre(ubox);
    const Rect disc = Centred_Square(c.h, c.v, DISC_SIZE);
    const bool current = state == HILITE_BUTTON;
    PenNormal();
    SetForeColor24(current ? DISC_FILL_CURRENT : DISC_FILL);
    PaintOval(disc);
    SetForeColor24(current ? DISC_EDGE_CURRENT : DISC_EDGE);
    FrameOval(disc);
    ForeColor(1);
    Draw_UString_Fit(JUST_CENTER, ux > 99 ? 12 : 14, false, Utf8_To_Utf16(std::to_string(ux)), disc,
                     {0, 0, 0});
}

void PrintPreview_Paint(const Rect& nbounds) {
    const uint16_t nx = g_custom[CUSTOM_PREVIEW].nodex;
    if (nx) Draw_Node_Background(nx, nbounds);
    if (!g_doc.doc_open) return;
    render::a_sheet_look look;
    look.showck = look.showid = look.showhi = look.is_thumb = true;
    look.framet = 2;
    render::PrintPreview_Paint2(look, PrintPreview_Mapping(nbounds), g_cache, Paint_Marker);
}

void Sheet_Views_Inval() {
    Custom_Inval(CUSTOM_PREVIEW);
    Custom_Inval(CUSTOM_UNITLIST);
}

bool PrintPreview_MouseDown(const a_mousestroke& stroke) {
    if (!g_doc.doc_open) return false;
    const uint32_t ux = render::PrintPreview_Find2(render::Sheet_Shape_Context(), g_doc.doc_template,
                                                   PrintPreview_Mapping(Node_Bounds()), stroke.lmouse);
    if (!stroke.button1) {
        if (ux != 0)
            Finger_Cursor();
        else if (g_host)
            g_host->Cursor_Set(a_host_cursor{});
        return true;
    }
    if (ux == 0) {
        Sound_Effect(SOUND_NOTHING);
    } else if (ux != g_doc.upx) {
        Jump_To_Unit(ux);
    } else if (g_doc.doc_template.nunits > 1) {
        Sound_Effect(SOUND_TOGGLE);
        Toggle_Print(ux);
        Sheet_Views_Inval();
    }
    return true;
}

void PrintPreview_SetToggleStates(bool targstate) {
    if (!g_doc.doc_open || g_doc.doc_template.nunits <= 1) {
        Sound_Effect(SOUND_NOTHING);
        return;
    }
    Sound_Effect(SOUND_TOGGLE);
    for (uint32_t ux = 1; ux <= g_doc.doc_template.nunits; ++ux)
        if (g_doc.unit(ux).printf != targstate) Toggle_Print(ux);
    Sheet_Views_Inval();
}

void Bind_Sheet_View_Procs() {
    Proc_Bind_Draw(PROC_PRINTPREVIEW_PAINT, PrintPreview_Paint);
    Proc_Bind_Hit(PROC_PRINTPREVIEW_MOUSEDOWN, PrintPreview_MouseDown);
    Proc_Bind_Draw(PROC_UNITLIST_PAINT, UnitList_Paint);
    Proc_Bind_Hit(PROC_UNITLIST_MOUSEDOWN, UnitList_MouseDown);
    Proc_Bind_Keys(PROC_UNITLIST_KEYFILTER, UnitList_KeyFilter);
}

} // namespace tamrin::ui
