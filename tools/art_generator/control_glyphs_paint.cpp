// Faces of the paint panels' grids: tools, brush shapes, erasers, spray spreads, selections,
// symmetry, gradients and ruler units.

#include "tools/art_generator/art_style.h"
#include "tools/art_generator/control_glyphs.h"
#include "tools/art_generator/theme_icons.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

// A shape drawn solid: accent fill with a line edge.
void Solid(QPainter& p, const QPainterPath& shape, const Ink& ink) {
    Pen(p, ink.line, 1.2);
    p.setBrush(ink.fill);
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
}

void Spray_Can(QPainter& p, const QRectF& box, const Ink& ink) {
    Pen(p, ink.line, 1.2);
    p.setBrush(ink.paper);
    p.drawRoundedRect(QRectF(box.left() + 10.5, box.top() + 8.5, 8, 12), 1.5, 1.5);
    p.drawRect(QRectF(box.left() + 12.5, box.top() + 5.5, 4, 3));
    p.setBrush(ink.fill);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(box.left() + 11, box.top() + 12, 7, 4));
    static const double DOTS[][2] = {{3, 4},   {6, 2.5},  {5, 6.5}, {2, 8},
                                     {7.5, 5}, {3.5, 11}, {8, 8.5}, {1.5, 1.5}};
    p.setBrush(ink.line);
    for (const auto& d : DOTS)
        p.drawEllipse(QPointF(box.left() + d[0], box.top() + d[1]), 0.9, 0.9);
}

QPainterPath Polygon_Shape(const QRectF& b) {
    QPainterPath s;
    s.moveTo(b.left() + 4.5, b.top() + 17.5);
    s.lineTo(b.left() + 3.5, b.top() + 8.5);
    s.lineTo(b.left() + 11.5, b.top() + 3.5);
    s.lineTo(b.left() + 18.5, b.top() + 9.5);
    s.lineTo(b.left() + 15.5, b.top() + 18.5);
    s.closeSubpath();
    return s;
}

void Tools(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    static const char* const THEME[16] = {
        "draw-brush",  nullptr,     nullptr,        nullptr,      nullptr,
        nullptr,       nullptr,     "hand",         nullptr,      "select-rectangular",
        "color-fill",  "draw-line", "draw-ellipse", "draw-donut", "draw-rectangle",
        "color-picker"};
    if (cell == 1) return Theme_Icon(p, r, "draw-eraser", ink.line, ink.fill);
    if (cell < 16 && THEME[cell]) return Theme_Icon(p, r, THEME[cell], ink.line, ink.fill);
    const QRectF b = Icon_Box(r);
    QPainterPath s;
    switch (cell) {
    case 2:
        return Spray_Can(p, b, ink);
    case 3:
        return Solid(p, Polygon_Shape(b), ink);
    case 4:
        s.addEllipse(b.adjusted(2.5, 4.5, -2.5, -4.5));
        return Solid(p, s, ink);
    case 5: // a solid ring
        s.addEllipse(b.adjusted(2.5, 2.5, -2.5, -2.5));
        s.addEllipse(b.adjusted(7.5, 7.5, -7.5, -7.5));
        s.setFillRule(Qt::OddEvenFill);
        return Solid(p, s, ink);
    case 6:
        s.addRect(b.adjusted(2.5, 4.5, -2.5, -4.5));
        return Solid(p, s, ink);
    case 8:
        return Draw_Rubber_Stamp(p, b, ink);
    default:
        return;
    }
}

