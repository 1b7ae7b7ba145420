#include "tools/art_generator/symbol_shapes.h"

#include <QPainterPath>
#include <cmath>

namespace artgen {

namespace {

const QColor kInk(0, 0, 0);

void Pen(QPainter& p, double w) {
    p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}
void Fill(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
}
// Clears what is drawn next (holes and cut-outs).
void Cut(QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
}
void Uncut(QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPainterPath Star_Path(QPointF c, double ro, double ri, int points, double rot = -90) {
    QPainterPath s;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (rot + i * 180.0 / points) * M_PI / 180, r = i % 2 ? ri : ro;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? s.lineTo(q) : s.moveTo(q);
    }
    s.closeSubpath();
    return s;
}

void Disc(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.2));
    p.drawEllipse(QPointF(50, 50), 16, 16);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(14, 14, 72, 72), 100 * 16, 50 * 16);
    p.drawArc(QRectF(22, 22, 56, 56), 280 * 16, 45 * 16);
    Uncut(p);
}

void Floppy(QPainter& p) {
    Fill(p);
    QPainterPath b;
    b.moveTo(8, 8);
    b.lineTo(80, 8);
    b.lineTo(92, 20);
    b.lineTo(92, 92);
    b.lineTo(8, 92);
    b.closeSubpath();
    p.drawPath(b);
    Cut(p);
    p.drawRect(QRectF(26, 8, 44, 26));
    p.drawRoundedRect(QRectF(20, 52, 60, 34), 3, 3);
    Uncut(p);
    p.drawRect(QRectF(56, 13, 9, 17));
}

void Monitor(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(6, 12, 88, 60), 6, 6);
    Cut(p);
    p.drawRect(QRectF(13, 19, 74, 46));
    Uncut(p);
    p.drawRect(QRectF(43, 72, 14, 12));
    p.drawRoundedRect(QRectF(28, 83, 44, 7), 3, 3);
}

void Laptop(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(16, 16, 68, 48), 5, 5);
    Cut(p);
    p.drawRect(QRectF(22, 22, 56, 36));
    Uncut(p);
    QPainterPath base;
    base.moveTo(6, 70);
    base.lineTo(94, 70);
    base.lineTo(88, 80);
    base.lineTo(12, 80);
    base.closeSubpath();
    p.drawPath(base);
}

void Mouse(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(28, 18, 44, 70), 22, 22);
    Cut(p);
    p.drawRect(QRectF(48.5, 18, 3, 26));
    p.drawRect(QRectF(28, 42, 44, 3));
    Uncut(p);
    Pen(p, 3);
    QPainterPath cable;
    cable.moveTo(50, 18);
    cable.cubicTo(50, 8, 64, 10, 68, 4);
    p.drawPath(cable);
}

void Headphones(QPainter& p) {
    Pen(p, 8);
    p.drawArc(QRectF(14, 12, 72, 72), 0, 180 * 16);
    Fill(p);
    p.drawRoundedRect(QRectF(8, 50, 20, 36), 7, 7);
    p.drawRoundedRect(QRectF(72, 50, 20, 36), 7, 7);
}

void Speaker(QPainter& p) {
    Fill(p);
    QPainterPath s;
    s.moveTo(8, 36);
    s.lineTo(26, 36);
    s.lineTo(48, 16);
    s.lineTo(48, 84);
    s.lineTo(26, 64);
    s.lineTo(8, 64);
    s.closeSubpath();
    p.drawPath(s);
    Pen(p, 6);
    p.drawArc(QRectF(42, 34, 24, 32), -60 * 16, 120 * 16);
    p.drawArc(QRectF(40, 22, 40, 56), -60 * 16, 120 * 16);
    p.drawArc(QRectF(38, 10, 56, 80), -60 * 16, 120 * 16);
}

void Microphone(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(36, 6, 28, 50), 14, 14);
    Pen(p, 5);
    p.drawArc(QRectF(24, 24, 52, 46), 180 * 16, 180 * 16);
    p.drawLine(QPointF(50, 70), QPointF(50, 88));
    p.drawLine(QPointF(34, 90), QPointF(66, 90));
}

