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
#include "real_window.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::app;

namespace fs = std::filesystem;

namespace {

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
    std::unique_ptr<a_host> host = tamrin::test::Real_Window_Host("run-picker");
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
            frame = tamrin::test::Shown_Main_Window();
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
    EXPECT_EQ(tamrin::test::Run_Program(*host), 0);
    ASSERT_FALSE(picker.isNull());
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(Unit_Fill(start), 0);
    EXPECT_GT(Unit_Fill(picker), 100);
    EXPECT_NE(opened.pixelColor(305, 30), picker.pixelColor(305, 30)); // the phase strip is shown
}