// The brush footprints, as the paint module defines them: rectangles on a unit grid.
struct Footprint {
    int n;
    int rects[7][4];
};
const Footprint BRUSHES[24] = {
    {1, {{0, 0, 1, 1}}},
    {1, {{0, 0, 2, 2}}},
    {1, {{0, 0, 3, 3}}},
    {1, {{0, 0, 4, 4}}},
    {1, {{0, 0, 5, 5}}},
    {1, {{0, 0, 7, 7}}},
    {1, {{0, 0, 9, 9}}},
    {1, {{0, 0, 11, 11}}},
    {1, {{0, 0, 1, 2}}},
    {2, {{1, 0, 2, 3}, {0, 1, 3, 2}}},
    {3, {{1, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 3, 4}}},
    {3, {{1, 0, 5, 1}, {0, 1, 6, 5}, {1, 5, 5, 6}}},
    {5, {{2, 0, 5, 1}, {1, 1, 6, 2}, {0, 2, 7, 5}, {1, 5, 6, 6}, {2, 6, 5, 7}}},
    {5, {{3, 0, 6, 1}, {1, 1, 8, 3}, {0, 3, 9, 6}, {1, 6, 8, 8}, {3, 8, 6, 9}}},
    {7,
     {{4, 0, 7, 1},
      {2, 1, 9, 2},
      {1, 2, 10, 4},
      {0, 4, 11, 7},
      {1, 7, 10, 9},
      {2, 9, 9, 10},
      {4, 10, 7, 11}}},
    {7,
     {{4, 0, 9, 1},
      {2, 1, 11, 2},
      {1, 2, 12, 4},
      {0, 4, 13, 9},
      {1, 9, 12, 11},
      {2, 11, 11, 12},
      {4, 12, 9, 13}}},
    {1, {{0, 0, 1, 3}}},
    {2, {{0, 0, 2, 1}, {0, 1, 1, 2}}},
    {2, {{1, 0, 2, 2}, {0, 1, 1, 3}}},
    {2, {{1, 0, 3, 1}, {0, 1, 2, 2}}},
    {3, {{2, 0, 3, 1}, {0, 1, 3, 2}, {0, 2, 1, 3}}},
    {4, {{0, 1, 1, 3}, {1, 0, 2, 1}, {1, 3, 2, 4}, {2, 1, 3, 3}}},
    {3, {{1, 0, 3, 1}, {0, 1, 4, 2}, {1, 2, 3, 3}}},
    {4, {{3, 0, 4, 2}, {2, 1, 3, 3}, {1, 2, 2, 4}, {0, 3, 1, 5}}},
};

// Footprints are shown two pixels per unit, on whole pixels.
void Brush(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    if (cell < 0 || cell >= 24) return;
    const Footprint& f = BRUSHES[cell];
    int w = 0, h = 0;
    for (int i = 0; i < f.n; ++i)
        w = std::max(w, f.rects[i][2]), h = std::max(h, f.rects[i][3]);
    const double x0 = std::round(r.center().x() - w), y0 = std::round(r.center().y() - h);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    for (int i = 0; i < f.n; ++i) {
        const int* q = f.rects[i];
        p.drawRect(QRectF(x0 + 2 * q[0], y0 + 2 * q[1], 2 * (q[2] - q[0]), 2 * (q[3] - q[1])));
    }
    p.restore();
}

void Dashed(QPainter& p, const QColor& c) {
    QPen pen(c, 1.2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({2.5, 2});
    p.setPen(pen);
}

// Eraser sizes 1 … 15 pixels (each drawn a little larger, so that the small ones differ), then the rectangle,
// oval and polygon erasers as dashed shapes.
void Eraser(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    static const int SIZES[9] = {1, 2, 3, 4, 5, 7, 9, 11, 15};
    if (cell < 9) {
        const double side = std::round(2 + SIZES[cell] * 1.3);
        const QRectF sq(std::round(r.center().x() - side / 2) + 0.5,
                        std::round(r.center().y() - side / 2) + 0.5, side, side);
        Pen(p, ink.line, 1);
        p.setBrush(ink.paper);
        p.drawRect(sq);
        return;
    }
    const QRectF b = Icon_Box(r).adjusted(1.5, 3.5, -1.5, -3.5);
    p.setBrush(ink.paper);
    Dashed(p, ink.line);
    if (cell == 9) p.drawRect(b);
    if (cell == 10) p.drawEllipse(b);
    if (cell == 11) p.drawPath(Polygon_Shape(Icon_Box(r)));
}

// Dots of a spray: a fixed sequence, spread by kind (uniform, loose, normal, tight).
void Spray(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const double radius = 15;
    const int count[4] = {70, 32, 70, 90};
    uint32_t seed = 7u + uint32_t(cell) * 97u;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    for (int i = 0; i < count[cell & 3]; ++i) {
        const double a = next() * 2 * M_PI;
        double d = std::sqrt(next());
        if (cell == 2) d = (next() + next() + next()) / 3 * 1.4;
        if (cell == 3) d = next() * next();
        d = std::min(d, 1.0);
        p.drawEllipse(
            QPointF(r.center().x() + std::cos(a) * d * radius, r.center().y() + std::sin(a) * d * radius),
            0.8, 0.8);
    }
}

void Selection_Shape(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r, 26).adjusted(0.5, 4.5, -0.5, -4.5);
    p.setBrush(ink.soft);
    Dashed(p, ink.line);
    if (cell == 0) p.drawRect(b);
    if (cell == 1) p.drawEllipse(b);
    if (cell == 2) {
        QPainterPath s;
        s.moveTo(b.left(), b.bottom());
        s.lineTo(b.left() + 4, b.top());
        s.lineTo(b.center().x() + 2, b.top() + 6);
        s.lineTo(b.right(), b.top() + 1);
        s.lineTo(b.right() - 3, b.bottom());
        s.closeSubpath();
        p.drawPath(s);
    }
}

