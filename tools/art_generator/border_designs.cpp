// The border designs: corner, side and filler pieces drawn with Qt's painter.

#include "tools/art_generator/border_designs.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace {

void Lines(QPainter& p, double w, double t, const Pal& c, double outer, double inner) {
    p.fillRect(QRectF(0, 1, w, outer), c.a);
    p.fillRect(QRectF(0, t - 1 - inner, w, inner), c.b);
}

// The corner's lines: the same outer and inner lines as the sides, turned down the left edge.
void Corner_Lines(QPainter& p, double t, const Pal& c, double outer, double inner) {
    p.fillRect(QRectF(1, 1, t - 1, outer), c.a);
    p.fillRect(QRectF(1, 1, outer, t - 1), c.a);
    p.fillRect(QRectF(t - 1 - inner, t - 1 - inner, inner + 1, inner), c.b);
    p.fillRect(QRectF(t - 1 - inner, t - 1 - inner, inner, inner + 1), c.b);
}

void Double_Line(QPainter& p, Piece k, double w, double t, const Pal& c) {
    if (k == Piece::Corner) {
        Corner_Lines(p, t, c, 5, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(c.b);
        p.drawRect(QRectF(t * 0.42, t * 0.42, t * 0.22, t * 0.22));
        return;
    }
    Lines(p, w, t, c, 5, 2);
}

void Film(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.fillRect(QRectF(0, 0, w, t), c.a);
    if (k != Piece::Side) return;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(w * 0.22, t * 0.22, w * 0.56, t * 0.4), 2, 2);
    p.setBrush(c.b);
    p.drawRect(QRectF(0, t * 0.78, w, t * 0.1));
}

void Pearls(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    if (k != Piece::Corner) p.fillRect(QRectF(0, t * 0.5 - 1, w, 2), c.b);
    if (k == Piece::Filler) return;
    const double r = k == Piece::Corner ? t * 0.42 : t * 0.3;
    const QPointF m(k == Piece::Corner ? t / 2 : w / 2, t / 2);
    QRadialGradient g(m - QPointF(r * 0.35, r * 0.35), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, c.a);
    p.setBrush(g);
    p.drawEllipse(m, r, r);
}

void Rope(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(QPen(c.b, 1.2));
    p.setBrush(c.a);
    if (k == Piece::Corner) {
        p.drawEllipse(QPointF(t / 2, t / 2), t * 0.36, t * 0.36);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(t / 2, t / 2), t * 0.18, t * 0.18);
        return;
    }
    for (int i = -1; i <= 2; ++i) {
        p.save();
        p.translate(i * w / 2 + w / 4, t / 2);
        p.rotate(-35);
        p.drawEllipse(QPointF(0, 0), t * 0.42, t * 0.16);
        p.restore();
    }
}

void Scallops(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    if (k == Piece::Corner) {
        p.drawPie(QRectF(-t, -t, 2 * t, 2 * t), -90 * 16, 90 * 16);
        p.setBrush(c.b);
        p.drawEllipse(QPointF(t * 0.35, t * 0.35), t * 0.14, t * 0.14);
        return;
    }
    p.fillRect(QRectF(0, 0, w, t * 0.45), c.a);
    if (k == Piece::Side) {
        p.drawChord(QRectF(0, t * 0.45 - w / 2, w, w), 180 * 16, 180 * 16);
        p.setBrush(c.b);
        p.drawEllipse(QPointF(w / 2, t * 0.28), t * 0.08, t * 0.08);
    }
}

void Zigzag(QPainter& p, Piece k, double w, double t, const Pal& c) {
    if (k == Piece::Corner) {
        Corner_Lines(p, t, c, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(c.b);
        p.drawEllipse(QPointF(t * 0.55, t * 0.55), t * 0.16, t * 0.16);
        return;
    }
    Lines(p, w, t, c, 3, 3);
    if (k == Piece::Side) {
        p.setPen(QPen(c.b, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(QPolygonF({QPointF(0, t * 0.7), QPointF(w / 2, t * 0.3), QPointF(w, t * 0.7)}));
    }
}

void Checker(QPainter& p, Piece k, double w, double t, const Pal& c) {
    const double q = t / 2;
    if (k == Piece::Corner) {
        p.fillRect(QRectF(0, 0, q, q), c.a);
        p.fillRect(QRectF(q, q, q, q), c.a);
        p.fillRect(QRectF(q, 0, q, q), c.b);
        p.fillRect(QRectF(0, q, q, q), c.b);
        return;
    }
    if (k == Piece::Side) {
        p.fillRect(QRectF(0, 0, w / 2, q), c.a);
        p.fillRect(QRectF(w / 2, q, w / 2, q), c.a);
        p.fillRect(QRectF(w / 2, 0, w / 2, q), c.b);
        p.fillRect(QRectF(0, q, w / 2, q), c.b);
    }
}

QPainterPath Star(QPointF m, double ro, double ri) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + i * 36) * M_PI / 180, r = i % 2 ? ri : ro;
        const QPointF q(m.x() + r * std::cos(a), m.y() + r * std::sin(a));
        i ? s.lineTo(q) : s.moveTo(q);
    }
    s.closeSubpath();
    return s;
}

