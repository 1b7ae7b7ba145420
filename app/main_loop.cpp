#include "app/main_loop.h"

#include <cstdio>

#include "app/app_alerts.h"
#include "app/command_line.h"
#include "app/dwell.h"
#include "app/file_commands.h"
#include "app/file_drop.h"
#include "app/keystroke.h"
#include "app/module_start.h"
#include "app/main_state.h"
#include "app/window_menus.h"
#include "app/print_request.h"
#include "app/project_services.h"
#include "platform/clock.h"
#include "ui/event_road.h"
#include "ui/host_node_backend.h"
#include "ui/statevar.h"
#include "ui/text_edit_caret.h"
#include "ui/text_edit_session.h"
#include "ui/unit_list.h"
#include "ui/interface_rec.h"
#include "ui/view_geometry.h"
#include "document/doc.h"

using namespace tamrin::platform;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

// Menu command ids that are not menu items.
enum : int16_t { CMD_RETURN_KEY = 32000, CMD_BACKSPACE_KEY = 32001, CMD_MINIMIZE = 32010, CMD_QUIT = 32011 };

void Menu_Id(int16_t id, uint8_t host_mods) {
    a_keystroke ks;
    switch (id) {
    case CMD_MINIMIZE:
        g_host->Window_Minimize(MAIN_WINDOW);
        return;
    case CMD_QUIT:
        SV_Begin_Interaction();
        Do_File_Quit();
        SV_End_Interaction();
        return;
    case CMD_RETURN_KEY:
        ks.virtcode = VKEY_RETURN;
        ks.unicode = KEYSTROKE_NO_CHAR;
        Do_Key(ks);
        return;
    case CMD_BACKSPACE_KEY:
        ks.virtcode = VKEY_BACK;
        ks.charcode = VKEY_BACK;
        ks.unicode = KEYSTROKE_NO_CHAR;
        Do_Key(ks);
        return;
    default:
        if (id <= 0) return;
        Do_Menu_Event(static_cast<int16_t>(id - id % 20), static_cast<int16_t>(id % 20),
                      (host_mods & HOSTMOD_SHIFT) != 0, (host_mods & HOSTMOD_CTRL) != 0);
    }
}

void Repaint(const a_host_event& ev) {
    if (g_main.just_resized) {
        g_main.just_resized = false;
        SV_Set_Virtual(SV_CONFIG_ALL);
        SV_Finish();
    }
    // The interface tree repaints what the host lost, then shows it.
    g_host->Window_Flush(ev.window, ev.rect);
    Road_Update();
}

void Mouse_Down(const a_host_event& ev) {
    if (!g_main.mytask) {
        // A click that activates the program is swallowed.
        App_Activate();
        g_host->Window_Activate(MAIN_WINDOW);
    } else {
        DoMouseDown(ev.window, ev.mods, ev.where, ev.when_ms);
    }
    SV_Finish();
    g_main.null_flag = false;
}

void Key_Event(const a_host_event& ev) {
    if (ev.kind == HOST_EV_KEY) {
        // With Alt held only the function keys are keys; the rest belongs to the menus.
        if (!Is_Special_Key(ev.virtcode)) return;
        if ((ev.mods & HOSTMOD_ALT) && !(ev.virtcode >= VKEY_F1 && ev.virtcode <= VKEY_F15)) return;
        Do_Key(Special_Key_To_Keystroke(ev.virtcode, ev.mods));
    } else {
        if (ev.mods & HOSTMOD_ALT) return;
        Do_Key(Char_To_Keystroke(ev.unicode, ev.virtcode, ev.keypad, ev.mods));
    }
    g_main.null_flag = false;
}

// Ctrl with an arrow key moves the document view by an eighth of what it shows (nine tenths with
// Shift), inside the interaction bracket.
bool Scroll_Key(const a_keystroke& ks) {
    if (!(ks.mods & OPTIONKEY) || !document::g_doc.doc_open || gs.nviews == 0) return false;
    const int dir_h = ks.virtcode == VKEY_LEFT ? -1 : ks.virtcode == VKEY_RIGHT ? 1 : 0;
    const int dir_v = ks.virtcode == VKEY_UP ? -1 : ks.virtcode == VKEY_DOWN ? 1 : 0;
    if (dir_h == 0 && dir_v == 0) return false;
    const Point step = CalcScrollDelta(gs.views[0], (ks.mods & SHIFTKEY) != 0);
    SV_Begin_Interaction();
    document::Doc_Scroll(dir_h * step.h, dir_v * step.v, Document_View_Steps());
    SV_End_Interaction();
    Road_Update();
    return true;
}

} // namespace

