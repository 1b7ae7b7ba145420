#include <algorithm>

#include "content/arrange.h"
#include "content/drag.h"
#include "content/hit_test.h"
#include "content/layer_bar.h"
#include "content/mouse_down.h"
#include "content/selection.h"
#include "content_fixture.h"

using namespace tamrin;
using namespace tamrin::content;

TEST_F(Obj_Test, fresh_table_holds_only_the_paint_layer) {
    // catches: a new table without its visible paint layer, or ids not starting at 1001
    Obj_Reset();
    a_oj_master fresh{};
    New_OMaster(fresh);
    ASSERT_EQ(fresh.nlist, 1);
    EXPECT_EQ(fresh.list[1].kind, PAINT_BLOCK);
    EXPECT_EQ(fresh.list[1].flags, VISIBLE_FLAG);
    EXPECT_EQ(fresh.list[1].objid, 1001u);
    int32_t omx = ENUM_INIT;
    EXPECT_FALSE(Obj_Enum(fresh, omx, Kind_Bit(PHOTO_BLOCK), false, true));
    EXPECT_EQ(omx, NULL_OMX);
    Obj_Master_Dispose(fresh);
}

TEST_F(Obj_Test, enum_walks_kinds_and_selection_both_ways) {
    // catches: Obj_Enum skipping the ends, ignoring the kind set or the selected filter
    const int32_t a = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t t = Add_Text(MakeRect(0, 0, 10, 10));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10)); // goes below the text
    Select({a, b + 1});
    std::vector<int32_t> up, down;
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, KINDSET_ALL, false, true);)
        up.push_back(omx);
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, KINDSET_OBJECTS, true, false);)
        down.push_back(omx);
    EXPECT_EQ(up, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(m.list[3].kind, SYMBOL_BLOCK);
    EXPECT_EQ(m.list[4].kind, TEXT_BLOCK);
    EXPECT_EQ(down, (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(Obj_Count(m, Kind_Bit(TEXT_BLOCK), false), 1);
    (void)t;
}

TEST_F(Obj_Test, hit_test_scores_area_plus_depth) {
    // catches: the topmost hit always winning; a smaller object below is found (2,700 < 10,100)
    const int32_t small = Add(PHOTO_BLOCK, MakeRect(0, 0, 50, 50));
    const int32_t big = Add(PHOTO_BLOCK, MakeRect(0, 0, 100, 100));
    a_obj_part part;
    EXPECT_EQ(Obj_Find(m, MakePoint(10, 10), part), small);
    EXPECT_EQ(part, DRAG_PART);
    EXPECT_EQ(Obj_Find(m, MakePoint(80, 80), part), big);
    EXPECT_EQ(Obj_Find(m, MakePoint(500, 500), part), NULL_OMX);
    // Equal scores: the higher entry wins.
    Obj_Set_Phase(Kind_Bit(PHOTO_BLOCK), PHOTO_BLOCK);
    const int32_t same = Add(PHOTO_BLOCK, MakeRect(0, 0, 50, 50));
    EXPECT_EQ(Obj_Find(m, MakePoint(10, 10), part), same);
}

TEST_F(Obj_Test, arrange_moves_within_the_selectable_range) {
    // catches: arranging below the lowest selectable entry (under the paint layer) or past the top
    const int32_t p = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    Add_Text(MakeRect(0, 0, 10, 10));
    Add_Text(MakeRect(0, 0, 10, 10));
    const uint32_t pid = m.list[p].objid;
    struct {
        int32_t delta;
        int32_t expect_index; // the photo's place afterwards
    } const cases[] = {
        {+999, 4}, // bring to front: above both texts
        {-1, 3},
        {-999, 2}, // send to back: never below the paint layer at 1
        {+1, 3},
    };
    for (const auto& c : cases) {
        int32_t at = 0;
        for (int32_t i = 1; i <= m.nlist; ++i)
            if (m.list[i].objid == pid) at = i;
        Select({at});
        Layer_ArrangeRel(m, c.delta);
        EXPECT_EQ(m.list[c.expect_index].objid, pid) << "delta " << c.delta;
    }
    EXPECT_EQ(m.list[1].kind, PAINT_BLOCK);
    EXPECT_EQ(std::count(history.begin(), history.end(), OP_BLOCK_MOVEZ), 4);
    // Nothing moves (and nothing is recorded) at the limit; two selected objects refuse.
    Select({2});
    Layer_ArrangeRel(m, -1);
    EXPECT_EQ(std::count(history.begin(), history.end(), OP_BLOCK_MOVEZ), 4);
    EXPECT_FALSE(Layer_Can_Arrange(m, -1));
    Select({2, 3});
    sounds.clear();
    Layer_ArrangeRel(m, +1);
    EXPECT_EQ(sounds, (std::vector<a_oj_sound>{OBJ_SND_ERROR}));
}

TEST_F(Obj_Test, align_moves_to_the_topmost_reference) {
    // catches: a wrong reference object or edge arithmetic in the six alignments
    struct {
        a_align_edge edge;
        Rect expect; // the second object's box afterwards
    } const cases[] = {
        {ALIGN_H_L, MakeRect(100, 200, 140, 220)}, {ALIGN_H_C, MakeRect(130, 200, 170, 220)}, // centres 150
        {ALIGN_H_R, MakeRect(160, 200, 200, 220)}, {ALIGN_V_T, MakeRect(300, 50, 340, 70)},
        {ALIGN_V_C, MakeRect(300, 65, 340, 85)}, // centres 75
        {ALIGN_V_B, MakeRect(300, 80, 340, 100)},
    };
    for (const auto& c : cases) {
        Obj_Master_Dispose(m);
        New_OMaster(m);
        const int32_t ref = Add(SYMBOL_BLOCK, MakeRect(100, 50, 200, 100));
        const int32_t other = Add(SYMBOL_BLOCK, MakeRect(300, 200, 340, 220));
        Select({ref, other});
        Enum_Align(m, c.edge, unit);
        EXPECT_TRUE(EqualRect(Box(other), c.expect)) << "edge " << c.edge;
        EXPECT_TRUE(EqualRect(Box(ref), MakeRect(100, 50, 200, 100)));
    }
}

TEST_F(Obj_Test, align_needs_two_freely_moving_objects) {
    // catches: aligning a circular text, or moving anything with a single object selected
    const int32_t photo = Add(PHOTO_BLOCK, MakeRect(300, 300, 340, 340));
    const int32_t text = Add_Text(MakeRect(0, 0, 100, 100), MOVES_POLAR);
    Select({photo, text});
    Enum_Align(m, ALIGN_H_L, unit);
    EXPECT_EQ(sounds, (std::vector<a_oj_sound>{OBJ_SND_ERROR}));
    EXPECT_FALSE(Is_Obj_Selected(m, text));
    EXPECT_TRUE(Is_Obj_Selected(m, photo));
    EXPECT_TRUE(EqualRect(Box(photo), MakeRect(300, 300, 340, 340)));
    EXPECT_TRUE(history.empty());
}

TEST_F(Obj_Test, spread_places_middle_objects_evenly) {
    // catches: gaps computed per object instead of cumulatively, or the outer objects moving
    struct {
        Rect mid1, mid2;
        int32_t expect_left1, expect_left2;
    } const cases[] = {
        // free = 400 − 100 − 20 − 40 = 240: gaps 80, 80, 80
        {MakeRect(300, 0, 320, 10), MakeRect(110, 0, 150, 10), 180, 300},
        // free = 400 − 100 − 20 − 23 = 257: ⌊257/3⌋ = 85, ⌊514/3⌋ = 171 → gaps 85, 86
        {MakeRect(120, 0, 140, 10), MakeRect(200, 0, 223, 10), 185, 291},
        // wider than the room: free = 300 − 340 = −40, gaps ⌊−40/3⌋ = −14, ⌊−80/3⌋ = −27
        {MakeRect(150, 0, 350, 10), MakeRect(160, 0, 300, 10), 86, 273},
    };
    for (const auto& c : cases) {
        Obj_Master_Dispose(m);
        New_OMaster(m);
        const int32_t left = Add(SYMBOL_BLOCK, MakeRect(0, 0, 100, 10));
        const int32_t a = Add(SYMBOL_BLOCK, c.mid1);
        const int32_t b = Add(SYMBOL_BLOCK, c.mid2);
        const int32_t right = Add(SYMBOL_BLOCK, MakeRect(400, 0, 500, 10));
        Select({left, a, b, right});
        Obj_Spread(m, true, MakeRect(0, -1000, 1000, 1000));
        const int32_t first = Box(a).left < Box(b).left ? a : b;
        const int32_t second = first == a ? b : a;
        EXPECT_EQ(Box(first).left, c.expect_left1);
        EXPECT_EQ(Box(second).left, c.expect_left2);
        EXPECT_EQ(Box(left).left, 0);
        EXPECT_EQ(Box(right).left, 400);
    }
    EXPECT_EQ(std::count(history.begin(), history.end(), OP_BLOCK_SPREAD), 3);
}

TEST_F(Obj_Test, tab_cycles_down_and_wraps) {
    // catches: cycling upward, no wrap at the ends, or cycling with a single object
    const int32_t a = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    Selection_Cycle(m, true);
    EXPECT_EQ(sounds, (std::vector<a_oj_sound>{OBJ_SND_ERROR}));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t c = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    int32_t one = 0;
    Selection_Cycle(m, true); // nothing selected: the topmost
    ASSERT_TRUE(Is_One_Selected(m, one));
    EXPECT_EQ(one, c);
    Selection_Cycle(m, true);
    Is_One_Selected(m, one);
    EXPECT_EQ(one, b);
    Select({a});
    Selection_Cycle(m, true); // at the bottom: wrap to the top
    Is_One_Selected(m, one);
    EXPECT_EQ(one, c);
    Selection_Cycle(m, false); // at the top going up: wrap to the bottom
    Is_One_Selected(m, one);
    EXPECT_EQ(one, a);
}

TEST_F(Obj_Test, selection_mix_follows_the_phase_kind) {
    // catches: a mixed selection counted as pure, or counts beyond three not saturating
    const int32_t s1 = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t s2 = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t s3 = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t s4 = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t p = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    struct {
        std::vector<int32_t> sel;
        a_selection_mix mix;
    } const cases[] = {
        {{}, ZERO_PURE},   {{s1}, ONE_PURE}, {{s1, s2}, TWO_PURE}, {{s1, s2, s3, s4}, THREE_PURE},
        {{s1, p}, MOTLEY},
    };
    for (const auto& c : cases) {
        for (int32_t i = 1; i <= m.nlist; ++i)
            m.list[i].flags &= ~SELECTED_FLAG;
        for (int32_t i : c.sel)
            m.list[i].flags |= SELECTED_FLAG;
        EXPECT_EQ(Calc_Selection_Mix(m), c.mix) << c.sel.size();
    }
    EXPECT_TRUE(Calc_Hilite_Del(m));
    EXPECT_FALSE(Calc_Hilite_Just1(m));
    Obj_Set_Phase(0, PAINT_BLOCK);
    EXPECT_EQ(Calc_Selection_Mix(m), ZERO_PURE);
}

TEST_F(Obj_Test, delete_all_leaves_the_paint_layer) {
    // catches: the paint layer deleted with the objects, or a record kept in a slot past the
    // end of the table after deletion
    Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    Add_Text(MakeRect(0, 0, 10, 10));
    Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    Obj_Select_All(m);
    Enum_Obj_Del(m);
    ASSERT_EQ(m.nlist, 1);
    EXPECT_EQ(m.list[1].kind, PAINT_BLOCK);
    for (int32_t i = 2; i <= 4; ++i)
        EXPECT_TRUE(!m.list[i].ph && !m.list[i].om) << i;
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_BLOCK_DEL}));
    Enum_Obj_Del(m);
    EXPECT_EQ(sounds, (std::vector<a_oj_sound>{OBJ_SND_ERROR}));
}

