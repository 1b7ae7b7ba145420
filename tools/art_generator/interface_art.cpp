#include "tools/art_generator/interface_art.h"

#include "art/artwork_table.h"
#include "tools/art_generator/art_style.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace artgen {

namespace {

QRectF R(a_artwork_id id) {
    const a_artwork_rect& a = Artwork_Rect(id);
    return QRectF(a.left, a.top, a.width, a.height);
}

void Chevron(QPainter& p, const QRectF& r, bool left, const QColor& c, double size) {
    const QPointF m = r.center();
    const double s = size / 2;
    QPainterPath path;
    const double dx = left ? -s / 2 : s / 2;
    path.moveTo(m.x() - dx, m.y() - s);
    path.lineTo(m.x() + dx, m.y());
    path.lineTo(m.x() - dx, m.y() + s);
    p.save();
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QImage Browser() {
    QImage img = Blank(400, 70);
    QPainter p;
    Begin(p, img);
    Button_Face(p, R(ART_BROWSER_CANCEL), Look::Plain);
    for (auto [id, left, look] : {std::tuple{ART_BROWSER_PREV, true, Look::Plain},
                                  std::tuple{ART_BROWSER_PREV_HILITE, true, Look::Hilite},
                                  std::tuple{ART_BROWSER_NEXT, false, Look::Plain},
                                  std::tuple{ART_BROWSER_NEXT_HILITE, false, Look::Hilite}}) {
        Button_Face(p, R(id), look);
        Chevron(p, R(id), left, look == Look::Hilite ? Qt::white : ink::text, 12);
    }
    return img;
}

struct LangName {
    const char* code;
    const char* name;
};

// Names of the languages as their speakers write them (Latin or Greek script; the CJK languages
// by their English names, as the art's font has no CJK glyphs).
const LangName kLanguages[18] = {
    {"EN", "English"},       {"CS", "Čeština"},    {"DA", "Dansk"},
    {"DE", "Deutsch"},       {"ES", "Español"},    {"FR", "Français"},
    {"IT", "Italiano"},      {"HU", "Magyar"},     {"NL", "Nederlands"},
    {"NO", "Norsk"},         {"PL", "Polski"},     {"PT", "Português"},
    {"FI", "Suomi"},         {"SV", "Svenska"},    {"TR", "Türkçe"},
    {"ZH", "Chinese (Trad.)"}, {"ZH", "Chinese (Simp.)"}, {"JA", "Japanese"},
};

void Language_Cell(QPainter& p, const QRectF& r, const LangName& lang, bool hilite) {
    Button_Face(p, r.adjusted(1, 1, -1, -1), hilite ? Look::Hilite : Look::Plain, 8);
    const QRectF badge(r.left() + 8, r.center().y() - 12, 24, 24);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(hilite ? QColor(255, 255, 255, 60) : ink::accent_light);
    p.drawEllipse(badge);
    p.restore();
    Centred_Text(p, badge, lang.code, Ui_Font(10, true), hilite ? Qt::white : ink::accent_dark);
    p.save();
    p.setFont(Ui_Font(15));
    p.setPen(hilite ? Qt::white : ink::text);
    p.drawText(QRectF(r.left() + 42, r.top(), r.width() - 48, r.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(lang.name));
    p.restore();
}

QImage Languages() {
    QImage img = Blank(604, 546);
    QPainter p;
    Begin(p, img);
    const QRectF first = R(ART_LANG_CELL_FIRST);
    for (int n = 0; n < 18; ++n) {
        const QRectF cell = first.translated((n % 3) * LANG_CELL_STEP_H, (n / 3) * LANG_CELL_STEP_V);
        Language_Cell(p, cell, kLanguages[n], false);
        Language_Cell(p, cell.translated(0, LANG_HILITE_DV), kLanguages[n], true);
    }
    Button_Face(p, R(ART_LANG_CANCEL).adjusted(1, 1, -1, -1), Look::Plain, 8);
    return img;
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
                p.drawLine(QPointF(m.x() + off, m.y() - a * 0.45),
                           QPointF(m.x() + off, m.y() + a * 0.45));
        }
    } else {
        p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x() + a, m.y()));
        if (plus)
            p.drawLine(QPointF(m.x(), m.y() - a), QPointF(m.x(), m.y() + a));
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
    Centred_Text(p, QRectF(r.left() + 18, r.top(), r.width() - 20, r.height()), "reset",
                 Ui_Font(10, true), fg);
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
    const QRectF sq(r.left() + (r.height() - box) / 2 + 2, r.top() + (r.height() - box) / 2, box,
                    box);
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
            if (cover <= 0)
                continue;
            double hue = std::atan2(dy, dx) * 180 / M_PI;
            if (hue < 0)
                hue += 360;
            const double sat = std::min(1.0, d / 72.0);
            QColor c = QColor::fromHsvF(float(hue / 360.0), float(sat), 1.0f);
            // A thin darker rim gives the disc an edge on light backgrounds.
            if (d > 72.5)
                c = c.darker(112);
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

// Small line icons for the phase tabs, drawn in a 16 × 16 box centred on c.
void Phase_Icon(QPainter& p, int phase, QPointF c, const QColor& fg) {
    p.save();
    p.translate(c - QPointF(8, 8));
    p.setPen(QPen(fg, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (phase) {
    case 0:  // preview: a sheet with two labels
        p.drawRoundedRect(QRectF(2, 0.5, 12, 15), 1.5, 1.5);
        p.drawEllipse(QRectF(4.5, 2.5, 7, 5));
        p.drawEllipse(QRectF(4.5, 8.5, 7, 5));
        break;
    case 1: {  // paint: a brush
        p.drawLine(QPointF(14, 2), QPointF(7, 9));
        QPainterPath tip;
        tip.moveTo(7, 9);
        tip.cubicTo(3, 9, 4, 13, 1.5, 14.5);
        tip.cubicTo(6, 15, 9, 13, 8.5, 10.5);
        p.setBrush(fg);
        p.drawPath(tip);
        break;
    }
    case 2:  // canvas: a framed landscape
        p.drawRoundedRect(QRectF(1, 2, 14, 12), 1.5, 1.5);
        p.drawPolyline(QPolygonF({QPointF(2, 12), QPointF(6, 7), QPointF(9, 10), QPointF(11, 8),
                                  QPointF(14, 11)}));
        break;
    case 3: {  // symbols: a star
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 3.2 : 7.5;
            const QPointF q(8 + rr * std::cos(a), 8.5 + rr * std::sin(a));
            i ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case 4:  // photos: a camera
        p.drawRoundedRect(QRectF(1, 4, 14, 10), 2, 2);
        p.drawEllipse(QRectF(5, 6, 6, 6));
        p.drawLine(QPointF(5, 4), QPointF(6.5, 2));
        p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
        p.drawLine(QPointF(9.5, 2), QPointF(11, 4));
        break;
    case 5:  // grid
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(6, 1.5), QPointF(6, 14.5));
        p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 14.5));
        p.drawLine(QPointF(1.5, 6), QPointF(14.5, 6));
        p.drawLine(QPointF(1.5, 10.5), QPointF(14.5, 10.5));
        break;
    case 6:  // text
        p.setPen(QPen(fg, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 2.5), QPointF(14, 2.5));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 14));
        break;
    }
    p.restore();
}

