#pragma once
// Tooltips (annotations): the target set by the node under the mouse, shown after its delays.

#include <cstdint>

#include "platform/types.h"
#include "ui/node_list.h"

namespace tamrin::ui {

enum a_annot_kind : uint8_t {
    ANNOT_NULL,
    ANNOT_ECHO,
    ANNOT_BAR,
    ANNOT_SLIDER,
    ANNOT_TOGGLE,
    ANNOT_ONESHOT,
    ANNOT_GRID
};

struct a_annot_spec {
    a_annot_kind kind = ANNOT_NULL;
    uint8_t just = 0;
    int32_t ix = 0;
    int32_t subx = 0;
    int32_t delay1 = 0; // ticks since the mouse entered the node
    int32_t delay2 = 0; // ticks since the last change of the target
    Rect gref{};        // reference area, global coordinates
};

// The node under the mouse, as hover tracking last saw it.
struct a_tracked {
    bool shiftdown = false;
    a_node_rec node{};     // kind UNUSED_NODE: no node
    int16_t elementx = -1; // the icon-grid element under the mouse, -1 none
    int32_t enter_time = 0;
};
extern a_tracked g_tracked;
void Tracked_Reset();

// Shows and erases the tooltip box (drawn by the status and tooltip module).
class a_annot_display {
  public:
    virtual ~a_annot_display() = default;
    virtual void Annot_Show(const a_annot_spec& spec) = 0;
    virtual void Annot_Erase() = 0;
};

// Installs the display (may be null: tooltips are then tracked but never shown) and the
// tick clock the delays are measured with.
void Annot_Init(a_annot_display* display, int32_t (*ticks)());
void Annot_Reset();

void Annot_Set_Targ(const a_annot_spec& targ);
void Annot_Zap();
void Annot_Tick();
bool Annot_On_Screen();
const a_annot_spec& Annot_Target();

} // namespace tamrin::ui