TEST_F(Obj_Test, duplicate_offsets_and_selects_the_copies) {
    // catches: duplicates not offset, left unselected, or the originals still selected
    const int32_t a = Add(SYMBOL_BLOCK, MakeRect(100, 100, 140, 140));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(960, 960, 1000, 1000)); // near the lower right
    Select({a, b});
    Enum_Obj_Dup(m, unit);
    ASSERT_EQ(m.nlist, 5);
    EXPECT_FALSE(Is_Obj_Selected(m, a));
    EXPECT_TRUE(Is_Obj_Selected(m, 4));
    EXPECT_TRUE(Is_Obj_Selected(m, 5));
    EXPECT_EQ(m.list[4].flags & PENDING_FLAG, 0);
    EXPECT_TRUE(EqualRect(Box(4), MakeRect(140, 140, 180, 180)));
    EXPECT_EQ(m.list[5].ph->dst_center.h, 10); // moved to (10, 10) instead of off the unit
    EXPECT_EQ(m.list[5].ph->dst_center.v, 10);
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_BLOCK_DUP}));
}

TEST_F(Obj_Test, duplicate_stops_at_a_full_table) {
    // catches: checking room once and writing past list[400]; losing what was duplicated
    while (m.nlist < MAX_OJ - 2)
        Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    Select({2, 3, 4});
    Enum_Obj_Dup(m, unit);
    EXPECT_EQ(m.nlist, MAX_OJ);
    EXPECT_EQ(Selection_Count(m), 2); // the two duplicates made
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_BLOCK_DUP}));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), OBJ_SND_LIMIT), 1);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(PH_New(m, PHOTO_BLOCK), 0);
    EXPECT_EQ(m.nlist, MAX_OJ);
    EXPECT_FALSE(Calc_Hilite_ObjNew(m));
}

