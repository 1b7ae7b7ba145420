// The sheet preview and the unit list in the running program: a 10-up sheet of business cards
// decorated on unit 1, units turned into originals and back into clones from the unit list, two
// units unticked on the sheet, then printed into a PDF that must hold exactly the ticked units.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

using tamrin::test::a_result;
using tamrin::test::Run_Exe;

// Rows of the unit list (unit n's row centre) and the two halves of its switch.
int Row_Y(int n) {
    return 125 + (n - 1) * 33;
}
constexpr int NUMBER_X = 40, ORIGINAL_X = 130, CLONE_X = 265;

bool Dark(QColor c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}
bool Lit(QColor c) { // the selected half of the switch is blue
    return c.blue() > 150 && c.red() < 120;
}

int Dark_In(const QImage& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += Dark(img.pixelColor(x, y));
    return n;
}

} // namespace

TEST(Sheet_Preview_Session, clones_and_unticked_units_print_exactly_the_ticked_ones) {
    // catches: the sheet preview or unit list not drawn or not answering presses, the switch's
    // halves doing the wrong thing, a press on the current unit not unticking it, or a print
    // that ignores the ticks or draws clones without their master's content
    const fs::path dir = tamrin::test::Fresh_Dir("test-output/sheet-preview-session");
    const fs::path pdf = dir / "sheet.pdf";
    std::ostringstream s;
    s << "click 130 14\nidle 3\nclick 130 100\nidle 3\nclick 305 28\nidle 3\n"; // a symbol on unit 1
    for (int n = 2; n <= 6; ++n) // each of units 2..6 made current, then an original
        s << "click " << NUMBER_X << " " << Row_Y(n) << "\nclick " << ORIGINAL_X << " " << Row_Y(n) << "\n";
    s << "idle 3\nscreenshot 1-originals.png\n";
    for (int n = 2; n <= 6; ++n) // ... and a clone again
        s << "click " << NUMBER_X << " " << Row_Y(n) << "\nclick " << CLONE_X << " " << Row_Y(n) << "\n";
    // The lit half pressed again changes nothing.
    s << "click " << CLONE_X << " " << Row_Y(6) << "\nidle 3\nscreenshot 2-clones.png\n";
    // Units 3 and 8 made current on the sheet and unticked.
    s << "click 575 390\nclick 575 390\nclick 800 390\nclick 800 390\nidle 3\nscreenshot 3-preview.png\n";
    s << "answer " << pdf.string() << "\nclick 175 470\nidle 30\nquit\n";
    std::ofstream(dir / "s.txt") << s.str();
    const a_result r =
        Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt --layout -AAA_BC00A4_", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("SCRIPT:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("PrintPreview_Paint is not built"), std::string::npos) << r.err;
    QImage shot[3];
    const char* names[3] = {"1-originals.png", "2-clones.png", "3-preview.png"};
    for (int i = 0; i < 3; ++i) {
        shot[i].load(QString::fromStdString((dir / names[i]).string()));
        ASSERT_FALSE(shot[i].isNull()) << names[i];
    }
    // Units 2..6 turned original (their original half lit), unit 7 still a clone; then all clones.
    for (int n = 2; n <= 6; ++n) {
        EXPECT_TRUE(Lit(shot[0].pixelColor(ORIGINAL_X, Row_Y(n)))) << n;
        EXPECT_FALSE(Lit(shot[0].pixelColor(CLONE_X, Row_Y(n)))) << n;
        EXPECT_FALSE(Lit(shot[1].pixelColor(ORIGINAL_X, Row_Y(n)))) << n;
        EXPECT_TRUE(Lit(shot[1].pixelColor(CLONE_X, Row_Y(n)))) << n;
    }
    EXPECT_TRUE(Lit(shot[0].pixelColor(CLONE_X, Row_Y(7))));
    // The sheet: every unit but 3 and 8 shows unit 1's symbol right of its checkbox.
    for (int n = 1; n <= 10; ++n) {
        const int x = n <= 5 ? 575 : 799, y = 130 + ((n - 1) % 5) * 129;
        const int dark = Dark_In(shot[2], x - 12, y - 25, x + 12, y + 25);
        if (n == 3 || n == 8)
            EXPECT_EQ(dark, 0) << "unit " << n;
        else
            EXPECT_GT(dark, 20) << "unit " << n;
    }
    // The page at 60 dpi: the same eight units carry the symbol, 3 and 8 are blank.
    ASSERT_TRUE(fs::exists(pdf)) << r.err;
    const fs::path raster = dir / "sheet";
    ASSERT_EQ(
        std::system(
            ("pdftoppm -r 60 -png -singlefile '" + pdf.string() + "' '" + raster.string() + "'").c_str()),
        0);
    QImage page(QString::fromStdString(raster.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    const double px = 60.0 / 25.4;
    for (int n = 1; n <= 10; ++n) {
        const int col = (n - 1) / 5, row = (n - 1) % 5;
        const double cx = (57.5 + 95.0 * col) * px, cy = (40.5 + 55.0 * row) * px; // the card's centre
        const int dark =
            Dark_In(page, int(cx - 20 * px), int(cy - 15 * px), int(cx + 20 * px), int(cy + 15 * px));
        if (n == 3 || n == 8)
            EXPECT_EQ(dark, 0) << "unit " << n;
        else
            EXPECT_GT(dark, 20) << "unit " << n;
    }
}

TEST(Sheet_Preview_Session, select_none_and_select_all_from_the_edit_menu) {
    // catches: the Edit menu's Select None or Select All missing in the preview, or leaving
    // some unit's print flag as it was
    const fs::path dir = tamrin::test::Fresh_Dir("test-output/sheet-preview-select");
    std::ofstream(dir / "s.txt") << "menu 400 8\nidle 3\nscreenshot 1-none.png\nmenu 400 7\nidle 3\n"
                                    "screenshot 2-all.png\nquit\n";
    const a_result r =
        Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt --layout -AAA_CD00A4_", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("SCRIPT:"), std::string::npos) << r.err;
    QImage none(QString::fromStdString((dir / "1-none.png").string()));
    QImage all(QString::fromStdString((dir / "2-all.png").string()));
    ASSERT_FALSE(none.isNull());
    ASSERT_FALSE(all.isNull());
    // Inside each disc, between rim and hub: the pale fill of an unprinted unit, then the
    // white canvas of a printed one.
    for (int y : {160, 480}) {
        EXPECT_NE(none.pixelColor(600, y), QColor(255, 255, 255)) << y;
        EXPECT_EQ(all.pixelColor(600, y), QColor(255, 255, 255)) << y;
    }
}
