#pragma once
// Toggles (a switch holding a boolean in gs.toggle_vals), one-shots (push buttons that run an
// action) and custom items (areas their owners draw and handle), with the pointer and tooltip
// behaviour the pressable controls share.

#include <cstdint>

#include "platform/pixel.h"
#include "ui/annot.h"
#include "ui/control_items.h"
#include "ui/node_services.h"

namespace tamrin::ui {

// Toggles. A click on a dimmed or hidden toggle is ignored without a sound.
void Toggle_Click(a_toggle_enum togglex);
void Toggle_Blast(a_toggle_enum togglex, bool newval); // store, invalidate when different
a_tri_state Toggle_Get_State(a_toggle_enum togglex);
void Toggle_Compare(a_toggle_enum togglex, bool oldval); // invalidate when the value differs
void Toggle_Paint(a_toggle_enum togglex);
void Toggle_Track(a_track_event ev, const platform::a_mousestroke& stroke, a_toggle_enum togglex);

// One-shots. A click on a dimmed or hidden button is ignored without a sound.
void Oneshot_Click(a_oneshot_enum oneshotx);
a_tri_state OneShot_Get_State(a_oneshot_enum oneshotx);
void OneShot_Paint(a_oneshot_enum oneshotx);
void OneShot_Paint2(a_oneshot_enum oneshotx, a_tri_state state);
void OneShot_Flash(a_oneshot_enum oneshotx);
// A button that shows a colour swatch: the colour, repainted when it differs.
void ColorPicker_Blast(a_oneshot_enum oneshotx, platform::a_pixel24 color);
void Oneshot_Track(a_track_event ev, const platform::a_mousestroke& stroke, a_oneshot_enum oneshotx);

// Custom items. Custom_Track answers FALSE when the item has no procedure for the event.
void Custom_Paint(a_custom_enum customx);
bool Custom_Track(a_track_event ev, const platform::a_mousestroke& stroke, a_custom_enum customx);

// The pointing-finger cursor over a pressable control.
void Finger_Cursor();
// Hovering over a one-shot, toggle or grid cell: its tooltip after 60 ticks.
void Item_Annotation(a_annot_kind kind, int16_t ix, int16_t elementx);

} // namespace tamrin::ui