// A small landscape picture: the canvas a selection may include.
void Canvas_Picture(QPainter& p, const QRectF& b, const Ink& ink) {
    QLinearGradient sky(b.topLeft(), b.bottomLeft());
    QColor top(0x8C, 0xC2, 0xF2), low(0xE8, 0xF2, 0xFC);
    top.setAlphaF(ink.vivid);
    low.setAlphaF(ink.vivid);
    sky.setColorAt(0, top);
    sky.setColorAt(1, low);
    p.fillRect(b, sky);
    QPainterPath hill;
    hill.moveTo(b.left(), b.bottom());
    hill.lineTo(b.left(), b.bottom() - b.height() * 0.35);
    hill.quadTo(b.center().x(), b.top() + b.height() * 0.25, b.right(), b.bottom() - b.height() * 0.3);
    hill.lineTo(b.right(), b.bottom());
    QColor green(0x5E, 0xA8, 0x5A);
    green.setAlphaF(ink.vivid);
    p.fillPath(hill, green);
}

void Checker(QPainter& p, const QRectF& b, const Ink& ink) {
    p.save();
    p.setClipRect(b);
    p.fillRect(b, ink.paper);
    for (int y = 0; y * 4 < b.height(); ++y)
        for (int x = 0; x * 4 < b.width(); ++x)
            if ((x + y) % 2) p.fillRect(QRectF(b.left() + x * 4, b.top() + y * 4, 4, 4), ink.soft);
    p.restore();
}

void Transparency(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r, 28).adjusted(0, 4, 0, -4);
    if (cell == 0)
        Checker(p, b, ink);
    else
        Canvas_Picture(p, b, ink);
    Dashed(p, ink.line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const Ink& ink) {
    Pen(p, ink.fill, 1.6);
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - QPointF(std::cos(a - 0.5) * 5, std::sin(a - 0.5) * 5));
    head.lineTo(to - QPointF(std::cos(a + 0.5) * 5, std::sin(a + 0.5) * 5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink.fill);
    p.drawPath(head);
}

void From_Corner(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r, 28).adjusted(0.5, 3.5, -0.5, -3.5);
    Pen(p, ink.line, 1.2);
    p.setBrush(Qt::NoBrush);
    p.drawRect(b);
    if (cell == 0) {
        Arrow(p, b.topLeft() + QPointF(2, 2), b.bottomRight() - QPointF(2, 2), ink);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(ink.fill);
        p.drawEllipse(b.center(), 2, 2);
        Arrow(p, b.center(), b.bottomRight() - QPointF(2, 2), ink);
    }
}

void Symmetry(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QPointF c = r.center();
    p.setBrush(ink.fill);
    Pen(p, ink.line, 1);
    if (cell == 0) {
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 60);
            p.drawEllipse(QRectF(-2.5, -14, 5, 10));
            p.restore();
        }
        return;
    }
    QPainterPath leaf; // a shape that shows which way it faces
    leaf.moveTo(c.x() - 4, c.y() - 9);
    leaf.lineTo(c.x() - 15, c.y() - 1);
    leaf.lineTo(c.x() - 9, c.y() - 1);
    leaf.lineTo(c.x() - 12, c.y() + 9);
    leaf.lineTo(c.x() - 4, c.y() + 4);
    leaf.closeSubpath();
    p.drawPath(leaf);
    p.drawPath(QTransform().translate(2 * c.x(), 0).scale(-1, 1).map(leaf));
    QPen axis(ink.line, 1, Qt::DashLine);
    p.setPen(axis);
    p.drawLine(QPointF(c.x(), r.top() + 1), QPointF(c.x(), r.bottom() - 1));
}

