#pragma once
// The headless host: windows drawn into memory, events fed by a test or a script, boxes and
// dialogs answered from a queue of answers (else their default button), clipboard in memory,
// sounds, cursors and shown boxes recorded. No display is needed.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/host.h"

namespace tamrin::platform::headless {

// One box the headless host was asked to show, and the button it answered.
struct a_shown_alert {
    a_host_alert alert;
    int answer = 0;
};

// Writes a window's back buffer to a file; answers false on failure. Installed by the program,
// which links an image encoder; without one, screenshots fail with a message.
using a_screenshot_writer = std::function<bool(const a_host_buffer& buffer, const std::string& path)>;

class a_headless_host : public a_host {
  public:
    // screen: the size of the screen in memory. main_size, when not empty, is the size every
    // main window gets whatever it asks for (the --size of scripted sessions).
    a_headless_host(int16_t screen_width, int16_t screen_height, int16_t main_width = 0,
                    int16_t main_height = 0);

    // ---- test and script side ----
    void Push_Event(const a_host_event& ev);
    void Push_Answer(const std::string& answer);
    void Set_Script(std::vector<a_script_step> steps); // played after the pushed events
    void Set_Screenshot_Writer(a_screenshot_writer writer) { screenshot_writer_ = std::move(writer); }
    void Set_Echo(bool echo) { echo_ = echo; } // boxes go to standard error as "ALERT: text"
    void Set_Clock(uint32_t ms) { clock_ms_ = ms; }
    // When the pushed events and the script are used up, ask the program to close (again every
    // 1000 empty polls, in case it declined): how a headless run of the program ends.
    void Set_Close_When_Done(bool close) { close_when_done_ = close; }
    bool Script_Failed() const { return script_failed_; }

    const std::vector<a_shown_alert>& Alerts() const { return alerts_; }
    const std::vector<int16_t>& Sounds() const { return sounds_; }
    const std::vector<a_host_cursor>& Cursors() const { return cursors_; }
    const std::vector<std::string>& Urls() const { return urls_; }
    const std::vector<a_host_menu>& Menus() const { return menus_; }
    int Flushes() const { return flushes_; }
    bool Window_Is_Open(a_window_ref w) const;
    bool Window_Was_Shown(a_window_ref w) const; // made active (shown) at least once

    // ---- a_host ----
    Rect Screen_Bounds() override;
    Rect Screen_Available() override;
    int Double_Click_Ms() override { return 500; }
    a_window_ref Window_Open(const a_host_window_spec& spec) override;
    void Window_Close(a_window_ref w) override;
    Rect Window_Bounds(a_window_ref w) override;
    a_host_buffer Window_Buffer(a_window_ref w) override;
    void Window_Flush(a_window_ref w, const Rect& r) override;
    void Window_Activate(a_window_ref w) override;
    void Window_Minimize(a_window_ref) override {}
    void Window_Set_Title(a_window_ref w, const std::string& title) override;
    void Scroll_Set(a_window_ref, int16_t, const Rect&, int32_t, int32_t, int32_t, int32_t, bool) override {}
    bool Event_Poll(a_host_event& ev) override;
    void Event_Flush_Input() override;
    a_host_mouse Mouse_State() override;
    void Sleep_Ms(int ms) override;
    uint32_t Milliseconds() override { return clock_ms_; }
    int Alert(const a_host_alert& alert) override;
    bool Choose_Open(const a_host_file_request& req, std::vector<std::string>& paths) override;
    bool Choose_Save(const a_host_file_request& req, std::string& path) override;
    bool Choose_Folder(const a_host_file_request& req, std::string& path) override;
    int16_t Popup_Menu(const a_host_menu& menu, a_window_ref w, Point where) override;
    void Clipboard_Put(const std::vector<a_clip_item>& items) override;
    bool Clipboard_Has(a_clip_format format) override;
    bool Clipboard_Get(a_clip_format format, a_clip_item& item) override;
    void Sound_Play(const a_host_sound& sound) override { sounds_.push_back(sound.number); }
    void Cursor_Set(const a_host_cursor& cursor) override { cursors_.push_back(cursor); }
    void Menu_Set_Bar(const std::vector<a_host_menu>& menus) override { menus_ = menus; }
    void Menu_Enable(int16_t id, bool enabled) override;
    void Menu_Check(int16_t id, bool checked) override;
    a_instance_result Instance_Claim(const std::string&, const std::vector<std::string>&) override {
        return INSTANCE_ALONE;
    }
    bool Open_Url(const std::string& url) override;

  private:
    struct a_window {
        a_host_window_spec spec;
        std::vector<uint32_t> pixels;
        bool open = false;
        bool shown = false;
    };
    a_window* Find(a_window_ref w);
    a_host_menu_item* Find_Item(int16_t id);
    bool Next_Answer(std::string& answer);
    bool Play_Step();
    void Queue_Step_Events(const a_script_step& s);
    void Apply_Mouse(const a_host_event& ev);
    bool Take_Shortcut(a_host_event& ev);

    int16_t screen_w_, screen_h_, main_w_, main_h_;
    std::map<a_window_ref, a_window> windows_;
    a_window_ref next_window_ = MAIN_WINDOW;
    std::deque<a_host_event> queue_;
    std::deque<std::string> answers_;
    std::vector<a_script_step> script_;
    size_t script_pos_ = 0;
    int32_t idle_left_ = 0;
    int empty_polls_ = 0;
    bool script_failed_ = false;
    bool echo_ = false;
    bool close_when_done_ = false;
    bool auto_closing_ = false; // the script is used up and the session asked to close
    uint32_t clock_ms_ = 0;
    Point mouse_{};
    bool button_ = false;
    uint8_t mods_ = 0;
    std::vector<a_shown_alert> alerts_;
    std::vector<int16_t> sounds_;
    std::vector<a_host_cursor> cursors_;
    std::vector<std::string> urls_;
    std::vector<a_host_menu> menus_;
    std::vector<a_clip_item> clipboard_;
    a_screenshot_writer screenshot_writer_;
    int flushes_ = 0;
};

} // namespace tamrin::platform::headless
