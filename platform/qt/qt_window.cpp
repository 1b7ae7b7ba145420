#include "platform/qt/qt_host_impl.h"

// The buffer widget and the main frame: Qt input into host events.

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_host.h"

namespace tamrin::platform::qt {

namespace {

// Keys that type nothing: they arrive as HOST_EV_KEY.
bool Is_Special(uint8_t v) {
    return (v >= VKEY_PAGEUP && v <= VKEY_DOWN) || v == VKEY_DELETE || v == VKEY_INSERT ||
           (v >= VKEY_F1 && v <= VKEY_F15);
}

} // namespace

a_buffer_widget::a_buffer_widget(a_qt_host* host, a_window_ref r, QWidget* parent)
    : QWidget(parent), ref(r), host_(host) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setAcceptDrops(true);
}

namespace {

std::vector<std::string> Local_Paths(const QMimeData* mime) {
    std::vector<std::string> paths;
    if (mime && mime->hasUrls())
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

void a_buffer_widget::dragEnterEvent(QDragEnterEvent* e) {
    if (!Local_Paths(e->mimeData()).empty()) e->acceptProposedAction();
}

void a_buffer_widget::dropEvent(QDropEvent* e) {
    a_host_event ev;
    ev.kind = HOST_EV_DROP;
    ev.window = ref;
    ev.when_ms = host_->Now();
    ev.args = Local_Paths(e->mimeData());
    if (ev.args.empty()) return;
    e->acceptProposedAction();
    host_->Queue(ev);
}

void a_buffer_widget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), buffer, e->rect());
}

// A new size gets a new buffer holding the old pixels; the program hears of it and re-lays
// its interface out at the repaint that follows.
void a_buffer_widget::resizeEvent(QResizeEvent*) {
    if (buffer.size() == size()) return;
    QImage next(size(), QImage::Format_RGB32);
    next.fill(Qt::white);
    {
        QPainter p(&next);
        p.drawImage(0, 0, buffer);
    }
    buffer = std::move(next);
    a_host_event ev;
    ev.kind = HOST_EV_RESIZED;
    ev.window = ref;
    ev.when_ms = host_->Now();
    ev.rect = host_->Window_Bounds(ref);
    host_->Queue(ev);
    ev.kind = HOST_EV_REPAINT;
    ev.rect = MakeRect(0, 0, width(), height());
    host_->Queue(ev);
}

void a_buffer_widget::Mouse(a_host_event_kind kind, QMouseEvent* e) {
    a_host_event ev;
    ev.kind = kind;
    ev.window = ref;
    ev.when_ms = host_->Now();
    const QPoint p = e->position().toPoint();
    ev.where = MakePoint(p.x(), p.y());
    ev.button = e->button() == Qt::RightButton ? 2 : 1;
    ev.mods = a_qt_host::Mods_Of(e->modifiers());
    host_->Queue(ev);
}

void a_buffer_widget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) Mouse(HOST_EV_MOUSE_DOWN, e);
}

void a_buffer_widget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) Mouse(HOST_EV_MOUSE_UP, e);
}

void a_buffer_widget::mouseMoveEvent(QMouseEvent* e) {
    Mouse(HOST_EV_MOUSE_MOVED, e);
}

void a_buffer_widget::keyPressEvent(QKeyEvent* e) {
    a_host_event ev;
    ev.window = ref;
    ev.when_ms = host_->Now();
    ev.mods = a_qt_host::Mods_Of(e->modifiers());
    ev.keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
    ev.virtcode = Qt_Key_To_Virtcode(e->key());
    if (Is_Special(ev.virtcode)) {
        ev.kind = HOST_EV_KEY;
        host_->Queue(ev);
        return;
    }
    ev.kind = HOST_EV_CHAR;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ev.unicode = 13;
    } else if (e->key() == Qt::Key_Backspace) {
        ev.unicode = (e->modifiers() & Qt::ControlModifier) ? 0x7F : 8;
    } else if (e->key() == Qt::Key_Escape) {
        ev.unicode = 27;
    } else if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        ev.unicode = 9;
    } else {
        const QString text = e->text();
        if (text.isEmpty()) return; // modifier keys alone, dead keys
        for (QChar c : text) {
            ev.unicode = c.unicode();
            host_->Queue(ev);
        }
        return;
    }
    host_->Queue(ev);
}

// Each UTF-16 code unit of the committed text is one typed character, as keyPressEvent
// delivers them; the text being composed is the input method's own to show.
void a_buffer_widget::inputMethodEvent(QInputMethodEvent* e) {
    a_host_event ev;
    ev.kind = HOST_EV_CHAR;
    ev.window = ref;
    ev.when_ms = host_->Now();
    for (QChar c : e->commitString()) {
        ev.unicode = c.unicode();
        host_->Queue(ev);
    }
    e->accept();
}

QVariant a_buffer_widget::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

a_main_frame::a_main_frame(a_qt_host* host) : host_(host) {}

void a_main_frame::closeEvent(QCloseEvent* e) {
    if (closing) {
        e->accept();
        return;
    }
    e->ignore();
    a_host_event ev;
    ev.kind = HOST_EV_CLOSE;
    ev.window = MAIN_WINDOW;
    ev.when_ms = host_->Now();
    host_->Queue(ev);
}

void a_main_frame::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        a_host_event ev;
        ev.kind = HOST_EV_MAXIMIZED;
        ev.window = MAIN_WINDOW;
        ev.when_ms = host_->Now();
        host_->Queue(ev);
    }
    QMainWindow::changeEvent(e);
}

} // namespace tamrin::platform::qt
