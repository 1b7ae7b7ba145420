#pragma once
// The main loop and the event entry points: host events become the program's own strokes and
// commands, idle steps run when the queue is empty.

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/keys.h"

namespace tamrin::app {

// Handles the command line, then runs the loop until the quit message.
void Main_Loop(const std::vector<std::string>& command_line);

// One host event, as the main window's procedure handles it.
void Handle_Host_Event(const platform::a_host_event& ev);

// One idle step (the queue is empty): hover processing, then a sleep of 10 ms while the
// program is active, 100 ms while it is not.
void Do_Idle();
void Do_Null_Event(bool fixcursor, platform::a_window_ref window, Point gmouse, Point lmouse);

void DoMouseDown(platform::a_window_ref window, uint8_t host_mods, Point lwhere, uint32_t when_ms);
void Do_Key(const platform::a_keystroke& ks);
void Do_Menu_Event(int16_t menu_category, int16_t menu_item, bool shiftkey, bool optionkey);

void Just_Changed_Size();
void App_Activate();
void App_Deactivate();

// The quit command: asks to save a changed project, then sets g_main.doneflag unless cancelled.
void Do_File_Quit();

// Parses and acts on a command line. at_start: TRUE for the program's own command line, whose
// print requests and errors end the program (answers TRUE then); a command line handed over
// by a second start never ends the running copy.
bool Do_Shell_Events(const std::vector<std::string>& tokens, bool at_start);

// Idle steps after which a resting mouse counts as dwelling.
constexpr int32_t DWELL_TICKS = 60;

} // namespace tamrin::app
