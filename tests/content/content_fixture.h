#pragma once
// Set-up of the object-table tests: recording hooks, text records that stand for a box and a
// move class, and tables built from boxes.

#include <gtest/gtest.h>

#include <vector>

#include "content/object_table.h"
#include "content/photo.h"
#include "content/text_rec.h"
#include "platform/fail.h"

namespace tamrin::content {

// A text that is only its box, with a layout of the wanted move class.
inline a_om_ptr Box_Text(Rect box, a_move_class mc) {
    a_om_ptr om = New_OM_Rec();
    om->bbox = box;
    om->layout = mc == MOVES_POLAR ? LAYOUT_CIRC_CW : mc == MOVES_Y ? LAYOUT_CONTOUR : LAYOUT_HORZ;
    return om;
}

class Obj_Test : public ::testing::Test {
  protected:
    std::vector<a_oj_sound> sounds;
    std::vector<a_oj_history_op> history;
    std::vector<std::string> alerts;
    platform::a_fail_record fails;
    a_oj_master m{};
    const Rect unit = MakeRect(0, 0, 1000, 1000);

    void SetUp() override {
        fails.Install();
        a_oj_hooks h;
        h.sound = [this](a_oj_sound s) { sounds.push_back(s); };
        h.history = [this](a_oj_history_op op) { history.push_back(op); };
        h.alert = [this](const char* msg) { alerts.push_back(msg); };
        h.text.net_box = [](const a_om_rec& om) { return om.bbox; };
        h.text.is_inside = [](const a_om_rec& om, Point c) { return PtInRect(c, om.bbox); };
        h.text.move_xy = [](a_om_rec& om, int32_t dx, int32_t dy) { OffsetRect(om.bbox, dx, dy); };
        h.text.copy = [](const a_om_rec& om) { return OM_Copy(om); };
        h.text.move_class = [](const a_om_rec& om) { return Layout_Move_Class(om.layout); };
        Obj_Init(h);
        Obj_Set_Phase(KINDSET_OBJECTS, SYMBOL_BLOCK);
        New_OMaster(m);
    }
    void TearDown() override {
        Obj_Master_Dispose(m);
        Obj_Shutdown();
        platform::Fail_Reset();
    }

    // A photo or symbol occupying box (appended by the table's own rule: below the texts).
    int32_t Add(a_oj_kind kind, Rect box) {
        const int32_t omx = PH_New(m, kind);
        if (omx == 0) return 0;
        m.list[omx].ph->dst_box = box;
        m.list[omx].ph->dst_center = MakePoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return omx;
    }
    int32_t Add_Text(Rect box, a_move_class mc = MOVES_XY) {
        return Obj_Append(m, TEXT_BLOCK, nullptr, Box_Text(box, mc));
    }
    void Select(std::initializer_list<int32_t> ixs) {
        for (int32_t i = 1; i <= m.nlist; ++i)
            m.list[i].flags &= ~SELECTED_FLAG;
        for (int32_t i : ixs)
            m.list[i].flags |= SELECTED_FLAG;
    }
    // The ids of the table bottom up, as a way to compare orders.
    std::vector<uint32_t> Ids() const {
        std::vector<uint32_t> v;
        for (int32_t i = 1; i <= m.nlist; ++i)
            v.push_back(m.list[i].objid);
        return v;
    }
    Rect Box(int32_t omx) const { return Obj_BBox(m, omx); }
};

} // namespace tamrin::content