void Vinyl(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    p.setBrush(Qt::NoBrush);
    for (double r : {40.0, 34.0, 28.0}) {
        p.setPen(QPen(kInk, 1.2));
        p.drawEllipse(QPointF(50, 50), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(50, 50), 17, 17);
    Uncut(p);
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 13, 13);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 3, 3);
    Uncut(p);
}

void Cassette(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(4, 20, 92, 60), 6, 6);
    Cut(p);
    p.drawRoundedRect(QRectF(16, 30, 68, 28), 4, 4);
    Uncut(p);
    Fill(p);
    for (double x : {34.0, 66.0}) {
        p.drawEllipse(QPointF(x, 44), 9, 9);
        Cut(p);
        p.drawEllipse(QPointF(x, 44), 4, 4);
        Uncut(p);
        Fill(p);
    }
    Cut(p);
    QPainterPath t;
    t.moveTo(26, 80);
    t.lineTo(32, 66);
    t.lineTo(68, 66);
    t.lineTo(74, 80);
    t.closeSubpath();
    p.drawPath(t);
    Uncut(p);
}

void Equaliser(QPainter& p) {
    Fill(p);
    const double h[] = {40, 70, 55, 85, 45, 62, 30};
    for (int i = 0; i < 7; ++i)
        p.drawRoundedRect(QRectF(6 + i * 13, 92 - h[i], 10, h[i]), 3, 3);
}

void Play(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    QPainterPath t;
    t.moveTo(38, 28);
    t.lineTo(72, 50);
    t.lineTo(38, 72);
    t.closeSubpath();
    p.drawPath(t);
    Uncut(p);
}

void Film_Strip(QPainter& p) {
    Fill(p);
    p.drawRect(QRectF(2, 26, 96, 48));
    Cut(p);
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(5 + i * 12, 29, 7, 6), 1.5, 1.5);
        p.drawRoundedRect(QRectF(5 + i * 12, 65, 7, 6), 1.5, 1.5);
    }
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(6 + i * 31.5, 39, 26, 22));
    Uncut(p);
}

void Clapperboard(QPainter& p) {
    Fill(p);
    p.drawRect(QRectF(8, 40, 84, 52));
    p.save();
    p.translate(8, 36);
    p.rotate(-14);
    p.drawRect(QRectF(0, -14, 84, 12));
    Cut(p);
    for (int i = 0; i < 4; ++i) {
        QPainterPath s;
        s.moveTo(8 + i * 20, -14);
        s.lineTo(18 + i * 20, -14);
        s.lineTo(10 + i * 20, -2);
        s.lineTo(0 + i * 20, -2);
        s.closeSubpath();
        p.drawPath(s);
    }
    Uncut(p);
    p.restore();
    Cut(p);
    for (int i = 0; i < 4; ++i) {
        QPainterPath s;
        s.moveTo(8 + i * 22, 40);
        s.lineTo(19 + i * 22, 40);
        s.lineTo(11 + i * 22, 52);
        s.lineTo(0 + i * 22, 52);
        s.closeSubpath();
        p.drawPath(s.translated(8, 0));
    }
    Uncut(p);
}

void Film_Reel(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(50 + 26 * std::cos(a), 50 + 26 * std::sin(a)), 10, 10);
    }
    p.drawEllipse(QPointF(50, 50), 4, 4);
    Uncut(p);
}

void Camera(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(6, 28, 88, 58), 8, 8);
    p.drawRoundedRect(QRectF(32, 18, 36, 16), 4, 4);
    Cut(p);
    p.drawEllipse(QPointF(50, 57), 20, 20);
    Uncut(p);
    Fill(p);
    p.drawEllipse(QPointF(50, 57), 13, 13);
    Cut(p);
    p.drawEllipse(QPointF(46, 53), 4, 4);
    p.drawRoundedRect(QRectF(76, 34, 10, 6), 2, 2);
    Uncut(p);
}

void Photo(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(6, 14, 88, 72), 6, 6);
    Cut(p);
    p.drawRect(QRectF(13, 21, 74, 58));
    Uncut(p);
    Fill(p);
    QPainterPath m;
    m.moveTo(13, 79);
    m.lineTo(38, 46);
    m.lineTo(54, 64);
    m.lineTo(64, 54);
    m.lineTo(87, 79);
    m.closeSubpath();
    p.drawPath(m);
    p.drawEllipse(QPointF(68, 36), 7, 7);
}

