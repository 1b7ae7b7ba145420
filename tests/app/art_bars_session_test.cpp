// The art bars driven by a script in the headless program, with the screenshots of each step
// checked: a chosen canvas, placed symbols, a recoloured symbol, a restacked and a hidden layer.
// The PNGs stay in <build>/test-tmp/exe/art-bars for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

QImage Shot(const fs::path& dir, const char* name) {
    QImage img(QString::fromStdString((dir / name).string()));
    return img.convertToFormat(QImage::Format_RGB32);
}

// Pixels in r whose colour passes the test.
template <class F> int Count(const QImage& img, QRect r, F test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(QColor(img.pixel(x, y)));
    return n;
}

bool Dark(QColor c) {
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool Red(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

// catches: bars that draw nothing or ignore clicks: a canvas choice that leaves the disc white,
// symbol clicks that place nothing, a colour choice that does not reach the selected symbol, a
// layer drag that does not restack, or an eye that does not hide its object
TEST(Art_Bars_Session, canvas_symbols_colour_and_layers) {
    const fs::path dir = tamrin::test::Fresh_Dir("test-tmp/exe/art-bars");
    fs::copy_file(fs::path(TAMRIN_SOURCE_DIR) / "tests/app/art_bars_session.txt", dir / "s.txt");
    const tamrin::test::a_result r = tamrin::test::Run_Exe(
        TAMRIN_EXE, "--headless --size 1200x800 --layout -AAA_CD00A4_ --script s.txt", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    // The changed project's quit question is answered by the script; no other box may appear.
    std::string boxes = r.err;
    for (const std::string asked = "ALERT: Save changes to \"Untitled\" before quitting?\n";
         boxes.find(asked) != std::string::npos;)
        boxes.erase(boxes.find(asked), asked.size());
    EXPECT_EQ(boxes.find("ALERT"), std::string::npos) << r.err;

    const QImage canvas = Shot(dir, "1-canvas.png");
    ASSERT_FALSE(canvas.isNull());
    const auto white = [](QColor c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; };
    EXPECT_LT(Count(canvas, QRect(520, 100, 100, 100), white), 100)
        << "the disc still shows the white canvas";

    const QImage symbols = Shot(dir, "2-symbols.png");
    for (QRect where : {QRect(570, 100, 60, 110), QRect(910, 100, 80, 110), QRect(725, 475, 100, 100)})
        EXPECT_GT(Count(symbols, where, Dark), 300) << "no symbol at " << where.x() << "," << where.y();
    const QRect clover(950, 290, 100, 100);
    EXPECT_EQ(Count(symbols, clover, Red), 0);

    const QImage recoloured = Shot(dir, "3-recoloured.png");
    EXPECT_GT(Count(recoloured, clover, Red), 1000) << "the selected symbol did not take the red";
    EXPECT_EQ(Count(recoloured, QRect(570, 100, 60, 110), Red), 0) << "an unselected symbol changed colour";

    // Layer cells are 91 pixels apart from x 500; the clover is the fifth layer, then the second.
    const QImage layers = Shot(dir, "4-layers.png"), restacked = Shot(dir, "5-restacked.png");
    const QRect fifth(866, 652, 80, 70), second(593, 652, 80, 70);
    EXPECT_EQ(layers.copy(fifth), restacked.copy(second)) << "the dragged layer is not second";
    EXPECT_NE(layers.copy(second), restacked.copy(second));

    const QImage hidden = Shot(dir, "6-hidden.png");
    EXPECT_GT(Count(restacked, QRect(570, 100, 60, 110), Dark), 300);
    EXPECT_EQ(Count(hidden, QRect(570, 100, 60, 110), Dark), 0) << "the closed eye left its symbol drawn";
}
