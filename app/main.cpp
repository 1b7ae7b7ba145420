// The program's entry: reads the launcher options, picks the host (the Qt window, or the
// headless host for tests and scripted sessions) and runs the program on it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/launch_options.h"
#include "app/program.h"
#include "app/screenshot.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/input_file.h"
#include "platform/qt/qt_host.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::platform::headless;

namespace tamrin::app {

namespace {

// A script is typed by hand or written by a test; anything larger is not a script.
constexpr uint64_t SCRIPT_MAX_BYTES = uint64_t(16) << 20;

const char* const NO_DISPLAY_TEXT =
    "tamrin: there is no display to show the window on.  Start Tamrin inside a desktop session "
    "(DISPLAY or WAYLAND_DISPLAY names the display), or run it without a window: "
    "tamrin --headless [--script FILE].\n";

// Qt needs a display server unless a platform is named explicitly (offscreen, vnc, ...).
bool Display_Reachable_By_Name() {
    for (const char* var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(var);
        if (v && *v) return true;
    }
    return false;
}

// The folder of the running executable (the art database lies beside it).
std::string Program_Folder() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The user's language as the locale variables name it, in their order of precedence.
std::string User_Locale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return {};
}

int Run_Headless(const a_launch_options& opt, const a_init_inputs& in) {
    a_headless_host host(opt.width, opt.height, opt.width, opt.height);
    host.Set_Echo(true);
    host.Set_Close_When_Done(true);
    host.Set_Screenshot_Writer(Write_Screenshot);
    if (!opt.script.empty()) {
        std::string text;
        int sys_error = 0;
        const a_input_file_result r = Read_Input_File(opt.script, SCRIPT_MAX_BYTES, text, &sys_error);
        if (r != INPUT_OK) {
            std::fprintf(stderr, "tamrin: the script %s %s\n", opt.script.c_str(),
                         Input_File_Problem(r, sys_error, SCRIPT_MAX_BYTES).c_str());
            return 2;
        }
        std::vector<a_script_step> steps;
        std::string error;
        if (!Script_Parse(text, steps, error)) {
            std::fprintf(stderr, "tamrin: %s: %s\n", opt.script.c_str(), error.c_str());
            return 2;
        }
        host.Set_Script(std::move(steps));
    }
    const int code = Tamrin_Run(host, in, opt.command_line);
    return code == 0 && host.Script_Failed() ? 3 : code;
}

} // namespace

} // namespace tamrin::app

int main(int argc, char** argv) {
    using namespace tamrin::app;
    a_launch_options opt;
    std::string error;
    if (!Parse_Launch_Options(std::vector<std::string>(argv + 1, argv + argc), opt, error)) {
        std::fprintf(stderr,
                     "tamrin: %s\nusage: tamrin [--headless [--script FILE] [--size WxH]] [--layout KEY] "
                     "[FILE | /P FILE | /IF FILE ...]\n",
                     error.c_str());
        return 2;
    }
    a_init_inputs in;
    in.program_folder = Program_Folder();
    in.language = User_Locale();
    in.physical_memory = static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    in.layout = opt.layout;
    if (opt.headless) return Run_Headless(opt, in);
    if (!Display_Reachable_By_Name()) {
        std::fprintf(stderr, "%s", NO_DISPLAY_TEXT);
        return 1;
    }
    std::unique_ptr<a_host> host = Qt_Host_Create(argc, argv, NO_DISPLAY_TEXT);
    return Tamrin_Run(*host, in, opt.command_line);
}
