// Code-drawn symbols: computing, music, film and photo.

#include "tools/art_generator/symbol_shapes.h"

#include "tools/art_generator/symbol_shape_kit.h"

namespace tamrin::tools::art_generator {

namespace {

using namespace shape_kit;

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

} // namespace

std::vector<SymbolShape> Media_Shapes() {
    return {
        {"disc", "computing", Disc},         {"floppy", "computing", Floppy},
        {"monitor", "computing", Monitor},   {"laptop", "computing", Laptop},
        {"mouse", "computing", Mouse},       {"globe", "computing", Globe},
        {"headphones", "music", Headphones}, {"speaker", "music", Speaker},
        {"microphone", "music", Microphone}, {"vinyl", "music", Vinyl},
        {"cassette", "music", Cassette},     {"equaliser", "music", Equaliser},
        {"piano", "music", Piano},           {"play", "film", Play},
        {"film strip", "film", Film_Strip},  {"clapperboard", "film", Clapperboard},
        {"film reel", "film", Film_Reel},    {"camera", "photo", Camera},
        {"photo", "photo", Photo},           {"aperture", "photo", Aperture},
        {"lens", "photo", Lens_Flare},
    };
}

} // namespace tamrin::tools::art_generator
