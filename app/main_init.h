#pragma once
// Start-up and shut-down of the program: the steps between the program entry and the main
// loop, in their fixed order, and their reverse.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tamrin::app {

struct a_init_inputs {
    std::string program_folder;               // where the art database and its patch file lie
    std::string mounts_file = "/proc/mounts"; // where mounted disc drives are listed
    std::string language;                     // the user's language ("de_DE.UTF-8"); empty: English
    int64_t physical_memory = 0;              // bytes of memory in the machine (the cache budgets)
    std::string layout;                       // a catalog layout to start a new project on; empty: none
};

// Runs the start-up steps. FALSE: the program must end without entering the loop; a fatal
// alert has then set g_main.fatal (nothing else runs), otherwise the end is orderly.
bool Main_Init(const a_init_inputs& in);
// Stops the subsystems in reverse order.
void Main_Stop();

// The display check: the screen must hold at least MIN_SCREEN_WIDTH x MIN_SCREEN_HEIGHT, the
// size the message of a failed check names.
constexpr int MIN_SCREEN_WIDTH = 800;
constexpr int MIN_SCREEN_HEIGHT = 600;
bool Display_Is_Large_Enough(const Rect& videobounds);

// The smallest size of the main window, never more than the available screen area (so a screen
// that passes the display check can always hold the window).
Point Min_Window_Size(const Rect& videoavail);

// The default main-window rectangle inside the available screen area.
Rect Calc_Default_WindowPos(const Rect& videoavail);

// The user's language from a locale name ("de_DE.UTF-8" → GERMAN); English when unknown.
int16_t Language_From_Locale(const std::string& locale);

// The mount points of disc drives (iso9660 and udf file systems) listed in a mounts file.
std::vector<std::string> Disc_Mount_Points(const std::string& mounts_file);

} // namespace tamrin::app