void Stars(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    if (k == Piece::Corner) {
        p.drawRoundedRect(QRectF(1, 1, t - 2, t - 2), 4, 4);
        p.setBrush(c.b);
        p.drawPath(Star(QPointF(t / 2, t / 2 + 1), t * 0.36, t * 0.15));
        return;
    }
    p.drawRect(QRectF(0, 1, w, t - 2));
    if (k == Piece::Side) {
        p.setBrush(c.b);
        p.drawPath(Star(QPointF(w / 2, t / 2 + 1), t * 0.3, t * 0.12));
    }
}

void Hearts(QPainter& p, Piece k, double w, double t, const Pal& c) {
    auto heart = [&](QPointF m, double s) {
        QPainterPath h;
        h.moveTo(m + QPointF(0, s * 0.9));
        h.cubicTo(m + QPointF(-s * 1.3, 0), m + QPointF(-s * 0.8, -s * 1.1), m + QPointF(0, -s * 0.4));
        h.cubicTo(m + QPointF(s * 0.8, -s * 1.1), m + QPointF(s * 1.3, 0), m + QPointF(0, s * 0.9));
        p.drawPath(h);
    };
    p.setPen(Qt::NoPen);
    if (k != Piece::Corner) p.fillRect(QRectF(0, 2, w, 2), c.b);
    p.setBrush(c.a);
    if (k == Piece::Corner) {
        p.fillRect(QRectF(2, 2, t - 2, 2), c.b);
        p.fillRect(QRectF(2, 2, 2, t - 2), c.b);
        heart(QPointF(t * 0.55, t * 0.55), t * 0.3);
    } else if (k == Piece::Side) {
        heart(QPointF(w / 2, t * 0.55), t * 0.24);
    }
}

void Vine(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(QPen(c.b, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (k == Piece::Corner) {
        p.drawArc(QRectF(t * 0.5, t * 0.5, t, t), 90 * 16, 90 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(c.a);
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(t * 0.5, t * 0.5);
            p.rotate(i * 72);
            p.drawEllipse(QRectF(-t * 0.09, -t * 0.38, t * 0.18, t * 0.3));
            p.restore();
        }
        return;
    }
    if (k == Piece::Filler) {
        p.drawLine(QPointF(0, t / 2), QPointF(w, t / 2));
        return;
    }
    QPainterPath s;
    s.moveTo(0, t / 2);
    s.cubicTo(w * 0.25, t * 0.15, w * 0.25, t * 0.15, w / 2, t / 2);
    s.cubicTo(w * 0.75, t * 0.85, w * 0.75, t * 0.85, w, t / 2);
    p.drawPath(s);
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    for (auto [x, y, a] : {std::tuple{w * 0.25, t * 0.28, -30.0}, std::tuple{w * 0.75, t * 0.72, 150.0}}) {
        p.save();
        p.translate(x, y);
        p.rotate(a);
        p.drawEllipse(QRectF(-t * 0.08, -t * 0.3, t * 0.16, t * 0.3));
        p.restore();
    }
}

void Waves(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    if (k == Piece::Corner) {
        p.drawRect(QRectF(0, 0, t, t * 0.5));
        p.drawRect(QRectF(0, 0, t * 0.5, t));
        p.drawEllipse(QPointF(t * 0.5, t * 0.5), t * 0.32, t * 0.32);
        p.setBrush(c.b);
        p.drawEllipse(QPointF(t * 0.5, t * 0.5), t * 0.14, t * 0.14);
        return;
    }
    QPainterPath s;
    s.moveTo(0, 0);
    s.lineTo(w, 0);
    s.lineTo(w, t * 0.5);
    if (k == Piece::Side) s.cubicTo(w * 0.7, t * 0.5, w * 0.6, t * 0.95, w * 0.4, t * 0.7);
    s.lineTo(0, t * 0.5);
    s.closeSubpath();
    p.drawPath(s);
}

void Piano(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(QPen(c.a, 1));
    p.setBrush(QColor(0xFB, 0xFB, 0xFA));
    if (k == Piece::Corner) {
        p.setBrush(c.a);
        p.drawRect(QRectF(0.5, 0.5, t - 1, t - 1));
        return;
    }
    p.drawRect(QRectF(0.5, 0.5, w - 1, t - 1));
    if (k == Piece::Side) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.a);
        p.drawRect(QRectF(w * 0.65, 0, w * 0.5, t * 0.58));
        p.drawRect(QRectF(-w * 0.15, 0, w * 0.3, t * 0.58));
    }
}

