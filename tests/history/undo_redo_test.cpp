// Do, undo and redo of every kind of document change, and the ring of slots.
#include <functional>

#include "content/text_rec.h"
#include "document/clone.h"
#include "document/layout_switch.h"
#include "history/history_op.h"
#include "history_fixture.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::history {

namespace {

struct a_change {
    const char* name;
    uint8_t op; // OP_NOP: the document records the step itself
    std::function<void(History_Test&)> apply;
};

void Paint_Pixel(a_doc_unit& up, int32_t x, int32_t y, uint8_t cover) {
    reinterpret_cast<a_win_pixel32*>(PixMap_Row(up.layers[PAINT1_LAYER].world->pix, y))[x] =
        Make_Pixel32(1, 2, 3, 255);
    PixMap_Row(up.layers[PAINT1_LAYER].mask->pix, y)[x] = cover;
}

} // namespace

class Undo_Redo_Test : public History_Test {
  public:
    a_oj_master& T(uint32_t ux) { return Table(ux); }
    int32_t Text(uint32_t ux, const std::u16string& s) { return Add_Text(ux, s, MakePoint(20, 20)); }
    int32_t Pasted(uint32_t ux) { return Add_Pasted(ux, Make_Pixel32(0, 0, 250), MakePoint(30, 25)); }
    // The first object of that kind on unit 1 (Fill_Unit made one of each).
    int32_t First(a_oj_kind kind) {
        for (int32_t omx = 1; omx <= T(1).nlist; ++omx)
            if (T(1).at(omx).kind == kind) return omx;
        ADD_FAILURE() << "no object of kind " << int(kind);
        return 1;
    }
};

TEST_F(Undo_Redo_Test, undo_and_redo_give_back_the_exact_states_of_every_kind_of_change) {
    // catches: a kind of change whose undo leaves something of it behind (a field the snapshot
    // forgets), or whose redo does not bring it back exactly
    const a_change changes[] = {
        {"move", OP_BLOCK_MOVEXY,
         [](History_Test& t) {
             auto& u = static_cast<Undo_Redo_Test&>(t);
             Obj_Move_XY(u.T(1), u.First(SYMBOL_BLOCK), 7, -5, g_doc.unit(1).paintbounds);
         }},
        {"text add", OP_TEXT_NEW,
         [](History_Test& t) { static_cast<Undo_Redo_Test&>(t).Text(1, u"Side B"); }},
        {"text edit", OP_TEXT_EDIT,
         [](History_Test& t) {
             auto& u = static_cast<Undo_Redo_Test&>(t);
             UniStr_To_OM(*u.T(1).at(u.First(TEXT_BLOCK)).om, u"Disc two");
         }},
        {"photo delete", OP_BLOCK_DEL,
         [](History_Test& t) {
             auto& u = static_cast<Undo_Redo_Test&>(t);
             Obj_Dispose(u.T(1), u.First(PHOTO_BLOCK));
         }},
        {"photo paste", OP_PHOTO_PASTE, [](History_Test& t) { static_cast<Undo_Redo_Test&>(t).Pasted(3); }},
        {"canvas", OP_CANVAS_ADJUST,
         [](History_Test&) { g_doc.unit(3).content->canv.cv.canvas_darkness = 80; }},
        {"unclone", OP_NOP, [](History_Test&) { Unclone(2); }},
        {"print flag", OP_NOP, [](History_Test&) { Toggle_Print(3); }},
        {"paint", OP_PAINT_BRUSH, [](History_Test&) { Paint_Pixel(g_doc.unit(1), 30, 3, 255); }},
        {"paint erase all", OP_PAINT_ZAP,
         [](History_Test&) {
             Sync_Existence(false, g_doc.unit(1), PAINT1_LAYER);
             g_doc.unit(1).paintinuse = false;
         }},
        {"unit 3 painted first time", OP_PAINT_BRUSH,
         [](History_Test&) {
             Select_Doc_Unit(3);
             ASSERT_TRUE(Sync_Existence(true, g_doc.unit(3), PAINT1_LAYER));
             g_doc.unit(3).paintinuse = true;
             Paint_Pixel(g_doc.unit(3), 2, 2, 90);
         }},
    };
    for (const a_change& c : changes) {
        SCOPED_TRACE(c.name);
        Filled_Project();
        const std::vector<uint8_t> before = State();
        c.apply(*this);
        if (c.op != OP_NOP) History_Emit(c.op);
        const std::vector<uint8_t> after = State();
        const uint32_t after_unit = g_doc.upx;
        ASSERT_NE(before, after);
        ASSERT_EQ(Ring_Ops().size(), 2u);
        Undo_Button();
        EXPECT_EQ(State(), before);
        EXPECT_EQ(g_doc.upx, 1u);
        Redo_Button();
        EXPECT_EQ(State(), after);
        EXPECT_EQ(g_doc.upx, after_unit);
        EXPECT_TRUE(said.empty()) << said.front();
    }
}

