/*
 * Holds the one global text state and the operations the object table uses on text records.
 * Text_Init starts from a default state, keeps the given hooks and palette, then resets change
 * depth, controls, selection and the unit stack; Text_Shutdown clears everything. The operations
 * pass 0 as the record's index.
 */
#include "content/text_state.h"

#include "content/text_hit.h"
#include "content/text_layout.h"
#include "content/text_scale.h"
#include "platform/font_list.h"

namespace tamrin::content {

a_text_state g_text;

void Text_Init(const a_text_inputs& in) {
    g_text = a_text_state{};
    g_text.hooks = in.hooks;
    g_text.palette = in.palette;
    Text_Reset();
}

void Text_Reset() {
    g_text.change_depth = 0;
    g_text.controls = Default_Text_Controls(platform::Default_FontX());
    g_text.selection = a_text_selection{};
    Text_Unit_Reset();
}

void Text_Shutdown() {
    g_text = a_text_state{};
    Text_Unit_Reset();
}

a_text_ops Text_Table_Ops() {
    a_text_ops ops;
    // Positions and the frame are a cache of the content: laying out a const record only
    // brings that cache up to date.
    ops.net_box = [](const a_om_rec& om) { return OM_NetBox(0, const_cast<a_om_rec&>(om)); };
    ops.is_inside = [](const a_om_rec& om, Point cell) {
        return OM_Is_Inside(0, const_cast<a_om_rec&>(om), cell);
    };
    ops.move_xy = [](a_om_rec& om, int32_t dx, int32_t dy) {
        const a_move_class mc = Layout_Move_Class(om.layout);
        // Polar layouts and zero moves return before the change brackets, so nothing is marked or
        // laid out again.
        if (mc == MOVES_POLAR || (dx == 0 && (dy == 0 || mc == MOVES_NULL))) return;
        Begin_Text_Change(om);
        // A MOVES_Y layout drops dx; Clamp16 keeps the anchor within 16 bits.
        om.anchor.h = Clamp16(om.anchor.h + (mc == MOVES_Y ? 0 : dx));
        om.anchor.v = Clamp16(om.anchor.v + dy);
        // Closing the change lays the text out at its new anchor and marks the new box.
        End_Text_Change(0, om);
    };
    ops.copy = [](const a_om_rec& om) { return OM_Copy(om); };
    ops.move_class = [](const a_om_rec& om) { return Layout_Move_Class(om.layout); };
    ops.bring_up_to_date = [](a_om_rec& om) { OM_BringUpToDate(0, om); };
    return ops;
}

} // namespace tamrin::content