TEST_F(Obj_Test, copy_over_an_entry_disposes_its_text) {
    // catches: restoring a saved copy over a live text (every drag step) sharing the saved
    // record instead of copying it, or moves accumulating (a leak shows in the sanitizer build)
    const int32_t t = Add_Text(MakeRect(0, 0, 50, 50));
    a_oj_item saved{};
    Obj_Copy(saved, m.list[t]);
    ASSERT_NE(saved.om, nullptr);
    EXPECT_NE(saved.om, m.list[t].om);
    for (int step = 0; step < 10; ++step) {
        Obj_Copy(m.list[t], saved);
        OffsetRect(m.list[t].om->bbox, 1, 0);
    }
    EXPECT_NE(saved.om, m.list[t].om);
    EXPECT_EQ(saved.om->bbox.left, 0);
    EXPECT_EQ(m.list[t].om->bbox.left, 1); // re-applied from the saved copy, not accumulated
    a_oj_master copy{};
    Obj_Master_Copy(copy, m);
    EXPECT_EQ(copy.nlist, m.nlist);
    EXPECT_NE(copy.list[t].om, m.list[t].om);
    Obj_Master_Dispose(copy);
    EXPECT_EQ(copy.list[t].om, nullptr);
}

TEST_F(Obj_Test, nudge_and_move_to_fractions) {
    // catches: nudging with nothing selected, or fractions taken of the wrong side
    Obj_Nudge(m, 1, 1, 0, unit);
    EXPECT_EQ(sounds, (std::vector<a_oj_sound>{OBJ_SND_ERROR}));
    const int32_t s = Add(SYMBOL_BLOCK, MakeRect(0, 0, 40, 20));
    Select({s});
    Obj_Nudge(m, 10, 1, -1, unit);
    EXPECT_TRUE(EqualRect(Box(s), MakeRect(10, -10, 50, 10)));
    const Rect wide = MakeRect(0, 0, 1200, 600);
    Align_Fraction(m, 1, 4, 0, 0, wide); // Move Horizontally 1/4: vertical kept
    EXPECT_EQ((Box(s).left + Box(s).right) / 2, 300);
    EXPECT_EQ(Box(s).top, -10);
    Align_Fraction(m, 1, 2, 1, 2, wide);
    EXPECT_TRUE(EqualRect(Box(s), MakeRect(580, 290, 620, 310)));
}

