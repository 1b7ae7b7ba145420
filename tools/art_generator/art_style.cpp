#include "tools/art_generator/art_style.h"

#include <QFontDatabase>
#include <QLinearGradient>

namespace tamrin::tools::art_generator {

namespace {
QString g_sans, g_sans_bold;
}

bool Fonts_Init() {
    const char* dir = "/usr/share/fonts/truetype/dejavu/";
    auto load = [&](const char* file, QString& family) {
        const int id = QFontDatabase::addApplicationFont(QString(dir) + file);
        if (id < 0) return false;
        family = QFontDatabase::applicationFontFamilies(id).value(0);
        return !family.isEmpty();
    };
    return load("DejaVuSans.ttf", g_sans) && load("DejaVuSans-Bold.ttf", g_sans_bold);
}

QFont Ui_Font(double px, bool bold) {
    QFont f(g_sans);
    f.setPixelSize(int(px));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Begin(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Button_Face(QPainter& p, const QRectF& r, Look look, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor edge;
    switch (look) {
    case Look::Plain:
        g.setColorAt(0, QColor(0xFD, 0xFD, 0xFE));
        g.setColorAt(1, QColor(0xE6, 0xEA, 0xEF));
        edge = ink::line;
        break;
    case Look::Hilite:
        g.setColorAt(0, QColor(0x4C, 0x94, 0xF0));
        g.setColorAt(1, ink::accent_dark);
        edge = QColor(0x17, 0x4C, 0x99);
        break;
    case Look::Dim:
        g.setColorAt(0, QColor(0xF4, 0xF5, 0xF7));
        g.setColorAt(1, QColor(0xEC, 0xEE, 0xF1));
        edge = QColor(0xD6, 0xDB, 0xE1);
        break;
    }
    p.save();
    p.setPen(QPen(edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (look == Look::Plain) {
        p.setPen(QPen(QColor(255, 255, 255, 180), 1));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }
    p.restore();
}

void Centred_Text(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c) {
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
    p.restore();
}

} // namespace tamrin::tools::art_generator
