// The program started with no project: the layout picker reached from the project screen, a
// layout found by typing, and the project opened on it.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "run_exe.h"

namespace fs = std::filesystem;

using tamrin::test::a_result;
using tamrin::test::Run_Exe;

TEST(Headless_Program, layout_picker_session_opens_the_typed_layout) {
    // catches: "Choose a layout..." doing nothing, typing not selecting the layout, its picture
    // not drawn, or Return not opening the project in the editing window
    const fs::path dir = tamrin::test::Fresh_Dir("test-output/layout-picker");
    std::ofstream(dir / "s.txt") << "idle 3\nscreenshot 1-start.png\n"
                                    "click 224 91\nidle 3\nscreenshot 2-picker.png\n"
                                    "type DVD Wrap\nidle 3\nscreenshot 3-typed.png\n"
                                    "key Return\nidle 3\nscreenshot 4-opened.png\nquit\n";
    const a_result r = Run_Exe(TAMRIN_EXE, "--headless --size 1200x800 --script s.txt", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("Proj_PickLayout is not built"), std::string::npos) << r.err;
    QImage shot[4];
    const char* names[4] = {"1-start.png", "2-picker.png", "3-typed.png", "4-opened.png"};
    for (int i = 0; i < 4; ++i) {
        shot[i].load(QString::fromStdString((dir / names[i]).string()));
        ASSERT_FALSE(shot[i].isNull()) << names[i];
    }
    const QColor unit_fill(27, 51, 85);
    const auto count = [](const QImage& img, const QColor& c, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 3)
            for (int x = x0; x < x1; x += 3)
                n += img.pixelColor(x, y) == c;
        return n;
    };
    // The project screen has no layout picture; the picker shows the first layout's units.
    EXPECT_EQ(count(shot[0], unit_fill, 460, 1200, 0, 800), 0);
    EXPECT_GT(count(shot[1], unit_fill, 460, 1200, 0, 800), 1000);
    // The DVD wrap is landscape: its units reach further left than the portrait A4 sheet's.
    EXPECT_EQ(count(shot[1], unit_fill, 540, 600, 300, 500), 0);
    EXPECT_GT(count(shot[2], unit_fill, 540, 600, 300, 500), 100);
    // Return opens the project: the phase strip replaces the picker's sort grid.
    EXPECT_NE(shot[2].pixelColor(305, 30), shot[3].pixelColor(305, 30));
}