void Stitch(QPainter& p, Piece k, double w, double t, const Pal& c) {
    if (k == Piece::Corner) {
        Corner_Lines(p, t, c, 2, 2);
        p.setPen(QPen(c.a, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(t * 0.5, t * 0.5), QPointF(t, t * 0.5));
        p.drawLine(QPointF(t * 0.5, t * 0.5), QPointF(t * 0.5, t));
        return;
    }
    Lines(p, w, t, c, 2, 2);
    if (k == Piece::Side) {
        p.setPen(QPen(c.a, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(w * 0.2, t * 0.5), QPointF(w * 0.8, t * 0.5));
    }
}

void Deco(QPainter& p, Piece k, double w, double t, const Pal& c) {
    if (k == Piece::Corner) {
        for (int i = 0; i < 3; ++i) {
            const double o = 1 + i * t * 0.22;
            p.fillRect(QRectF(o, o, t - o, 2), i == 1 ? c.b : c.a);
            p.fillRect(QRectF(o, o, 2, t - o), i == 1 ? c.b : c.a);
        }
        p.fillRect(QRectF(t * 0.72, t * 0.72, t * 0.16, t * 0.16), c.a);
        return;
    }
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(0, 1 + i * t * 0.22, w, 2), i == 1 ? c.b : c.a);
    if (k == Piece::Side) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.a);
        p.drawPolygon(QPolygonF({QPointF(w / 2, t * 0.62), QPointF(w / 2 + t * 0.16, t * 0.8),
                                 QPointF(w / 2, t * 0.98), QPointF(w / 2 - t * 0.16, t * 0.8)}));
    }
}

void Candy(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.b);
    if (k == Piece::Corner) {
        p.drawEllipse(QRectF(1, 1, t - 2, t - 2));
        p.setBrush(c.a);
        p.drawPie(QRectF(1, 1, t - 2, t - 2), 0, 90 * 16);
        p.drawPie(QRectF(1, 1, t - 2, t - 2), 180 * 16, 90 * 16);
        return;
    }
    p.drawRect(QRectF(0, t * 0.2, w, t * 0.6));
    p.setBrush(c.a);
    for (int i = -1; i <= 1; ++i) {
        const double x = i * w / 2 + w / 4;
        p.drawPolygon(QPolygonF({QPointF(x, t * 0.8), QPointF(x + w / 4, t * 0.8),
                                 QPointF(x + w / 2, t * 0.2), QPointF(x + w / 4, t * 0.2)}));
    }
}

void Beads(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    if (k == Piece::Corner) {
        p.setBrush(c.a);
        p.drawEllipse(QPointF(t / 2, t / 2), t * 0.3, t * 0.3);
        return;
    }
    p.fillRect(QRectF(0, t / 2 - 0.75, w, 1.5), c.b);
    if (k == Piece::Side) {
        p.setBrush(c.a);
        p.drawEllipse(QPointF(w * 0.3, t / 2), w * 0.22, t * 0.2);
        p.setBrush(c.b);
        p.drawEllipse(QPointF(w * 0.8, t / 2), t * 0.1, t * 0.1);
    }
}

void Bunting(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    if (k == Piece::Corner) {
        p.setBrush(c.b);
        p.drawEllipse(QPointF(t * 0.35, t * 0.35), t * 0.2, t * 0.2);
        return;
    }
    p.fillRect(QRectF(0, t * 0.12, w, 2), c.b);
    if (k == Piece::Side) {
        p.setBrush(c.a);
        p.drawPolygon(
            QPolygonF({QPointF(w * 0.1, t * 0.12), QPointF(w * 0.9, t * 0.12), QPointF(w * 0.5, t * 0.9)}));
    }
}

void Halftone(QPainter& p, Piece k, double w, double t, const Pal& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    const double step = t / 4;
    for (int row = 0; row < 4; ++row) {
        const double r = step * 0.48 * (1 - row * 0.22);
        const double y = step * (row + 0.5);
        if (k == Piece::Corner) {
            for (int col = 0; col < 4; ++col) {
                const double rr = step * 0.48 * (1 - std::max(row, col) * 0.22);
                p.drawEllipse(QPointF(step * (col + 0.5), y), rr, rr);
            }
        } else {
            for (double x = step / 2; x < w; x += step)
                p.drawEllipse(QPointF(x, y), r, r);
        }
    }
}

void Ribbon(QPainter& p, Piece k, double w, double t, const Pal& c) {
    QLinearGradient g(0, 0, 0, t);
    g.setColorAt(0, c.a.lighter(135));
    g.setColorAt(1, c.a);
    if (k == Piece::Corner) {
        p.fillRect(QRectF(0, 0, t, t), g);
        p.fillRect(QRectF(t * 0.25, t * 0.25, t * 0.75, 1.5), c.b);
        p.fillRect(QRectF(t * 0.25, t * 0.25, 1.5, t * 0.75), c.b);
        return;
    }
    p.fillRect(QRectF(0, 0, w, t), g);
    p.fillRect(QRectF(0, t * 0.25, w, 1.5), c.b);
}

