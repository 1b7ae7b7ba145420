#include "ui/art_bar_paint.h"

#include "platform/draw.h"
#include "platform/host.h"
#include "ui/art_bars.h"
#include "ui/color_palette.h"
#include "ui/control_buttons.h"
#include "ui/control_draw.h"
#include "ui/control_items.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr a_pixel24 BAR_GREY{160, 160, 160}, FRAME_RED{255, 0, 0}, FRAME_GREY{128, 128, 128};
constexpr int16_t SOUND_NOTHING = 136, SOUND_CHOOSE = 133, SOUND_REDEFINE = 130;
constexpr int16_t TEXT_CUSTOM_COLOR = 252, TEXT_CONTROL_CLICK = 254, TEXT_CHOOSE_COLOR = 242;

uint8_t Curr_Bar() {
    return gs.curr_bar < NBARS ? gs.curr_bar : EMPTY_BAR;
}

bool Is_Colour_Bar(uint8_t bar) {
    return bar >= PAINT_COLORBAR && bar <= SYMBOLS_COLORBAR;
}

void Frame_Thick(Rect r, int16_t thickness) {
    for (int16_t i = 0; i < thickness; ++i) {
        FrameRect(r);
        InsetRect(r, 1, 1);
    }
}

} // namespace

void Bar_Paint_Into(const Rect& bounds) {
    SetForeColor24(BAR_GREY);
    PaintRect(bounds);
    const uint8_t bar = Curr_Bar();
    const a_bar_row_desc& d = g_bars.desc[bar];
    const auto& draw = g_bars.elements[bar].draw;
    if (!draw) return;
    const int32_t first = d.palette ? d.first_id : d.rowstart_id;
    const int32_t count = d.palette ? Bar_Element_Count(d) : d.ncells_tot;
    for (int32_t i = 0; i < count; ++i) {
        Rect cell;
        const int16_t id = static_cast<int16_t>(first + i);
        if (!Bar_IDToRect(d, bounds, id, cell)) continue;
        draw(cell, id);
        if (bar == STAMP_BAR) {
            SetForeColor24(BAR_GREY);
            FrameRect(cell);
        }
    }
    if (Bar_Fill_Kind(bar, gs.tool_net) == gs.fill_kind || gs.tool_net == TEXT_TOOL)
        Bar_DrawElementFrame(bounds, true, g_bars.selection[bar]);
}

void Bar_DrawElementFrame(const Rect& bounds, bool hilite, int16_t id) {
    const uint8_t bar = Curr_Bar();
    const a_bar_row_desc& d = g_bars.desc[bar];
    Rect cell;
    if (!d.showselect || !Bar_IDToRect(d, bounds, id, cell)) return;
    PenNormal();
    if (d.cell_margin == 0) {
        if (!hilite) {
            if (g_bars.elements[bar].draw) g_bars.elements[bar].draw(cell, id);
            return;
        }
        InsetRect(cell, -1, -1);
        SetForeColor24(FRAME_RED);
        FrameRect(cell);
        InsetRect(cell, 1, 1);
        SetForeColor24(FRAME_GREY);
        FrameRect(cell);
        return;
    }
    InsetRect(cell, -d.cell_margin, -d.cell_margin);
    SetForeColor24(hilite ? FRAME_RED : FRAME_GREY);
    Frame_Thick(cell, d.cell_margin);
}

void Bar_Paint(const Rect& nbounds) {
    Bar_Paint_Into(nbounds);
}

std::string Bar_Tip_String(uint8_t bar, int16_t id) {
    if (bar >= NBARS) return {};
    const a_bar_row_desc& d = g_bars.desc[bar];
    if (d.stringx == 0) return {};
    const bool user = Is_Colour_Bar(bar) && id >= 0 && id < NUSER_COLORS;
    std::string s;
    Get_DLOG_String(s, user ? TEXT_CUSTOM_COLOR : d.stringx);
    if (s.empty() || s.back() != ' ') s += ' ';
    s += std::to_string(id);
    if (!Is_Colour_Bar(bar)) return s;
    const a_pixel24 c = Palette_Color(id);
    s += "   R " + std::to_string(c.r) + "   G " + std::to_string(c.g) + "   B " + std::to_string(c.b);
    if (user) {
        std::string more;
        Get_DLOG_String(more, TEXT_CONTROL_CLICK);
        s += more;
    }
    return s;
}

void Bar_Redefine_User_Color(uint8_t bar, int16_t id) {
    if (!Is_Colour_Bar(bar) || id < 0 || id >= NUSER_COLORS) return;
    a_pixel24 colour = Palette_Color(id);
    std::string prompt;
    Get_DLOG_String(prompt, TEXT_CHOOSE_COLOR);
    if (g_bars.choose_color && g_bars.choose_color(colour, prompt) && Palette_Set_User_Color(id, colour))
        Bar_JumpToID2(id, a_bar(bar), a_bar_action::NONE, a_slider_reset::RESET);
    Custom_Inval(CUSTOM_BAR);
    // The bar's own reaction: redefining a text outline colour must not recolour the texts' fill.
    if (g_bars.elements[bar].select) g_bars.elements[bar].select();
}

bool Bar_MouseDown(const a_mousestroke& stroke) {
    const uint8_t bar = Curr_Bar();
    const Rect bounds = Bar_Bounds();
    const int16_t id = Bar_Element_At(g_bars.desc[bar], bounds, stroke.lmouse);
    if (!stroke.button1) {
        a_annot_spec tip;
        if (id == NO_ELEMENT) {
            if (g_host) g_host->Cursor_Set(a_host_cursor{});
        } else {
            Finger_Cursor();
            tip.kind = ANNOT_BAR;
            tip.ix = bar;
            tip.subx = id;
            Bar_IDToRect(g_bars.desc[bar], bounds, id, tip.gref);
        }
        if (tip.kind != Annot_Target().kind || tip.ix != Annot_Target().ix || tip.subx != Annot_Target().subx)
            Annot_Set_Targ(tip);
        return true;
    }
    Annot_Zap();
    if (id == NO_ELEMENT) {
        Sound_Effect(SOUND_NOTHING);
        return true;
    }
    const bool ctrl = (stroke.mods & OPTIONKEY) != 0;
    if (Is_Colour_Bar(bar) && id < NUSER_COLORS && (ctrl || (stroke.mods & SHIFTKEY))) {
        Sound_Effect(SOUND_REDEFINE);
        Bar_Redefine_User_Color(bar, id);
        return true;
    }
    Sound_Effect(SOUND_CHOOSE);
    const bool reset = g_bars.desc[bar].resetsliders && !ctrl;
    Bar_JumpToID(id, a_bar(bar), reset ? a_slider_reset::RESET : a_slider_reset::KEEP);
    return true;
}

} // namespace tamrin::ui
