#pragma once
// The host: everything the program needs of the desktop (windows and their back buffers, the
// event queue, the clock, modal boxes, file dialogs, clipboard, sound, cursor, menus and the
// single running copy) behind one interface with two implementations, the Qt host
// (platform/qt/) and the headless host (platform/headless/). Only our own records cross it.
//
// Coordinates are pixels; window-local positions have their origin at the top left of the
// window's content. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::platform {

// ---- back buffers ----------------------------------------------------------------------------

// A window's back buffer: 32-bit pixels, bytes blue, green, red, fourth (unused) in memory.
// Owned by the host; valid until the window is resized or closed (check after HOST_EV_RESIZED).
struct a_host_buffer {
    uint8_t* base = nullptr;
    int32_t rowbytes = 0;
    int16_t width = 0;
    int16_t height = 0;
};

// ---- events ----------------------------------------------------------------------------------

// Modifier keys as the keyboard reports them; the program maps them to a_keymods itself
// (Ctrl is OPTIONKEY on presses and CONTROLKEY on hover).
enum a_host_mod : uint8_t { HOSTMOD_SHIFT = 0x01, HOSTMOD_CTRL = 0x02, HOSTMOD_ALT = 0x04 };

enum a_host_event_kind : uint8_t {
    HOST_EV_NONE,
    HOST_EV_MOUSE_DOWN,  // where, button (1 left, 2 right), mods
    HOST_EV_MOUSE_UP,    // where, button, mods
    HOST_EV_MOUSE_MOVED, // where, mods
    HOST_EV_KEY,         // a key that types nothing (arrows, Delete, Home, End, page keys, F1..F15):
                         // virtcode, mods
    HOST_EV_CHAR,        // a character typed: unicode, virtcode of its key, keypad, mods. Return
                         // gives 13, Backspace 8, Ctrl+Backspace 0x7F, Escape 27, Tab 9, and
                         // Ctrl+letter its control character (Ctrl+S: 0x13) when no menu takes it
    HOST_EV_MENU,        // a menu command: menu_id (category + item)
    HOST_EV_SCROLL,      // a scroll bar moved: scroll_id, scroll_part, scroll_value
    HOST_EV_ACTIVATE,    // the program became the active application
    HOST_EV_DEACTIVATE,  // the program stopped being the active application
    HOST_EV_RESIZED,     // the window's size changed (live resizing included): bounds
    HOST_EV_MAXIMIZED,   // the window was maximised or restored; a HOST_EV_RESIZED follows
    HOST_EV_REPAINT,     // part of the window must be shown again: rect (window-local)
    HOST_EV_CLOSE,       // the user asked to close the window, log off or shut down
    HOST_EV_HANDOVER,    // a second start handed over its command line: args
    HOST_EV_DROP,        // files dropped on the window: args (their paths)
};

struct a_host_event {
    a_host_event_kind kind = HOST_EV_NONE;
    a_window_ref window = NO_WINDOW;
    uint32_t when_ms = 0; // host milliseconds (divide by 16 for ticks)
    Point where{};        // window-local
    uint8_t button = 0;
    uint8_t mods = 0; // a_host_mod bits
    uint8_t virtcode = 0;
    bool keypad = false;
    uint16_t unicode = 0;
    int16_t menu_id = 0;
    int16_t scroll_id = 0;
    int16_t scroll_part = 0; // 0..3 line/page up/down, 5 thumb tracking
    int32_t scroll_value = 0;
    Rect rect{};                   // HOST_EV_REPAINT: area; HOST_EV_RESIZED: new bounds (screen)
    std::vector<std::string> args; // HOST_EV_HANDOVER, HOST_EV_DROP
};

// The mouse as it is now (answered by pumping the host's own event queue first).
struct a_host_mouse {
    Point global{};                  // screen position
    a_window_ref window = NO_WINDOW; // program window under the mouse, NO_WINDOW for none
    Point local{};                   // position in that window; equal to global when none
    bool button = false;             // a button is still down
    uint8_t mods = 0;                // a_host_mod bits
};

// ---- windows ---------------------------------------------------------------------------------

enum a_host_window_kind : uint8_t {
    HOST_WINDOW_MAIN,  // the resizable main window
    HOST_WINDOW_FLOAT, // a small borderless window above the main one (progress, prompt)
};

