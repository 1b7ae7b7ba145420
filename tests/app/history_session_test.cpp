// Undo and redo in the running program: a headless session makes six changes, jumps back four
// from the history column and redoes two from the Edit menu, with screenshots of each state.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <vector>

#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

// In the text phase, the history column shown: a new text typed and confirmed (two steps:
// "Text add", "Text edit"), the circular layout, bold, right justification, one step larger.
// Row n of the column (0: "Start") is 30 pixels high below a 24-pixel header.
const char* const k_script = R"(idle 3
click 216 41
menu 500 1
idle 3
click 108 93
type One
key Enter
idle 3
screenshot c2.png
click 174 150
idle 3
screenshot c3.png
click 152 305
idle 3
screenshot c4.png
click 228 254
idle 3
screenshot c5.png
click 326 434
idle 3
screenshot c6.png
click 900 99
idle 3
screenshot u2.png
menu 400 2
idle 3
menu 400 2
idle 3
screenshot r4.png
click 900 219
idle 3
screenshot j6.png
quit
)";

// The document view's pixels, x 352..843, y 0..566 (the column is left out).
struct a_view {
    QImage img;
    explicit a_view(const fs::path& png) {
        EXPECT_TRUE(img.load(QString::fromStdString(png.string()))) << png;
    }
    QColor At(int x, int y) const { return img.pixelColor(x, y); }
};

bool Reddish(QColor c) {
    return c.red() > c.green() + 60;
}

// Whether a pixel is near the selection's frame (red, with its light halo) in either view.
bool Near_Frame(const a_view& a, const a_view& b, int x, int y) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int h = x + dx, v = y + dy;
            if (v >= 0 && v < 566 && h >= 352 && h < 844 && (Reddish(a.At(h, v)) || Reddish(b.At(h, v))))
                return true;
        }
    return false;
}

// Pixels that differ between two views, leaving out the selection's frame, which a restore
// takes away: states compare by what the document shows.
int Differences(const a_view& a, const a_view& b) {
    int n = 0;
    for (int y = 0; y < 566; ++y)
        for (int x = 352; x < 844; ++x)
            n += a.At(x, y) != b.At(x, y) && !Near_Frame(a, b, x, y);
    return n;
}

// The text's ink.
int Ink(const a_view& v) {
    int n = 0;
    for (int y = 0; y < 566; ++y)
        for (int x = 352; x < 844; ++x) {
            const QColor c = v.At(x, y);
            n += c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
    return n;
}

} // namespace

TEST(Headless_Program, history_column_jumps_back_and_redo_brings_the_states_again) {
    // catches: an undo or jump that does not give back what the document showed at that step,
    // a redo that skips or repeats a step, or steps missing from the history
    fs::path dir;
    const tamrin::test::a_result r =
        tamrin::test::Run_Disc_Session(TAMRIN_EXE, "history-session", k_script, dir);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<a_view> c;
    for (int i = 0; i <= 6; ++i)
        c.emplace_back(dir / ("c" + std::to_string(std::max(i, 2)) + ".png"));
    for (int i = 3; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Differences(c[i], c[i - 1]), 20) << "every change shows";
    }
    EXPECT_GT(Ink(c[2]), 100) << "the typed text shows";
    EXPECT_EQ(Differences(a_view(dir / "u2.png"), c[2]), 0) << "four steps back from the column";
    EXPECT_EQ(Differences(a_view(dir / "r4.png"), c[4]), 0) << "two steps redone";
    EXPECT_EQ(Differences(a_view(dir / "j6.png"), c[6]), 0) << "a jump forward to the newest";
    EXPECT_EQ(r.err.find("cannot"), std::string::npos) << r.err;
}
