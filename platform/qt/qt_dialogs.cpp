#include "platform/qt/qt_host_impl.h"

// Modal boxes, file and folder dialogs and pop-up menus.

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace tamrin::platform::qt {

namespace {

QWidget* Main_Parent(a_qt_host* host) {
    a_qt_window* w = host->Find(MAIN_WINDOW);
    return w ? w->top.data() : nullptr;
}

QString Filter_Text(const std::vector<a_host_file_filter>& filters) {
    QStringList parts;
    for (const a_host_file_filter& f : filters) {
        QStringList globs;
        for (const std::string& s : f.suffixes) {
            globs << "*." + QString::fromStdString(s).toLower() << "*." + QString::fromStdString(s).toUpper();
        }
        parts << QString::fromStdString(f.description) + " (" + globs.join(' ') + ")";
    }
    return parts.join(";;");
}

QMessageBox::Icon Icon_Of(a_host_alert_icon i) {
    switch (i) {
    case HOST_ICON_NOTE:
        return QMessageBox::Information;
    case HOST_ICON_CAUTION:
        return QMessageBox::Warning;
    case HOST_ICON_STOP:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int a_qt_host::Alert(const a_host_alert& alert) {
    QMessageBox box(Main_Parent(this));
    box.setWindowTitle(QString::fromStdString(alert.title));
    box.setText(QString::fromStdString(alert.text));
    box.setIcon(Icon_Of(alert.icon));
    std::vector<QPushButton*> buttons;
    for (const std::string& b : alert.buttons) {
        QString text = QString::fromStdString(b);
        text.replace('&', "&&");
        buttons.push_back(box.addButton(text, QMessageBox::AcceptRole));
    }
    if (buttons.empty()) buttons.push_back(box.addButton(QMessageBox::Ok));
    auto valid = [&](int i) { return i >= 0 && i < static_cast<int>(buttons.size()); };
    if (valid(alert.default_button)) box.setDefaultButton(buttons[alert.default_button]);
    if (valid(alert.cancel_button)) box.setEscapeButton(buttons[alert.cancel_button]);
    if (valid(alert.ctrl_button) && alert.ctrl_letter) {
        auto* sc = new QShortcut(
            QKeySequence(Qt::CTRL | (Qt::Key_A + (std::toupper(alert.ctrl_letter) - 'A'))), &box);
        QPushButton* target = buttons[alert.ctrl_button];
        QObject::connect(sc, &QShortcut::activated, [target] { target->click(); });
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    return valid(alert.cancel_button) ? alert.cancel_button
                                      : (valid(alert.default_button) ? alert.default_button : 0);
}

bool a_qt_host::Choose_Open(const a_host_file_request& req, std::vector<std::string>& paths) {
    paths.clear();
    const QString title = QString::fromStdString(req.title), dir = QString::fromStdString(req.folder);
    QStringList chosen;
    if (req.max_files > 1) {
        chosen = QFileDialog::getOpenFileNames(Main_Parent(this), title, dir, Filter_Text(req.filters));
        const int limit = std::min(req.max_files, 200);
        if (chosen.size() > limit) chosen = chosen.mid(0, limit);
    } else {
        const QString one =
            QFileDialog::getOpenFileName(Main_Parent(this), title, dir, Filter_Text(req.filters));
        if (!one.isEmpty()) chosen << one;
    }
    for (const QString& c : chosen)
        paths.push_back(c.toStdString());
    return !paths.empty();
}

bool a_qt_host::Choose_Save(const a_host_file_request& req, std::string& path) {
    QString start = QString::fromStdString(req.folder);
    if (!req.name.empty())
        start = start.isEmpty() ? QString::fromStdString(req.name)
                                : start + "/" + QString::fromStdString(req.name);
    const QString chosen = QFileDialog::getSaveFileName(Main_Parent(this), QString::fromStdString(req.title),
                                                        start, Filter_Text(req.filters));
    if (chosen.isEmpty()) return false;
    path = chosen.toStdString();
    return true;
}

bool a_qt_host::Choose_Folder(const a_host_file_request& req, std::string& path) {
    const QString chosen = QFileDialog::getExistingDirectory(
        Main_Parent(this), QString::fromStdString(req.title), QString::fromStdString(req.folder));
    if (chosen.isEmpty()) return false;
    path = chosen.toStdString();
    return true;
}

int16_t a_qt_host::Popup_Menu(const a_host_menu& menu, a_window_ref w, Point where) {
    a_qt_window* win = Find(w);
    QMenu popup(win ? win->canvas.data() : nullptr);
    Fill_Menu(&popup, menu, false);
    const QPoint at = win ? win->canvas->mapToGlobal(QPoint(where.h, where.v)) : QPoint(where.h, where.v);
    QAction* chosen = popup.exec(at);
    return chosen ? static_cast<int16_t>(chosen->data().toInt()) : 0;
}

} // namespace tamrin::platform::qt