void Greek_Key(QPainter& p, Piece k, double w, double t, const Pal& c) {
    const double u = t / 6;
    p.setPen(QPen(c.a, u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (k == Piece::Corner) {
        p.drawRect(QRectF(u * 1, u * 1, u * 4, u * 4));
        p.drawPoint(QPointF(u * 3, u * 3));
        return;
    }
    p.drawLine(QPointF(0, u * 1), QPointF(w, u * 1));
    p.drawLine(QPointF(0, u * 5), QPointF(w, u * 5));
    if (k == Piece::Side)
        p.drawPolyline(
            QPolygonF({QPointF(u * 0.5, u * 5), QPointF(u * 0.5, u * 2.5), QPointF(u * 3.5, u * 2.5),
                       QPointF(u * 3.5, u * 3.5), QPointF(u * 2, u * 3.5)}));
}

} // namespace

const std::vector<BorderDef>& Border_Defs() {
    static const std::vector<BorderDef> d = {
        {"double line", 24, 24, 4, 2, {QColor(0x2B, 0x3A, 0x55), QColor(0xC9, 0x8B, 0x3C)}, Double_Line},
        {"film", 28, 21, 3, 2, {QColor(0x1B, 0x1D, 0x22), QColor(0x5A, 0x60, 0x6B)}, Film},
        {"pearls", 24, 20, 3, 3, {QColor(0xD9, 0xCF, 0xC1), QColor(0xA8, 0x98, 0x84)}, Pearls},
        {"rope", 24, 24, 0, 3, {QColor(0xC8, 0xA2, 0x6B), QColor(0x7A, 0x5A, 0x32)}, Rope},
        {"scallops", 28, 28, 0, 2, {QColor(0xE8, 0x8F, 0xA6), QColor(0xFF, 0xF1, 0xF4)}, Scallops},
        {"zigzag", 24, 16, 4, 2, {QColor(0x21, 0x6E, 0x8C), QColor(0xF2, 0xA6, 0x5A)}, Zigzag},
        {"checker", 24, 24, 0, 2, {QColor(0x26, 0x30, 0x3B), QColor(0xE6, 0xE9, 0xED)}, Checker},
        {"stars", 28, 28, 4, 2, {QColor(0x1E, 0x3A, 0x8A), QColor(0xF8, 0xD3, 0x4A)}, Stars},
        {"hearts", 28, 26, 4, 2, {QColor(0xE0, 0x4F, 0x6B), QColor(0xF4, 0xA6, 0xB8)}, Hearts},
        {"vine", 30, 48, 4, 2, {QColor(0x5E, 0x9E, 0x4B), QColor(0x3D, 0x6B, 0x31)}, Vine},
        {"waves", 28, 40, 0, 2, {QColor(0x2E, 0x86, 0xC1), QColor(0xD6, 0xEE, 0xFA)}, Waves},
        {"piano", 30, 16, 0, 2, {QColor(0x1F, 0x1F, 0x24), QColor(0x1F, 0x1F, 0x24)}, Piano},
        {"stitch", 20, 16, 4, 2, {QColor(0x8A, 0x5A, 0x3C), QColor(0xC4, 0x9A, 0x7A)}, Stitch},
        {"art deco", 30, 30, 4, 1, {QColor(0xB8, 0x93, 0x3B), QColor(0x22, 0x2B, 0x38)}, Deco},
        {"candy", 24, 24, 0, 2, {QColor(0xD9, 0x2B, 0x3A), QColor(0xFF, 0xF6, 0xF6)}, Candy},
        {"beads", 22, 22, 4, 3, {QColor(0x7B, 0x5E, 0xA7), QColor(0xC9, 0xA8, 0x4C)}, Beads},
        {"bunting", 30, 26, 4, 2, {QColor(0xF2, 0x8F, 0x3B), QColor(0x58, 0x8B, 0x8B)}, Bunting},
        {"halftone", 24, 24, 0, 2, {QColor(0x3B, 0x4C, 0x6B), QColor(0x3B, 0x4C, 0x6B)}, Halftone},
        {"ribbon", 22, 22, 4, 2, {QColor(0x9B, 0x1B, 0x30), QColor(0xF1, 0xD2, 0x8A)}, Ribbon},
        {"greek key", 30, 30, 0, 2, {QColor(0x1F, 0x5C, 0x99), QColor(0x1F, 0x5C, 0x99)}, Greek_Key},
    };
    return d;
}

} // namespace tamrin::tools::art_generator
