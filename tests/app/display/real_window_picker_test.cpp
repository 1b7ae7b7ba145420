// The layout picker in the real window: started with no project, "Choose a layout..." pressed
// with real mouse events, the picture of the selected layout shown, Return opening the project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "app/main_state.h"
#include "app/program.h"
#include "platform/qt/qt_host.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::app;

namespace fs = std::filesystem;

namespace {

int g_picker_argc = 1;
char g_picker_arg0[] = "tests_app_display";
char* g_picker_argv[] = {g_picker_arg0, nullptr};

// Samples of the unit colour of the layout's picture right of the picker's lists.
int Unit_Fill(const QImage& img) {
    int n = 0;
    for (int y = 60; y < img.height() - 60; y += 5)
        for (int x = 470; x < img.width(); x += 5)
            n += img.pixelColor(x, y) == QColor(27, 51, 85);
    return n;
}

} // namespace

TEST(Real_Window, layout_picker_from_the_project_screen) {
    // catches: the project screen's "Choose a layout..." doing nothing under real mouse events,
    // the layout's picture not drawn in the window, or Return in the picker not opening a project
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (scripts/test runs xvfb-run)";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const fs::path runtime = fs::path(TAMRIN_BINARY_DIR) / "test-home" / "run-picker";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::unique_ptr<a_host> host = Qt_Host_Create(g_picker_argc, g_picker_argv);
    const fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-output" / "real-window";
    fs::create_directories(dir);
    QImage start, picker, opened;
    QMainWindow* frame = nullptr;
    int polls = 0, shown_at = 0, clicked_at = 0, keyed_at = 0;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        if (!frame) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<QMainWindow*>(w); f && f->isVisible()) frame = f;
            if (frame) shown_at = polls;
            return;
        }
        QWidget* view = frame->centralWidget();
        if (start.isNull()) {
            if (polls < shown_at + 5) return;
            start = view->grab().toImage();
            frame->activateWindow();
            return;
        }
        if (!clicked_at) {
            if (!frame->isActiveWindow() && polls < shown_at + 35) return;
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(224, 91)); // "Choose a layout..."
            clicked_at = polls;
            return;
        }
        if (!keyed_at) {
            picker = view->grab().toImage();
            if (Unit_Fill(picker) == 0 && polls < clicked_at + 50) return;
            QTest::keyClick(view, Qt::Key_Return);
            keyed_at = polls;
            return;
        }
        opened = view->grab().toImage();
        if (opened.pixelColor(305, 30) == picker.pixelColor(305, 30) && polls < keyed_at + 50) return;
        poll.stop();
        start.save(QString::fromStdString((dir / "picker-1-start.png").string()));
        picker.save(QString::fromStdString((dir / "picker-2-lists.png").string()));
        opened.save(QString::fromStdString((dir / "picker-3-opened.png").string()));
        frame->close();
    });
    poll.start();
    QTimer::singleShot(20000, [] {
        ADD_FAILURE() << "the program did not end within 20 s";
        std::_Exit(3);
    });
    a_init_inputs in;
    in.program_folder = fs::path(TAMRIN_EXE).parent_path().string();
    EXPECT_EQ(Tamrin_Run(*host, in, {}), 0);
    ASSERT_FALSE(picker.isNull());
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(Unit_Fill(start), 0);
    EXPECT_GT(Unit_Fill(picker), 100);
    EXPECT_NE(opened.pixelColor(305, 30), picker.pixelColor(305, 30)); // the phase strip is shown
}