TEST_F(Undo_Redo_Test, ring_keeps_the_last_fifteen_and_a_new_step_drops_what_was_ahead) {
    // catches: ring arithmetic that loses or repeats a snapshot when it wraps, an undo past the
    // oldest snapshot, or redo steps that survive a new operation
    Filled_Project();
    std::vector<std::vector<uint8_t>> states{State()};
    for (int i = 1; i <= 20; ++i) {
        Obj_Move_XY(T(1), First(SYMBOL_BLOCK), 1, 0, g_doc.unit(1).paintbounds);
        History_Emit(OP_BLOCK_MOVEXY);
        states.push_back(State());
    }
    EXPECT_EQ(Ring_Ops(), std::vector<uint8_t>(MAX_UNDO, OP_BLOCK_MOVEXY)); // "Start" is gone
    for (int i = 19; i >= 6; --i) {
        Undo_Button();
        ASSERT_EQ(State(), states[size_t(i)]) << i;
    }
    EXPECT_EQ(Undo_Slot(), -1);
    Undo_Button();
    EXPECT_EQ(State(), states[6]);
    EXPECT_EQ(restores, 14);

    // Undo twice from the newest, then a new step: the two undone ones are gone.
    ASSERT_TRUE(Restore_State(Modulo(History_Ring().hi - 1)));
    Undo_Button();
    Undo_Button();
    Text(3, u"new");
    History_Emit(OP_TEXT_NEW);
    const std::vector<uint8_t> ops = Ring_Ops();
    ASSERT_EQ(ops.size(), size_t(MAX_UNDO - 1));
    EXPECT_EQ(ops.back(), OP_TEXT_NEW);
    EXPECT_EQ(Redo_Slot(), -1);
    Undo_Button();
    EXPECT_EQ(State(), states[18]);
}

TEST_F(Undo_Redo_Test, start_alone_offers_neither_undo_nor_redo) {
    // catches: Undo or Redo offered (and naming an operation) on a history of one snapshot
    Filled_Project();
    EXPECT_EQ(Ring_Ops(), std::vector<uint8_t>{OP_START});
    EXPECT_EQ(Undo_Op(), OP_NOP);
    EXPECT_EQ(Redo_Op(), OP_NOP);
    const std::vector<uint8_t> before = State();
    Undo_Button();
    Redo_Button();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(restores, 0);
    Text(1, u"x");
    History_Emit(OP_TEXT_NEW);
    EXPECT_EQ(Undo_Op(), OP_TEXT_NEW);
    Undo_Button();
    EXPECT_EQ(Redo_Op(), OP_TEXT_NEW);
}

TEST_F(Undo_Redo_Test, pictures_of_deleted_photos_come_back_with_their_undo) {
    // catches: a pasted picture freed (or its id given to another picture) while a snapshot
    // still names it, so that undoing its deletion shows a missing or wrong picture
    Filled_Project();
    const int32_t picture = First(PHOTO_BLOCK);
    a_win_pixel32 was{};
    ASSERT_TRUE(Picture_Colour(1, picture, was));
    Obj_Dispose(T(1), picture);
    History_Emit(OP_BLOCK_DEL);
    for (int i = 0; i < 5; ++i) {
        Pasted(3);
        History_Emit(OP_PHOTO_PASTE);
    }
    ASSERT_TRUE(Restore_State(History_Ring().lo));
    a_win_pixel32 now{};
    ASSERT_TRUE(Picture_Colour(1, picture, now));
    EXPECT_EQ(now.r, was.r);
    EXPECT_EQ(now.g, was.g);
    EXPECT_EQ(now.b, was.b);
}

TEST_F(Undo_Redo_Test, a_document_of_hundreds_of_objects_is_recorded_and_restored) {
    // catches: a fixed item limit per snapshot (more than 660 records in all) that ends the
    // program or drops objects
    New_Project();
    for (uint32_t ux : {1u, 3u})
        for (int i = 0; i < 350; ++i)
            ASSERT_NE(Text(ux, u"t"), 0);
    History_Base();
    const std::vector<uint8_t> before = State();
    Obj_Dispose(T(3), 2);
    History_Emit(OP_BLOCK_DEL);
    Undo_Button();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(T(1).nlist + T(3).nlist, 702);
    EXPECT_TRUE(said.empty());
}

TEST_F(Undo_Redo_Test, a_layout_switch_starts_the_history_afresh_on_the_new_layout) {
    // catches: steps of the old layout left in the ring after a switch (their restore would put
    // back units the new layout does not have), or a "Start" that is not the switched document
    Filled_Project();
    Text(3, u"old");
    History_Emit(OP_TEXT_NEW);
    layouts::a_template t = g_doc.doc_template;
    t.nunits = 1;
    Do_Remap(t, Remap_From_Choices(t, {1}));
    EXPECT_EQ(Ring_Ops(), std::vector<uint8_t>{OP_START});
    const std::vector<uint8_t> switched = State();
    Text(1, u"new");
    History_Emit(OP_TEXT_NEW);
    Undo_Button();
    EXPECT_EQ(State(), switched);
    EXPECT_EQ(g_doc.doc_template.nunits, 1u);
    EXPECT_EQ(Undo_Slot(), -1);
}

} // namespace tamrin::history
