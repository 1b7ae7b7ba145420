#include "ui/control_item_table.h"

#include "ui/control_buttons.h"
#include "ui/control_grid.h"
#include "ui/control_items.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

class a_control_item_table : public a_item_table {
  public:
    Point Item_Size(a_node_kind kind, int16_t ix) override {
        const a_basic_item* item = Item_Of(kind, ix);
        return item ? MakePoint(Rect_Width(item->src_rect), Rect_Height(item->src_rect)) : Point{};
    }

    bool Item_Hiproc(a_node_kind kind, int16_t ix, a_tri_state& state) override {
        const a_basic_item* item = Item_Of(kind, ix);
        if (!item || item->hiproc == PROC_NONE) return false;
        switch (kind) {
        case SLIDER_NODE:
            state = Slider_Get_State(static_cast<a_slider_enum>(ix));
            return true;
        case ONESHOT_NODE:
            state = OneShot_Get_State(static_cast<a_oneshot_enum>(ix));
            return true;
        case TOGGLE_NODE:
            state = Toggle_Get_State(static_cast<a_toggle_enum>(ix));
            return true;
        default:
            return false;
        }
    }

    a_tri_state& Item_State(a_node_kind kind, int16_t ix) override {
        a_basic_item* item = Item_Of(kind, ix);
        return item ? item->state : spare_state_;
    }

    uint16_t& Item_Nodex(a_node_kind kind, int16_t ix) override {
        a_basic_item* item = Item_Of(kind, ix);
        return item ? item->nodex : spare_nodex_;
    }

    bool Item_Key(a_node_kind kind, int16_t ix, const a_keystroke& k) override {
        const a_basic_item* item = Item_Of(kind, ix);
        return item && item->keyfilter != PROC_NONE && Proc_Keys(item->keyfilter, k);
    }

    bool Item_Track(a_node_kind kind, int16_t ix, a_track_event ev, const a_mousestroke& stroke) override {
        switch (kind) {
        case SLIDER_NODE:
            Slider_Track(ev == TRACK_ENTER, ev == TRACK_LEAVE, stroke, static_cast<a_slider_enum>(ix));
            return true;
        case ONESHOT_NODE:
            Oneshot_Track(ev, stroke, static_cast<a_oneshot_enum>(ix));
            return true;
        case ICONGRID_NODE:
            Grid_Track(ev, stroke, static_cast<a_grid_enum>(ix));
            return true;
        case TOGGLE_NODE:
            Toggle_Track(ev, stroke, static_cast<a_toggle_enum>(ix));
            return true;
        case CUSTOM_NODE:
            return Custom_Track(ev, stroke, static_cast<a_custom_enum>(ix));
        default:
            return false;
        }
    }

    void Item_Paint(const a_node_rec& node) override {
        switch (node.kind) {
        case SLIDER_NODE:
            return Slider_Paint(static_cast<a_slider_enum>(node.item_ix));
        case ONESHOT_NODE:
            return OneShot_Paint(static_cast<a_oneshot_enum>(node.item_ix));
        case ICONGRID_NODE:
            return Grid_Paint(static_cast<a_grid_enum>(node.item_ix));
        case TOGGLE_NODE:
            return Toggle_Paint(static_cast<a_toggle_enum>(node.item_ix));
        case CUSTOM_NODE:
            return Custom_Paint(static_cast<a_custom_enum>(node.item_ix));
        default:
            return;
        }
    }

    void Slider_Shift_Marks(int16_t ix, bool) override {
        const auto x = static_cast<a_slider_enum>(ix);
        if (Is_Slider_Biggable(x)) Slider_Draw_PlusMinus(x);
    }

  private:
    a_tri_state spare_state_ = PLAIN_BUTTON; // answers for an index outside every table
    uint16_t spare_nodex_ = 0;
};

a_control_item_table g_item_table;

} // namespace

a_item_table& Control_Items() {
    return g_item_table;
}

} // namespace tamrin::ui
