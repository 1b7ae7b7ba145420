#pragma once
// The Qt host of a real-window test, with a runtime folder of its own: another real-window test
// may be running, and a second copy of the program would hand its start over to it; the shown
// main window; and the program's run with a watchdog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "platform/qt/qt_host.h"

namespace tamrin::test {

inline int g_argc = 1;
inline char g_arg0[] = "tests_app_display";
inline char* g_argv[] = {g_arg0, nullptr};

inline std::unique_ptr<platform::a_host> Real_Window_Host(const std::string& runtime_name) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::filesystem::path runtime =
        std::filesystem::path(TAMRIN_BINARY_DIR) / "test-home" / runtime_name;
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return platform::qt::Qt_Host_Create(g_argc, g_argv);
}

// The program's main window once it is shown, else nullptr.
inline QMainWindow* Shown_Main_Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<QMainWindow*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Runs the program from the build's program folder (with a layout to open, or none) and answers
// its exit code; a program still running after 20 s fails the test and ends the process.
inline int Run_Program(platform::a_host& host, const std::string& layout = "") {
    QTimer::singleShot(20000, [] {
        ADD_FAILURE() << "the program did not end within 20 s";
        std::_Exit(3);
    });
    app::a_init_inputs in;
    in.program_folder = std::filesystem::path(TAMRIN_EXE).parent_path().string();
    in.layout = layout;
    return app::Tamrin_Run(host, in, {});
}

} // namespace tamrin::test
