// The Templates page: the page arithmetic of the example cells, the folder read with damaged
// files skipped, and the page arrows and keys.
#include <filesystem>
#include <fstream>

#include "control_fixture.h"
#include "ui/examples_panel.h"

using namespace tamrin;
using namespace tamrin::ui;
namespace fs = std::filesystem;

TEST(Examples_Pages, cells_per_page_spacing_and_pages) {
    // catches: columns or rows that do not fit the panel, spacing that does not spread the cells
    // over the width, a division by zero on a panel smaller than one cell, or a page too few
    const struct {
        int32_t width, height, n;
        int32_t columns, rows, spacing_h, spacing_v, npages;
    } cases[] = {
        {430, 460, 6, 3, 2, 5, 56, 1}, // 430 div 142 = 3 columns, (430 - 420) div 2 = 5; 436 - 380 = 56
        {430, 460, 7, 3, 2, 5, 56, 2}, // one example more than a page
        {430, 300, 6, 3, 1, 5, 0, 2},  // one row: no vertical spacing
        {140, 300, 1, 0, 1, 0, 0, 0},  // narrower than 142: no column, nothing shown, no pages
        {430, 200, 5, 3, 0, 0, 0, 0},  // lower than one cell and its strips
        {430, 460, 0, 3, 2, 5, 56, 0}, // no examples: no pages
    };
    for (const auto& c : cases) {
        const a_example_pages p = Examples_Calc_Pages(MakeRect(0, 0, c.width, c.height), c.n);
        EXPECT_EQ(p.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(p.rows, c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(p.npertot, c.columns * c.rows);
        EXPECT_EQ(p.spacing_h, c.spacing_h) << c.width << "x" << c.height;
        EXPECT_EQ(p.spacing_v, c.spacing_v) << c.width << "x" << c.height;
        EXPECT_EQ(p.npages, c.npages) << c.width << "x" << c.height << " n " << c.n;
    }
}

TEST(Examples_Pages, cells_of_the_page_shown) {
    // catches: examples of another page drawn or hit, or cells placed without the name strip
    const Rect b = MakeRect(10, 20, 440, 480);
    const a_example_pages p = Examples_Calc_Pages(b, 8);
    Rect box;
    ASSERT_TRUE(Example_To_Box(b, p, 1, 5, box)); // second row, second column
    EXPECT_EQ(box.left, 10 + 145);
    EXPECT_EQ(box.top, 20 + 12 + 190 + 56);
    EXPECT_EQ(box.right - box.left, EXAMPLE_CELL_H);
    EXPECT_EQ(box.bottom - box.top, EXAMPLE_CELL_V);
    EXPECT_FALSE(Example_To_Box(b, p, 1, 7, box));
    ASSERT_TRUE(Example_To_Box(b, p, 2, 7, box)); // first cell of page 2
    EXPECT_EQ(box.left, 10);
    EXPECT_FALSE(Example_To_Box(b, Examples_Calc_Pages(MakeRect(0, 0, 100, 100), 3), 1, 1, box));
}

namespace {

class Examples_Folder : public a_control_world {
  protected:
    // One folder per test: the tests run side by side.
    fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "examples" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<std::string> opened;

    void SetUp() override {
        a_control_world::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        const fs::path good = fs::path(TAMRIN_SOURCE_DIR) / "data" / "templates" / "CD Face.CD4";
        fs::copy_file(good, dir / "b good.CD4");
        fs::copy_file(good, dir / "sub" / "nested.CD4");
        std::ofstream(dir / "a damaged.CD4") << "KORA but nothing more";
        std::ofstream(dir / "notes.txt") << "not a project";
        // A project cut short after its thumbnail's header.
        std::ifstream in(good, std::ios::binary);
        std::string head(300, '\0');
        in.read(head.data(), 300);
        std::ofstream(dir / "c cut.cd4", std::ios::binary) << head;
        Examples_Init(dir.string(), [this](const std::string& p) {
            opened.push_back(p);
            return true;
        });
        Bind_Examples_Panel();
    }
    void TearDown() override {
        Examples_Reset();
        a_control_world::TearDown();
    }
};

} // namespace

TEST_F(Examples_Folder, damaged_files_and_subfolders_are_skipped) {
    // catches: a damaged or cut project offered (and failing when pressed), a project of a
    // subfolder offered, or another kind of file taken for a project
    Examples_BuildList(MakeRect(0, 0, 430, 460));
    ASSERT_EQ(Examples_Count(), 1);
    EXPECT_EQ(Example_Name(1), "b good.CD4");
    EXPECT_EQ(Examples_Pages(), 1);
}

TEST_F(Examples_Folder, arrows_and_keys_turn_the_pages_round) {
    // catches: Next on the last page not returning to page 1, Previous on page 1 not going to
    // the last, or Home and End not jumping
    for (int i = 0; i < 6; ++i)
        fs::copy_file(dir / "b good.CD4", dir / ("copy " + std::to_string(i) + ".CD4"));
    Examples_BuildList(MakeRect(0, 0, 430, 260)); // 3 a page: 7 examples make 3 pages
    ASSERT_EQ(Examples_Count(), 7);
    ASSERT_EQ(Examples_Pages(), 3);
    Do_Example_Arrow_L();
    EXPECT_EQ(Examples_Page_Shown(), 3);
    Do_Example_Arrow_R();
    EXPECT_EQ(Examples_Page_Shown(), 1);
    platform::a_keystroke k;
    k.virtcode = platform::VKEY_END;
    EXPECT_TRUE(Examples_KeyFilter(k));
    EXPECT_EQ(Examples_Page_Shown(), 3);
    k.virtcode = platform::VKEY_HOME;
    EXPECT_TRUE(Examples_KeyFilter(k));
    EXPECT_EQ(Examples_Page_Shown(), 1);
    EXPECT_EQ(Sounds().back(), 130);
    k.virtcode = platform::VKEY_A;
    k.unicode = u'a';
    EXPECT_FALSE(Examples_KeyFilter(k));
}
