#include "platform/qt/qt_host.h"

// The Qt host's core: the application object, windows and their buffers, the event queue.

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_host_impl.h"

namespace tamrin::platform::qt {

namespace {

Rect To_Rect(const QRect& r) {
    return MakeRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

QRect To_QRect(const Rect& r) {
    return QRect(r.left, r.top, Rect_Width(r), Rect_Height(r));
}

} // namespace

namespace {

// Messages of Qt while the application object is made: kept, and shown after the program's
// own text when Qt gives up (it would abort the process), or handed on when it starts.
const char* g_start_failure_text = nullptr;
std::vector<std::pair<QtMsgType, std::string>> g_start_messages;

void Start_Message_Handler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtFatalMsg) {
        g_start_messages.emplace_back(type, msg.toStdString());
        return;
    }
    std::fputs(g_start_failure_text, stderr);
    for (const auto& m : g_start_messages)
        std::fprintf(stderr, "  (%s)\n", m.second.c_str());
    std::fprintf(stderr, "  (%s)\n", msg.trimmed().toStdString().c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<a_host> Qt_Host_Create(int& argc, char** argv, const char* no_display_text) {
    if (!QApplication::instance()) {
        QtMessageHandler previous = nullptr;
        if (no_display_text) {
            g_start_failure_text = no_display_text;
            previous = qInstallMessageHandler(Start_Message_Handler);
        }
        auto* app = new QApplication(argc, argv); // lives as long as the process
        if (no_display_text) {
            qInstallMessageHandler(previous);
            for (const auto& m : std::exchange(g_start_messages, {})) {
                if (m.first == QtDebugMsg) continue;
                std::fprintf(stderr, "%s\n", m.second.c_str());
            }
        }
        app->setApplicationName("Tamrin");
        app->setQuitOnLastWindowClosed(false);
    }
    return std::make_unique<a_qt_host>();
}

a_qt_host::a_qt_host() {
    clock_.start();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState s) {
        a_host_event ev;
        ev.kind = s == Qt::ApplicationActive ? HOST_EV_ACTIVATE : HOST_EV_DEACTIVATE;
        ev.window = MAIN_WINDOW;
        ev.when_ms = Now();
        Queue(ev);
    });
#if QT_CONFIG(sessionmanager)
    // The desktop ends the session: with unsaved work the end is held back and the program
    // asks as Quit does (its close request); the user ends the session again after answering.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [this](QSessionManager& manager) {
        if (!unsaved_ || !manager.allowsInteraction()) return;
        manager.cancel();
        manager.release();
        a_host_event ev;
        ev.kind = HOST_EV_CLOSE;
        ev.window = MAIN_WINDOW;
        ev.when_ms = Now();
        Queue(ev);
    });
#endif
}

a_qt_host::~a_qt_host() {
    QObject::disconnect(qApp, &QGuiApplication::applicationStateChanged, nullptr, nullptr);
#if QT_CONFIG(sessionmanager)
    QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, nullptr, nullptr);
#endif
    for (auto& [ref, w] : windows_) {
        (void)ref;
        if (auto* frame = dynamic_cast<a_main_frame*>(w.top.data())) frame->closing = true;
        delete w.top.data();
    }
    server_.reset();
}

void a_qt_host::Queue(a_host_event ev) {
    queue_.push_back(std::move(ev));
}

uint8_t a_qt_host::Mods_Of(Qt::KeyboardModifiers m) {
    uint8_t mods = 0;
    if (m & Qt::ShiftModifier) mods |= HOSTMOD_SHIFT;
    if (m & Qt::ControlModifier) mods |= HOSTMOD_CTRL;
    if (m & Qt::AltModifier) mods |= HOSTMOD_ALT;
    return mods;
}

a_qt_window* a_qt_host::Find(a_window_ref w) {
    auto it = windows_.find(w);
    return it != windows_.end() && it->second.canvas ? &it->second : nullptr;
}

Rect a_qt_host::Screen_Bounds() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? To_Rect(s->geometry()) : Rect{};
}

Rect a_qt_host::Screen_Available() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? To_Rect(s->availableGeometry()) : Rect{};
}

int a_qt_host::Double_Click_Ms() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

a_window_ref a_qt_host::Window_Open(const a_host_window_spec& spec) {
    const int width = Rect_Width(spec.bounds), height = Rect_Height(spec.bounds);
    if (width <= 0 || height <= 0) return NO_WINDOW;
    a_qt_window win;
    a_window_ref ref;
    if (spec.kind == HOST_WINDOW_MAIN) {
        if (Find(MAIN_WINDOW)) return NO_WINDOW;
        ref = MAIN_WINDOW;
        auto* frame = new a_main_frame(this);
        frame->setWindowTitle(QString::fromStdString(spec.title));
        win.canvas = new a_buffer_widget(this, ref, frame);
        win.canvas->setMinimumSize(spec.min_width, spec.min_height);
        win.canvas->setMaximumSize(spec.max_width, spec.max_height);
        frame->setCentralWidget(win.canvas);
        win.top = frame;
    } else {
        ref = ++next_window_;
        win.canvas = new a_buffer_widget(this, ref, nullptr);
        win.canvas->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        win.canvas->setAttribute(Qt::WA_ShowWithoutActivating);
        win.top = win.canvas.data();
    }
    win.canvas->buffer = QImage(width, height, QImage::Format_RGB32);
    win.canvas->buffer.fill(Qt::white);
    win.canvas->resize(width, height);
    win.top->resize(win.top->sizeHint());
    win.top->move(spec.bounds.left, spec.bounds.top);
    if (spec.kind != HOST_WINDOW_MAIN) win.top->show();
    windows_[ref] = win;
    return ref;
}

