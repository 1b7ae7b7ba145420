#include <vector>

#include "platform/gworld.h"
#include "platform/owner_internal.h"
#include "platform/pixel_cursor.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

using Offscreen_World = Platform_Test;

TEST_F(Offscreen_World, creation_answers_errors_for_sizes_the_row_cannot_hold) {
    // catches: New_GWorld handing back a world whose masked row length wrapped around
    a_gworld_rec* w = reinterpret_cast<a_gworld_rec*>(1);
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, 4096, 10), 32, nullptr, w), paramErr);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, 10, 10), 7, nullptr, w), paramErr);
    PixMap_Set_Alloc_Limit(100);
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, 100, 100), 32, nullptr, w), memFullErr);
    a_masked_gworld mw;
    EXPECT_EQ(New_MW(MakeRect(0, 0, 10, 10), mw), memFullErr); // fore alone is 400 bytes
    EXPECT_EQ(mw.fore, nullptr);
    EXPECT_EQ(mw.mask, nullptr);
    EXPECT_TRUE(EmptyRect(mw.bounds));
    New_GWorldF("Fixed_Size", MakeRect(0, 0, 100, 100), 32, nullptr, w);
    EXPECT_EQ(fails.out_of_memory, 1); // the fixed-size form reports through the hook
    EXPECT_EQ(fails.last_where, "Fixed_Size");
    EXPECT_EQ(w, nullptr);
    PixMap_Set_Alloc_Limit(0);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST(Fail_Hooks, default_internal_error_ends_the_program_with_its_text) {
    // catches: an impossible condition passing silently when the application installed no hook
    Platform_Reset();
    EXPECT_DEATH(Internal_Error("Test_Where"), "Internal Error - Program has crashed.");
    EXPECT_DEATH(Out_Of_Memory("Test_Label", 12345), "Sorry, you have run out of memory.");
}

TEST_F(Offscreen_World, copy_resize_and_imitate) {
    // catches: Copy_GWorld ignoring a nil source, Resize_GWorld clearing a world of equal bounds
    a_gworld_rec *src = nullptr, *dst = nullptr, *imit = nullptr;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 4, 3), 8, gray_ctable, src), noErr);
    PixMap8_Fill(src->pix, 5);
    ASSERT_EQ(Copy_GWorld(src, dst), noErr); // nil destination: created
    ASSERT_NE(dst, nullptr);
    EXPECT_EQ(dst->pix.pmTable, gray_ctable);
    EXPECT_EQ(dst->pix.baseAddr[11], 5);
    EXPECT_EQ(Resize_GWorld(dst, MakeRect(0, 0, 4, 3)), noErr);
    EXPECT_EQ(dst->pix.baseAddr[0], 5); // same bounds: pixels kept
    EXPECT_EQ(Resize_GWorld(dst, MakeRect(1, 1, 9, 9)), noErr);
    for (int32_t i = 0; i < PixMap_Len(dst->pix); ++i)
        ASSERT_EQ(dst->pix.baseAddr[i], 0);
    ASSERT_EQ(Imitate_GWorld(MakeRect(0, 0, 2, 2), src, imit), noErr);
    EXPECT_EQ(imit->pix.pixelSize, 8);
    EXPECT_EQ(imit->pix.pmTable, gray_ctable);
    a_gworld_rec* deep = nullptr;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 4, 3), 32, nullptr, deep), noErr);
    EXPECT_EQ(Copy_GWorld(src, deep), paramErr); // depths differ
    EXPECT_EQ(fails.internal_errors, 1);
    ASSERT_EQ(Copy_GWorld(nullptr, dst), noErr); // nil source disposes
    EXPECT_EQ(dst, nullptr);
    a_gworld_rec* none = nullptr;
    EXPECT_EQ(Imitate_GWorld(MakeRect(0, 0, 2, 2), nullptr, none), noErr);
    EXPECT_EQ(none, nullptr);
    Dispose_GWorld(src);
    Dispose_GWorld(imit);
    Dispose_GWorld(deep);
    Dispose_GWorld(deep); // nil is allowed
}

