#include "platform/qt/qt_host_impl.h"

// Menus, clipboard, cursor, sound and the desktop's default programs.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

#include <cstring>

#include "platform/qt/qt_host.h"

namespace tamrin::platform::qt {

namespace {

QString Private_Mime(a_clip_format f) {
    return QString("application/x-tamrin-%1").arg(static_cast<int>(f));
}

QKeySequence Sequence_Of(const a_host_shortcut& sc) {
    int key = 0;
    if (sc.charcode >= 'a' && sc.charcode <= 'z')
        key = Qt::Key_A + (sc.charcode - 'a');
    else if (sc.charcode != 0)
        key = sc.charcode; // Qt's key codes of Latin-1 are the characters
    else
        key = Virtcode_To_Qt_Key(sc.virtcode);
    if (key == 0) return QKeySequence();
    int mods = 0;
    if (sc.mods & HOSTMOD_SHIFT) mods |= Qt::SHIFT;
    if (sc.mods & HOSTMOD_CTRL) mods |= Qt::CTRL;
    if (sc.mods & HOSTMOD_ALT) mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

} // namespace

void a_qt_host::Fill_Menu(QMenu* menu, const a_host_menu& m, bool bar) {
    for (const a_host_menu_item& it : m.items) {
        if (it.id == 0 && it.text.empty()) {
            menu->addSeparator();
            continue;
        }
        QString text = QString::fromStdString(it.text);
        text.replace('&', "&&");
        QAction* a = menu->addAction(text);
        a->setData(static_cast<int>(it.id));
        a->setEnabled(it.enabled);
        a->setCheckable(it.checkable);
        a->setChecked(it.checked);
        if (!it.status.empty()) {
            a->setStatusTip(QString::fromStdString(it.status));
            a->setToolTip(QString::fromStdString(it.status));
        }
        QList<QKeySequence> keys;
        for (const a_host_shortcut& sc : it.shortcuts)
            if (QKeySequence k = Sequence_Of(sc); !k.isEmpty()) keys << k;
        if (!bar) continue;
        // A disabled action's shortcuts do nothing: the enable rule guards the keys too.
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
        const int16_t id = it.id;
        QObject::connect(a, &QAction::triggered, [this, id] {
            a_host_event ev;
            ev.kind = HOST_EV_MENU;
            ev.window = MAIN_WINDOW;
            ev.when_ms = Now();
            ev.menu_id = id;
            ev.mods = Mods_Of(QGuiApplication::queryKeyboardModifiers());
            Queue(ev);
        });
        actions_[id] = a;
    }
}

void a_qt_host::Menu_Set_Bar(const std::vector<a_host_menu>& menus) {
    a_qt_window* win = Find(MAIN_WINDOW);
    auto* frame = win ? dynamic_cast<QMainWindow*>(win->top.data()) : nullptr;
    if (!frame) return;
    actions_.clear();
    // The bar takes its height from the frame, never from the program's drawing area.
    const QSize inner = win->canvas ? win->canvas->size() : QSize();
    QMenuBar* bar = frame->menuBar();
    bar->clear();
    for (const a_host_menu& m : menus) {
        QString title = QString::fromStdString(m.title);
        title.replace('&', "&&");
        QMenu* menu = bar->addMenu(title);
        menu->setToolTipsVisible(true); // the status of items not available yet
        Fill_Menu(menu, m, true);
    }
    if (win->canvas && !frame->isMaximized() && !frame->isFullScreen()) {
        win->canvas->resize(inner);
        frame->resize(frame->sizeHint());
    }
}

void a_qt_host::Menu_Enable(int16_t id, bool enabled) {
    auto it = actions_.find(id);
    if (it != actions_.end() && it->second) it->second->setEnabled(enabled);
}

void a_qt_host::Menu_Check(int16_t id, bool checked) {
    auto it = actions_.find(id);
    if (it != actions_.end() && it->second) it->second->setChecked(checked);
}

void a_qt_host::Clipboard_Put(const std::vector<a_clip_item>& items) {
    auto* mime = new QMimeData;
    for (const a_clip_item& it : items) {
        const char* bytes = reinterpret_cast<const char*>(it.bytes.data());
        switch (it.format) {
        case CLIP_TEXT:
            mime->setText(QString::fromUtf8(bytes, static_cast<qsizetype>(it.bytes.size())));
            break;
        case CLIP_UNICODE_TEXT: {
            QString s;
            for (size_t i = 0; i + 1 < it.bytes.size(); i += 2)
                s.append(QChar(static_cast<char16_t>(it.bytes[i] | (it.bytes[i + 1] << 8))));
            mime->setText(s);
            break;
        }
        case CLIP_BITMAP:
            if (it.width > 0 && it.height > 0 &&
                it.bytes.size() == static_cast<size_t>(it.width) * static_cast<size_t>(it.height) * 4) {
                QImage img(it.bytes.data(), it.width, it.height, it.width * 4, QImage::Format_ARGB32);
                mime->setImageData(img.copy());
            }
            break;
        default:
            mime->setData(Private_Mime(it.format),
                          QByteArray(bytes, static_cast<qsizetype>(it.bytes.size())));
        }
    }
    QGuiApplication::clipboard()->setMimeData(mime);
}

bool a_qt_host::Clipboard_Has(a_clip_format format) {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m) return false;
    switch (format) {
    case CLIP_TEXT:
    case CLIP_UNICODE_TEXT:
        return m->hasText();
    case CLIP_BITMAP:
        return m->hasImage();
    default:
        return m->hasFormat(Private_Mime(format));
    }
}

bool a_qt_host::Clipboard_Get(a_clip_format format, a_clip_item& item) {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m || !Clipboard_Has(format)) return false;
    item = a_clip_item{};
    item.format = format;
    if (format == CLIP_TEXT) {
        const QByteArray u = m->text().toUtf8();
        item.bytes.assign(u.begin(), u.end());
    } else if (format == CLIP_UNICODE_TEXT) {
        for (QChar c : m->text()) {
            item.bytes.push_back(static_cast<uint8_t>(c.unicode() & 0xFF));
            item.bytes.push_back(static_cast<uint8_t>(c.unicode() >> 8));
        }
    } else if (format == CLIP_BITMAP) {
        const QImage img = qvariant_cast<QImage>(m->imageData()).convertToFormat(QImage::Format_ARGB32);
        if (img.isNull()) return false;
        item.width = img.width();
        item.height = img.height();
        item.bytes.resize(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()) * 4);
        for (int y = 0; y < img.height(); ++y)
            std::memcpy(item.bytes.data() + static_cast<size_t>(y) * img.width() * 4, img.constScanLine(y),
                        static_cast<size_t>(img.width()) * 4);
    } else {
        const QByteArray d = m->data(Private_Mime(format));
        item.bytes.assign(d.begin(), d.end());
    }
    return true;
}

