// Faces of the text, photo and collage panels' grids: text layouts, justifications, panel
// pages, photo borders and collage arrangements.

#include "tools/art_generator/art_style.h"
#include "tools/art_generator/control_glyphs.h"
#include "tools/art_generator/theme_icons.h"

#include <QPainterPath>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

// Words of text are thick rounded strokes; the first word ends in an arrow head that shows
// which way the text reads.
void Words(QPainter& p, const QPainterPath& line, const Ink& ink) {
    QPen pen(ink.line, 3.2, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({2.4, 1.6, 1.2, 1.6, 3.2, 1.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
}

void Head(QPainter& p, const QPainterPath& line, const Ink& ink) {
    const double t = 1.0;
    const QPointF at = line.pointAtPercent(t);
    const double a = -line.angleAtPercent(t) * M_PI / 180;
    QPainterPath h;
    h.moveTo(at + QPointF(std::cos(a) * 4, std::sin(a) * 4));
    h.lineTo(at + QPointF(std::cos(a + 2.3) * 4, std::sin(a + 2.3) * 4));
    h.lineTo(at + QPointF(std::cos(a - 2.3) * 4, std::sin(a - 2.3) * 4));
    h.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink.fill);
    p.drawPath(h);
}

void Guide_Circle(QPainter& p, QPointF c, double radius, const Ink& ink) {
    p.setPen(QPen(ink.soft, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);
}

QPainterPath Arc(QPointF c, double radius, double from_deg, double sweep_deg) {
    QPainterPath path;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    path.arcMoveTo(box, from_deg);
    path.arcTo(box, from_deg, sweep_deg);
    return path;
}

QPainterPath Spiral(QPointF c, bool clockwise) {
    QPainterPath path;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0, a = (clockwise ? 1 : -1) * (t * 1.6 * 2 * M_PI) - M_PI / 2;
        const QPointF q(c.x() + std::cos(a) * (16 - 12 * t), c.y() + std::sin(a) * (16 - 12 * t) * 0.9);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    return path;
}

QPainterPath Straight(QPointF a, QPointF b) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

void Text_Layout(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPointF c = r.center();
    QPainterPath line;
    switch (cell) {
    case 0: // ordinary horizontal text
        Words(p, Straight({c.x() - 18, c.y() - 7}, {c.x() + 18, c.y() - 7}), ink);
        Words(p, Straight({c.x() - 18, c.y()}, {c.x() + 10, c.y()}), ink);
        line = Straight({c.x() - 18, c.y() + 7}, {c.x() + 14, c.y() + 7});
        break;
    case 1: // turned a quarter, reading up
    case 6: // turned a quarter, reading down
    {
        const double sign = cell == 1 ? -1 : 1;
        Words(p, Straight({c.x() - 6, c.y() - sign * 14}, {c.x() - 6, c.y() + sign * 14}), ink);
        line = Straight({c.x() + 3, c.y() - sign * 14}, {c.x() + 3, c.y() + sign * 8});
        break;
    }
    case 2: // clockwise around a circle
    case 7: // anticlockwise around a circle
        Guide_Circle(p, c, 15, ink);
        line = cell == 2 ? Arc(c, 15, 160, -140) : Arc(c, 15, 200, 140);
        break;
    case 3:
    case 8:
        line = Spiral(c, cell == 3);
        break;
    case 4: { // along the unit's contour
        p.setPen(QPen(ink.soft, 1, Qt::DotLine));
        p.drawRoundedRect(QRectF(c.x() - 24, c.y() - 17, 48, 34), 10, 10);
        QPainterPath contour;
        contour.moveTo(c.x() - 19, c.y() + 4);
        contour.lineTo(c.x() - 19, c.y() - 5);
        contour.quadTo(c.x() - 19, c.y() - 12, c.x() - 12, c.y() - 12);
        contour.lineTo(c.x() + 12, c.y() - 12);
        contour.quadTo(c.x() + 19, c.y() - 12, c.x() + 19, c.y() - 5);
        line = contour;
        break;
    }
    case 5: // letters stacked
        p.setPen(Qt::NoPen);
        p.setBrush(ink.line);
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(c.x() - 2.5, c.y() - 16 + i * 8, 5, 5), 1.2, 1.2);
        line = Straight({c.x() + 7, c.y() - 12}, {c.x() + 7, c.y() + 12});
        Head(p, line, ink);
        return;
    case 9: // spokes
        for (int i = 0; i < 5; ++i) {
            const double a = (-90 + i * 72) * M_PI / 180;
            Words(p,
                  Straight({c.x() + std::cos(a) * 5, c.y() + std::sin(a) * 5},
                           {c.x() + std::cos(a) * 17, c.y() + std::sin(a) * 17}),
                  ink);
        }
        return;
    default:
        return;
    }
    Words(p, line, ink);
    Head(p, line, ink);
}

// Contour justification: the words sit at the start or at the end of an arc.
void Contour_Just(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPointF c(r.center().x(), r.center().y() + 10);
    p.setPen(QPen(ink.soft, 1.2));
    p.drawPath(Arc(c, 17, 165, -150));
    Words(p, cell == 0 ? Arc(c, 14, 160, -70) : Arc(c, 14, 90, -70), ink);
}

QPainterPath Letter(const QRectF& r, const QString& s, double size) {
    QPainterPath path;
    const QFont f = Ui_Font(size, true);
    path.addText(0, 0, f, s);
    const QRectF b = path.boundingRect();
    return path.translated(std::round(r.center().x() - b.center().x()),
                           std::round(r.center().y() - b.center().y()));
}

// The pages of the text panel: basics, outline, glow, shadow.
void Text_Page(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPainterPath a = Letter(r, cell == 0 ? "Aa" : "A", 22);
    p.setPen(Qt::NoPen);
    if (cell == 2) {
        for (int i = 4; i >= 1; --i) {
            QColor g = ink.fill;
            g.setAlphaF(0.18 * ink.vivid);
            p.setPen(QPen(g, i * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(a);
        }
        p.setPen(Qt::NoPen);
    }
    if (cell == 3) p.fillPath(a.translated(2.5, 2.5), ink.soft);
    if (cell == 1) {
        p.setPen(QPen(ink.line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink.paper);
        p.drawPath(a);
        return;
    }
    p.fillPath(a, ink.line);
}

void Photo(QPainter& p, const QRectF& b, const Ink& ink) {
    QLinearGradient sky(b.topLeft(), b.bottomLeft());
    QColor top(0x7F, 0xB8, 0xEE), low(0xDD, 0xEC, 0xFB), land(0x4F, 0x9A, 0x5C), sun(0xF5, 0xC1, 0x42);
    for (QColor* c : {&top, &low, &land, &sun})
        c->setAlphaF(ink.vivid);
    sky.setColorAt(0, top);
    sky.setColorAt(1, low);
    p.fillRect(b, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(b.right() - b.width() * 0.28, b.top() + b.height() * 0.3), b.height() * 0.12,
                  b.height() * 0.12);
    QPainterPath m;
    m.moveTo(b.left(), b.bottom());
    m.lineTo(b.left() + b.width() * 0.35, b.top() + b.height() * 0.4);
    m.lineTo(b.left() + b.width() * 0.6, b.bottom() - b.height() * 0.3);
    m.lineTo(b.left() + b.width() * 0.75, b.bottom() - b.height() * 0.45);
    m.lineTo(b.right(), b.bottom());
    m.closeSubpath();
    p.fillPath(m, land);
}

void Photo_Page(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    if (cell == 1) return Theme_Icon(p, r, "color-management", ink.line, ink.fill);
    const QRectF b = Icon_Box(r, 24).adjusted(0, 3, 0, -3);
    if (cell == 3) p.fillRect(b.translated(3, 3), ink.soft);
    Photo(p, b, ink);
    Pen(p, ink.line, cell == 2 ? 2.4 : 1);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell == 2 ? b.adjusted(1.2, 1.2, -1.2, -1.2) : b.adjusted(0.5, 0.5, -0.5, -0.5));
}

// No border, a solid border, a scalloped border.
void Photo_Edge(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r, 30).adjusted(0, 4, 0, -4);
    if (cell == 2) {
        QPainterPath scallops;
        const double step = 4;
        for (double x = b.left(); x < b.right(); x += step) {
            scallops.addEllipse(QPointF(x + step / 2, b.top()), step / 2 + 0.5, step / 2 + 0.5);
            scallops.addEllipse(QPointF(x + step / 2, b.bottom()), step / 2 + 0.5, step / 2 + 0.5);
        }
        for (double y = b.top(); y < b.bottom(); y += step) {
            scallops.addEllipse(QPointF(b.left(), y + step / 2), step / 2 + 0.5, step / 2 + 0.5);
            scallops.addEllipse(QPointF(b.right(), y + step / 2), step / 2 + 0.5, step / 2 + 0.5);
        }
        scallops.addRect(b);
        scallops.setFillRule(Qt::WindingFill);
        p.fillPath(scallops.simplified(), ink.fill);
    }
    Photo(p, cell == 0 ? b : b.adjusted(2.5, 2.5, -2.5, -2.5), ink);
    if (cell == 1) {
        Pen(p, ink.fill, 2.5);
        p.setBrush(Qt::NoBrush);
        p.drawRect(b.adjusted(1.25, 1.25, -1.25, -1.25));
    }
}

void Tile(QPainter& p, QPointF c, double size, double angle, const Ink& ink) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setBrush(ink.fill);
    Pen(p, ink.line, 0.8);
    p.drawRect(QRectF(-size / 2, -size / 2, size, size));
    p.restore();
}

// Square grid, one ring, two rings, squares in a circle, petals.
void Collage(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPointF c = r.center();
    switch (cell) {
    case 0:
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                Tile(p, QPointF(c.x() + x * 10, c.y() + y * 10), 8, 0, ink);
        return;
    case 1:
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            Tile(p, QPointF(c.x() + std::cos(a) * 14, c.y() + std::sin(a) * 14), 6, 0, ink);
        }
        return;
    case 2:
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            Tile(p, QPointF(c.x() + std::cos(a) * 16, c.y() + std::sin(a) * 16), 5, 0, ink);
        }
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 + 0.3;
            Tile(p, QPointF(c.x() + std::cos(a) * 7, c.y() + std::sin(a) * 7), 4.5, 0, ink);
        }
        return;
    case 3:
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            Tile(p, QPointF(c.x() + std::cos(a) * 13, c.y() + std::sin(a) * 13), 7, i * 45, ink);
        }
        return;
    default:
        p.setBrush(ink.fill);
        Pen(p, ink.line, 0.8);
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 60);
            p.drawEllipse(QRectF(-4, -18, 8, 13));
            p.restore();
        }
        return;
    }
}