TEST_F(Offscreen_World, port_stack_holds_five_and_refuses_more) {
    // catches: a sixth push or a pop at depth 0 writing outside the five-entry stack
    a_gworld_rec* w[6] = {};
    for (auto& x : w)
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, 2, 2), 8, nullptr, x), noErr);
    Set_GWorld(w[0]);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(Push_GWorld(w[i]));
    EXPECT_EQ(Port_Stack_Depth(), 5);
    EXPECT_FALSE(Push_GWorld(w[0]));
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_EQ(Get_GWorld(), w[5]); // the refused push changed nothing
    for (int i = 4; i >= 0; --i) {
        EXPECT_TRUE(Pop_GWorld());
        EXPECT_EQ(Get_GWorld(), w[i]);
    }
    EXPECT_FALSE(Pop_GWorld());
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_EQ(Get_GWorld(), w[0]);
    for (auto& x : w)
        Dispose_GWorld(x);
}

TEST_F(Offscreen_World, windows_and_worlds_nest_and_disposal_detaches) {
    // catches: a pop of the wrong kind accepted, or a disposed world left as the drawing target
    a_gworld_rec *back = nullptr, *off = nullptr;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 8, 8), 32, nullptr, back), noErr);
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 8, 8), 8, nullptr, off), noErr);
    a_window_port win{back, 1};
    EXPECT_TRUE(Push_Window(&win));
    EXPECT_EQ(Current_Target(), back);
    EXPECT_EQ(Get_GWorld(), nullptr);
    EXPECT_TRUE(Push_GWorld(off));
    EXPECT_FALSE(Pop_Window()); // the top entry is a world
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_TRUE(Pop_GWorld());
    EXPECT_EQ(Current_Target(), back);
    EXPECT_TRUE(Pop_Window());
    Set_GWorld(off);
    Dispose_GWorld(off);
    EXPECT_EQ(Current_Target(), nullptr);
    EXPECT_EQ(Current_Shadow(), nullptr);
    Dispose_GWorld(back);
}

TEST_F(Offscreen_World, attached_world_draws_into_the_callers_memory) {
    // catches: drawing into a copy instead of the host's buffer, or disposal freeing memory the
    // world does not own
    std::vector<uint8_t> buffer(3 * 20, 0xAA); // 3 rows of 20 bytes: 4 pixels and padding
    a_gworld_rec* w = nullptr;
    EXPECT_EQ(New_GWorld_Attached(MakeRect(0, 0, 4, 3), 32, nullptr, buffer.data(), 12, w), paramErr);
    ASSERT_EQ(New_GWorld_Attached(MakeRect(0, 0, 4, 3), 32, nullptr, buffer.data(), 20, w), noErr);
    Set_GWorld(w);
    SetForeColor(1, 2, 3);
    PaintRect(MakeRect(1, 1, 3, 2));
    EXPECT_EQ(buffer[20 + 4], 3); // row 1, column 1: blue first
    EXPECT_EQ(buffer[20 + 6], 1);
    EXPECT_EQ(buffer[20 + 12], 0xAA); // column 3 untouched
    EXPECT_EQ(buffer[20 + 16], 0xAA); // row padding untouched
    Dispose_GWorld(w);
    EXPECT_EQ(buffer[20 + 4], 3);
}

TEST_F(Offscreen_World, masked_world_pairs_colour_and_coverage) {
    // catches: the mask made 32-bit or without the coverage table, or a null world left half set
    a_masked_gworld mw;
    ASSERT_EQ(New_MW(MakeRect(-3, -4, 7, 6), mw), noErr);
    EXPECT_EQ(mw.fore->pix.pixelSize, 32);
    EXPECT_EQ(mw.fore->pix.pmTable, nullptr);
    EXPECT_EQ(mw.mask->pix.pixelSize, 8);
    EXPECT_EQ(mw.mask->pix.pmTable, gray_ctable);
    EXPECT_TRUE(EqualRect(mw.mask->pix.bounds, mw.bounds));
    Dispose_MW(mw);
    EXPECT_EQ(mw.fore, nullptr);
    EXPECT_EQ(mw.mask, nullptr);
    EXPECT_TRUE(EmptyRect(mw.bounds));
}

} // namespace
