// Editing a text in the running program, driven by a headless script with screenshots.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>

#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

// The script: the text tab, the new-text button, typing, a double click on the first word,
// Bold and five steps of "Adjust size", OK, the circular layout and back, then a copy of the
// first word pasted at the end and the keypad's Return (OK); then an edit and a new text, both
// cancelled with Escape.
const char* const k_script = R"(idle 3
click 216 41
idle 3
click 108 93
idle 3
screenshot 0-new.png
type Summer Mix 2026 — Ünïcødé ✓
idle 70
screenshot 1-typed.png
click 548 137
click 548 137
idle 3
screenshot 2-word-selected.png
click 152 204
click 326 264
click 326 264
click 326 264
click 326 264
click 326 264
idle 3
screenshot 3-bold-larger.png
click 174 96
idle 3
click 174 150
idle 3
screenshot 4-circular.png
click 46 150
idle 3
screenshot 5-horizontal.png
click 240 93
key Home
key Right shift option
key c option
key End
key v option
idle 3
screenshot 6-pasted.png
key Enter
idle 3
screenshot 7-done.png
click 240 93
key End
type xyz
key Escape
idle 3
screenshot 8-edit-cancelled.png
click 108 93
type gone
idle 3
screenshot 9-new-typed.png
key Escape
idle 3
screenshot 10-new-cancelled.png
quit
)";

// Bounds of the pixels of a kind within the view (x 352..1023, y 0..566).
struct a_extent {
    int count = 0, left = 10000, right = -1, top = 10000;
};

a_extent Extent(const QImage& img, const std::function<bool(QColor)>& kind) {
    a_extent e;
    for (int y = 0; y < 566; ++y)
        for (int x = 352; x < img.width(); ++x)
            if (kind(img.pixelColor(x, y))) {
                ++e.count;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
            }
    return e;
}

bool Ink(QColor c) {
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// The selection's fill (the frames are pure red).
bool Highlight(QColor c) {
    return c.red() > 230 && c.green() > 60 && c.green() < 100 && c.blue() > 60 && c.blue() < 100;
}

} // namespace

TEST(Headless_Program, text_editing_session_with_screenshots) {
    // catches: the new-text button, typed characters beyond ASCII, the double click's word
    // selection, the adjust controls, the layout grid or pasting within the text having no
    // effect on what the view shows
    fs::path dir;
    const tamrin::test::a_result r =
        tamrin::test::Run_Disc_Session(TAMRIN_EXE, "text-editing-session", k_script, dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const char* names[] = {"0-new.png",         "1-typed.png",         "2-word-selected.png",
                           "3-bold-larger.png", "4-circular.png",      "5-horizontal.png",
                           "6-pasted.png",      "7-done.png",          "8-edit-cancelled.png",
                           "9-new-typed.png",   "10-new-cancelled.png"};
    constexpr int NSHOTS = 11;
    QImage shot[NSHOTS];
    for (int i = 0; i < NSHOTS; ++i) {
        shot[i].load(QString::fromStdString((dir / names[i]).string()));
        ASSERT_FALSE(shot[i].isNull()) << names[i];
    }
    const a_extent fresh = Extent(shot[0], Ink), typed = Extent(shot[1], Ink);
    EXPECT_GT(typed.count, fresh.count + 500) << "the typed line is drawn";
    const a_extent word = Extent(shot[2], Highlight);
    EXPECT_GT(word.count, 500);
    EXPECT_LT(word.right - word.left, (typed.right - typed.left) / 2) << "one word is highlighted";
    const a_extent bigger = Extent(shot[3], Ink);
    EXPECT_LT(bigger.left, typed.left - 10) << "the larger word widens the centred line";
    EXPECT_GT(bigger.count, typed.count);
    const a_extent circular = Extent(shot[4], Ink), back = Extent(shot[5], Ink);
    EXPECT_LT(circular.top, bigger.top - 40) << "the line bends up along the disc";
    EXPECT_NEAR(back.top, bigger.top, 3) << "and straightens back";
    EXPECT_NEAR(back.left, bigger.left, 3);
    EXPECT_GT(Extent(shot[6], Ink).count, back.count + 500) << "the copied word is pasted";
    const a_extent done = Extent(shot[7], Ink);
    EXPECT_EQ(Extent(shot[8], Ink).count, done.count) << "a cancelled edit leaves the text as it was";
    // The second text goes below the first, above the hub.
    const auto below = [](const QImage& img) {
        int n = 0;
        for (int y = 160; y < 230; ++y)
            for (int x = 560; x < 820; ++x)
                n += Ink(img.pixelColor(x, y));
        return n;
    };
    EXPECT_GT(below(shot[9]), below(shot[7]) + 100) << "a second text is typed";
    EXPECT_EQ(below(shot[10]), below(shot[7])) << "a cancelled new text is gone";
}