void Aperture(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(i * 60);
        QPainterPath blade;
        blade.moveTo(-2, -40);
        blade.lineTo(2, -40);
        blade.lineTo(22, -4);
        blade.lineTo(18, 0);
        blade.closeSubpath();
        p.drawPath(blade);
        p.restore();
    }
    p.drawEllipse(QPointF(50, 50), 12, 12);
    Uncut(p);
}

void Gift(QPainter& p) {
    Fill(p);
    p.drawRect(QRectF(12, 44, 76, 48));
    p.drawRect(QRectF(6, 30, 88, 14));
    Cut(p);
    p.drawRect(QRectF(45, 30, 10, 62));
    p.drawRect(QRectF(6, 42, 88, 4));
    Uncut(p);
    Pen(p, 6);
    p.drawEllipse(QRectF(28, 12, 20, 16));
    p.drawEllipse(QRectF(52, 12, 20, 16));
}

void Tree(QPainter& p) {
    Fill(p);
    for (int i = 0; i < 3; ++i) {
        QPainterPath t;
        const double top = 6 + i * 20, w = 22 + i * 12;
        t.moveTo(50, top);
        t.lineTo(50 + w, top + 34);
        t.lineTo(50 - w, top + 34);
        t.closeSubpath();
        p.drawPath(t);
    }
    p.drawRect(QRectF(43, 80, 14, 14));
    Cut(p);
    for (auto c : {QPointF(42, 36), QPointF(60, 58), QPointF(36, 70), QPointF(66, 80)})
        if (c.y() < 80)
            p.drawEllipse(c, 3.2, 3.2);
    Uncut(p);
}

void Candle(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(36, 44, 28, 50), 3, 3);
    QPainterPath f;
    f.moveTo(50, 8);
    f.cubicTo(60, 22, 60, 34, 50, 38);
    f.cubicTo(40, 34, 40, 22, 50, 8);
    p.drawPath(f);
    Pen(p, 3);
    p.drawLine(QPointF(50, 38), QPointF(50, 44));
}

void Bell(QPainter& p) {
    Fill(p);
    QPainterPath b;
    b.moveTo(50, 10);
    b.cubicTo(72, 10, 76, 30, 76, 50);
    b.cubicTo(76, 64, 86, 72, 90, 76);
    b.lineTo(10, 76);
    b.cubicTo(14, 72, 24, 64, 24, 50);
    b.cubicTo(24, 30, 28, 10, 50, 10);
    p.drawPath(b);
    p.drawEllipse(QPointF(50, 84), 9, 9);
    p.drawEllipse(QPointF(50, 8), 5, 5);
}

void Balloon(QPainter& p) {
    Fill(p);
    p.drawEllipse(QRectF(22, 4, 56, 66));
    QPainterPath k;
    k.moveTo(50, 68);
    k.lineTo(56, 76);
    k.lineTo(44, 76);
    k.closeSubpath();
    p.drawPath(k);
    Pen(p, 2);
    QPainterPath s;
    s.moveTo(50, 76);
    s.cubicTo(40, 84, 60, 88, 50, 98);
    p.drawPath(s);
    Cut(p);
    Pen(p, 4);
    p.drawArc(QRectF(30, 12, 40, 48), 100 * 16, 50 * 16);
    Uncut(p);
}

void Cake(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(10, 52, 80, 40), 4, 4);
    Cut(p);
    QPainterPath drip;
    drip.moveTo(10, 64);
    for (int i = 0; i < 8; ++i)
        drip.quadTo(15 + i * 10, 72, 20 + i * 10, 64);
    drip.lineTo(90, 67);
    drip.lineTo(10, 67);
    drip.closeSubpath();
    p.drawPath(drip);
    Uncut(p);
    Fill(p);
    for (double x : {30.0, 50.0, 70.0}) {
        p.drawRect(QRectF(x - 3, 30, 6, 20));
        QPainterPath f;
        f.moveTo(x, 14);
        f.cubicTo(x + 6, 22, x + 5, 27, x, 28);
        f.cubicTo(x - 5, 27, x - 6, 22, x, 14);
        p.drawPath(f);
    }
}