TEST_F(Obj_Test, drag_reapplies_from_saved_copies_without_leaks) {
    // catches: moves accumulating step by step, incompatible objects dragged along, saved
    // copies sharing the live records, or saved copies kept after the drag
    const int32_t s = Add(SYMBOL_BLOCK, MakeRect(100, 100, 120, 120));
    const int32_t txt = Add_Text(MakeRect(200, 200, 260, 220));
    const int32_t ring = Add_Text(MakeRect(0, 0, 300, 300), MOVES_POLAR);
    Select({s, txt, ring});
    static a_drag_state d;
    Obj_Track_Move(m, d, TRACK_INIT, s, MakePoint(110, 110), false, unit);
    EXPECT_FALSE(Is_Obj_Selected(m, ring));
    ASSERT_NE(d.saved[txt].om, nullptr); // a copy of the dragged text, not the text itself
    EXPECT_NE(d.saved[txt].om, m.list[txt].om);
    EXPECT_EQ(d.saved[ring].om, nullptr);
    for (int step = 1; step <= 20; ++step)
        Obj_Track_Move(m, d, TRACK_MOVE, s, MakePoint(110 + step, 110 + step * 2), false, unit);
    EXPECT_NE(d.saved[txt].om, m.list[txt].om);
    Obj_Track_Move(m, d, TRACK_STOP, s, MakePoint(150, 115), true, unit); // constrained: x only
    EXPECT_TRUE(EqualRect(Box(s), MakeRect(140, 100, 160, 120)));
    EXPECT_TRUE(EqualRect(Box(txt), MakeRect(240, 200, 300, 220)));
    EXPECT_TRUE(EqualRect(Box(ring), MakeRect(0, 0, 300, 300)));
    EXPECT_TRUE(!d.saved[s].ph && !d.saved[txt].om); // the saved copies are gone
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_BLOCK_MOVEXY}));
}

