#include "ui/art_bars.h"

#include <algorithm>

#include "ui/control_buttons.h"
#include "ui/control_item_table.h"
#include "ui/control_items.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"

using namespace tamrin::platform;

namespace tamrin::ui {

a_bars_rec g_bars;

namespace {

constexpr int16_t SOUND_MOVE = 130, SOUND_WRAP = 136;
constexpr int16_t ONE_ROW_GRADIENTS = 50;
constexpr int16_t BUTTON_COLUMN = 56;

enum a_layout : uint8_t { NO_CELLS, GRID, PALETTE, GRADIENT_ROW };

// One bar's fixed part: first element, cell size and margin, frame, slider reset, tooltip text,
// order, and how its cells are laid out.
struct a_bar_spec {
    int16_t first_id, cell_h, cell_v, margin;
    bool showselect, resetsliders;
    int16_t stringx;
    a_grid_order order;
    a_layout layout;
};

constexpr a_bar_spec k_colour_bar{0, 0, 0, 0, true, false, 16, LRTB, PALETTE};

constexpr a_bar_spec k_bar_specs[NBARS] = {
    {0, 0, 0, 0, false, false, 0, TBLR, NO_CELLS},       // EMPTY_BAR
    {1, 98, 98, 2, true, false, 0, LRTB, GRID},          // CANVAS_BAR
    {0, 48, 48, 2, true, true, 15, LRTB, GRID},          // STAMP_BAR
    k_colour_bar,                                        // PAINT_COLORBAR
    k_colour_bar,                                        // TEXT_OUTL_COLORBAR
    k_colour_bar,                                        // TEXT_SHAD_COLORBAR
    k_colour_bar,                                        // TEXT_GLOW_COLORBAR
    k_colour_bar,                                        // CUTLINES_COLORBAR
    k_colour_bar,                                        // GRIDLINES_COLORBAR
    k_colour_bar,                                        // EDGE_OUTL_COLORBAR
    k_colour_bar,                                        // EDGE_BORD_COLORBAR
    k_colour_bar,                                        // SYMBOLS_COLORBAR
    {1, 96, 96, 3, true, false, 17, LRTB, GRID},         // PATTERN_BAR
    {1, 45, 45, 4, true, false, 18, LRTB, GRADIENT_ROW}, // GRADIENT_BAR
    {1, 123, 96, 3, true, false, 19, LRTB, GRID},        // BORDER_BAR
    {1, 64, 64, 2, false, false, 0, LRTB, GRID},         // SYMBOL_BAR: every click places one
    {0, 131, 98, 2, false, false, 0, TBLR, NO_CELLS},    // LAYER_BAR: the layer strip instead
    {0, 240, 16, 2, true, false, 0, TBLR, GRID},         // FONT_BAR
    {0, 38, 32, 0, false, false, 0, LRTB, GRID},         // GLYPH_BAR
    {0, 240, 16, 2, true, false, 0, TBLR, GRID},         // PAPER_BAR
};

bool In_Range(const a_bar_row_desc& d, int16_t id) {
    return id >= d.first_id && id <= d.last_id;
}

void Calc_One(a_bar bar, const Rect& area) {
    const a_bar_spec& s = k_bar_specs[bar];
    a_bar_row_desc& d = g_bars.desc[bar];
    d.first_id = s.first_id;
    const auto& count = g_bars.elements[bar].last_id;
    d.last_id = s.layout == PALETTE ? NPALETTE - 1 : count ? count() : static_cast<int16_t>(s.first_id - 1);
    switch (s.layout) {
    case PALETTE:
        Calc_Palette_Desc(area, d);
        break;
    case GRADIENT_ROW:
        if (Bar_Element_Count(d) < ONE_ROW_GRADIENTS) {
            Calc_Desc(area, {false, true, true, std::max<int16_t>(1, Bar_Element_Count(d)), 1, 2}, d);
            break;
        }
        [[fallthrough]];
    default:
        Calc_Desc(area, {true, false, true, s.cell_h, s.cell_v, s.margin}, d);
        break;
    }
    if (!In_Range(d, d.rowstart_id)) d.rowstart_id = d.first_id;
    if (g_bars.elements[bar].current) g_bars.selection[bar] = g_bars.elements[bar].current();
    if (!In_Range(d, g_bars.selection[bar])) g_bars.selection[bar] = NO_ELEMENT;
}

a_bar_row_desc& Current_Desc() {
    return g_bars.desc[gs.curr_bar < NBARS ? gs.curr_bar : EMPTY_BAR];
}

void Bar_Inval() {
    Custom_Inval(CUSTOM_BAR);
}

} // namespace

void Bar_Init() {
    for (uint8_t b = 0; b < NBARS; ++b) {
        const a_bar_spec& s = k_bar_specs[b];
        a_bar_row_desc& d = g_bars.desc[b];
        d = a_bar_row_desc{};
        d.showselect = s.showselect;
        d.resetsliders = s.resetsliders;
        d.stringx = s.stringx;
        d.order = s.order;
        d.first_id = d.rowstart_id = s.first_id;
        g_bars.selection[b] = NO_ELEMENT;
    }
}

void Bar_Set_Elements(a_bar bar, a_bar_elements elements) {
    if (bar < NBARS) g_bars.elements[bar] = std::move(elements);
}

void Bar_Calc_All_Desc(const Rect& bar_area) {
    for (uint8_t b = 0; b < NBARS; ++b)
        Calc_One(a_bar(b), bar_area);
    a_bar_row_desc& d = Current_Desc();
    Bar_Find_Row_Containing(d, g_bars.selection[gs.curr_bar < NBARS ? gs.curr_bar : EMPTY_BAR]);
}

void Config_Bar(const Rect& total, a_locator loc) {
    Bar_Calc_All_Desc(total);
    Rect bar = total;
    if (Bar_Has_Pages()) {
        // The page buttons in a column at the left; the index button's place stays empty
        // until the browser exists.
        Point corner = MakePoint(total.left + 3, total.top);
        Node_Add_OneShot(loc + 2, corner, 0, 1, BAR_PREV_BUTTON);
        corner.v =
            static_cast<int16_t>(corner.v + Control_Items().Item_Size(ONESHOT_NODE, BAR_INDEX_BUTTON).v);
        Node_Add_OneShot(loc + 3, corner, 0, 1, BAR_NEXT_BUTTON);
        bar.left = static_cast<int16_t>(std::min<int32_t>(total.left + BUTTON_COLUMN, total.right));
    }
    if (!EmptyRect(bar)) Node_Add_Custom(loc, bar, true, CUSTOM_BAR);
}

bool Bar_Has_Pages() {
    return Current_Desc().nrows > 1;
}

Rect Bar_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_BAR].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

