// The program itself, run as `tamrin --headless` in a child process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

using tamrin::test::a_result;
using tamrin::test::Run_Exe;

fs::path Fresh(const std::string& name) {
    return tamrin::test::Fresh_Dir(fs::path("test-tmp") / "exe" / name);
}

} // namespace

TEST(Headless_Program, fatal_alerts_on_standard_error) {
    // catches: the headless program not writing its fatal alerts as "ALERT: " lines, or ending
    // with success when its art database is missing or damaged
    const fs::path dir = Fresh("fatal");
    const fs::path exe = dir / "tamrin";
    fs::copy_file(TAMRIN_EXE, exe); // a copy with no art database beside it
    a_result r = Run_Exe(exe.string(), "--headless", dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "ALERT: The art file (Tamrin.ART4) was not found in the same directory as the program.  "
                     "Please move the art file into the same folder as the program file.\n");

    // The first kilobyte of the real database: a partial copy.
    const fs::path real = fs::path(TAMRIN_EXE).parent_path() / "Tamrin.ART4";
    ASSERT_TRUE(fs::exists(real));
    std::ifstream in(real, std::ios::binary);
    std::string head(1024, '\0');
    in.read(head.data(), 1024);
    std::ofstream(dir / "Tamrin.ART4", std::ios::binary) << head;
    r = Run_Exe(exe.string(), "--headless", dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "ALERT: Warning!  The art database file you are attempting to use is either a partial "
              "copy or has become corrupted and cannot be used.  Please obtain a fresh copy of this file.\n");
}

TEST(Headless_Program, command_line_prints_that_fail_end_with_an_error) {
    // catches: a print asked on the command line that printed nothing ending with success, or
    // its reason not told
    const fs::path dir = Fresh("print");
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"/P missing.CD4", "tamrin: cannot read missing.CD4"},
        {"/IF missing.CD4 /OF out.pdf", "tamrin: cannot read missing.CD4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const a_result r = Run_Exe(TAMRIN_EXE, std::string("--headless ") + c.args, dir);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out.pdf"));
    }
}

TEST(Headless_Program, scripted_session_with_screenshot) {
    // catches: a script session that fails to start with the real art database, ignores
    // --size, or writes no screenshot (or one of the wrong size)
    const fs::path dir = Fresh("script");
    std::ofstream(dir / "s.txt") << "# a short session\nclick 100 100\nkey Escape\nidle 5\n"
                                    "screenshot shot.png\nquit\n";
    const a_result r = Run_Exe(TAMRIN_EXE, "--headless --size 900x700 --script s.txt", dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("ALERT"), std::string::npos) << r.err;
    std::ifstream png(dir / "shot.png", std::ios::binary);
    ASSERT_TRUE(png.good());
    unsigned char h[24] = {};
    png.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ(h[1], 'P');
    EXPECT_EQ(h[2], 'N');
    EXPECT_EQ(h[3], 'G');
    const uint32_t w = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    const uint32_t ht = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    EXPECT_EQ(w, 900u);
    EXPECT_EQ(ht, 700u);

    std::ofstream(dir / "bad.txt") << "click 1\n";
    const a_result bad = Run_Exe(TAMRIN_EXE, "--headless --script bad.txt", dir);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("line 1"), std::string::npos);
}