void Pumpkin(QPainter& p) {
    Fill(p);
    p.drawEllipse(QRectF(6, 26, 50, 66));
    p.drawEllipse(QRectF(44, 26, 50, 66));
    p.drawEllipse(QRectF(26, 24, 48, 70));
    Cut(p);
    Pen(p, 2.5);
    p.drawArc(QRectF(24, 28, 20, 62), 100 * 16, 160 * 16);
    p.drawArc(QRectF(56, 28, 20, 62), -80 * 16, 160 * 16);
    Uncut(p);
    Fill(p);
    p.drawRoundedRect(QRectF(46, 8, 9, 20), 3, 3);
}

void Leaf(QPainter& p) {
    Fill(p);
    QPainterPath l;
    l.moveTo(12, 88);
    l.cubicTo(10, 40, 40, 10, 90, 10);
    l.cubicTo(90, 60, 60, 90, 12, 88);
    p.drawPath(l);
    Cut(p);
    Pen(p, 3);
    QPainterPath v;
    v.moveTo(16, 84);
    v.cubicTo(40, 60, 60, 40, 84, 16);
    p.drawPath(v);
    for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        const QPointF a(16 + 68 * t, 84 - 68 * t);
        p.drawLine(a, a + QPointF(14, 10));
        p.drawLine(a, a + QPointF(-10, -14));
    }
    Uncut(p);
}

void Round_Tree(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 38), 34, 32);
    p.drawEllipse(QPointF(30, 52), 20, 18);
    p.drawEllipse(QPointF(70, 52), 20, 18);
    QPainterPath t;
    t.moveTo(44, 62);
    t.lineTo(56, 62);
    t.lineTo(58, 94);
    t.lineTo(42, 94);
    t.closeSubpath();
    p.drawPath(t);
}

void Sun(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 22, 22);
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(i * 30);
        p.drawRoundedRect(QRectF(-3.5, -46, 7, 14), 3.5, 3.5);
        p.restore();
    }
}

void Cloud(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(34, 56), 20, 20);
    p.drawEllipse(QPointF(56, 44), 26, 26);
    p.drawEllipse(QPointF(76, 60), 16, 16);
    p.drawRoundedRect(QRectF(14, 56, 78, 20), 10, 10);
}

void Moon(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(44, 54), 38, 38);
    Cut(p);
    p.drawEllipse(QPointF(62, 42), 32, 32);
    Uncut(p);
    Fill(p);
    p.drawPath(Star_Path(QPointF(80, 16), 10, 4, 5));
    p.drawPath(Star_Path(QPointF(70, 76), 6, 2.5, 5));
}

void Flower(QPainter& p) {
    Fill(p);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(i * 60);
        p.drawEllipse(QRectF(-12, -46, 24, 36));
        p.restore();
    }
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 14, 14);
    Uncut(p);
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 10, 10);
}

void Mountains(QPainter& p) {
    Fill(p);
    QPainterPath m;
    m.moveTo(2, 88);
    m.lineTo(36, 26);
    m.lineTo(54, 56);
    m.lineTo(68, 38);
    m.lineTo(98, 88);
    m.closeSubpath();
    p.drawPath(m);
    Cut(p);
    QPainterPath snow;
    snow.moveTo(36, 26);
    snow.lineTo(45, 42);
    snow.lineTo(40, 38);
    snow.lineTo(36, 44);
    snow.lineTo(32, 38);
    snow.lineTo(27, 42);
    snow.closeSubpath();
    p.drawPath(snow);
    Uncut(p);
}

void Wave(QPainter& p) {
    Fill(p);
    QPainterPath w;
    w.moveTo(2, 90);
    w.lineTo(2, 60);
    w.cubicTo(20, 30, 50, 18, 70, 30);
    w.cubicTo(84, 38, 86, 54, 74, 58);
    w.cubicTo(64, 60, 60, 50, 66, 46);
    w.cubicTo(54, 44, 48, 60, 60, 68);
    w.cubicTo(74, 76, 90, 66, 98, 60);
    w.lineTo(98, 90);
    w.closeSubpath();
    p.drawPath(w);
}

