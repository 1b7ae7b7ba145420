#include "ui/annot.h"

namespace tamrin::ui {

a_tracked g_tracked;

namespace {

struct a_annot_state {
    a_annot_spec target;
    a_annot_spec shown;
    int32_t change_time = 0;
    bool on_screen = false;
};

a_annot_state g_annot;
a_annot_display* g_display = nullptr;
int32_t (*g_ticks)() = nullptr;

int32_t Now() {
    return g_ticks ? g_ticks() : 0;
}

bool Same_Target(const a_annot_spec& a, const a_annot_spec& b) {
    return a.kind == b.kind && a.ix == b.ix && a.subx == b.subx;
}

} // namespace

void Tracked_Reset() {
    g_tracked = a_tracked{};
}

void Annot_Init(a_annot_display* display, int32_t (*ticks)()) {
    g_annot = a_annot_state{};
    g_display = display;
    g_ticks = ticks;
}

void Annot_Reset() {
    g_annot = a_annot_state{};
}

void Annot_Set_Targ(const a_annot_spec& targ) {
    if (!Same_Target(targ, g_annot.target)) g_annot.change_time = Now();
    g_annot.target = targ;
    Annot_Tick();
}

void Annot_Zap() {
    Annot_Set_Targ(a_annot_spec{});
}

void Annot_Tick() {
    if (g_annot.on_screen && !Same_Target(g_annot.target, g_annot.shown)) {
        if (g_display) g_display->Annot_Erase();
        g_annot.on_screen = false;
    }
    const a_annot_spec& t = g_annot.target;
    const int32_t now = Now();
    if (!g_annot.on_screen && t.kind != ANNOT_NULL && now - g_tracked.enter_time >= t.delay1 &&
        now - g_annot.change_time >= t.delay2) {
        if (g_display) g_display->Annot_Show(t);
        g_annot.shown = t;
        g_annot.on_screen = true;
    }
}

bool Annot_On_Screen() {
    return g_annot.on_screen;
}

const a_annot_spec& Annot_Target() {
    return g_annot.target;
}

} // namespace tamrin::ui