void Handle_Host_Event(const a_host_event& ev) {
    switch (ev.kind) {
    case HOST_EV_MOUSE_MOVED:
        if (g_main.mytask) {
            a_host_mouse m = g_host->Mouse_State();
            Do_Null_Event(true, ev.window, m.global, ev.where);
        }
        break;
    case HOST_EV_MOUSE_DOWN:
        Mouse_Down(ev);
        break;
    case HOST_EV_KEY:
    case HOST_EV_CHAR:
        Key_Event(ev);
        break;
    case HOST_EV_MENU:
        Menu_Id(ev.menu_id, ev.mods);
        break;
    case HOST_EV_ACTIVATE:
        App_Activate();
        break;
    case HOST_EV_DEACTIVATE:
        App_Deactivate();
        break;
    case HOST_EV_RESIZED:
        Just_Changed_Size();
        break;
    case HOST_EV_MAXIMIZED:
        g_main.just_maximized = true;
        break;
    case HOST_EV_REPAINT:
        Repaint(ev);
        break;
    case HOST_EV_CLOSE:
        // The close button and the desktop's session end ask as Quit does.
        SV_Begin_Interaction();
        Do_File_Quit();
        SV_End_Interaction();
        Road_Update();
        break;
    case HOST_EV_DROP:
        SV_Begin_Interaction();
        Files_Dropped(ev.args);
        SV_End_Interaction();
        Road_Update();
        break;
    case HOST_EV_SCROLL:
        SV_Begin_Interaction();
        UnitList_Scroll_Event(ev.scroll_id, ev.scroll_part, ev.scroll_value);
        SV_End_Interaction();
        break;
    case HOST_EV_HANDOVER:
        g_host->Window_Activate(MAIN_WINDOW);
        Do_Shell_Events(ev.args, false);
        break;
    default:
        break; // mouse releases: nothing of the program listens yet
    }
    // What an interaction changed may enable or disable menu items.
    if (ev.kind == HOST_EV_MOUSE_DOWN || ev.kind == HOST_EV_KEY || ev.kind == HOST_EV_CHAR ||
        ev.kind == HOST_EV_MENU || ev.kind == HOST_EV_CLOSE || ev.kind == HOST_EV_DROP ||
        ev.kind == HOST_EV_ACTIVATE || ev.kind == HOST_EV_DEACTIVATE)
        Window_Menus_Update();
}

void Do_Idle() {
    if (g_main.mytask) {
        a_host_mouse m = g_host->Mouse_State();
        Do_Null_Event(false, m.window, m.global, m.local);
        if (document::g_doc.doc_open) Caret_Tick();
        g_host->Sleep_Ms(10);
    } else {
        g_host->Sleep_Ms(100);
    }
}

// The hover step: the node under the mouse sees it (cursor, tooltips), then one propagation
// pass and the repaint.
void Do_Null_Event(bool fixcursor, a_window_ref window, Point, Point lmouse) {
    a_mousestroke stroke;
    stroke.when = TickCount();
    stroke.window = window;
    stroke.lmouse = lmouse;
    Road_Hover(fixcursor, stroke);
}

// Both buttons press; Ctrl is OPTIONKEY. The press goes to the interface tree inside the
// state-variable bracket (Road_Mouse). A press no node takes would play the click-on-nothing
// sound once sound effects exist.
void DoMouseDown(a_window_ref window, uint8_t host_mods, Point lwhere, uint32_t when_ms) {
    a_mousestroke stroke;
    stroke.when = static_cast<int32_t>(when_ms / 16);
    stroke.window = window;
    stroke.lmouse = lwhere;
    stroke.button1 = true;
    stroke.button2 = false;
    stroke.mods = Press_Mods(host_mods);
    Road_Mouse(stroke);
}

// The text editor sees keys first, then the view's scrolling keys (and the key routing of
// the menus once it exists); the interface's controls are offered what they leave
// (Road_Key, inside the bracket).
void Do_Key(const a_keystroke& ks) {
    if (Text_Edit_Key(ks) || Scroll_Key(ks)) return;
    Road_Key(ks);
}

void Do_Menu_Event(int16_t menu_category, int16_t menu_item, bool shiftkey, bool) {
    SV_Begin_Interaction();
    Window_Menu_Command(static_cast<int16_t>(menu_category + menu_item), shiftkey);
    SV_End_Interaction();
    Road_Update();
}

void Just_Changed_Size() {
    SV_Set_Virtual(SV_CONFIG_ALL);
    g_main.just_resized = true;
}

void App_Activate() {
    g_main.mytask = true;
}

void App_Deactivate() {
    g_main.mytask = false;
}

void Do_File_Quit() {
    if (File_Quit_Allowed(Window_File_UI())) g_main.doneflag = true;
}

bool Do_Shell_Events(const std::vector<std::string>& tokens, bool at_start) {
    const a_shell_request req = Parse_Command_Line(tokens);
    if (at_start) overrides = req.overrides;
    for (const a_shell_message& m : req.messages)
        Plain_Alert(m.text, m.title);
    switch (req.action) {
    case SHELL_OPEN: {
        std::string why;
        if (!Open_Project_File(req.file, false, why))
            std::fprintf(stderr, "tamrin: cannot open %s: %s\n", req.file.c_str(), why.c_str());
        break;
    }
    case SHELL_PRINT:
    case SHELL_BATCH_PRINT:
        if (!Shell_Print(req.file, req.action == SHELL_BATCH_PRINT ? req.overrides.of_file : "") && at_start)
            g_main.print_failed = true;
        break;
    default:
        break;
    }
    return at_start && Shell_Request_Ends(req);
}

void Main_Loop(const std::vector<std::string>& command_line) {
    if (Do_Shell_Events(command_line, true)) return;
    g_main.doneflag = false;
    g_host->Window_Activate(MAIN_WINDOW);
    for (;;) {
        if (g_main.doneflag) {
            g_main.doneflag = false;
            g_main.quit_posted = true;
        }
        if (g_main.quit_posted) break;
        a_host_event ev;
        if (g_host->Event_Poll(ev))
            Handle_Host_Event(ev);
        else
            Do_Idle();
    }
}

} // namespace tamrin::app