TEST_F(Obj_Test, layer_bar_lists_pictures_and_labels_them) {
    // catches: texts listed as layers, a wrong cell count, or collage letters past Z
    Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    Add_Text(MakeRect(0, 0, 10, 10));
    Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    a_layer_bar_desc desc;
    LayerBar_Calc(m, false, 5 + 91 * 3 + 90, desc);
    EXPECT_EQ(desc.lmapping, (std::vector<int32_t>{1, 2, 3})); // paint layer, symbol, photo
    EXPECT_EQ(desc.last_id, 1002);
    EXPECT_EQ(desc.ncells_h, 3);
    struct {
        int32_t i;
        bool collage;
        const char* label;
    } const cases[] = {{0, false, "1"}, {11, false, "12"}, {0, true, "A"},
                       {25, true, "Z"}, {26, true, "BA"},  {27, true, "BB"}};
    for (const auto& c : cases)
        EXPECT_EQ(Layer_Label(c.i, c.collage), c.label);
}

TEST_F(Obj_Test, presses_select_drag_resize_and_double_click) {
    // catches: a hold not selecting first, corners offered on several or turned objects, a slow
    // second click taken as a double click, Shift replacing instead of toggling
    const int32_t a = Add(SYMBOL_BLOCK, MakeRect(100, 100, 200, 200));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(300, 300, 400, 400));
    int32_t omx = 0;
    a_obj_part part = NO_PART;
    struct {
        a_obj_press press;
        a_press_result result;
        std::vector<int32_t> selected;
    } const cases[] = {
        {{MakePoint(150, 150), false, false, false, false, 10}, PRESS_SELECTED, {a}},
        {{MakePoint(150, 150), false, false, false, false, 20}, PRESS_DOUBLE, {a}},
        {{MakePoint(150, 150), false, false, false, false, 90}, PRESS_SELECTED, {a}}, // too late
        {{MakePoint(350, 350), true, false, false, false, 200}, PRESS_SELECTED, {a, b}},
        {{MakePoint(199, 199), false, false, true, false, 300}, PRESS_DRAG, {a, b}}, // 2 selected
        {{MakePoint(500, 500), false, false, false, false, 400}, PRESS_CLEARED, {}},
        {{MakePoint(199, 199), false, false, true, false, 500}, PRESS_RESIZE, {a}},
        {{MakePoint(10, 10), false, true, false, true, 600}, PRESS_NEW_TEXT, {a}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Obj_MouseDown(m, c.press, omx, part), c.result) << c.press.now;
        std::vector<int32_t> sel;
        for (int32_t i = ENUM_INIT; Selection_Enum(m, i);)
            sel.push_back(i);
        EXPECT_EQ(sel, c.selected) << c.press.now;
    }
    EXPECT_EQ(part, NO_PART);
    m.list[a].ph->spec.angle = 450; // a turned object has no handles
    EXPECT_EQ(Calc_Photo_Part(m, a, MakePoint(199, 199)), DRAG_PART);
}

TEST_F(Obj_Test, selection_changes_redraw_frames_not_content) {
    // catches: a selection change marking content for re-rendering, or the wrong frame margin
    std::vector<std::pair<Rect, int32_t>> frames;
    std::vector<Rect> renders;
    g_oj.hooks.redraw_frame = [&](const Rect& r, int32_t margin) { frames.push_back({r, margin}); };
    g_oj.hooks.post_render = [&](const Rect& r) { renders.push_back(r); };
    const int32_t s = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t t = Add_Text(MakeRect(20, 20, 40, 30));
    const uint32_t seq = m.seq;
    Selection_Set1(m, s);
    Selection_Toggle(m, t);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].second, 8);
    EXPECT_EQ(frames[1].second, 3);
    EXPECT_TRUE(EqualRect(frames[1].first, MakeRect(20, 20, 40, 30)));
    EXPECT_TRUE(renders.empty());
    EXPECT_EQ(m.seq, seq);
}

TEST_F(Obj_Test, entry_indices_outside_the_table_are_internal_errors) {
    // catches: an index of 0, past nlist or past the table reading a stale or wild entry
    // instead of reporting it
    const int32_t s = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    Obj_Dispose(m, s); // its slot is past the end now
    for (int32_t omx : {0, 2, MAX_OJ + 1, -5, ENUM_INIT}) {
        const int before = fails.internal_errors;
        const a_oj_item& it = m.at(omx);
        EXPECT_TRUE(!it.ph && !it.om && it.objid == 0) << omx;
        EXPECT_EQ(fails.internal_errors, before + 1) << omx;
    }
    EXPECT_EQ(m.at(1).kind, PAINT_BLOCK);
    EXPECT_EQ(fails.internal_errors, 5);
}
