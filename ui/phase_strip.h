#pragma once
// The phase strip (CUSTOM_PHASE): seven tabs with which the user moves between the phases.
// Positions are relative to the strip's top-left corner (total's corner).

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

constexpr int16_t PHASE_STRIP_WIDTH = 350, PHASE_STRIP_HEIGHT = 56;
constexpr uint8_t NO_PHASE_TAB = 10;
constexpr int NPHASE_TABS = 7; // PREVIEW_PHASE .. TEXT_PHASE

// The tab of phase (0..6) inside the strip total.
Rect Phase_Calc_Dst_Box(uint8_t phase, const Rect& total);
// The first tab, in phase order, that holds mouse; NO_PHASE_TAB when none.
uint8_t Phase_Calc_Part(Point mouse, const Rect& total);
void Phase_Paint1(uint8_t phasex, const Rect& total, bool hilite);
void Phase_Paint(const Rect& nbounds);
// A press: another tab switches the phase (leaving the preview on a clone selects its master,
// silently; else sound 130); the current tab does nothing; outside every tab sound 136.
// A hover sets the finger over a tab, the arrow elsewhere.
bool Phase_MouseDown(const platform::a_mousestroke& stroke);

} // namespace tamrin::ui