void Phase_Tab(QPainter& p, const QRectF& r, int phase, const char* label, bool current) {
    const QRectF face = r.adjusted(1, 1, -1, -1);
    p.save();
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (current) {
        g.setColorAt(0, QColor(0x4C, 0x94, 0xF0));
        g.setColorAt(1, ink::accent_dark);
    } else {
        g.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
        g.setColorAt(1, QColor(0xE4, 0xE8, 0xED));
    }
    p.setPen(QPen(current ? QColor(0x17, 0x4C, 0x99) : ink::line, 1));
    p.setBrush(g);
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.restore();
    const QColor fg = current ? Qt::white : ink::text;
    if (face.height() > 40) {
        Phase_Icon(p, phase, QPointF(face.center().x(), face.top() + 18), fg);
        Centred_Text(p, QRectF(face.left(), face.top() + 30, face.width(), 20), label,
                     Ui_Font(12, true), fg);
    } else {
        Phase_Icon(p, phase, QPointF(face.left() + 15, face.center().y()), fg);
        Centred_Text(p, QRectF(face.left() + 24, face.top(), face.width() - 27, face.height()),
                     label, Ui_Font(12, true), fg);
    }
}

void Segment(QPainter& p, const QRectF& r, const char* label, bool selected) {
    Button_Face(p, r.adjusted(1, 1, -1, -1), selected ? Look::Hilite : Look::Plain, 6);
    Centred_Text(p, r, label, Ui_Font(12, selected), selected ? Qt::white : ink::muted);
}