void a_qt_host::Window_Close(a_window_ref w) {
    auto it = windows_.find(w);
    if (it == windows_.end()) return;
    if (auto* frame = dynamic_cast<a_main_frame*>(it->second.top.data())) frame->closing = true;
    delete it->second.top.data();
    windows_.erase(it);
    if (w == MAIN_WINDOW) actions_.clear();
}

Rect a_qt_host::Window_Bounds(a_window_ref w) {
    a_qt_window* win = Find(w);
    if (!win) return Rect{};
    const QPoint tl = win->canvas->mapToGlobal(QPoint(0, 0));
    return MakeRect(tl.x(), tl.y(), tl.x() + win->canvas->width(), tl.y() + win->canvas->height());
}

a_host_buffer a_qt_host::Window_Buffer(a_window_ref w) {
    a_host_buffer b;
    a_qt_window* win = Find(w);
    if (!win || win->canvas->buffer.isNull()) return b;
    QImage& img = win->canvas->buffer;
    b.base = img.bits();
    b.rowbytes = static_cast<int32_t>(img.bytesPerLine());
    b.width = static_cast<int16_t>(img.width());
    b.height = static_cast<int16_t>(img.height());
    return b;
}

void a_qt_host::Window_Flush(a_window_ref w, const Rect& r) {
    a_qt_window* win = Find(w);
    if (!win) return;
    if (EmptyRect(r))
        win->canvas->repaint();
    else
        win->canvas->repaint(To_QRect(r));
}

void a_qt_host::Window_Activate(a_window_ref w) {
    if (a_qt_window* win = Find(w)) {
        win->top->show();
        win->top->raise();
        win->top->activateWindow();
        win->canvas->setFocus();
    }
}

void a_qt_host::Window_Minimize(a_window_ref w) {
    if (a_qt_window* win = Find(w)) win->top->showMinimized();
}

void a_qt_host::Window_Set_Title(a_window_ref w, const std::string& title) {
    if (a_qt_window* win = Find(w)) win->top->setWindowTitle(QString::fromStdString(title));
}

void a_qt_host::Scroll_Set(a_window_ref w, int16_t id, const Rect& r, int32_t value, int32_t min, int32_t max,
                           int32_t page, bool visible) {
    a_qt_window* win = Find(w);
    if (!win) return;
    QPointer<QScrollBar>& bar = win->scrolls[id];
    if (!bar) {
        bar = new QScrollBar(Rect_Width(r) >= Rect_Height(r) ? Qt::Horizontal : Qt::Vertical, win->canvas);
        QScrollBar* b = bar.data();
        QObject::connect(b, &QScrollBar::actionTriggered, [this, b, w, id](int action) {
            // Qt's slider actions onto the parts: 0/1 line up/down, 2/3 page up/down, 5 thumb.
            static const int k_parts[] = {-1, 1, 0, 3, 2, -1, -1, 5};
            const int part = action >= 0 && action < 8 ? k_parts[action] : -1;
            if (part < 0) return;
            a_host_event ev;
            ev.kind = HOST_EV_SCROLL;
            ev.window = w;
            ev.when_ms = Now();
            ev.scroll_id = id;
            ev.scroll_part = static_cast<int16_t>(part);
            ev.scroll_value = b->sliderPosition();
            Queue(ev);
        });
    }
    bar->setGeometry(To_QRect(r));
    bar->setRange(min, max);
    bar->setPageStep(page);
    bar->setValue(value);
    bar->setVisible(visible);
}

bool a_qt_host::Event_Poll(a_host_event& ev) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (queue_.empty()) return false;
    ev = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void a_qt_host::Event_Flush_Input() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::deque<a_host_event> kept;
    for (a_host_event& ev : queue_) {
        switch (ev.kind) {
        case HOST_EV_MOUSE_DOWN:
        case HOST_EV_MOUSE_UP:
        case HOST_EV_MOUSE_MOVED:
        case HOST_EV_KEY:
        case HOST_EV_CHAR:
            break;
        default:
            kept.push_back(std::move(ev));
        }
    }
    queue_.swap(kept);
}

a_host_mouse a_qt_host::Mouse_State() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    a_host_mouse m;
    const QPoint g = QCursor::pos();
    m.global = MakePoint(g.x(), g.y());
    m.local = m.global;
    m.button = QGuiApplication::mouseButtons() != Qt::NoButton;
    m.mods = Mods_Of(QGuiApplication::queryKeyboardModifiers());
    for (auto& [ref, win] : windows_) {
        if (!win.canvas || !win.canvas->isVisible()) continue;
        const QPoint l = win.canvas->mapFromGlobal(g);
        if (win.canvas->rect().contains(l)) {
            m.window = ref;
            m.local = MakePoint(l.x(), l.y());
            if (ref != MAIN_WINDOW) break; // floating windows lie above the main one
        }
    }
    return m;
}

void a_qt_host::Sleep_Ms(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace tamrin::platform::qt
