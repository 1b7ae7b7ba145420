// Code-drawn symbols: holidays, nature and sports.

#include "tools/art_generator/symbol_shapes.h"

#include "tools/art_generator/symbol_shape_kit.h"

namespace tamrin::tools::art_generator {

namespace {

using namespace shape_kit;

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
        if (c.y() < 80) p.drawEllipse(c, 3.2, 3.2);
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

} // namespace

std::vector<SymbolShape> Nature_Shapes() {
    return {
        {"gift", "holidays", Gift},
        {"fir tree", "holidays", Tree},
        {"candle", "holidays", Candle},
        {"bell", "holidays", Bell},
        {"balloon", "holidays", Balloon},
        {"cake", "holidays", Cake},
        {"pumpkin", "holidays", Pumpkin},
        {"snowflake", "holidays", Snowflake},
        {"leaf", "nature", Leaf},
        {"tree", "nature", Round_Tree},
        {"sun", "nature", Sun},
        {"cloud", "nature", Cloud},
        {"moon", "nature", Moon},
        {"flower", "nature", Flower},
        {"mountains", "nature", Mountains},
        {"wave", "nature", Wave},
        {"paw", "nature", Paw},
        {"butterfly", "nature", Butterfly},
        {"ball", "sports", Ball},
        {"trophy", "sports", Trophy},
        {"medal", "sports", Medal},
        {"flag", "sports", Flag},
    };
}

} // namespace tamrin::tools::art_generator
