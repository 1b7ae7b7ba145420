#include "ui/art_bar_elements.h"

#include <algorithm>

#include "art/art_file.h"
#include "art/art_subset.h"
#include "art/pixt_cache.h"
#include "art/pixt_item.h"
#include "content/photo.h"
#include "content/selection.h"
#include "decor/canvas.h"
#include "decor/stamp.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "platform/clip_guard.h"
#include "platform/draw.h"
#include "ui/art_bar_paint.h"
#include "ui/art_bars.h"
#include "ui/art_thumbs.h"
#include "ui/color_palette.h"
#include "ui/control_draw.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"
#include "ui/control_tables.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/layer_strip.h"
#include "ui/window_reactions.h"

using namespace tamrin::art;
using namespace tamrin::content;
using namespace tamrin::decor;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr a_pixel24 CANVAS_CELL{192, 192, 192}, WHITE{255, 255, 255};

int32_t Current_Unit_Kind() {
    return g_doc.upx != NO_UNIT ? g_doc.doc_template.unit(g_doc.upx).kind : 0;
}

int16_t Clamp16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, 0, INT16_MAX));
}

// Draws art picture key centred in cell at its own size, clipped to the cell. A picture that is
// absent or cannot be decoded leaves the cell as it is.
void Draw_Art(const a_keyset& key, const Rect& cell) {
    if (!OP_Exists(key)) return;
    a_pixt pixt;
    if (!KPixt_Load(key, pixt)) return;
    const Rect src = pixt.pixmap.bounds;
    const int32_t w = Rect_Width(src), h = Rect_Height(src);
    if (w <= 0 || h <= 0) return;
    const int32_t left = (cell.left + cell.right - w) / 2, top = (cell.top + cell.bottom - h) / 2;
    const a_clip_guard clip(cell);
    Draw_Pixt(&pixt, src, MakeRect(left, top, left + w, top + h),
              pixt.mode == PIXT_MODE_TRANSPARENT ? imaging::transparent : imaging::srcCopy);
}

// Canvases: the canvases of the current unit's kind, each cell its small picture.
void Canvas_DrawElement(const Rect& cell, int16_t id) {
    SetForeColor24(CANVAS_CELL);
    PaintRect(cell);
    a_keyset key;
    if (!CanvX_To_Key(Current_Unit_Kind(), id, key)) return;
    if (Is_CanvKey_White(key)) {
        Rect inner = cell;
        InsetRect(inner, 8, 8);
        SetForeColor24(WHITE);
        PaintRect(inner);
        return;
    }
    Draw_Art(key, cell);
}

void Canvas_Choose() {
    const int16_t id = g_bars.selection[CANVAS_BAR];
    a_keyset key;
    if (!Current_Content() || !CanvX_To_Key(Current_Unit_Kind(), id, key)) return;
    History_Set_Pending(history::OP_CANVAS_SELECT);
    a_canvas_sliders sliders{};
    With_Content([&](a_unit_content& c) {
        Canvas_Select(c.canv.cv, key, false);
        sliders = CV_To_Sliders(c.canv.cv);
    });
    Slider_Blast(CANV_DARKNESS_SLIDER, sliders.darkness);
    Slider_Blast(CANV_FUZZ_IN_SLIDER, sliders.fuzz_in);
    Slider_Blast(CANV_FUZZ_OUT_SLIDER, sliders.fuzz_out);
    Slider_Blast(COLOR_SAT_SLIDER, sliders.color_sat);
    Slider_Blast(COLOR_HUE_SLIDER, sliders.color_hue);
    Slider_Blast(COLOR_DIST_SLIDER, sliders.color_dist);
}

int16_t Canvas_Current() {
    const a_unit_content* c = Current_Content();
    return c ? Clamp16(Key_To_CanvX(Current_Unit_Kind(), c->canv.cv.canvas_key)) : NO_ELEMENT;
}

int16_t Canvas_Last() {
    return Clamp16(Canvas_Count(Current_Unit_Kind()));
}

// Symbols: every symbol of the art database, scaled into its cell; a click places one.
int16_t Symbol_Last() {
    a_subset sub;
    Subset_Init(sub, a_keyset{ART_CLASS_SYMBOL, 0, WILDCARD, WILDCARD});
    return Clamp16(Subset_Count(sub));
}

