// The mouse over a slider: finding the part under it, presses, and dragging the thumb.
#include "ui/control_slider.h"

#include <algorithm>

#include "history/history_op.h"
#include "platform/fail.h"
#include "platform/host.h"
#include "ui/annot.h"
#include "ui/control_procs.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/slider_math.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"

using namespace tamrin::platform;

namespace tamrin::ui {

a_slider_track qq;

namespace {

constexpr int16_t SOUND_STEP = 132, SOUND_NOTHING = 136;

Rect Grown(Rect r, int16_t by) {
    InsetRect(r, -by, -by);
    return r;
}

bool Within(Point m, const Rect& r) {
    return m.h >= r.left && m.h < r.right && m.v >= r.top && m.v < r.bottom;
}

void Slider_Open(a_slider_enum x) {
    const uint16_t nx = g_sliders[x].nodex;
    if (!nx || g_curr[nx].kind != SLIDER_NODE) return;
    const Rect& node = g_curr[nx].nbounds;
    qq.active = true;
    qq.sliderx = x;
    qq.nodex = nx;
    qq.owner = g_curr[nx].nowner;
    qq.guard = Grown(node, 2);
    Slider_ValueToThumb(x);
    qq.thumb_min = node.left;
    qq.thumb_max = static_cast<int16_t>(node.left + SLIDER_THUMB_TRAVEL);
    qq.grack = Slider_Part_Rect(node, PART_RACK);
    if (g_host) {
        const Rect w = g_host->Window_Bounds(qq.owner);
        OffsetRect(qq.grack, w.left, w.top);
    }
    Slider_Annotation_Update();
}

void Slider_Close() {
    Annot_Zap();
    qq.active = false;
}

// The mouse in the slider's window, whatever window it is over now.
Point Local_Mouse(const a_host_mouse& m) {
    if (m.window == qq.owner || !g_host) return m.local;
    const Rect w = g_host->Window_Bounds(qq.owner);
    return MakePoint(m.global.h - w.left, m.global.v - w.top);
}

void Slider_MouseDown(const a_mousestroke& stroke, a_slider_part part) {
    const a_slider_enum x = qq.sliderx;
    const bool shift = (stroke.mods & SHIFTKEY) != 0;
    switch (part) {
    case OUTSIDE:
        Sound_Effect(SOUND_NOTHING);
        break;
    case PART_RESET:
        Do_Reset(x);
        break;
    case PART_THUMB:
        Track_Thumb(stroke.lmouse);
        break;
    case PART_MINUS:
    case PART_MINUSBAR:
        Do_PlusMinus(x, PART_MINUS, shift);
        break;
    case PART_PLUS:
    case PART_PLUSBAR:
        Do_PlusMinus(x, PART_PLUS, shift);
        break;
    default:
        Internal_Error("Slider_MouseDown: a part that cannot be pressed");
        return;
    }
    SV_Finish();
}

// Paints the reset button in its current visibility (after a drag that stored values directly).
void Show_Reset(a_slider_enum x) {
    Draw_Part(x, PART_RESET, Is_Reset_Visible(x) ? PLAIN_BUTTON : HIDDEN_BUTTON);
}

} // namespace

void Slider_Track_Reset() {
    qq = a_slider_track{};
}

a_slider_part Find_Part(Point m, bool ctrl) {
    if (!qq.active) return OUTSIDE;
    const Rect& node = g_curr[qq.nodex].nbounds;
    a_slider_part part = OUTSIDE;
    Rect reset = Slider_Part_Rect(node, PART_RESET);
    reset.left = static_cast<int16_t>(reset.left - 2);
    reset.right = static_cast<int16_t>(reset.right + 2);
    reset.bottom = static_cast<int16_t>(reset.bottom + 2);
    if (Within(m, Grown(qq.thumb, 2)))
        part = PART_THUMB;
    else if (Within(m, Grown(Slider_Part_Rect(node, PART_MINUS), 1)))
        part = PART_MINUS;
    else if (Within(m, Grown(Slider_Part_Rect(node, PART_PLUS), 1)))
        part = PART_PLUS;
    else if (Is_Reset_Visible(qq.sliderx) && Within(m, reset))
        part = PART_RESET;
    else if (m.v >= qq.thumb.top - 1 && m.v < qq.thumb.bottom + 1)
        part = m.h < qq.thumb.left ? PART_MINUSBAR : PART_PLUSBAR;
    if (part != OUTSIDE && ctrl) part = PART_RESET;
    return part;
}

void Slider_Track(bool enterf, bool leavef, const a_mousestroke& stroke, a_slider_enum x) {
    if (leavef) return Slider_Close();
    if (enterf || !qq.active || qq.sliderx != x) Slider_Open(x);
    if (!qq.active) return;
    const bool ctrl = (stroke.mods & (OPTIONKEY | CONTROLKEY)) != 0;
    const a_slider_part part = Find_Part(stroke.lmouse, ctrl);
    if (!stroke.button1) return Slider_Annotation_Update();
    if (Slider_Get_State(x) == DIM_BUTTON) return; // a dimmed slider ignores presses
    Slider_MouseDown(stroke, part);
    qq.last_hit = stroke.when;
    qq.last_part = part;
}

void Track_Thumb(Point anchor) {
    const a_slider_enum x = qq.sliderx;
    a_slider_item& s = g_sliders[x];
    Sound_Effect(SOUND_STEP);
    const int16_t orgval = gs.slider_vals[x];
    if (!g_host) return;
    const a_host_mouse first = g_host->Mouse_State(); // also the drag's first position
    if (!first.button) return;
    const bool was_visible = Is_Reset_Visible(x);
    const int32_t offset = qq.thumb.left - anchor.h;
    Draw_Part(x, PART_RACK, HILITE_BUTTON);
    Proc_Run(s.thumb_init);
    for (a_host_mouse m = first;; m = g_host->Mouse_State()) {
        const int32_t pos = std::clamp<int32_t>(Local_Mouse(m).h + offset, qq.thumb_min, qq.thumb_max);
        OffsetRect(qq.thumb, pos - qq.thumb.left, 0);
        const int16_t v =
            static_cast<int16_t>(Interpolate_Rounded(pos, qq.thumb_min, qq.thumb_max, s.minval, s.maxval));
        if (v != gs.slider_vals[x]) {
            gs.slider_vals[x] = v;
            if (Sound_Finished()) Sound_Effect(SOUND_STEP);
            Draw_Part(x, PART_RACK, HILITE_BUTTON);
            Proc_Run(s.thumb_trak);
            Slider_Annotation_Update();
        }
        if (!m.button) break;
    }
    const int16_t newval = gs.slider_vals[x];
    if (s.thumb_trak == PROC_NONE) {
        // The setter sees the whole drag as one change: repaint, undo operation, reaction.
        if (newval != orgval) {
            gs.slider_vals[x] = orgval;
            Slider_SetVal(x, newval);
        } else {
            Draw_Part(x, PART_RACK, PLAIN_BUTTON);
        }
        return;
    }
    // The live procedure has applied every value; the drag is one undo step when it changed
    // the value, so that the document counts as changed.
    Draw_Part(x, PART_RACK, PLAIN_BUTTON);
    if (Is_Reset_Visible(x) != was_visible) Show_Reset(x);
    Proc_Run(s.thumb_stop);
    if (newval != orgval && s.history_op != history::OP_NOP) History_Set_Pending(s.history_op);
}

} // namespace tamrin::ui
