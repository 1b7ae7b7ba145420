// The control artwork (interface picture 139): slider parts, unit checkboxes, the colouring
// disc, the copies box arrows, history rows and generic control faces.

#include "tools/art_generator/interface_art.h"

#include "art/artwork_table.h"
#include "tools/art_generator/art_style.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

QRectF R(a_artwork_id id) {
    const a_artwork_rect& a = Artwork_Rect(id);
    return QRectF(a.left, a.top, a.width, a.height);
}

void Round_Button(QPainter& p, const QRectF& r, bool plus, bool big, bool pressed) {
    const double d = std::min(r.width(), r.height()) - 2;
    const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    QRadialGradient g(c.center() - QPointF(0, d / 4), d * 0.8);
    g.setColorAt(0, pressed ? QColor(0x5A, 0x9C, 0xF2) : Qt::white);
    g.setColorAt(1, pressed ? ink::accent_dark : QColor(0xE1, 0xE6, 0xEC));
    p.save();
    p.setPen(QPen(pressed ? QColor(0x17, 0x4C, 0x99) : ink::line, 1));
    p.setBrush(g);
    p.drawEllipse(c.adjusted(0.5, 0.5, -0.5, -0.5));
    const QColor fg = pressed ? Qt::white : (big ? ink::accent_dark : ink::text);
    p.setPen(QPen(fg, big ? 2.6 : 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF m = c.center();
    const double a = d * 0.24;
    if (big) {
        // Two strokes side by side mark the big step.
        for (double off : {-a * 0.45, a * 0.45}) {
            p.drawLine(QPointF(m.x() - a * 0.45 + off, m.y()), QPointF(m.x() + a * 0.45 + off, m.y()));
            if (plus)
                p.drawLine(QPointF(m.x() + off, m.y() - a * 0.45), QPointF(m.x() + off, m.y() + a * 0.45));
        }
    } else {
        p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x() + a, m.y()));
        if (plus) p.drawLine(QPointF(m.x(), m.y() - a), QPointF(m.x(), m.y() + a));
    }
    p.restore();
}

void Thumb(QPainter& p, const QRectF& r, bool dragged) {
    QPainterPath path;
    const double cx = r.center().x();
    path.moveTo(r.left() + 2, r.top() + 1.5);
    path.lineTo(r.right() - 2, r.top() + 1.5);
    path.lineTo(r.right() - 2, r.top() + 9);
    path.lineTo(cx, r.bottom() - 1);
    path.lineTo(r.left() + 2, r.top() + 9);
    path.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, dragged ? QColor(0x5A, 0x9C, 0xF2) : QColor(0x4B, 0x55, 0x63));
    g.setColorAt(1, dragged ? ink::accent_dark : QColor(0x26, 0x30, 0x3B));
    p.save();
    p.setPen(QPen(QColor(0x1A, 0x20, 0x28), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void Reset_Pill(QPainter& p, const QRectF& r, bool pressed) {
    Button_Face(p, r, pressed ? Look::Hilite : Look::Plain, r.height() / 2);
    const QColor fg = pressed ? Qt::white : ink::accent_dark;
    const QRectF arc(r.left() + 7, r.top() + 3.5, 9, 9);
    p.save();
    p.setPen(QPen(fg, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(arc, 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(arc.right() + 1.5, arc.top() - 0.5);
    head.lineTo(arc.right() + 1.5, arc.top() + 4.5);
    head.lineTo(arc.right() - 3.5, arc.top() + 3);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPath(head);
    p.restore();
    Centred_Text(p, QRectF(r.left() + 18, r.top(), r.width() - 20, r.height()), "reset", Ui_Font(10, true),
                 fg);
}

void Checkbox(QPainter& p, const QRectF& r, bool printed, bool current, double box) {
    Button_Face(p, r.adjusted(0.5, 0.5, -0.5, -0.5), Look::Plain, r.height() / 2 - 1);
    if (current) {
        p.save();
        p.setPen(QPen(ink::warm, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), r.height() / 2 - 2, r.height() / 2 - 2);
        p.restore();
    }
    const QRectF sq(r.left() + (r.height() - box) / 2 + 2, r.top() + (r.height() - box) / 2, box, box);
    p.save();
    p.setPen(QPen(printed ? ink::accent_dark : ink::line, 1.2));
    p.setBrush(printed ? ink::accent : QColor(0xFB, 0xFC, 0xFD));
    p.drawRoundedRect(sq, 3, 3);
    if (printed) {
        QPainterPath tick;
        tick.moveTo(sq.left() + box * 0.24, sq.top() + box * 0.52);
        tick.lineTo(sq.left() + box * 0.43, sq.top() + box * 0.72);
        tick.lineTo(sq.left() + box * 0.78, sq.top() + box * 0.30);
        p.setPen(QPen(Qt::white, box * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.restore();
}

// Hue around the disc (counter-clockwise from the right), saturation growing from the white
// centre to the rim at 72 pixels.
void Color_Disc(QImage& img, const QRectF& r) {
    const double cx = r.left() + 77.5, cy = r.top() + 77.5;
    for (int y = int(r.top()); y < int(r.bottom()); ++y)
        for (int x = int(r.left()); x < int(r.right()); ++x) {
            const double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
            const double d = std::sqrt(dx * dx + dy * dy);
            const double cover = std::clamp(74.5 - d, 0.0, 1.0);
            if (cover <= 0) continue;
            double hue = std::atan2(dy, dx) * 180 / M_PI;
            if (hue < 0) hue += 360;
            const double sat = std::min(1.0, d / 72.0);
            QColor c = QColor::fromHsvF(float(hue / 360.0), float(sat), 1.0f);
            // A thin darker rim gives the disc an edge on light backgrounds.
            if (d > 72.5) c = c.darker(112);
            c.setAlphaF(float(cover));
            img.setPixelColor(x, y, c);
        }
}

void Marker(QPainter& p, const QRectF& r) {
    const QPointF m = r.center();
    p.save();
    for (auto [w, c] : {std::pair{4.6, QColor(0x1A, 0x20, 0x28)}, std::pair{2.0, QColor(Qt::white)}}) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(m.x() - 5.5, m.y()), QPointF(m.x() + 5.5, m.y()));
        p.drawLine(QPointF(m.x(), m.y() - 5.5), QPointF(m.x(), m.y() + 5.5));
    }
    p.restore();
}

void Arrow_Button(QPainter& p, const QRectF& r, bool up) {
    Button_Face(p, r.adjusted(1, 1, -1, -1), Look::Plain, 6);
    const QPointF m = r.center();
    QPainterPath t;
    const double s = 7, h = up ? -4.5 : 4.5;
    t.moveTo(m.x() - s, m.y() - h);
    t.lineTo(m.x() + s, m.y() - h);
    t.lineTo(m.x(), m.y() + h);
    t.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::accent_dark);
    p.drawPath(t);
    p.restore();
}

void History_Row(QPainter& p, const QRectF& r, bool current) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(current ? ink::accent_light : QColor(0xF7, 0xF8, 0xFA));
    p.drawRect(r);
    p.setBrush(current ? ink::accent : QColor(0xD5, 0xDB, 0xE2));
    p.drawRect(QRectF(r.left(), r.top() + 4, current ? 4 : 2, r.height() - 8));
    p.setBrush(QColor(0xE3, 0xE7, 0xEC));
    p.drawRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1));
    p.restore();
}

void Generic(QPainter& p) {
    const Look looks[3] = {Look::Plain, Look::Hilite, Look::Dim};
    for (int i = 0; i < 3; ++i) {
        Button_Face(p, R(ART_GENERIC_BUTTON).translated(0, i * GENERIC_STEP), looks[i]);
        Button_Face(p, R(ART_GENERIC_GRID_CELL).translated(0, i * GENERIC_STEP), looks[i], 4);
    }
    for (int v = 0; v < 2; ++v) {
        const QRectF r = R(ART_GENERIC_TOGGLE).translated(0, v * GENERIC_STEP);
        const QRectF track(r.left() + 8, r.top() + 7, 44, 20);
        p.save();
        p.setPen(QPen(v ? ink::accent_dark : ink::line, 1));
        p.setBrush(v ? ink::accent : QColor(0xDD, 0xE2, 0xE8));
        p.drawRoundedRect(track, 10, 10);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0, 0, 0, 60), 1));
        p.drawEllipse(QRectF(v ? track.right() - 18 : track.left() + 2, track.top() + 2, 16, 16));
        p.restore();
    }
}