void Symbol_DrawElement(const Rect& cell, int16_t id) {
    SetForeColor24(WHITE);
    PaintRect(cell);
    a_keyset key;
    if (!StampID_To_Key(SYMBOL_STAMPSET, id, key)) return;
    Rect box = cell;
    InsetRect(box, 2, 2);
    Draw_Coverage_Thumb(key, box);
}

void Symbol_Choose() {
    a_keyset key;
    if (!Current_Content() || !g_doc.up ||
        !StampID_To_Key(SYMBOL_STAMPSET, g_bars.selection[SYMBOL_BAR], key))
        return;
    const a_pixel24 c = Palette_Color(g_bars.selection[SYMBOLS_COLORBAR]);
    With_Content([&](a_unit_content& u) {
        Symbol_New_At(u.oj, key, gs.view_focus, gs.slider_vals[SYMBOL_SIZE_SLIDER],
                      Make_Pixel32(c.r, c.g, c.b, 255), g_doc.up->paintbounds);
    });
    Window_Selection_Changed();
}

// "Add a new symbol": the symbol bar's choice (the first symbol when it has none) is placed and
// the symbol bar shown, so that the next clicks there place more.
void Symbol_New() {
    if (g_bars.selection[SYMBOL_BAR] == NO_ELEMENT) Bar_Blast(SYMBOL_BAR, 1);
    Symbol_Choose();
    if (gs.curr_bar != SYMBOL_BAR)
        Bar_JumpToID2(g_bars.selection[SYMBOL_BAR], SYMBOL_BAR, a_bar_action::NONE, a_slider_reset::KEEP);
}

// The symbol colour bar: the selected symbols take the chosen colour.
void Symbols_ColorChange() {
    const a_pixel24 c = Palette_Color(g_bars.selection[SYMBOLS_COLORBAR]);
    const a_unit_content* content = Current_Content();
    if (!content) return;
    int32_t omx = ENUM_INIT;
    bool any = false;
    while (!any && Selection_Enum(content->oj, omx))
        any = content->oj.list[omx].kind == SYMBOL_BLOCK;
    if (!any) return;
    History_Set_Pending(history::OP_SYMBOL_SETCOLOR);
    With_Content([&](a_unit_content& u) {
        int32_t x = ENUM_INIT;
        while (Selection_Enum(u.oj, x)) {
            a_oj_item& it = u.oj.list[x];
            if (it.kind != SYMBOL_BLOCK || !it.ph) continue;
            it.ph->spec.symbol_color = Make_Pixel32(c.r, c.g, c.b, 255);
            Photo_Merge(u.oj, x, false);
        }
    });
}

// The colour bars' cells are filled with their palette colour.
void Palette_DrawElement(const Rect& cell, int16_t id) {
    SetForeColor24(Palette_Color(id));
    PaintRect(cell);
}

} // namespace

void Art_Bars_Start() {
    Palette_Init();
    Bar_Init();
    Bar_Set_Elements(CANVAS_BAR, {Canvas_Last, Canvas_DrawElement, Canvas_Choose, Canvas_Current});
    Bar_Set_Elements(SYMBOL_BAR, {Symbol_Last, Symbol_DrawElement, Symbol_Choose});
    for (uint8_t b = PAINT_COLORBAR; b <= SYMBOLS_COLORBAR; ++b)
        Bar_Set_Elements(a_bar(b), {nullptr, Palette_DrawElement, nullptr});
    g_bars.elements[SYMBOLS_COLORBAR].select = Symbols_ColorChange;
    Proc_Bind_Action(PROC_SYMBOL_NEW, Symbol_New);
    LayerStrip_Start();
    Proc_Bind_Draw(PROC_BAR_PAINT, Bar_Paint);
    Proc_Bind_Hit(PROC_BAR_MOUSEDOWN, Bar_MouseDown);
    Proc_Bind_Keys(PROC_BARTAGS_KEYFILTER, Bar_Arrow_KeyFilter);
    Proc_Bind_Action(PROC_BAR_JUMPTOPREVROW, Bar_JumpToPrevRow);
    Proc_Bind_Action(PROC_BAR_JUMPTONEXTROW, Bar_JumpToNextRow);
}

} // namespace tamrin::ui