void Orientation(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPointF c = r.center();
    for (int i = 0; i < 4; ++i) {
        const QPointF at(c.x() - 21 + i * 14, c.y());
        Tile(p, at, 10, cell == 0 ? -30 + i * 25 : 0, ink);
        p.save();
        p.translate(at);
        p.rotate(cell == 0 ? -30 + i * 25 : 0);
        Pen(p, ink.paper, 1.2);
        p.drawLine(QPointF(0, 3), QPointF(0, -3));
        p.drawLine(QPointF(0, -3), QPointF(-2, -1));
        p.drawLine(QPointF(0, -3), QPointF(2, -1));
        p.restore();
    }
}

} // namespace

bool Paint_Object_Glyphs(QPainter& p, a_control_art_id id, int cell, const QRectF& r, const Ink& ink) {
    static const char* const HJUST[3] = {"format-justify-left", "format-justify-center",
                                         "format-justify-right"};
    static const char* const VJUST[3] = {"format-align-vertical-top", "format-align-vertical-center",
                                         "format-align-vertical-bottom"};
    switch (id) {
    case ART_CTL_TEXT_LAYOUTS:
        Text_Layout(p, cell, r, ink);
        return true;
    case ART_CTL_TEXT_HJUST:
        Theme_Icon(p, r, HJUST[cell % 3], ink.line, ink.fill);
        return true;
    case ART_CTL_TEXT_VJUST:
        Theme_Icon(p, r, VJUST[cell % 3], ink.line, ink.fill);
        return true;
    case ART_CTL_TEXT_CJUST:
        Contour_Just(p, cell, r, ink);
        return true;
    case ART_CTL_TEXT_PHASES:
        Text_Page(p, cell, r, ink);
        return true;
    case ART_CTL_PHOTO_PHASES:
        Photo_Page(p, cell, r, ink);
        return true;
    case ART_CTL_PHOTO_EDGES:
        Photo_Edge(p, cell, r, ink);
        return true;
    case ART_CTL_PACK_KINDS:
        Collage(p, cell, r, ink);
        return true;
    case ART_CTL_PACK_ORIENT:
        Orientation(p, cell, r, ink);
        return true;
    case ART_CTL_CAPTION_CELL:
        return true;
    default:
        return false;
    }
}

} // namespace tamrin::tools::art_generator
