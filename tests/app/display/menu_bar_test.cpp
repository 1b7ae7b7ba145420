// The menu bar as Qt shows it in the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/program.h"
#include "platform/qt/qt_host.h"
#include "real_window.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::app;

namespace fs = std::filesystem;

namespace {

QAction* Find_Action(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}
} // namespace

TEST(Real_Window, menu_bar_labels_shortcuts_and_states) {
    // catches: a menu missing from the real bar, a shortcut not given to Qt (so the key does
    // nothing), a command enabled on a project it cannot act on, or a command of a module not
    // built yet with no word on why it is disabled
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (scripts/test runs xvfb-run)";
    std::unique_ptr<a_host> host = tamrin::test::Real_Window_Host("run-menus");
    const fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-output" / "real-window";
    fs::create_directories(dir);
    std::vector<QString> titles;
    std::map<QString, QMenu*> menus; // alive only while the program runs
    // What the bar shows, read while the window is up.
    struct {
        bool found = false;
        QKeySequence save_key;
        bool save_on = false, revert_on = true, importer_on = true, png_on = false;
        QString importer_tip;
    } seen;
    QMainWindow* frame = nullptr;
    int polls = 0, shown_at = 0;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        if (!frame) {
            frame = tamrin::test::Shown_Main_Window();
            shown_at = polls;
            return;
        }
        if (titles.empty()) {
            if (polls < shown_at + 5) return;
            // An inactive program's menus are closed: read them while it is the active one
            // (another real-window test may hold the display's focus for a while).
            if (!frame->isActiveWindow()) {
                frame->activateWindow();
                if (polls < shown_at + 60) return;
            }
            for (QAction* a : frame->menuBar()->actions()) {
                titles.push_back(a->text());
                menus[a->text()] = a->menu();
            }
            QAction* save = menus.count("File") ? Find_Action(menus["File"], "Save") : nullptr;
            QAction* revert = menus.count("File") ? Find_Action(menus["File"], "Revert") : nullptr;
            QAction* importer =
                menus.count("Import") ? Find_Action(menus["Import"], "File names from a folder...") : nullptr;
            QAction* png = menus.count("Export") ? Find_Action(menus["Export"], "As PNG file") : nullptr;
            if (save && revert && importer && png) {
                seen.found = true;
                seen.save_key = save->shortcut();
                seen.save_on = save->isEnabled();
                seen.revert_on = revert->isEnabled();
                seen.importer_on = importer->isEnabled();
                seen.importer_tip = importer->statusTip();
                seen.png_on = png->isEnabled();
            }
            if (menus.count("File")) menus["File"]->popup(frame->mapToGlobal(QPoint(0, 0)));
            return;
        }
        if (polls < shown_at + 12) return;
        poll.stop();
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString::fromStdString((dir / "menus.png").string()));
        if (menus.count("File")) menus["File"]->close();
        frame->close();
    });
    poll.start();
    EXPECT_EQ(tamrin::test::Run_Program(*host, "-AAA_CD00A4_"), 0);

    // The new project opens on the sheet preview: no Arrange there.
    EXPECT_EQ(titles, (std::vector<QString>{"File", "Edit", "Options", "Zoom", "Import", "Export", "Help"}));
    ASSERT_TRUE(seen.found) << "Save, Revert, an importer and the PNG export are listed";
    EXPECT_EQ(seen.save_key, QKeySequence("Ctrl+S"));
    EXPECT_TRUE(seen.save_on);
    EXPECT_FALSE(seen.revert_on) << "a project never saved has nothing to revert to";
    EXPECT_FALSE(seen.importer_on);
    EXPECT_FALSE(seen.importer_tip.isEmpty());
    EXPECT_TRUE(seen.png_on);
}
