#pragma once
// Inside of the Qt host (platform/qt/ only): the window classes and the host class.

#include <QElapsedTimer>
#include <QImage>
#include <QLocalServer>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/qt/qt_sound.h"

class QAction;
class QScrollBar;

namespace tamrin::platform::qt {

class a_qt_host;

// The widget that shows a window's back buffer and turns Qt input into host events.
class a_buffer_widget : public QWidget {
  public:
    a_buffer_widget(a_qt_host* host, a_window_ref ref, QWidget* parent);
    QImage buffer; // RGB32: bytes blue, green, red, 0xFF in memory
    a_window_ref ref;
    QSize sizeHint() const override { return buffer.size(); }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Text composed by an input method (accents, other scripts) arrives as typed characters.
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key of the program
    // Files dragged from the desktop: local files only, handed to the program as paths.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void Mouse(a_host_event_kind kind, QMouseEvent* e);
    a_qt_host* host_;
};

// The main window: a menu bar above the buffer widget. A close request is queued for the
// program, which decides; the window closes only when the host closes it.
class a_main_frame : public QMainWindow {
  public:
    explicit a_main_frame(a_qt_host* host);
    bool closing = false;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    a_qt_host* host_;
};

struct a_qt_window {
    QPointer<QWidget> top; // the top-level widget (frame or float)
    QPointer<a_buffer_widget> canvas;
    std::map<int16_t, QPointer<QScrollBar>> scrolls;
};

class a_qt_host : public a_host {
  public:
    a_qt_host();
    ~a_qt_host() override;

    void Queue(a_host_event ev);
    uint32_t Now() const { return static_cast<uint32_t>(clock_.elapsed()); }
    static uint8_t Mods_Of(Qt::KeyboardModifiers m);

    Rect Screen_Bounds() override;
    Rect Screen_Available() override;
    int Double_Click_Ms() override;
    a_window_ref Window_Open(const a_host_window_spec& spec) override;
    void Window_Close(a_window_ref w) override;
    Rect Window_Bounds(a_window_ref w) override;
    a_host_buffer Window_Buffer(a_window_ref w) override;
    void Window_Flush(a_window_ref w, const Rect& r) override;
    void Window_Activate(a_window_ref w) override;
    void Window_Minimize(a_window_ref w) override;
    void Window_Set_Title(a_window_ref w, const std::string& title) override;
    void Scroll_Set(a_window_ref w, int16_t id, const Rect& r, int32_t value, int32_t min, int32_t max,
                    int32_t page, bool visible) override;
    bool Event_Poll(a_host_event& ev) override;
    void Event_Flush_Input() override;
    a_host_mouse Mouse_State() override;
    void Sleep_Ms(int ms) override;
    uint32_t Milliseconds() override { return Now(); }
    int Alert(const a_host_alert& alert) override;
    bool Choose_Open(const a_host_file_request& req, std::vector<std::string>& paths) override;
    bool Choose_Save(const a_host_file_request& req, std::string& path) override;
    bool Choose_Folder(const a_host_file_request& req, std::string& path) override;
    int16_t Popup_Menu(const a_host_menu& menu, a_window_ref w, Point where) override;
    void Clipboard_Put(const std::vector<a_clip_item>& items) override;
    bool Clipboard_Has(a_clip_format format) override;
    bool Clipboard_Get(a_clip_format format, a_clip_item& item) override;
    void Sound_Play(const a_host_sound& sound) override;
    void Cursor_Set(const a_host_cursor& cursor) override;
    void Menu_Set_Bar(const std::vector<a_host_menu>& menus) override;
    void Menu_Enable(int16_t id, bool enabled) override;
    void Menu_Check(int16_t id, bool checked) override;
    a_instance_result Instance_Claim(const std::string& name, const std::vector<std::string>& args) override;
    bool Open_Url(const std::string& url) override;
    void Session_Set_Unsaved(bool unsaved) override { unsaved_ = unsaved; }

    // The window a widget belongs to, for the buffer widgets.
    a_qt_window* Find(a_window_ref w);

  private:
    void Fill_Menu(class QMenu* menu, const a_host_menu& m, bool bar);
    void Accept_Handover();

    QElapsedTimer clock_;
    std::deque<a_host_event> queue_;
    std::map<a_window_ref, a_qt_window> windows_;
    a_window_ref next_window_ = MAIN_WINDOW;
    std::map<int16_t, QPointer<QAction>> actions_;
    std::unique_ptr<QLocalServer> server_;
    int cursor_key_ = -1;
    a_qt_sound sound_;
    bool unsaved_ = false;
};

} // namespace tamrin::platform::qt
