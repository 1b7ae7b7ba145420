#pragma once
// The Qt host of a real-window test, with a runtime folder of its own: another real-window test
// may be running, and a second copy of the program would hand its start over to it.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

} // namespace tamrin::test