struct a_host_window_spec {
    a_host_window_kind kind = HOST_WINDOW_MAIN;
    std::string title;
    Rect bounds{}; // content rectangle in screen coordinates
    int16_t min_width = 0, min_height = 0;
    int16_t max_width = 2000, max_height = 2000;
};

// ---- modal boxes and dialogs -----------------------------------------------------------------

enum a_host_alert_icon : uint8_t { HOST_ICON_NONE, HOST_ICON_NOTE, HOST_ICON_CAUTION, HOST_ICON_STOP };

// A modal box with a text and one to three buttons; the answer is the index of the button
// pressed. Return and Enter press default_button, Escape presses cancel_button (-1: none),
// Ctrl+letter presses ctrl_button when ctrl_letter is set (e.g. 'D' for "Don't Save").
struct a_host_alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int default_button = 0;
    int cancel_button = -1;
    int ctrl_button = -1;
    char ctrl_letter = 0;
    a_host_alert_icon icon = HOST_ICON_NOTE;
};

// Open, save and folder dialogs. A filter is a description and its suffixes ("CD4", "ART4").
struct a_host_file_filter {
    std::string description;
    std::vector<std::string> suffixes;
};
struct a_host_file_request {
    std::string title;
    std::string folder; // where the dialog starts; empty: the host's choice
    std::string name;   // suggested file name (save)
    std::vector<a_host_file_filter> filters;
    int max_files = 1; // open: how many files may be chosen (at most 200)
};

// ---- clipboard -------------------------------------------------------------------------------

enum a_clip_format : uint16_t {
    CLIP_TEXT = 1,           // bytes: UTF-8 text
    CLIP_BITMAP = 8,         // width, height; bytes: rows of 32-bit pixels blue, green, red, alpha
    CLIP_UNICODE_TEXT = 13,  // bytes: UTF-16 code units, little-endian
    CLIP_PHOTO_RECORD = 768, // the program's private formats: bytes as the program wrote them
    CLIP_TEXT_RECORD = 769,
    CLIP_TEXT_RANGE = 770,
};

struct a_clip_item {
    a_clip_format format = CLIP_TEXT;
    int32_t width = 0, height = 0; // CLIP_BITMAP only
    std::vector<uint8_t> bytes;
};

// ---- sound, cursor, menus --------------------------------------------------------------------

// A short sound effect: signed 16-bit or unsigned 8-bit samples, interleaved channels.
struct a_host_sound {
    int16_t number = 0; // the program's sound number (recorded by the headless host)
    int32_t rate = 22050;
    uint8_t channels = 1;
    uint8_t bits = 16;
    std::vector<uint8_t> samples;
};

enum a_host_cursor_kind : uint8_t {
    HOST_CURSOR_ARROW,
    HOST_CURSOR_WATCH,
    HOST_CURSOR_IBEAM,
    HOST_CURSOR_CROSS,
    HOST_CURSOR_HAND,
    HOST_CURSOR_HIDDEN,
    HOST_CURSOR_IMAGE
};
struct a_host_cursor {
    a_host_cursor_kind kind = HOST_CURSOR_ARROW;
    int16_t shape = 0;             // the program's own cursor number (recorded by the headless host)
    int16_t width = 0, height = 0; // HOST_CURSOR_IMAGE: pixels as in a back buffer, alpha in the fourth byte
    Point hotspot{};
    std::vector<uint32_t> pixels;
};

// A keyboard shortcut of a menu item: a character ('S', '=', '+') or, when charcode is 0,
// a key code (VKEY_DELETE, VKEY_F1), with a_host_mod bits. A disabled item's shortcuts are dead.
struct a_host_shortcut {
    uint16_t charcode = 0;
    uint8_t virtcode = 0;
    uint8_t mods = 0;
};
struct a_host_menu_item {
    std::string text; // empty text with id 0: a separator
    int16_t id = 0;   // category + item, delivered in HOST_EV_MENU
    std::vector<a_host_shortcut> shortcuts;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    std::string status; // shown while the pointer rests on the item (why it is disabled)
};
struct a_host_menu {
    std::string title;
    std::vector<a_host_menu_item> items;
};

// ---- single running copy ---------------------------------------------------------------------