void Paw(QPainter& p) {
    Fill(p);
    p.drawEllipse(QRectF(28, 46, 44, 40));
    p.drawEllipse(QRectF(12, 30, 17, 22));
    p.drawEllipse(QRectF(30, 12, 17, 22));
    p.drawEllipse(QRectF(53, 12, 17, 22));
    p.drawEllipse(QRectF(71, 30, 17, 22));
}

void Butterfly(QPainter& p) {
    Fill(p);
    for (int side : {-1, 1}) {
        p.save();
        p.translate(50, 50);
        p.scale(side, 1);
        p.drawEllipse(QRectF(4, -40, 40, 42));
        p.drawEllipse(QRectF(4, 0, 32, 34));
        p.restore();
    }
    Cut(p);
    p.drawRect(QRectF(46, 10, 8, 80));
    Uncut(p);
    Fill(p);
    p.drawRoundedRect(QRectF(47.5, 16, 5, 66), 2.5, 2.5);
    Pen(p, 2);
    p.drawLine(QPointF(49, 17), QPointF(40, 4));
    p.drawLine(QPointF(51, 17), QPointF(60, 4));
}

void Ball(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 42, 42);
    Uncut(p);
    Fill(p);
    QPainterPath pent;
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180;
        const QPointF q(50 + 15 * std::cos(a), 50 + 15 * std::sin(a));
        i ? pent.lineTo(q) : pent.moveTo(q);
    }
    pent.closeSubpath();
    p.drawPath(pent);
    Pen(p, 3);
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180;
        p.drawLine(QPointF(50 + 15 * std::cos(a), 50 + 15 * std::sin(a)),
                   QPointF(50 + 38 * std::cos(a), 50 + 38 * std::sin(a)));
    }
}

void Trophy(QPainter& p) {
    Fill(p);
    QPainterPath cup;
    cup.moveTo(26, 8);
    cup.lineTo(74, 8);
    cup.cubicTo(74, 44, 62, 56, 50, 58);
    cup.cubicTo(38, 56, 26, 44, 26, 8);
    p.drawPath(cup);
    Pen(p, 6);
    p.drawArc(QRectF(8, 14, 24, 26), 90 * 16, 180 * 16);
    p.drawArc(QRectF(68, 14, 24, 26), -90 * 16, 180 * 16);
    Fill(p);
    p.drawRect(QRectF(45, 56, 10, 18));
    p.drawRoundedRect(QRectF(30, 74, 40, 8), 2, 2);
    p.drawRoundedRect(QRectF(24, 84, 52, 10), 2, 2);
}

void Medal(QPainter& p) {
    Fill(p);
    QPainterPath r;
    r.moveTo(28, 4);
    r.lineTo(44, 4);
    r.lineTo(56, 40);
    r.lineTo(44, 44);
    r.closeSubpath();
    p.drawPath(r);
    QPainterPath r2;
    r2.moveTo(72, 4);
    r2.lineTo(56, 4);
    r2.lineTo(44, 40);
    r2.lineTo(56, 44);
    r2.closeSubpath();
    p.drawPath(r2);
    p.drawEllipse(QPointF(50, 66), 28, 28);
    Cut(p);
    p.drawPath(Star_Path(QPointF(50, 67), 15, 6.5, 5));
    Uncut(p);
}

void Flag(QPainter& p) {
    Fill(p);
    p.drawRect(QRectF(14, 6, 6, 90));
    QPainterPath f;
    f.moveTo(20, 10);
    f.cubicTo(40, 2, 56, 18, 88, 10);
    f.lineTo(88, 52);
    f.cubicTo(56, 60, 40, 44, 20, 52);
    f.closeSubpath();
    p.drawPath(f);
}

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

void Piano(QPainter& p) {
    Fill(p);
    p.drawRoundedRect(QRectF(4, 22, 92, 56), 3, 3);
    Cut(p);
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(7.5 + i * 12.6, 25, 10.6, 50));
    Uncut(p);
    Fill(p);
    for (int i : {0, 1, 3, 4, 5})
        p.drawRect(QRectF(14.5 + i * 12.6, 25, 7, 30));
}

