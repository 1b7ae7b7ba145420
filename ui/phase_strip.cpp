#include "ui/phase_strip.h"

#include "art/artwork_table.h"
#include "document/clone.h"
#include "document/doc.h"
#include "platform/host.h"
#include "ui/control_buttons.h"
#include "ui/control_draw.h"
#include "ui/control_items.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"

using namespace tamrin::art;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_TOGGLE = 130, SOUND_NOTHING = 136;
constexpr int16_t ART_TOP = 742, CURRENT_LOOK = 57;

struct a_tab {
    int16_t x, y, w, h;
};
constexpr a_tab k_tabs[NPHASE_TABS] = {
    {261, 0, 89, 56}, {0, 0, 87, 27},   {0, 27, 87, 29},   {87, 0, 87, 27},
    {87, 27, 87, 29}, {174, 0, 87, 27}, {174, 27, 87, 29},
};

Rect Strip_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_PHASE].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

} // namespace

Rect Phase_Calc_Dst_Box(uint8_t phase, const Rect& total) {
    if (phase >= NPHASE_TABS) return Rect{};
    const a_tab& t = k_tabs[phase];
    return MakeRect(total.left + t.x, total.top + t.y, total.left + t.x + t.w, total.top + t.y + t.h);
}

uint8_t Phase_Calc_Part(Point mouse, const Rect& total) {
    for (uint8_t p = 0; p < NPHASE_TABS; ++p)
        if (PtInRect(mouse, Phase_Calc_Dst_Box(p, total))) return p;
    return NO_PHASE_TAB;
}

void Phase_Paint1(uint8_t phasex, const Rect& total, bool hilite) {
    if (phasex >= NPHASE_TABS) return;
    const a_tab& t = k_tabs[phasex];
    const int16_t top = static_cast<int16_t>(t.y + ART_TOP + (hilite ? CURRENT_LOOK : 0));
    const Rect src = MakeRect(t.x + 1, top, t.x + 1 + t.w, top + t.h);
    Draw_Pixt(g_custom[CUSTOM_PHASE].src_pixtptr, src, Phase_Calc_Dst_Box(phasex, total), imaging::srcCopy);
}

void Phase_Paint(const Rect& nbounds) {
    for (uint8_t p = 0; p < NPHASE_TABS; ++p)
        Phase_Paint1(p, nbounds, p == gs.curr_phase);
}

bool Phase_MouseDown(const a_mousestroke& stroke) {
    const Rect total = Strip_Bounds();
    const uint8_t phase = Phase_Calc_Part(stroke.lmouse, total);
    if (!stroke.button1) {
        if (phase == NO_PHASE_TAB) {
            if (g_host) g_host->Cursor_Set(a_host_cursor{});
        } else {
            Finger_Cursor();
        }
        return true;
    }
    if (phase == NO_PHASE_TAB) {
        Sound_Effect(SOUND_NOTHING);
        return true;
    }
    if (phase == gs.curr_phase) return true;
    using namespace tamrin::document;
    if (gs.curr_phase == PREVIEW_PHASE && g_doc.up && g_doc.up->clonef)
        Select_Doc_Unit(Find_Clone_Master(g_doc.upx));
    else
        Sound_Effect(SOUND_TOGGLE);
    {
        a_node_draw draw(g_custom[CUSTOM_PHASE].nodex);
        Phase_Paint1(gs.curr_phase, total, false);
        Phase_Paint1(phase, total, true);
    }
    SV_Set_Enum(SV_PHASE, phase);
    return true;
}

} // namespace tamrin::ui
