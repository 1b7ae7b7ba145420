#pragma once
// The loop and start-up state of the program (one instance, g_main) and what start-up learns
// about the machine (g_info). Written only by app/; read by anyone.

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tamrin::app {

struct a_main_state {
    bool doneflag = false;     // the user has confirmed quitting
    bool normal_quit = false;  // the orderly shut-down has run
    bool fatal = false;        // a fatal alert ended start-up or the run
    bool print_failed = false; // a print asked on the command line did not print
    int art_result = 0;        // the a_openfile_result of opening the art database
    bool null_flag = false;    // FALSE on the first idle step after a click or key
    bool dead_pending = false; // the mouse rests and the dwell step has not run yet
    int32_t idle_start = 0;    // ticks
    int32_t dead_start = 0;    // ticks
    Point dead_pos{};
    bool just_resized = false;
    bool just_maximized = false;
    bool mytask = false;         // the program is the active application
    bool quit_posted = false;    // the loop has turned doneflag into its quit message
    int16_t language_offset = 0; // the interface language (kept here until preferences exist)
    int32_t dwell_steps = 0;     // how often the dwell step has run (diagnostics and tests)
};

struct a_startup_info {
    Rect videobounds{};      // the whole screen
    Rect videoavail{};       // the screen area available to windows
    int32_t doubleclick = 0; // ticks
    int16_t mbarheight = 0;
    int16_t sbarheight = 19;
    bool show_taskbar = true;
    bool is_cmdline = false;
    int16_t os_language = 0; // a_language of the user's system
};

extern a_main_state g_main;
extern a_startup_info g_info;

void Main_State_Init();
void Main_State_Reset();
void Main_State_Shutdown();

} // namespace tamrin::app