TEST(Headless_Program, hostile_script_files_are_refused_at_once) {
    // catches: a device read without limit (bad_alloc on /dev/zero), a folder run as an empty
    // script with success, a FIFO that blocks the program in open(), an oversized script read whole
    const fs::path dir = Fresh("hostile-script");
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0); // no writer ever comes
    {
        std::ofstream big(dir / "big.txt");
        const std::string line(1023, '#');
        for (int i = 0; i < 17 * 1024; ++i)
            big << line << '\n'; // 17 MB of comments
    }
    struct a_case {
        const char* script;
        const char* message;
    };
    const a_case cases[] = {
        {"/dev/zero", "tamrin: the script /dev/zero is not a regular file (a pipe, socket or device)\n"},
        {"folder", "tamrin: the script folder is a folder, not a file\n"},
        {"fifo", "tamrin: the script fifo is not a regular file (a pipe, socket or device)\n"},
        {"missing.txt", "tamrin: the script missing.txt does not exist\n"},
        {"big.txt", "tamrin: the script big.txt is larger than 16 MB\n"},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.script);
        // timeout ends a run that blocks (exit code 124)
        const a_result r =
            Run_Exe("timeout", std::string("10 '") + TAMRIN_EXE + "' --headless --script " + c.script, dir);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(Headless_Program, no_display_says_how_to_run) {
    // catches: the program aborting inside Qt (a core dump and Qt's plugin text) when there is no
    // display, instead of a message that tells the user how to run it and exit code 1
    const fs::path dir = Fresh("no-display");
    const std::string message = "tamrin: there is no display to show the window on.  Start Tamrin inside a "
                                "desktop session (DISPLAY or "
                                "WAYLAND_DISPLAY names the display), or run it without a window: tamrin "
                                "--headless [--script FILE].\n";
    a_result r = Run_Exe(
        "env", std::string("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + TAMRIN_EXE + "'", dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, message);
    // A display that is named but cannot be reached: the same text, then Qt's reasons.
    r = Run_Exe("env",
                std::string("-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 '") + TAMRIN_EXE + "'", dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind(message, 0), 0u) << r.err;
}

TEST(Headless_Program, editing_session_with_screenshots) {
    // catches: a layout from the command line not opened, the phase strip, the new-symbol
    // button, a drag of the symbol, the zoom grid or Ctrl-arrow scrolling having no effect on
    // what the window shows, or a pasteboard of another colour
    const fs::path dir = tamrin::test::Fresh_Dir("test-output/editing-session");
    std::ofstream(dir / "s.txt") << "idle 3\nscreenshot 1-preview.png\n"
                                    "click 130 14\nidle 3\nscreenshot 2-symbols.png\n"
                                    "click 130 100\nidle 3\nscreenshot 3-new-symbol.png\n"
                                    "drag 687 284 800 200\nidle 3\nscreenshot 4-dragged.png\n"
                                    "click 993 639\nidle 3\nscreenshot 5-zoom-100.png\n"
                                    "key Down option shift\nidle 3\nscreenshot 6-scrolled.png\n"
                                    "click 216 14\nclick 175 100\nidle 3\nscreenshot 7-grid.png\nquit\n";
    const a_result r =
        Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt --layout -AAA_CD00A4_", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    QImage shot[7];
    const char* names[7] = {"1-preview.png",  "2-symbols.png",  "3-new-symbol.png", "4-dragged.png",
                            "5-zoom-100.png", "6-scrolled.png", "7-grid.png"};
    for (int i = 0; i < 7; ++i) {
        shot[i].load(QString::fromStdString((dir / names[i]).string()));
        ASSERT_FALSE(shot[i].isNull()) << names[i];
    }
    const QColor pasteboard(165, 165, 165);
    // The symbol tab becomes current; the view shows the pasteboard left of the disc.
    EXPECT_NE(shot[0].pixelColor(130, 14), shot[1].pixelColor(130, 14));
    EXPECT_EQ(shot[1].pixelColor(380, 300), pasteboard);
    // The new symbol sits at the unit's centre, then at the drag's end; its old place shows the
    // hub as before.
    const auto differs = [](const QImage& a, const QImage& b, int h, int v) {
        for (int y = v - 30; y <= v + 30; ++y)
            for (int x = h - 12; x <= h + 12; ++x)
                if (a.pixelColor(x, y) != b.pixelColor(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(differs(shot[1], shot[2], 687, 290));
    EXPECT_FALSE(differs(shot[1], shot[2], 800, 200));
    EXPECT_TRUE(differs(shot[1], shot[3], 800, 200));
    EXPECT_FALSE(differs(shot[1], shot[3], 687, 290));
    // 100 % shows the hub larger: its edge moves out; scrolling down shows pasteboard below.
    EXPECT_NE(shot[3].pixelColor(500, 284), shot[4].pixelColor(500, 284));
    EXPECT_EQ(shot[5].pixelColor(700, 560), pasteboard);
    EXPECT_NE(shot[4].pixelColor(700, 560), pasteboard);
    // The grid toggle of the grid phase lays bluish lines over the view.
    const auto bluish = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < 560; y += 7)
            for (int x = 360; x < 1020; ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > c.red() + 30;
            }
        return n;
    };
    EXPECT_EQ(bluish(shot[5]), 0);
    EXPECT_GT(bluish(shot[6]), 100);
}

TEST(Headless_Program, photo_session_resizes_scales_and_prints_to_pdf) {
    // catches: the import button not opening the dialog or taking only one of the files, a
    // second photo hiding the first, a corner handle that does not resize, the scale command
    // unreachable from the menu, or the print button printing nothing into the chosen file
    const fs::path dir = tamrin::test::Fresh_Dir("test-output/photo-session");
    QImage red(600, 400, QImage::Format_RGB32), blue(400, 600, QImage::Format_RGB32);
    red.fill(QColor(220, 40, 40));
    blue.fill(QColor(30, 60, 200));
    ASSERT_TRUE(red.save(QString::fromStdString((dir / "red.png").string())));
    ASSERT_TRUE(blue.save(QString::fromStdString((dir / "blue.png").string())));
    const fs::path pdf = dir / "sheet.pdf";
    std::ofstream(dir / "s.txt") << "click 130 41\nidle 3\n"
                                 << "answer " << (dir / "red.png").string() << "|"
                                 << (dir / "blue.png").string()
                                 << "\nclick 130 100\nidle 3\nscreenshot 1-imported.png\n"
                                    "drag 797 440 880 520\nidle 3\nscreenshot 2-resized.png\n"
                                    "menu 900 12\nidle 3\nscreenshot 3-fitted.png\n"
                                    "click 305 28\nidle 3\n"
                                 << "answer " << pdf.string() << "\nclick 175 224\nidle 30\nquit\n";
    const a_result r =
        Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt --layout -AAA_CD00A4_", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("DIALOG: Import a photo"), std::string::npos);
    EXPECT_EQ(r.err.find("SCRIPT:"), std::string::npos) << r.err;
    QImage shot[3];
    const char* names[3] = {"1-imported.png", "2-resized.png", "3-fitted.png"};
    for (int i = 0; i < 3; ++i) {
        shot[i].load(QString::fromStdString((dir / names[i]).string()));
        ASSERT_FALSE(shot[i].isNull()) << names[i];
    }
    const auto is_red = [](QColor c) { return c.red() > 150 && c.blue() < 100; };
    const auto is_blue = [](QColor c) { return c.blue() > 150 && c.red() < 100; };
    // Both photos: the red one at the unit's centre (686, 284), the blue one 40 cells (about 19
    // pixels) right and down, on top.
    EXPECT_TRUE(is_red(shot[0].pixelColor(560, 300)));
    EXPECT_TRUE(is_blue(shot[0].pixelColor(706, 430)));
    // The blue photo's lower-right handle dragged: its upper-left corner stays, it grows.
    EXPECT_FALSE(is_blue(shot[0].pixelColor(830, 480)));
    EXPECT_TRUE(is_blue(shot[1].pixelColor(830, 480)));
    EXPECT_TRUE(is_blue(shot[1].pixelColor(620, 170)));
    EXPECT_TRUE(is_red(shot[1].pixelColor(560, 300)));
    // Fitted horizontally it spans the unit's width.
    EXPECT_FALSE(is_blue(shot[1].pixelColor(420, 284)));
    EXPECT_TRUE(is_blue(shot[2].pixelColor(420, 284)));
    // The sheet: both discs (the second a clone) carry the blue photo.
    ASSERT_TRUE(fs::exists(pdf)) << r.err;
    const fs::path raster = dir / "sheet";
    ASSERT_EQ(
        std::system(
            ("pdftoppm -r 30 -png -singlefile '" + pdf.string() + "' '" + raster.string() + "'").c_str()),
        0);
    QImage page(QString::fromStdString(raster.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    int top = 0, bottom = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (is_blue(page.pixelColor(x, y))) ++(y < page.height() / 2 ? top : bottom);
    EXPECT_GT(top, 1000);
    EXPECT_GT(bottom, 1000);
}

TEST(Headless_Program, escape_in_the_cancel_box_stops_the_print) {
    // catches: a print job that never pumps the interface's events, so Escape cannot stop it,
    // or a cancelled job that still writes its file or ends without saying so
    const fs::path dir = Fresh("print-cancel");
    const fs::path pdf = dir / "sheet.pdf";
    std::ofstream(dir / "s.txt") << "click 305 28\nidle 3\nanswer " << pdf.string()
                                 << "\nclick 175 224\nkey Escape\nidle 30\nquit\n";
    const a_result r =
        Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt --layout -AAA_CD00A4_", dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("DIALOG: Print to a PDF file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ALERT: Printing was cancelled."), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(pdf));
}