// The seven gradient kinds as swatches in the accent colour.
void Gradient_Kind(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r, 28).adjusted(1, 1, -1, -1);
    QColor a = ink.fill, w = ink.paper;
    QImage img(int(b.width()), int(b.height()), QImage::Format_ARGB32_Premultiplied);
    const double cx = b.width() / 2, cy = b.height() / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
            double t = 0;
            switch (cell) {
            case 0:
                t = (x + 0.5) / img.width();
                break;
            case 1:
                t = std::fabs(std::fmod((x + 0.5) / img.width() * 2, 2.0) - 1);
                break;
            case 2:
                t = std::min(1.0, std::sqrt(dx * dx + dy * dy));
                break;
            case 3:
                t = std::max(std::fabs(dx), std::fabs(dy)) * 0.8 +
                    0.2 * std::min(std::fabs(dx), std::fabs(dy));
                break;
            case 4:
                t = (std::atan2(dy, dx) + M_PI) / (2 * M_PI);
                break;
            case 5:
                t = 0.5 + 0.5 * std::sin(((x + 0.5) / img.width()) * 4 * M_PI + std::sin(dy * 3) * 1.5);
                break;
            default:
                t = std::min(1.0, std::fabs(dx) + std::fabs(dy));
                break;
            }
            t = std::clamp(t, 0.0, 1.0);
            img.setPixelColor(x, y,
                              QColor::fromRgbF(float(a.redF() + (w.redF() - a.redF()) * t),
                                               float(a.greenF() + (w.greenF() - a.greenF()) * t),
                                               float(a.blueF() + (w.blueF() - a.blueF()) * t)));
        }
    p.save();
    p.setClipPath(Rounded(b, 4));
    p.drawImage(b.topLeft(), img);
    p.restore();
    Pen(p, ink.line, 1);
    p.drawPath(Rounded(b.adjusted(0.5, 0.5, -0.5, -0.5), 4));
}

// Forward, forward then backward, backward then forward, backward.
void Gradient_Direction(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    const QRectF b(std::round(r.center().x() - 26), std::round(r.center().y() - 7), 52, 14);
    QLinearGradient g(b.topLeft(), b.topRight());
    const QColor a = ink.fill, w = ink.paper;
    const bool starts_dark = cell == 0 || cell == 1;
    g.setColorAt(0, starts_dark ? a : w);
    if (cell == 1 || cell == 2) g.setColorAt(0.5, starts_dark ? w : a);
    g.setColorAt(1, (cell == 0 || cell == 2) ? w : a);
    p.setBrush(g);
    Pen(p, ink.line, 1);
    p.drawPath(Rounded(b.adjusted(0.5, 0.5, -0.5, -0.5), 7));
}

void Ruler_Unit(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    static const char* const UNITS[3] = {"mm", "in", "px"};
    Centred_Text(p, r, UNITS[cell % 3], Ui_Font(13, true), ink.line);
}

} // namespace

void Draw_Rubber_Stamp(QPainter& p, const QRectF& box, const Ink& ink) {
    Pen(p, ink.line, 1.2);
    p.setBrush(ink.paper);
    p.drawEllipse(QRectF(box.left() + 8.5, box.top() + 2.5, 5, 5));
    p.drawRect(QRectF(box.left() + 9.5, box.top() + 7.5, 3, 5));
    p.setBrush(ink.fill);
    p.drawRoundedRect(QRectF(box.left() + 4.5, box.top() + 12.5, 13, 4), 1, 1);
    p.drawLine(QPointF(box.left() + 3.5, box.top() + 19.5), QPointF(box.left() + 18.5, box.top() + 19.5));
}

bool Paint_Tool_Glyphs(QPainter& p, a_control_art_id id, int cell, const QRectF& r, const Ink& ink) {
    switch (id) {
    case ART_CTL_TOOLS:
        Tools(p, cell, r, ink);
        return true;
    case ART_CTL_BRUSH_SHAPES:
        Brush(p, cell, r, ink);
        return true;
    case ART_CTL_ERASERS:
        Eraser(p, cell, r, ink);
        return true;
    case ART_CTL_SPRAY_KINDS:
        Spray(p, cell, r, ink);
        return true;
    case ART_CTL_MARQ_KINDS:
        Selection_Shape(p, cell, r, ink);
        return true;
    case ART_CTL_MARQ_CUT:
        Theme_Icon(p, r, cell == 0 ? "edit-cut" : "edit-copy", ink.line, ink.fill);
        return true;
    case ART_CTL_MARQ_TRANSP:
        Transparency(p, cell, r, ink);
        return true;
    case ART_CTL_FROM_CORNER:
        From_Corner(p, cell, r, ink);
        return true;
    case ART_CTL_SYMMETRY_KINDS:
        Symmetry(p, cell, r, ink);
        return true;
    case ART_CTL_GRAD_KINDS:
        Gradient_Kind(p, cell, r, ink);
        return true;
    case ART_CTL_GRAD_DIRS:
        Gradient_Direction(p, cell, r, ink);
        return true;
    case ART_CTL_RULER_UNITS:
        Ruler_Unit(p, cell, r, ink);
        return true;
    default:
        return false;
    }
}

} // namespace tamrin::tools::art_generator