void Globe(QPainter& p) {
    Pen(p, 5);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.drawEllipse(QRectF(30, 6, 40, 88));
    p.drawLine(QPointF(50, 6), QPointF(50, 94));
    p.drawLine(QPointF(6, 50), QPointF(94, 50));
    p.drawArc(QRectF(12, -10, 76, 44), 200 * 16, 140 * 16);
    p.drawArc(QRectF(12, 66, 76, 44), 20 * 16, 140 * 16);
}

void Lens_Flare(QPainter& p) {
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    Cut(p);
    p.drawEllipse(QPointF(50, 50), 30, 30);
    Uncut(p);
    Fill(p);
    p.drawEllipse(QPointF(50, 50), 24, 24);
    Cut(p);
    p.drawEllipse(QPointF(42, 42), 7, 7);
    Uncut(p);
}

void Snowflake(QPainter& p) {
    Pen(p, 5);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(i * 60);
        p.drawLine(QPointF(0, 0), QPointF(0, -44));
        p.drawLine(QPointF(0, -26), QPointF(-10, -36));
        p.drawLine(QPointF(0, -26), QPointF(10, -36));
        p.drawLine(QPointF(0, -12), QPointF(-8, -20));
        p.drawLine(QPointF(0, -12), QPointF(8, -20));
        p.restore();
    }
}

}  // namespace

const std::vector<SymbolShape>& Symbol_Shapes() {
    static const std::vector<SymbolShape> s = {
        {"disc", "computing", Disc},          {"floppy", "computing", Floppy},
        {"monitor", "computing", Monitor},    {"laptop", "computing", Laptop},
        {"mouse", "computing", Mouse},        {"globe", "computing", Globe},
        {"headphones", "music", Headphones},  {"speaker", "music", Speaker},
        {"microphone", "music", Microphone},  {"vinyl", "music", Vinyl},
        {"cassette", "music", Cassette},      {"equaliser", "music", Equaliser},
        {"piano", "music", Piano},            {"play", "film", Play},
        {"film strip", "film", Film_Strip},   {"clapperboard", "film", Clapperboard},
        {"film reel", "film", Film_Reel},     {"camera", "photo", Camera},
        {"photo", "photo", Photo},            {"aperture", "photo", Aperture},
        {"lens", "photo", Lens_Flare},        {"gift", "holidays", Gift},
        {"fir tree", "holidays", Tree},       {"candle", "holidays", Candle},
        {"bell", "holidays", Bell},           {"balloon", "holidays", Balloon},
        {"cake", "holidays", Cake},           {"pumpkin", "holidays", Pumpkin},
        {"snowflake", "holidays", Snowflake}, {"leaf", "nature", Leaf},
        {"tree", "nature", Round_Tree},       {"sun", "nature", Sun},
        {"cloud", "nature", Cloud},           {"moon", "nature", Moon},
        {"flower", "nature", Flower},         {"mountains", "nature", Mountains},
        {"wave", "nature", Wave},             {"paw", "nature", Paw},
        {"butterfly", "nature", Butterfly},   {"ball", "sports", Ball},
        {"trophy", "sports", Trophy},         {"medal", "sports", Medal},
        {"flag", "sports", Flag},             {"ribbon", "banners", Ribbon_Banner},
        {"scroll", "banners", Scroll},        {"shield", "banners", Shield},
        {"seal", "banners", Seal},            {"ticket", "banners", Ticket},
        {"tag", "banners", Tag},              {"speech", "banners", Speech},
        {"ring frame", "frames", Ring_Frame}, {"double frame", "frames", Double_Frame},
        {"scalloped frame", "frames", Scalloped_Frame}, {"hexagon", "frames", Hex_Badge},
        {"heart", "shapes", Heart},           {"lightning", "shapes", Lightning},
        {"burst", "shapes", Burst},           {"star", "shapes", Star_Five},
        {"star outline", "shapes", Star_Outline}, {"sparkle", "shapes", Sparkle},
    };
    return s;
}

}  // namespace artgen