void a_qt_host::Sound_Play(const a_host_sound& sound) {
    sound_.Play(sound);
}

void a_qt_host::Cursor_Set(const a_host_cursor& c) {
    a_qt_window* win = Find(MAIN_WINDOW);
    if (!win) return;
    const int key = c.kind == HOST_CURSOR_IMAGE ? 1000 + c.shape : c.kind;
    if (key == cursor_key_) return;
    cursor_key_ = key;
    static const Qt::CursorShape k_shapes[] = {Qt::ArrowCursor, Qt::WaitCursor,         Qt::IBeamCursor,
                                               Qt::CrossCursor, Qt::PointingHandCursor, Qt::BlankCursor};
    if (c.kind == HOST_CURSOR_IMAGE && c.width > 0 && c.height > 0 &&
        c.pixels.size() == static_cast<size_t>(c.width) * static_cast<size_t>(c.height)) {
        QImage img(reinterpret_cast<const uchar*>(c.pixels.data()), c.width, c.height, c.width * 4,
                   QImage::Format_ARGB32);
        win->canvas->setCursor(QCursor(QPixmap::fromImage(img.copy()), c.hotspot.h, c.hotspot.v));
    } else {
        win->canvas->setCursor(c.kind < HOST_CURSOR_IMAGE ? k_shapes[c.kind] : Qt::ArrowCursor);
    }
}

bool a_qt_host::Open_Url(const std::string& url) {
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
}

} // namespace tamrin::platform::qt