QImage Controls() {
    QImage img = Blank(1024, 1010);
    QPainter p;
    Begin(p, img);
    {
        const QRectF rack = R(ART_SLIDER_RACK);
        QLinearGradient g(rack.topLeft(), rack.bottomLeft());
        g.setColorAt(0, QColor(0xA9, 0xB3, 0xBF));
        g.setColorAt(1, QColor(0xD3, 0xDA, 0xE2));
        p.fillRect(rack, g);
    }
    Thumb(p, R(ART_SLIDER_THUMB), false);
    Thumb(p, R(ART_SLIDER_THUMB_HILITE), true);
    Round_Button(p, R(ART_SLIDER_MINUS), false, false, false);
    Round_Button(p, R(ART_SLIDER_MINUS_HILITE), false, false, true);
    Round_Button(p, R(ART_SLIDER_MINUS_BIG), false, true, false);
    Round_Button(p, R(ART_SLIDER_MINUS_BIG_HILITE), false, true, true);
    Round_Button(p, R(ART_SLIDER_PLUS), true, false, false);
    Round_Button(p, R(ART_SLIDER_PLUS_HILITE), true, false, true);
    Round_Button(p, R(ART_SLIDER_PLUS_BIG), true, true, false);
    Round_Button(p, R(ART_SLIDER_PLUS_BIG_HILITE), true, true, true);
    Reset_Pill(p, R(ART_SLIDER_RESET), false);
    Reset_Pill(p, R(ART_SLIDER_RESET_HILITE), true);
    Checkbox(p, R(ART_CHECK_LARGE), false, false, 18);
    Checkbox(p, R(ART_CHECK_LARGE_PRINTED), true, false, 18);
    Checkbox(p, R(ART_CHECK_LARGE_CURRENT), false, true, 18);
    Checkbox(p, R(ART_CHECK_LARGE_PRINTED_CURRENT), true, true, 18);
    Checkbox(p, R(ART_CHECK_SMALL), false, false, 13);
    Checkbox(p, R(ART_CHECK_SMALL_PRINTED), true, false, 13);
    Checkbox(p, R(ART_CHECK_SMALL_CURRENT), false, true, 13);
    Checkbox(p, R(ART_CHECK_SMALL_PRINTED_CURRENT), true, true, 13);
    p.end();
    Color_Disc(img, R(ART_COLOR_DISC));
    Begin(p, img);
    Marker(p, R(ART_COLOR_MARKER));
    Arrow_Button(p, R(ART_COPIES_UP), true);
    Arrow_Button(p, R(ART_COPIES_DOWN), false);
    History_Row(p, R(ART_HISTORY_ROW), false);
    History_Row(p, R(ART_HISTORY_ROW_CURRENT), true);
    Generic(p);
    return img;
}

} // namespace

QImage Controls_Picture() {
    return Controls();
}

} // namespace tamrin::tools::art_generator
