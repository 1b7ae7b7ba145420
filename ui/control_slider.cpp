// Setting slider values: the user-like setter, the silent ones, and the minus, plus and reset
// buttons.
#include "ui/control_slider.h"

#include <algorithm>

#include "history/history_op.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "ui/control_procs.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/slider_math.h"
#include "ui/sound_effect.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_STEP = 132, SOUND_NOTHING = 136;
constexpr int32_t PRESS_TICKS = 3;

bool Valid(a_slider_enum x) {
    return x > NULL_SLIDER && x < NSLIDERS;
}

// After a change of value: paints the reset button when it has just shown or erases it when
// it has just gone.
void Update_Reset(a_slider_enum x, bool was_visible) {
    const bool now = Is_Reset_Visible(x);
    if (now != was_visible) Draw_Part(x, PART_RESET, now ? PLAIN_BUTTON : HIDDEN_BUTTON);
}

// Waits until `until` (ticks), a tick at a time, never longer than a few ticks beyond it even
// when the clock does not move.
void Wait_Until(int32_t until) {
    for (int i = 0; i <= PRESS_TICKS + 1 && TickCount() < until && g_host; ++i)
        g_host->Sleep_Ms(16);
}

} // namespace

int16_t Slider_Limit_Value(a_slider_enum x, int32_t val) {
    if (!Valid(x)) return 0;
    return static_cast<int16_t>(std::clamp<int32_t>(val, g_sliders[x].minval, g_sliders[x].maxval));
}

void Slider_SetVal(a_slider_enum x, int32_t newval) {
    if (!Valid(x)) return;
    a_slider_item& s = g_sliders[x];
    const bool was_visible = Is_Reset_Visible(x);
    const int16_t v = Slider_Limit_Value(x, newval);
    if (v == gs.slider_vals[x]) return;
    gs.slider_vals[x] = v;
    Slider_ValueToThumb(x);
    if (s.nodex) {
        Draw_Part(x, PART_RACK, PLAIN_BUTTON);
        Update_Reset(x, was_visible);
        if (qq.active && qq.sliderx == x) Slider_Annotation_Update();
    }
    if (s.history_op != history::OP_NOP) History_Set_Pending(s.history_op);
    Proc_Run(s.jump_proc);
}

void Slider_ValueToThumb(a_slider_enum x) {
    if (!qq.active || qq.sliderx != x || !qq.nodex) return;
    const Rect& node = g_curr[qq.nodex].nbounds;
    qq.thumb = Slider_Part_Rect(node, PART_THUMB, Slider_Thumb_Left(x, node));
}

void Slider_SetRel(a_slider_enum x, int32_t delta) {
    if (Valid(x)) Slider_SetVal(x, gs.slider_vals[x] + delta);
}

void Slider_Default(a_slider_enum x) {
    if (Valid(x)) Slider_SetVal(x, g_sliders[x].defaultval);
}

void Slider_Blast(a_slider_enum x, int32_t newval) {
    if (!Valid(x)) return;
    const bool was_visible = Is_Reset_Visible(x);
    const int16_t v = Slider_Limit_Value(x, newval);
    if (v == gs.slider_vals[x]) return;
    gs.slider_vals[x] = v;
    if (x == COLOR_HUE_SLIDER || x == COLOR_DIST_SLIDER) {
        Custom_Inval(CUSTOM_COLORIZE);
        return;
    }
    Slider_ValueToThumb(x);
    Draw_Part(x, PART_RACK, PLAIN_BUTTON);
    Update_Reset(x, was_visible);
}

void Slider_Blast_Invis(a_slider_enum x, int32_t newval) {
    if (Valid(x)) gs.slider_vals[x] = Slider_Limit_Value(x, newval);
}

void Slider_Set_Range(a_slider_enum x, int16_t minval, int16_t maxval, int16_t defaultval) {
    if (!Valid(x) || minval > maxval) return;
    a_slider_item& s = g_sliders[x];
    s.minval = minval;
    s.maxval = maxval;
    s.defaultval = std::clamp(defaultval, minval, maxval);
    Slider_Blast(x, gs.slider_vals[x]);
}

void Slider_Via_Keyboard(a_slider_enum x, bool big, bool plus) {
    if (!Valid(x) || g_sliders[x].nodex == 0) {
        Sound_Effect(SOUND_NOTHING);
        return;
    }
    Do_PlusMinus(x, plus ? PART_PLUS : PART_MINUS, big);
}

a_tri_state Slider_Get_State(a_slider_enum x) {
    if (!Valid(x)) return HIDDEN_BUTTON;
    const a_slider_item& s = g_sliders[x];
    if (Proc_Bound(s.hiproc)) return Proc_State(s.hiproc, 0);
    // A state procedure not built yet leaves a slider hidden at start hidden.
    return s.hiproc != PROC_NONE && SLIDER_ROWS[x].hidden ? HIDDEN_BUTTON : PLAIN_BUTTON;
}

bool Is_Reset_Visible(a_slider_enum x) {
    if (!Valid(x)) return false;
    const a_slider_item& s = g_sliders[x];
    return Slider_Get_State(x) != HIDDEN_BUTTON && s.show_reset && gs.slider_vals[x] != s.defaultval;
}

bool Is_Slider_Biggable(a_slider_enum x) {
    return Valid(x) && g_sliders[x].big_step != 0;
}

void Do_PlusMinus(a_slider_enum x, a_slider_part part, bool big) {
    if (!Valid(x)) return;
    const a_slider_item& s = g_sliders[x];
    big = big && Is_Slider_Biggable(x);
    const bool up = part == PART_PLUS;
    const int32_t timeout = TickCount() + PRESS_TICKS;
    Draw_Part(x, part, HILITE_BUTTON);
    const int16_t v = gs.slider_vals[x];
    int32_t d = 0;
    if (s.incproc != PROC_NONE)
        d = Proc_Step(s.incproc, big, up);
    else
        d = Step_Magnitude(v, big ? s.big_step : s.small_step, up); // 0 for a step that is not positive
    const int16_t newval = Slider_Limit_Value(x, up ? v + d : v - d);
    if (newval == v) {
        Sound_Effect(SOUND_NOTHING);
    } else {
        if (Sound_Finished()) Sound_Effect(SOUND_STEP);
        Slider_SetVal(x, newval);
    }
    Wait_Until(timeout);
    Draw_Part(x, part, PLAIN_BUTTON);
}

void Do_Reset(a_slider_enum x) {
    if (!Valid(x)) return;
    if (Sound_Finished()) Sound_Effect(SOUND_STEP);
    if (gs.slider_vals[x] == g_sliders[x].defaultval) return;
    Draw_Part(x, PART_RESET, HILITE_BUTTON);
    Slider_Default(x);
    if (qq.active && qq.sliderx == x) Slider_Annotation_Update();
}

} // namespace tamrin::ui