void Bar_JumpToID(int16_t id, a_bar bar, a_slider_reset reset) {
    if (bar >= NBARS) return;
    const a_bar_row_desc& d = g_bars.desc[bar];
    if (id != NO_ELEMENT) id = Bar_Element_Count(d) ? std::clamp(id, d.first_id, d.last_id) : NO_ELEMENT;
    const bool bar_changes = bar != gs.curr_bar;
    const bool item_changes = !d.showselect || g_bars.selection[bar] != id;
    if (bar_changes || item_changes) {
        Bar_JumpToID2(id, bar, item_changes ? a_bar_action::RUN : a_bar_action::NONE, reset);
    } else if (!EmptyRect(Bar_Bounds()) && Bar_Align_Row(g_bars.desc[bar], id)) {
        Bar_Inval();
    }
}

void Bar_JumpToID2(int16_t id, a_bar bar, a_bar_action action, a_slider_reset reset) {
    if (bar >= NBARS) return;
    if (bar != gs.curr_bar) SV_Set_Enum(SV_CURR_BAR, bar);
    a_bar_row_desc& d = g_bars.desc[bar];
    if (bar != EMPTY_BAR && id != NO_ELEMENT && In_Range(d, id)) {
        if (!EmptyRect(Bar_Bounds())) Bar_Align_Row(d, id);
        g_bars.selection[bar] = id;
        if (action == a_bar_action::RUN && g_bars.elements[bar].select) g_bars.elements[bar].select();
    }
    Bar_Inval();
    if (reset == a_slider_reset::RESET && g_bars.reset_sliders) g_bars.reset_sliders();
}

void Bar_Blast(a_bar bar, int16_t id) {
    if (bar >= NBARS) return;
    a_bar_row_desc& d = g_bars.desc[bar];
    g_bars.selection[bar] = In_Range(d, id) ? id : NO_ELEMENT;
    if (bar != gs.curr_bar) return;
    if (g_bars.selection[bar] != NO_ELEMENT && !EmptyRect(Bar_Bounds())) Bar_Align_Row(d, id);
    Bar_Inval();
}

void Bar_JumpToPrevRow() {
    a_bar_row_desc& d = Current_Desc();
    if (d.nrows <= 1) return;
    Bar_PrevRow(d);
    Bar_Inval();
}

void Bar_JumpToNextRow() {
    a_bar_row_desc& d = Current_Desc();
    if (d.nrows <= 1) return;
    Bar_NextRow(d);
    Bar_Inval();
}

namespace {

std::optional<a_bar_move> Move_Of(const a_keystroke& k) {
    switch (k.virtcode) {
    case VKEY_HOME:
        return MOVE_HOME;
    case VKEY_END:
        return MOVE_END;
    case VKEY_UP:
        return MOVE_UP;
    case VKEY_DOWN:
        return MOVE_DOWN;
    case VKEY_LEFT:
        return MOVE_LEFT;
    case VKEY_RIGHT:
        return MOVE_RIGHT;
    default:
        break;
    }
    if (k.charcode == '{') return MOVE_HOME;
    if (k.charcode == '}') return MOVE_END;
    return std::nullopt;
}

} // namespace

bool Bar_Arrow_KeyFilter(const a_keystroke& k) {
    const bool pages = Bar_Has_Pages() && g_oneshots[BAR_PREV_BUTTON].nodex != 0;
    if (k.virtcode == VKEY_PAGEUP || k.charcode == '[') {
        if (!pages) return false;
        Oneshot_Click(BAR_PREV_BUTTON);
        return true;
    }
    if (k.virtcode == VKEY_PAGEDOWN || k.charcode == ']') {
        if (!pages) return false;
        Oneshot_Click(BAR_NEXT_BUTTON);
        return true;
    }
    const std::optional<a_bar_move> move = Move_Of(k);
    if (!move) return false;
    const uint8_t bar = gs.curr_bar < NBARS ? gs.curr_bar : EMPTY_BAR;
    const std::optional<a_bar_target> t = Bar_Move_Target(g_bars.desc[bar], g_bars.selection[bar], *move);
    if (!t) return false;
    Sound_Effect(t->wrapped ? SOUND_WRAP : SOUND_MOVE);
    Bar_JumpToID(t->id, a_bar(bar), a_slider_reset::RESET);
    return true;
}

} // namespace tamrin::ui
