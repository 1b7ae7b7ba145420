// Code-drawn symbols: banners, frames and plain shapes.

#include "tools/art_generator/symbol_shapes.h"

#include "tools/art_generator/symbol_shape_kit.h"

namespace tamrin::tools::art_generator {

namespace {

using namespace shape_kit;

void Ribbon_Banner(QPainter& p) {
    Fill(p);
    QPainterPath b;
    b.moveTo(14, 34);
    b.quadTo(50, 26, 86, 34);
    b.lineTo(86, 62);
    b.quadTo(50, 54, 14, 62);
    b.closeSubpath();
    p.drawPath(b);
    for (int side : {-1, 1}) {
        p.save();
        p.translate(50, 0);
        p.scale(side, 1);
        QPainterPath t;
        t.moveTo(-30, 42);
        t.lineTo(-48, 42);
        t.lineTo(-40, 55);
        t.lineTo(-48, 68);
        t.lineTo(-30, 68);
        t.closeSubpath();
        p.drawPath(t);
        p.restore();
    }
}

void Scroll(QPainter& p) {
    Fill(p);
    p.drawRect(QRectF(18, 30, 64, 40));
    p.drawEllipse(QRectF(8, 26, 16, 48));
    p.drawEllipse(QRectF(76, 26, 16, 48));
    Cut(p);
    p.drawEllipse(QRectF(12, 44, 8, 14));
    p.drawEllipse(QRectF(80, 42, 8, 14));
    Pen(p, 2);
    p.drawLine(QPointF(30, 42), QPointF(70, 42));
    p.drawLine(QPointF(30, 50), QPointF(70, 50));
    p.drawLine(QPointF(30, 58), QPointF(60, 58));
    Uncut(p);
}

void Shield(QPainter& p) {
    Fill(p);
    QPainterPath s;
    s.moveTo(50, 4);
    s.cubicTo(64, 12, 78, 14, 90, 14);
    s.cubicTo(90, 60, 74, 84, 50, 96);
    s.cubicTo(26, 84, 10, 60, 10, 14);
    s.cubicTo(22, 14, 36, 12, 50, 4);
    p.drawPath(s);
    Cut(p);
    p.drawPath(Star_Path(QPointF(50, 46), 20, 8.5, 5));
    Uncut(p);
}

void Seal(QPainter& p) {
    Fill(p);
    p.drawPath(Star_Path(QPointF(50, 50), 47, 40, 24));
    Cut(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2));
    p.drawEllipse(QPointF(50, 50), 32, 32);
    Uncut(p);
}

void Ticket(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(4, 26, 92, 48), 4, 4);
    Cut(p);
    p.drawEllipse(QPointF(4, 50), 8, 8);
    p.drawEllipse(QPointF(96, 50), 8, 8);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(70, 31 + i * 7.6), 1.8, 1.8);
    Uncut(p);
}

void Ring_Frame(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 47, 47);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 40, 40);
    Uncut(p);
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 37, 37);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 35, 35);
    Uncut(p);
}

void Double_Frame(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(3, 13, 94, 74), 10, 10);
    Cut(p);
    p.drawRoundedRect(QRectF(8, 18, 84, 64), 7, 7);
    Uncut(p);
    Fill(p);
    p.drawRoundedRect(QRectF(11, 21, 78, 58), 5, 5);
    Cut(p);
    p.drawRoundedRect(QRectF(13, 23, 74, 54), 4, 4);
    Uncut(p);
}

void Scalloped_Frame(QPainter& p) {
    Fill(p);
    QPainterPath outer;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * M_PI / 36;
        outer.addEllipse(QPointF(50 + 42 * std::cos(a), 50 + 32 * std::sin(a)), 6, 6);
    }
    outer.addEllipse(QPointF(50, 50), 43, 33);
    outer.setFillRule(Qt::WindingFill);
    p.drawPath(outer);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 36, 26);
    Uncut(p);
}

void Speech(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(6, 10, 88, 60), 16, 16);
    QPainterPath t;
    t.moveTo(24, 66);
    t.lineTo(20, 92);
    t.lineTo(46, 66);
    t.closeSubpath();
    p.drawPath(t);
}

void Tag(QPainter& p) {
    Fill(p);
    QPainterPath t;
    t.moveTo(8, 50);
    t.lineTo(32, 22);
    t.lineTo(92, 22);
    t.lineTo(92, 78);
    t.lineTo(32, 78);
    t.closeSubpath();
    p.drawPath(t);
    Cut(p);
    p.drawEllipse(QPointF(32, 50), 6, 6);
    Uncut(p);
}

void Hex_Badge(QPainter& p) {
    Fill(p);
    QPainterPath h;
    for (int i = 0; i < 6; ++i) {
        const double a = (30 + i * 60) * M_PI / 180;
        const QPointF q(50 + 46 * std::cos(a), 50 + 46 * std::sin(a));
        i ? h.lineTo(q) : h.moveTo(q);
    }
    h.closeSubpath();
    p.drawPath(h);
    Cut(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3));
    p.drawPath(QTransform().translate(50, 50).scale(0.8, 0.8).translate(-50, -50).map(h));
    Uncut(p);
}

void Heart(QPainter& p) {
    Fill(p);
    QPainterPath h;
    h.moveTo(50, 90);
    h.cubicTo(20, 68, 4, 48, 8, 28);
    h.cubicTo(12, 8, 40, 6, 50, 26);
    h.cubicTo(60, 6, 88, 8, 92, 28);
    h.cubicTo(96, 48, 80, 68, 50, 90);
    p.drawPath(h);
}

void Lightning(QPainter& p) {
    Fill(p);
    QPainterPath l;
    l.moveTo(58, 2);
    l.lineTo(20, 56);
    l.lineTo(46, 56);
    l.lineTo(38, 98);
    l.lineTo(80, 40);
    l.lineTo(54, 40);
    l.closeSubpath();
    p.drawPath(l);
}

void Burst(QPainter& p) {
    Fill(p);
    p.drawPath(Star_Path(QPointF(50, 50), 48, 30, 12));
}

void Star_Five(QPainter& p) {
    Fill(p);
    p.drawPath(Star_Path(QPointF(50, 53), 48, 19, 5));
}

void Star_Outline(QPainter& p) {
    Pen(p, 6);
    p.drawPath(Star_Path(QPointF(50, 54), 44, 18, 5));
}

void Sparkle(QPainter& p) {
    Fill(p);
    QPainterPath s;
    s.moveTo(50, 4);
    s.quadTo(54, 46, 96, 50);
    s.quadTo(54, 54, 50, 96);
    s.quadTo(46, 54, 4, 50);
    s.quadTo(46, 46, 50, 4);
    p.drawPath(s);
}

} // namespace

std::vector<SymbolShape> Frame_Shapes() {
    return {
        {"ribbon", "banners", Ribbon_Banner},
        {"scroll", "banners", Scroll},
        {"shield", "banners", Shield},
        {"seal", "banners", Seal},
        {"ticket", "banners", Ticket},
        {"tag", "banners", Tag},
        {"speech", "banners", Speech},
        {"ring frame", "frames", Ring_Frame},
        {"double frame", "frames", Double_Frame},
        {"scalloped frame", "frames", Scalloped_Frame},
        {"hexagon", "frames", Hex_Badge},
        {"heart", "shapes", Heart},
        {"lightning", "shapes", Lightning},
        {"burst", "shapes", Burst},
        {"star", "shapes", Star_Five},
        {"star outline", "shapes", Star_Outline},
        {"sparkle", "shapes", Sparkle},
    };
}

} // namespace tamrin::tools::art_generator
