// The program in its real window on an X display (run under xvfb-run by scripts/test).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "app/main_state.h"
#include "app/program.h"
#include "art/art_file.h"
#include "platform/qt/qt_host.h"
#include "real_window.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;
using namespace tamrin::app;

namespace fs = std::filesystem;

// Fontconfig keeps caches that it never frees (Qt loads it for the menu bar's fonts); the
// leak checker of sanitizer builds is told to ignore that library only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {
int g_argc = 1;
char g_arg0[] = "tests_app_display";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

TEST(Real_Window, starts_idles_and_quits_on_close_request) {
    // catches: the real window never shown, the art database not opened from the program's
    // folder, or a close request that does not end the program cleanly
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (scripts/test runs xvfb-run)";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    ::mkdir(runtime, 0700);
    std::unique_ptr<a_host> host = Qt_Host_Create(g_argc, g_argv);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");

    const fs::path shot = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "display" / "window.png";
    fs::create_directories(shot.parent_path());
    bool was_visible = false;
    QSize canvas;
    QImage grabbed;
    QTimer::singleShot(1500, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* frame = dynamic_cast<QMainWindow*>(w); frame && frame->isVisible()) {
                was_visible = true;
                canvas = frame->centralWidget()->size();
                grabbed = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                grabbed.save(QString::fromStdString(shot.string()));
                frame->close(); // the close button's request
            }
        }
    });
    const int code = tamrin::test::Run_Program(*host);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_main.art_result, OPEN_OKAY);
    EXPECT_TRUE(was_visible);
    EXPECT_EQ(canvas, QSize(1024, 750));
    EXPECT_TRUE(g_main.normal_quit);
    ASSERT_FALSE(grabbed.isNull());
    EXPECT_GE(grabbed.width(), 1024);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible());
}

TEST(Real_Window, layout_on_the_command_line_and_the_phase_strip) {
    // catches: a layout given at start not opened in the real window, a phase tab that does not
    // switch the phase under real mouse events, or a document view without its pasteboard
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (scripts/test runs xvfb-run)";
    std::unique_ptr<a_host> host = tamrin::test::Real_Window_Host("run-layout");
    const fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-output" / "real-window";
    fs::create_directories(dir);
    // Steps are polled, not timed: a loaded machine may show or activate the window late.
    QImage preview, editing;
    QMainWindow* frame = nullptr;
    int polls = 0, shown_at = 0, clicked_at = 0;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        if (!frame) {
            frame = tamrin::test::Shown_Main_Window();
            if (frame) shown_at = polls;
            return;
        }
        QWidget* view = frame->centralWidget();
        if (preview.isNull()) {
            if (polls < shown_at + 5) return; // let the first frames settle
            preview = view->grab().toImage();
            // A click that activates the program is swallowed: activate it first.
            frame->activateWindow();
            return;
        }
        if (!clicked_at) {
            if (!frame->isActiveWindow() && polls < shown_at + 35) return;
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 14)); // "Symbols"
            clicked_at = polls;
            return;
        }
        editing = view->grab().toImage();
        if (editing.pixelColor(92, 22) == preview.pixelColor(92, 22) && polls < clicked_at + 50) return;
        poll.stop();
        preview.save(QString::fromStdString((dir / "1-preview.png").string()));
        editing.save(QString::fromStdString((dir / "2-symbols.png").string()));
        frame->close();
    });
    poll.start();
    EXPECT_EQ(tamrin::test::Run_Program(*host, "-AAA_CD00A4_"), 0);
    ASSERT_FALSE(preview.isNull());
    ASSERT_FALSE(editing.isNull());
    // The preview tab is current in the first, the symbol tab in the second; the document view
    // shows the pasteboard left of the disc.
    EXPECT_NE(preview.pixelColor(92, 22), editing.pixelColor(92, 22));
    EXPECT_EQ(editing.pixelColor(380, 300), QColor(165, 165, 165));
}
