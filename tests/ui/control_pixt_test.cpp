// The tool picture cache: pictures shared by the controls on screen, released when they go, and
// localised artwork looked up under the language's number first.
#include "art/artwork_table.h"
#include "control_fixture.h"
#include "tests/art/art_image.h"

using namespace tamrin;
using namespace tamrin::ui;

using Tool_Pictures = a_control_panel;

// catches: a picture loaded once per control instead of shared, kept after its controls left,
// or items left pointing at a picture that was unloaded
TEST_F(Tool_Pictures, shared_while_on_screen_then_released) {
    Place({{ICONGRID_NODE, SPRAY_KIND_GRID}, {ICONGRID_NODE, TOOL_GRID}, {SLIDER_NODE, TEXT_SIZE_SLIDER}});
    Load_Tool_Pixt();
    art::a_pixt* cells = Tool_Pixt_Find(art::PIXT_PAINT_CELLS);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(g_grid[SPRAY_KIND_GRID].src_pixtptr, cells);
    EXPECT_EQ(g_grid[TOOL_GRID].src_pixtptr, cells);
    EXPECT_NE(Tool_Pixt_Find(art::PIXT_LIGHT_STRIPE), nullptr); // a slider's background
    Place({{ONESHOT_NODE, UNDO_BUTTON}});
    Load_Tool_Pixt();
    EXPECT_EQ(Tool_Pixt_Find(art::PIXT_PAINT_CELLS), nullptr);
    EXPECT_EQ(Tool_Pixt_Find(art::PIXT_LIGHT_STRIPE), nullptr);
    EXPECT_NE(g_oneshots[UNDO_BUTTON].src_pixtptr, nullptr);
    EXPECT_EQ(fails.internal_errors, 0);
}

// catches: localised artwork ignored, looked up outside 160 … 400, or missing without a fallback
TEST_F(Tool_Pictures, localised_pictures_fall_back_to_their_own_number) {
    art::OP_Stop();
    art::OP_Init();
    std::vector<art::a_test_item> items;
    for (int16_t n : {150, 153, 200, 203, 300}) {
        art::a_test_item it;
        it.key.a = 12;
        it.key.b = n;
        it.bytes = {1};
        items.push_back(it);
    }
    ASSERT_EQ(art::OP_OpenMemory(art::Build_Art(items), "localised"), art::OPEN_OKAY);
    EXPECT_EQ(Localised_Pixt(200, GERMAN), 203);
    EXPECT_EQ(Localised_Pixt(300, GERMAN), 300); // no German picture 303
    EXPECT_EQ(Localised_Pixt(150, GERMAN), 150); // below 160: never localised
    EXPECT_EQ(Localised_Pixt(200, ENGLISH), 200);
}