QImage Phases() {
    QImage img = Blank(360, 916);
    QPainter p;
    Begin(p, img);
    const struct {
        a_artwork_id id;
        int phase;
        const char* label;
    } tabs[] = {{ART_PHASE_PREVIEW, 0, "Preview"}, {ART_PHASE_PAINT, 1, "Paint"},
                {ART_PHASE_CANVAS, 2, "Canvas"},   {ART_PHASE_SYMBOL, 3, "Symbols"},
                {ART_PHASE_PHOTO, 4, "Photos"},    {ART_PHASE_GRID, 5, "Grid"},
                {ART_PHASE_TEXT, 6, "Text"}};
    for (const auto& t : tabs) {
        Phase_Tab(p, R(t.id), t.phase, t.label, false);
        Phase_Tab(p, R(t.id).translated(0, PHASE_CURRENT_DV), t.phase, t.label, true);
    }
    for (auto [id, current] : {std::pair{ART_UNIT_NUMBER, false},
                               std::pair{ART_UNIT_NUMBER_CURRENT, true}}) {
        const QRectF r = R(id);
        Button_Face(p, r.adjusted(1, 1, -1, -1), current ? Look::Hilite : Look::Plain, 6);
        p.save();
        p.setPen(QPen(current ? QColor(255, 255, 255, 120) : ink::line, 1));
        p.drawLine(QPointF(r.left() + 40.5, r.top() + 6), QPointF(r.left() + 40.5, r.bottom() - 6));
        p.restore();
    }
    Segment(p, R(ART_UNIT_ORIGINAL), "Original", false);
    Segment(p, R(ART_UNIT_ORIGINAL_SELECTED), "Original", true);
    Segment(p, R(ART_UNIT_CLONE), "Clone", false);
    Segment(p, R(ART_UNIT_CLONE_SELECTED), "Clone", true);
    return img;
}

QImage Tile(a_interface_pixt which) {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    const QColor base = which == PIXT_LIGHT_STRIPE  ? ink::panel
                        : which == PIXT_DARK_STRIPE ? QColor(0xD5, 0xDB, 0xE2)
                                                    : QColor(0xFB, 0xFC, 0xFE);
    img.fill(base);
    Begin(p, img);
    if (which == PIXT_BLUE_LINE) {
        p.fillRect(QRectF(0, 15, 16, 1), QColor(0xC4, 0xD9, 0xF2));
    } else {
        // Diagonal stripes that meet across tile edges.
        const QColor stripe = which == PIXT_LIGHT_STRIPE ? QColor(0xEA, 0xEE, 0xF2)
                                                         : QColor(0xCC, 0xD3, 0xDB);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x + y) % 8 < 2)
                    img.setPixelColor(x, y, stripe);
    }
    return img;
}

// A disc with its sheen, centred at c with radius r.
void Disc(QPainter& p, QPointF c, double r) {
    p.save();
    QConicalGradient sheen(c, 30);
    const QColor stops[] = {QColor(0xE8, 0xEE, 0xF6), QColor(0xB9, 0xD7, 0xF5),
                            QColor(0xF4, 0xD7, 0xF0), QColor(0xD0, 0xF2, 0xE4),
                            QColor(0xE8, 0xEE, 0xF6)};
    for (int i = 0; i < 5; ++i)
        sheen.setColorAt(i / 4.0, stops[i]);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    p.setBrush(sheen);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    for (double k : {0.92, 0.8, 0.66, 0.5}) {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawEllipse(c, r * k, r * k);
    }
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xB8), 1));
    p.setBrush(QColor(0x1B, 0x2B, 0x44));
    p.drawEllipse(c, r * 0.17, r * 0.17);
    p.restore();
}

QImage About() {
    QImage img(480, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    Begin(p, img);
    QLinearGradient bg(0, 0, 480, 300);
    bg.setColorAt(0, QColor(0x14, 0x26, 0x44));
    bg.setColorAt(1, QColor(0x0F, 0x5A, 0x6E));
    p.fillRect(img.rect(), bg);
    QRadialGradient glow(QPointF(360, 150), 200);
    glow.setColorAt(0, QColor(0x6F, 0xB6, 0xFF, 90));
    glow.setColorAt(1, QColor(0x6F, 0xB6, 0xFF, 0));
    p.fillRect(img.rect(), glow);
    Disc(p, QPointF(382, 150), 84);
    p.setPen(Qt::white);
    p.setFont(Ui_Font(54, true));
    p.drawText(QRectF(36, 88, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, "Tamrin");
    p.setPen(QColor(0xBF, 0xD6, 0xF0));
    p.setFont(Ui_Font(15));
    p.drawText(QRectF(38, 154, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               "Labels for discs and their cases");
    p.setPen(QColor(0x8F, 0xA9, 0xC6));
    p.setFont(Ui_Font(11));
    p.drawText(QRectF(38, 258, 420, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "Art drawn in code; symbols from the DejaVu fonts.");
    return img;
}

}  // namespace

QImage Interface_Picture(int16_t number) {
    switch (number) {
    case PIXT_BROWSER:
        return Browser();
    case PIXT_LANGUAGES:
        return Languages();
    case PIXT_CONTROLS:
        return Controls();
    case PIXT_LIGHT_STRIPE:
    case PIXT_DARK_STRIPE:
    case PIXT_BLUE_LINE:
        return Tile(a_interface_pixt(number));
    case PIXT_PHASES:
        return Phases();
    case PIXT_ABOUT:
        return About();
    default:
        return {};
    }
}

}  // namespace artgen
