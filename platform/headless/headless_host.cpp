/*
 * The headless host keeps a whole session in memory: windows are pixel vectors kept by reference,
 * pending events wait in one queue and answers for boxes and dialogs in another. Event_Poll drains
 * the event queue first, then counts down idle polls, then plays script lines one at a time
 * through Play_Step, which either acts on the host side or queues events through
 * Queue_Step_Events. Every event taken off the queue passes through Apply_Mouse, which keeps the
 * mouse state that Mouse_State reports, and through Take_Shortcut, which matches keys against the
 * menu bar stored by Menu_Set_Bar. Alert, the three choosers and Popup_Menu each consume one
 * answer from the front of the answer queue.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace tamrin::platform::headless {

namespace {

const uint32_t k_white = 0x00FFFFFF; // blue, green, red full; fourth byte zero

// The letter a control character stands for (Ctrl+S gives 0x13, standing for 'S').
uint16_t Shortcut_Char(uint16_t unicode) {
    // Control codes 1 to 26 stand for 'A' to 'Z' (0x13 is 19, giving 'A' + 18 = 'S').
    if (unicode >= 1 && unicode <= 26) return static_cast<uint16_t>('A' + unicode - 1);
    // Lower-case letters fold to upper case, so 's' and 'S' match the same shortcut; any other
    // value passes through unchanged.
    if (unicode >= 'a' && unicode <= 'z') return static_cast<uint16_t>(unicode - 'a' + 'A');
    return unicode;
}

// Only upper-case ASCII counts, since callers pass values already folded by Shortcut_Char.
bool Is_Letter(uint16_t c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

// A main size of 0 in either direction means no forced size; Window_Open then sizes the main
// window from its spec.
a_headless_host::a_headless_host(int16_t screen_width, int16_t screen_height, int16_t main_width,
                                 int16_t main_height)
    : screen_w_(screen_width), screen_h_(screen_height), main_w_(main_width), main_h_(main_height) {}

// ---- test and script side ------------------------------------------------------------------

void a_headless_host::Push_Event(const a_host_event& ev) {
    // Pushed events share the queue that script steps fill, and Event_Poll only plays a script
    // line when the queue is empty, so pushed events come first.
    queue_.push_back(ev);
}

void a_headless_host::Push_Answer(const std::string& answer) {
    // Answers are consumed first in, first out by Alert, the choosers and Popup_Menu.
    answers_.push_back(answer);
}

void a_headless_host::Set_Script(std::vector<a_script_step> steps) {
    // Replacing the script restarts it at its first line; events already queued and an idle count
    // already running are kept.
    script_ = std::move(steps);
    script_pos_ = 0;
}

// A closed window stays in the map with open false, so this answers false for it just as for a
// reference never opened.
bool a_headless_host::Window_Is_Open(a_window_ref w) const {
    auto it = windows_.find(w);
    return it != windows_.end() && it->second.open;
}

bool a_headless_host::Next_Answer(std::string& answer) {
    if (answers_.empty()) return false;
    answer = answers_.front();
    answers_.pop_front();
    return true;
}

// ---- screen and windows --------------------------------------------------------------------

Rect a_headless_host::Screen_Bounds() {
    // The screen in memory spans from (0,0) to the size given to the constructor; Screen_Available
    // returns the same rectangle, with nothing reserved.
    Rect r{};
    r.top = 0;
    r.left = 0;
    r.bottom = screen_h_;
    r.right = screen_w_;
    return r;
}

Rect a_headless_host::Screen_Available() {
    return Screen_Bounds();
}

// Closed windows are treated as absent, so every window operation below does nothing for a closed
// or unknown reference.
a_headless_host::a_window* a_headless_host::Find(a_window_ref w) {
    auto it = windows_.find(w);
    return it != windows_.end() && it->second.open ? &it->second : nullptr;
}

a_window_ref a_headless_host::Window_Open(const a_host_window_spec& spec) {
    a_window win;
    win.spec = spec;
    Rect& b = win.spec.bounds;
    int width = b.right - b.left, height = b.bottom - b.top;
    // A forced main size replaces the requested size and puts the window at (0,0); otherwise a
    // main window's size is clamped to its spec's limits, e.g. 100 wide with min_width 640 becomes
    // 640.
    if (spec.kind == HOST_WINDOW_MAIN && main_w_ > 0 && main_h_ > 0) {
        b.left = 0;
        b.top = 0;
        width = main_w_;
        height = main_h_;
    } else if (spec.kind == HOST_WINDOW_MAIN) {
        // std::clamp needs each minimum to be no greater than its maximum.
        width = std::clamp(width, static_cast<int>(spec.min_width), static_cast<int>(spec.max_width));
        height = std::clamp(height, static_cast<int>(spec.min_height), static_cast<int>(spec.max_height));
    }
    // A size outside 1 to 8192 in either direction refuses the window with NO_WINDOW before any
    // pixels are allocated.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return NO_WINDOW;
    // Right and bottom are rebuilt from left/top and the chosen size, so the stored bounds always
    // match the pixel vector.
    b.right = Clamp16(b.left + width);
    b.bottom = Clamp16(b.top + height);
    // One 32-bit pixel per dot, rows packed with no padding, which Window_Buffer relies on when it
    // sets rowbytes to width times 4.
    win.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), k_white);
    win.open = true;
    // The main window always gets MAIN_WINDOW, so opening it again replaces the earlier entry;
    // other windows take numbers counting up from MAIN_WINDOW and never reused.
    a_window_ref id = spec.kind == HOST_WINDOW_MAIN ? a_window_ref{MAIN_WINDOW} : ++next_window_;
    windows_[id] = std::move(win);
    return id;
}

bool a_headless_host::Window_Was_Shown(a_window_ref w) const {
    auto it = windows_.find(w);
    return it != windows_.end() && it->second.shown;
}

void a_headless_host::Window_Activate(a_window_ref w) {
    // Activation only records that the window was shown, for Window_Was_Shown.
    if (a_window* win = Find(w)) win->shown = true;
}

void a_headless_host::Window_Close(a_window_ref w) {
    if (a_window* win = Find(w)) {
        // The entry is kept with its pixels freed, so Window_Was_Shown still answers for a closed
        // window.
        win->open = false;
        win->pixels.clear();
    }
}

Rect a_headless_host::Window_Bounds(a_window_ref w) {
    a_window* win = Find(w);
    // Unknown or closed windows give an empty rectangle.
    return win ? win->spec.bounds : Rect{};
}

a_host_buffer a_headless_host::Window_Buffer(a_window_ref w) {
    a_host_buffer buf;
    if (a_window* win = Find(w)) {
        // The size comes from bounds that Window_Open made match the pixel vector; the base
        // pointer is valid until the window is closed or the main window is opened again.
        buf.width = static_cast<int16_t>(win->spec.bounds.right - win->spec.bounds.left);
        buf.height = static_cast<int16_t>(win->spec.bounds.bottom - win->spec.bounds.top);
        buf.rowbytes = buf.width * 4;
        buf.base = reinterpret_cast<uint8_t*>(win->pixels.data());
    }
    return buf;
}

void a_headless_host::Window_Flush(a_window_ref w, const Rect&) {
    // Nothing is copied anywhere, since the pixels already live in memory; only the count is kept
    // for tests.
    if (Find(w)) ++flushes_;
}

void a_headless_host::Window_Set_Title(a_window_ref w, const std::string& title) {
    if (a_window* win = Find(w)) win->spec.title = title;
    // The title is echoed even when the window is unknown.
    if (echo_) std::fprintf(stderr, "TITLE: %s\n", title.c_str());
}

// ---- events --------------------------------------------------------------------------------

void a_headless_host::Apply_Mouse(const a_host_event& ev) {
    // Only mouse events move the recorded position and modifiers; a move keeps the button state,
    // so the moves of a drag report the button held after its mouse-down.
    if (ev.kind == HOST_EV_MOUSE_DOWN || ev.kind == HOST_EV_MOUSE_UP || ev.kind == HOST_EV_MOUSE_MOVED) {
        mouse_ = ev.where;
        mods_ = ev.mods;
        if (ev.kind != HOST_EV_MOUSE_MOVED) button_ = ev.kind == HOST_EV_MOUSE_DOWN;
    }
}

a_host_menu_item* a_headless_host::Find_Item(int16_t id) {
    for (a_host_menu& m : menus_)
        for (a_host_menu_item& it : m.items)
            if (it.id == id && id != 0) return &it;
    return nullptr;
}

// A key that is a menu item's shortcut becomes that menu command, or vanishes when the item
// is disabled (as a disabled menu item's shortcut does on the desktop). Answers false to drop.
bool a_headless_host::Take_Shortcut(a_host_event& ev) {
    // Events other than keys and characters pass through unchanged.
    if (ev.kind != HOST_EV_CHAR && ev.kind != HOST_EV_KEY) return true;
    // Only character events carry a character to compare; raw key events get 0 here and can match
    // only shortcuts given by virtual key code.
    const uint16_t c = ev.kind == HOST_EV_CHAR ? Shortcut_Char(ev.unicode) : 0;
    for (a_host_menu& m : menus_) {
        for (a_host_menu_item& it : m.items) {
            for (const a_host_shortcut& sc : it.shortcuts) {
                bool hit;
                if (sc.charcode != 0) {
                    const uint16_t want = Shortcut_Char(sc.charcode);
                    // The shift state of a non-letter is in the character itself ('+' vs '=').
                    const uint8_t mask = Is_Letter(want) ? 0xFF : static_cast<uint8_t>(~HOSTMOD_SHIFT);
                    // Letters compare every modifier bit; for other characters the shift bit is
                    // ignored on both sides.
                    hit = c == want && (sc.mods & mask) == (ev.mods & mask);
                } else {
                    // Shortcuts without a character code need the same virtual key and exactly the
                    // same modifiers.
                    hit = ev.kind == HOST_EV_KEY && sc.virtcode == ev.virtcode && sc.mods == ev.mods;
                }
                if (!hit) continue;
                // The first matching shortcut decides: a disabled item drops the event, and
                // Event_Poll goes on to the next one.
                if (!it.enabled) return false;
                // ev is copied before it is cleared, because the menu event is written into the
                // same object; the menu event keeps window, time and modifiers but no key fields.
                const a_host_event key = ev;
                ev = a_host_event{};
                ev.kind = HOST_EV_MENU;
                ev.window = key.window;
                ev.when_ms = key.when_ms;
                ev.mods = key.mods;
                ev.menu_id = it.id;
                return true;
            }
        }
    }
    return true;
}

void a_headless_host::Queue_Step_Events(const a_script_step& s) {
    // Every event of one step goes to the main window with the step's time, modifiers and button
    // 1, and coordinates are cut to int16_t.
    a_host_event ev;
    ev.window = MAIN_WINDOW;
    ev.when_ms = clock_ms_;
    ev.mods = s.mods;
    ev.button = 1;
    auto mouse = [&](a_host_event_kind kind, int h, int v) {
        ev.kind = kind;
        ev.where.h = static_cast<int16_t>(h);
        ev.where.v = static_cast<int16_t>(v);
        queue_.push_back(ev);
    };
    switch (s.op) {
    case SCRIPT_CLICK:
        mouse(HOST_EV_MOUSE_DOWN, s.h1, s.v1);
        mouse(HOST_EV_MOUSE_UP, s.h1, s.v1);
        break;
    case SCRIPT_DRAG: {
        // A drag sends eight evenly spaced moves by integer division, e.g. from h 0 to 100: 12,
        // 25, 37, 50, 62, 75, 87, 100, so the last move lands on the end point before the release.
        const int steps = 8;
        mouse(HOST_EV_MOUSE_DOWN, s.h1, s.v1);
        for (int i = 1; i <= steps; ++i)
            mouse(HOST_EV_MOUSE_MOVED, s.h1 + (s.h2 - s.h1) * i / steps, s.v1 + (s.v2 - s.v1) * i / steps);
        mouse(HOST_EV_MOUSE_UP, s.h2, s.v2);
        break;
    }
    case SCRIPT_HOVER:
        // A hover's event carries no button; Apply_Mouse keeps the button state from the last down
        // or up.
        ev.button = 0;
        mouse(HOST_EV_MOUSE_MOVED, s.h1, s.v1);
        break;
    case SCRIPT_KEY:
        // Ctrl with a letter turns into its control code, e.g. 's' (0x73) with Ctrl becomes 0x13;
        // a unicode already in 1 to 26 is left alone.
        ev.kind = s.is_char ? HOST_EV_CHAR : HOST_EV_KEY;
        ev.virtcode = s.virtcode;
        ev.keypad = s.keypad;
        ev.unicode = s.unicode;
        // Ctrl with a letter types its control character, as a keyboard does.
        if (s.is_char && (s.mods & HOSTMOD_CTRL) && Shortcut_Char(s.unicode) >= 'A' &&
            Shortcut_Char(s.unicode) <= 'Z' && s.unicode > 26)
            ev.unicode = static_cast<uint16_t>(Shortcut_Char(s.unicode) - 'A' + 1);
        queue_.push_back(ev);
        break;
    case SCRIPT_TYPE:
        ev.kind = HOST_EV_CHAR;
        // Typed text drops the step's modifiers and sends one character event per UTF-16 unit.
        ev.mods = 0;
        for (char16_t c : Script_Utf16(s.text)) {
            ev.unicode = c;
            ev.virtcode = Script_Char_Virtcode(c);
            queue_.push_back(ev);
        }
        break;
    case SCRIPT_MENU:
        ev.kind = HOST_EV_MENU;
        ev.menu_id = s.menu_id;
        // A disabled command is reported and not queued; an id no menu item has is queued anyway.
        if (a_host_menu_item* it = Find_Item(s.menu_id); it && !it->enabled) {
            std::fprintf(stderr, "SCRIPT: line %d: menu command %d is disabled\n", s.line, s.menu_id);
            break;
        }
        queue_.push_back(ev);
        break;
    case SCRIPT_QUIT:
        ev.kind = HOST_EV_CLOSE;
        queue_.push_back(ev);
        break;
    case SCRIPT_DROP:
        ev.kind = HOST_EV_DROP;
        // The text splits at each '|', keeping empty pieces: "a|b|" gives "a", "b" and "".
        for (size_t from = 0;;) {
            const size_t bar = s.text.find('|', from);
            ev.args.push_back(s.text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        queue_.push_back(ev);
        break;
    default:
        break;
    }
}

// Runs the next script line: queues its events or carries out a host-side command.
bool a_headless_host::Play_Step() {
    // False only when every script line has been played.
    if (script_pos_ >= script_.size()) return false;
    const a_script_step& s = script_[script_pos_++];
    switch (s.op) {
    case SCRIPT_IDLE:
        // The count is of polls that answer false with no event.
        idle_left_ = s.count;
        break;
    case SCRIPT_ANSWER:
        answers_.push_back(s.text);
        break;
    case SCRIPT_SCREENSHOT: {
        a_host_buffer buf = Window_Buffer(MAIN_WINDOW);
        // A screenshot of the main window; a failure marks the script failed, but later lines
        // still play.
        if (!buf.base || !screenshot_writer_ || !screenshot_writer_(buf, s.text)) {
            std::fprintf(stderr, "SCRIPT: line %d: could not write the screenshot %s\n", s.line,
                         s.text.c_str());
            script_failed_ = true;
        }
        break;
    }
    default:
        Queue_Step_Events(s);
        break;
    }
    return true;
}

bool a_headless_host::Event_Poll(a_host_event& ev) {
    // Order each poll: queued events, then idle polls, then the next script line, then the
    // automatic close; a script line that queues nothing loops round without using up the poll.
    for (;;) {
        if (!queue_.empty()) {
            ev = queue_.front();
            queue_.pop_front();
            Apply_Mouse(ev);
            // A dropped shortcut costs nothing; the loop takes the next event.
            if (!Take_Shortcut(ev)) continue;
            // Delivering any event restarts the empty-poll count at zero.
            empty_polls_ = 0;
            return true;
        }
        if (idle_left_ > 0) {
            // Idle polls do not count as empty polls.
            --idle_left_;
            return false;
        }
        if (Play_Step()) continue;
        // A close is queued whenever the count is a multiple of 1000, zero included, and the loop
        // delivers it at once.
        if (close_when_done_ && empty_polls_ % 1000 == 0) {
            auto_closing_ = true;
            a_host_event close;
            close.kind = HOST_EV_CLOSE;
            close.window = MAIN_WINDOW;
            close.when_ms = clock_ms_;
            queue_.push_back(close);
            ++empty_polls_;
            continue;
        }
        ++empty_polls_;
        return false;
    }
}

void a_headless_host::Event_Flush_Input() {
    std::deque<a_host_event> kept;
    // Pending mouse, key and character events are dropped, but mouse events are applied first, so
    // the mouse ends where they would have left it; menu, close and drop events stay in order.
    for (const a_host_event& ev : queue_) {
        switch (ev.kind) {
        case HOST_EV_MOUSE_DOWN:
        case HOST_EV_MOUSE_UP:
        case HOST_EV_MOUSE_MOVED:
        case HOST_EV_KEY:
        case HOST_EV_CHAR:
            Apply_Mouse(ev);
            break;
        default:
            kept.push_back(ev);
        }
    }
    queue_.swap(kept);
}

// Tracking loops poll this: each call takes one pending move or release off the queue, so a
// scripted drag unfolds step by step under the loop.
a_host_mouse a_headless_host::Mouse_State() {
    if (!queue_.empty() &&
        (queue_.front().kind == HOST_EV_MOUSE_MOVED || queue_.front().kind == HOST_EV_MOUSE_UP)) {
        Apply_Mouse(queue_.front());
        queue_.pop_front();
    }
    // The recorded mouse is taken as main-window-local; global adds the window's corner, and when
    // the point lies outside the window, local is set to global and no window is reported.
    a_host_mouse m;
    m.local = mouse_;
    m.global = mouse_;
    m.button = button_;
    m.mods = mods_;
    if (a_window* win = Find(MAIN_WINDOW)) {
        const Rect& b = win->spec.bounds;
        m.global.h = static_cast<int16_t>(mouse_.h + b.left);
        m.global.v = static_cast<int16_t>(mouse_.v + b.top);
        if (mouse_.h >= 0 && mouse_.v >= 0 && mouse_.h < b.right - b.left && mouse_.v < b.bottom - b.top)
            m.window = MAIN_WINDOW;
        else
            m.local = m.global;
    }
    return m;
}

void a_headless_host::Sleep_Ms(int ms) {
    // Sleeping only advances the virtual clock, so timed code runs at once; zero or negative times
    // are ignored.
    if (ms > 0) clock_ms_ += static_cast<uint32_t>(ms);
}

// ---- boxes and dialogs ---------------------------------------------------------------------

int a_headless_host::Alert(const a_host_alert& alert) {
    if (echo_) std::fprintf(stderr, "ALERT: %s\n", alert.text.c_str());
    // The default button answers unless an answer is queued; a queued answer is a 1-based number
    // or a button title compared without case, e.g. "2" picks index 1.
    int answer = alert.default_button;
    std::string want;
    // The session's own close after its script discards: an unanswered "save changes?" box
    // takes its Ctrl-letter button ("Don't Save"), so the run ends.
    if (auto_closing_ && answers_.empty() && alert.ctrl_button >= 0) answer = alert.ctrl_button;
    if (Next_Answer(want)) {
        char* end = nullptr;
        long n = std::strtol(want.c_str(), &end, 10);
        bool found = false;
        // *end being 0 means the whole answer was a number; "2x" fails here and is tried as a
        // title instead.
        if (*end == 0 && n >= 1 && n <= static_cast<long>(alert.buttons.size())) {
            answer = static_cast<int>(n - 1);
            found = true;
        }
        for (size_t i = 0; !found && i < alert.buttons.size(); ++i) {
            if (strcasecmp(alert.buttons[i].c_str(), want.c_str()) == 0) {
                answer = static_cast<int>(i);
                found = true;
            }
        }
        if (!found)
            std::fprintf(stderr, "SCRIPT: no button \"%s\"; the default button answers\n", want.c_str());
    }
    // An out-of-range answer falls back to button 0; every box is recorded with the answer it got.
    if (answer < 0 || answer >= static_cast<int>(alert.buttons.size())) answer = 0;
    alerts_.push_back({alert, answer});
    return answer;
}

bool a_headless_host::Choose_Open(const a_host_file_request& req, std::vector<std::string>& paths) {
    if (echo_) std::fprintf(stderr, "DIALOG: %s\n", req.title.c_str());
    std::string answer;
    // No answer stands for cancelling: false, with paths left untouched.
    if (!Next_Answer(answer)) return false;
    // A dialog that takes several files takes them from one answer, separated by '|'.
    paths.clear();
    size_t from = 0;
    for (;;) {
        // Single-file dialogs take the whole answer, '|' included; others stop at max_files, e.g.
        // max 2 with "a|b|c" gives "a" and "b".
        const size_t bar = req.max_files > 1 ? answer.find('|', from) : std::string::npos;
        paths.push_back(answer.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos || int(paths.size()) >= req.max_files) break;
        from = bar + 1;
    }
    return true;
}

bool a_headless_host::Choose_Save(const a_host_file_request& req, std::string& path) {
    if (echo_) std::fprintf(stderr, "DIALOG: %s\n", req.title.c_str());
    return Next_Answer(path);
}

bool a_headless_host::Choose_Folder(const a_host_file_request& req, std::string& path) {
    if (echo_) std::fprintf(stderr, "DIALOG: %s\n", req.title.c_str());
    return Next_Answer(path);
}

// The answer is the chosen item's number (from 1); no answer chooses nothing.
int16_t a_headless_host::Popup_Menu(const a_host_menu& menu, a_window_ref, Point) {
    std::string want;
    if (!Next_Answer(want)) return 0;
    // Trailing text is ignored, so "3x" chooses item 3; an out-of-range number or a disabled item
    // chooses nothing.
    long n = std::strtol(want.c_str(), nullptr, 10);
    if (n < 1 || n > static_cast<long>(menu.items.size())) return 0;
    const a_host_menu_item& it = menu.items[static_cast<size_t>(n - 1)];
    return it.enabled ? it.id : 0;
}

// ---- clipboard, menus, desktop -------------------------------------------------------------

void a_headless_host::Clipboard_Put(const std::vector<a_clip_item>& items) {
    // Putting replaces everything previously on the clipboard.
    clipboard_ = items;
}

bool a_headless_host::Clipboard_Has(a_clip_format format) {
    return std::any_of(clipboard_.begin(), clipboard_.end(),
                       [&](const a_clip_item& it) { return it.format == format; });
}

bool a_headless_host::Clipboard_Get(a_clip_format format, a_clip_item& item) {
    // The first item of the format is returned.
    for (const a_clip_item& it : clipboard_) {
        if (it.format == format) {
            item = it;
            return true;
        }
    }
    return false;
}

void a_headless_host::Menu_Enable(int16_t id, bool enabled) {
    if (a_host_menu_item* it = Find_Item(id)) it->enabled = enabled;
}

void a_headless_host::Menu_Check(int16_t id, bool checked) {
    if (a_host_menu_item* it = Find_Item(id)) it->checked = checked;
}

bool a_headless_host::Open_Url(const std::string& url) {
    // URLs are only recorded, and opening always succeeds.
    urls_.push_back(url);
    return true;
}

} // namespace tamrin::platform::headless
