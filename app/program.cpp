#include "app/program.h"

#include "app/main_loop.h"
#include "app/main_state.h"
#include "app/app_prefs.h"
#include "app/help_commands.h"
#include "app/window_menus.h"
#include "app/module_start.h"
#include "art/art_file.h"
#include "platform/clock.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::ui;

namespace tamrin::app {

int Tamrin_Run(a_host& host, const a_init_inputs& in, const std::vector<std::string>& command_line) {
    Host_Init(&host);
    Clock_Init([&host]() -> uint64_t { return host.Milliseconds(); });
    Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS); // image files are decoded and encoded by the platform
    Main_State_Init();
    g_main.normal_quit = false;
    if (host.Instance_Claim(INSTANCE_NAME, command_line) == INSTANCE_HANDED_OVER) {
        // The running copy has taken the request and shows it.
        Codec_Shutdown();
        Clock_Shutdown();
        Host_Shutdown();
        return 0;
    }
    const bool started = Main_Init(in);
    if (started) {
        App_Prefs_Apply();
        Help_Init(in.program_folder);
        Window_Menus_Install();
        if (!in.layout.empty()) Open_Start_Layout(in.layout);
        Window_Menus_Update();
        Main_Loop(command_line);
    }
    const bool fatal = g_main.fatal;
    // The preferences are written after the loop, but before Main_Stop tears down what they
    // read. Not after a fatal alert.
    if (started && !fatal) App_Prefs_Save();
    Main_Stop(); // also releases what a start-up that ended early took
    if (!fatal) {
        App_Deactivate();
        g_main.normal_quit = true;
    }
    Str_Shutdown();
    Codec_Shutdown();
    Clock_Shutdown();
    Host_Shutdown();
    return fatal || g_main.print_failed ? 1 : 0;
}

} // namespace tamrin::app