enum a_instance_result : uint8_t {
    INSTANCE_FIRST,       // this is the running copy; later starts arrive as HOST_EV_HANDOVER
    INSTANCE_HANDED_OVER, // another copy runs and has taken the arguments: end now
    INSTANCE_ALONE,       // neither reachable nor claimable: run without hand-over
};

// ---- the interface ---------------------------------------------------------------------------

class a_host {
  public:
    virtual ~a_host() = default;

    // Screen: the whole screen and the part available to windows, in screen pixels.
    virtual Rect Screen_Bounds() = 0;
    virtual Rect Screen_Available() = 0;
    virtual int Double_Click_Ms() = 0;

    // Windows. Window_Open answers the new window's id, NO_WINDOW on failure; a main window
    // stays hidden until its first Window_Activate, floating windows show at once.
    virtual a_window_ref Window_Open(const a_host_window_spec& spec) = 0;
    virtual void Window_Close(a_window_ref w) = 0;
    virtual Rect Window_Bounds(a_window_ref w) = 0; // content rectangle, screen coordinates
    virtual a_host_buffer Window_Buffer(a_window_ref w) = 0;
    virtual void Window_Flush(a_window_ref w, const Rect& r) = 0; // show r of the back buffer
    virtual void Window_Activate(a_window_ref w) = 0;             // shows, raises and focuses
    virtual void Window_Minimize(a_window_ref w) = 0;
    virtual void Window_Set_Title(a_window_ref w, const std::string& title) = 0;

    // Scroll bars inside a window, identified by the program's own ids.
    virtual void Scroll_Set(a_window_ref w, int16_t id, const Rect& r, int32_t value, int32_t min,
                            int32_t max, int32_t page, bool visible) = 0;

    // Events. Event_Poll never waits; false means the queue is empty.
    virtual bool Event_Poll(a_host_event& ev) = 0;
    virtual void Event_Flush_Input() = 0; // drop pending mouse and key events
    virtual a_host_mouse Mouse_State() = 0;
    virtual void Sleep_Ms(int ms) = 0;   // the headless host advances its clock instead
    virtual uint32_t Milliseconds() = 0; // monotonic

    // Modal boxes and dialogs. Alert answers the index of the button pressed.
    virtual int Alert(const a_host_alert& alert) = 0;
    virtual bool Choose_Open(const a_host_file_request& req, std::vector<std::string>& paths) = 0;
    virtual bool Choose_Save(const a_host_file_request& req, std::string& path) = 0;
    virtual bool Choose_Folder(const a_host_file_request& req, std::string& path) = 0;
    virtual int16_t Popup_Menu(const a_host_menu& menu, a_window_ref w, Point where) = 0; // 0: none

    // Clipboard: Clipboard_Put replaces the whole clipboard with the given items.
    virtual void Clipboard_Put(const std::vector<a_clip_item>& items) = 0;
    virtual bool Clipboard_Has(a_clip_format format) = 0;
    virtual bool Clipboard_Get(a_clip_format format, a_clip_item& item) = 0;

    // Sound (no device: silence), cursor, menus.
    virtual void Sound_Play(const a_host_sound& sound) = 0;
    virtual void Cursor_Set(const a_host_cursor& cursor) = 0;
    virtual void Menu_Set_Bar(const std::vector<a_host_menu>& menus) = 0;
    virtual void Menu_Enable(int16_t id, bool enabled) = 0;
    virtual void Menu_Check(int16_t id, bool checked) = 0;

    // Single running copy under `name`; a second start hands `args` to the first.
    virtual a_instance_result Instance_Claim(const std::string& name,
                                             const std::vector<std::string>& args) = 0;

    // Opens a web address or document with the desktop's default program.
    virtual bool Open_Url(const std::string& url) = 0;

    // Whether the program holds unsaved work: the desktop's session end then becomes a close
    // request (which asks to save) instead of ending the program unasked.
    virtual void Session_Set_Unsaved(bool unsaved) { (void)unsaved; }
};

// The host in use. Set once by the program entry (or a test) before anything draws or asks;
// Host_Reset clears it again. The host object is owned by whoever installed it.
extern a_host* g_host;
void Host_Init(a_host* host);
void Host_Reset();
void Host_Shutdown();

} // namespace tamrin::platform
