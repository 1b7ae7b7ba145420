// Patterns (art class 10): small seamless tiles, 32-bit, key (10, 0, item, 0). White parts of a
// tile are left unpainted by a pattern fill, so the lighter motifs are drawn on white.

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/qt_raster.h"

#include <QPainterPath>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace {

struct Colors {
    QColor bg, a, b;
};

// Two colourways per motif, from one family of calm, saturated tones.
const Colors kWays[] = {
    {QColor(255, 255, 255), QColor(0x2F, 0x4B, 0x7C), QColor(0xF2, 0x8F, 0x6B)},
    {QColor(0xFB, 0xF3, 0xE6), QColor(0x3F, 0x7D, 0x6E), QColor(0xE9, 0xB9, 0x4E)},
    {QColor(255, 255, 255), QColor(0xD6, 0x4F, 0x6A), QColor(0x6C, 0x8E, 0xD9)},
    {QColor(0x1F, 0x2A, 0x3C), QColor(0xF4, 0xC9, 0x5D), QColor(0x7F, 0xC8, 0xD8)},
};

using Motif = void (*)(QPainter& p, double s, const Colors& c);

void Dots(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    p.drawEllipse(QPointF(s / 4, s / 4), s / 8, s / 8);
    p.setBrush(c.b);
    p.drawEllipse(QPointF(3 * s / 4, 3 * s / 4), s / 8, s / 8);
}

void Checks(QPainter& p, double s, const Colors& c) {
    p.fillRect(QRectF(0, 0, s / 2, s / 2), c.a);
    p.fillRect(QRectF(s / 2, s / 2, s / 2, s / 2), c.a);
}

void Diagonal(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    for (int i = -1; i <= 1; ++i) {
        QPolygonF band({QPointF(i * s, s), QPointF(i * s + s / 3, s), QPointF(i * s + s + s / 3, 0),
                        QPointF(i * s + s, 0)});
        p.setBrush(c.a);
        p.drawPolygon(band);
        p.setBrush(c.b);
        p.drawPolygon(band.translated(s / 2, 0));
    }
}

void Pinstripe(QPainter& p, double s, const Colors& c) {
    p.fillRect(QRectF(0, 0, s, s / 2), c.a);
    p.fillRect(QRectF(0, s * 0.72, s, s * 0.06), c.b);
}

void Gingham(QPainter& p, double s, const Colors& c) {
    QColor t = c.a;
    t.setAlpha(120);
    p.fillRect(QRectF(0, 0, s / 2, s), t);
    p.fillRect(QRectF(0, 0, s, s / 2), t);
}

void Plaid(QPainter& p, double s, const Colors& c) {
    QColor a = c.a, b = c.b;
    a.setAlpha(150);
    b.setAlpha(170);
    p.fillRect(QRectF(0, 0, s * 0.35, s), a);
    p.fillRect(QRectF(0, 0, s, s * 0.35), a);
    p.fillRect(QRectF(s * 0.62, 0, s * 0.06, s), b);
    p.fillRect(QRectF(0, s * 0.62, s, s * 0.06), b);
}

void Herringbone(QPainter& p, double s, const Colors& c) {
    p.setPen(QPen(c.a, s / 10, Qt::SolidLine, Qt::FlatCap));
    for (int i = -2; i <= 4; ++i) {
        const double y = i * s / 4;
        p.drawLine(QPointF(0, y), QPointF(s / 2, y + s / 4));
        p.drawLine(QPointF(s / 2, y + s / 4), QPointF(s, y));
    }
}

void Bricks(QPainter& p, double s, const Colors& c) {
    p.fillRect(QRectF(0, 0, s, s), c.a);
    p.setPen(QPen(c.bg, s / 16));
    p.drawLine(QPointF(0, s / 2), QPointF(s, s / 2));
    p.drawLine(QPointF(0, 0), QPointF(s, 0));
    p.drawLine(QPointF(s / 2, 0), QPointF(s / 2, s / 2));
    p.drawLine(QPointF(0, s / 2), QPointF(0, s));
}

void Honeycomb(QPainter& p, double s, const Colors& c) {
    p.setPen(QPen(c.a, s / 14));
    p.setBrush(Qt::NoBrush);
    const double r = s / 2 / std::sqrt(3.0) * 1.0;
    auto hex = [&](QPointF m) {
        QPolygonF h;
        for (int i = 0; i < 6; ++i)
            h << m + QPointF(r * std::cos((30 + 60 * i) * M_PI / 180 + M_PI / 2) * 1.0,
                             r * std::sin((30 + 60 * i) * M_PI / 180 + M_PI / 2));
        p.drawPolygon(h);
    };
    hex(QPointF(s / 4, s / 4));
    hex(QPointF(3 * s / 4, s / 4));
    hex(QPointF(0, s * 0.25 + r * 1.5));
    hex(QPointF(s / 2, s * 0.25 + r * 1.5));
}

void Scales(QPainter& p, double s, const Colors& c) {
    p.setPen(QPen(c.a, s / 20));
    p.setBrush(c.b.lighter(150));
    for (int row = -1; row <= 2; ++row)
        for (int col = -1; col <= 2; ++col) {
            const double x = col * s / 2 + (row % 2 ? s / 4 : 0), y = row * s / 2;
            p.drawChord(QRectF(x, y - s / 4, s / 2, s / 2), 180 * 16, 180 * 16);
        }
}

void Waves(QPainter& p, double s, const Colors& c) {
    p.setPen(QPen(c.a, s / 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double y : {s / 4, 3 * s / 4}) {
        QPainterPath w;
        w.moveTo(-s, y);
        for (int i = -2; i < 4; ++i)
            w.quadTo(i * s / 2 + s / 4, y - s / 6 * (i % 2 ? -1 : 1), (i + 1) * s / 2, y);
        p.drawPath(w);
        p.setPen(QPen(c.b, s / 12, Qt::SolidLine, Qt::RoundCap));
    }
}

void Zigzag(QPainter& p, double s, const Colors& c) {
    for (int k = 0; k < 2; ++k) {
        p.setPen(QPen(k ? c.b : c.a, s / 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPolygonF z;
        const double y = k ? 3 * s / 4 : s / 4;
        for (int i = -1; i <= 3; ++i)
            z << QPointF(i * s / 2, y + (i % 2 ? -s / 8 : s / 8));
        p.drawPolyline(z);
    }
}

void Triangles(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    p.drawPolygon(QPolygonF({QPointF(0, s / 2), QPointF(s / 4, 0), QPointF(s / 2, s / 2)}));
    p.setBrush(c.b);
    p.drawPolygon(QPolygonF({QPointF(s / 2, s), QPointF(3 * s / 4, s / 2), QPointF(s, s)}));
}

void Argyle(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    p.drawPolygon(QPolygonF({QPointF(s / 2, 0), QPointF(s, s / 2), QPointF(s / 2, s), QPointF(0, s / 2)}));
    p.setPen(QPen(c.b, s / 32));
    p.drawLine(QPointF(0, 0), QPointF(s, s));
    p.drawLine(QPointF(s, 0), QPointF(0, s));
}

void Crosses(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    for (auto [m, col] :
         {std::pair{QPointF(s / 4, s / 4), c.a}, std::pair{QPointF(3 * s / 4, 3 * s / 4), c.b}}) {
        p.setBrush(col);
        p.drawRect(QRectF(m.x() - s / 16, m.y() - s / 6, s / 8, s / 3));
        p.drawRect(QRectF(m.x() - s / 6, m.y() - s / 16, s / 3, s / 8));
    }
}

QPainterPath Star(QPointF c, double ro, double ri) {
    QPainterPath st;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + i * 36) * M_PI / 180, r = i % 2 ? ri : ro;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? st.lineTo(q) : st.moveTo(q);
    }
    st.closeSubpath();
    return st;
}

void Stars(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    p.drawPath(Star(QPointF(s / 4, s / 4), s / 6, s / 14));
    p.setBrush(c.b);
    p.drawPath(Star(QPointF(3 * s / 4, 3 * s / 4), s / 8, s / 18));
}

void Hearts(QPainter& p, double s, const Colors& c) {
    auto heart = [&](QPointF m, double k, const QColor& col) {
        QPainterPath h;
        h.moveTo(m + QPointF(0, k * 0.9));
        h.cubicTo(m + QPointF(-k * 1.2, 0), m + QPointF(-k * 0.8, -k), m + QPointF(0, -k * 0.4));
        h.cubicTo(m + QPointF(k * 0.8, -k), m + QPointF(k * 1.2, 0), m + QPointF(0, k * 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawPath(h);
    };
    heart(QPointF(s / 4, s / 4), s / 7, c.a);
    heart(QPointF(3 * s / 4, 3 * s / 4), s / 7, c.b);
}

void Rings(QPainter& p, double s, const Colors& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.a, s / 16));
    p.drawEllipse(QPointF(s / 2, s / 2), s / 2.6, s / 2.6);
    p.setPen(QPen(c.b, s / 16));
    p.drawEllipse(QPointF(0, 0), s / 5, s / 5);
}

void Quatrefoil(QPainter& p, double s, const Colors& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.a);
    for (QPointF d : {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)})
        p.drawEllipse(QPointF(s / 2, s / 2) + d * s / 8, s / 8, s / 8);
    p.setBrush(c.b);
    p.drawEllipse(QPointF(0, 0), s / 12, s / 12);
}

void Basketweave(QPainter& p, double s, const Colors& c) {
    for (int i = 0; i < 3; ++i) {
        p.fillRect(QRectF(0, i * s / 6 + 1, s / 2, s / 6 - 2), c.a);
        p.fillRect(QRectF(s / 2 + i * s / 6 + 1, 0, s / 6 - 2, s / 2), c.b);
        p.fillRect(QRectF(s / 2, s / 2 + i * s / 6 + 1, s / 2, s / 6 - 2), c.a);
        p.fillRect(QRectF(i * s / 6 + 1, s / 2, s / 6 - 2, s / 2), c.b);
    }
}

struct MotifDef {
    const char* name;
    Motif draw;
    int size;
};

const MotifDef kMotifs[] = {
    {"dots", Dots, 32},
    {"checks", Checks, 32},
    {"diagonal", Diagonal, 32},
    {"pinstripe", Pinstripe, 24},
    {"gingham", Gingham, 32},
    {"plaid", Plaid, 48},
    {"herringbone", Herringbone, 32},
    {"bricks", Bricks, 32},
    {"honeycomb", Honeycomb, 48},
    {"scales", Scales, 32},
    {"waves", Waves, 48},
    {"zigzag", Zigzag, 32},
    {"triangles", Triangles, 32},
    {"argyle", Argyle, 48},
    {"crosses", Crosses, 32},
    {"stars", Stars, 40},
    {"hearts", Hearts, 40},
    {"rings", Rings, 40},
    {"quatrefoil", Quatrefoil, 40},
    {"basketweave", Basketweave, 48},
};

// The tile, drawn with its neighbours' overhang wrapped in so that it repeats seamlessly.
QImage Tile(const MotifDef& m, const Colors& c) {
    const int s = m.size;
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(c.bg);
    QPainter p;
    Begin(p, img);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * s, dy * s);
            m.draw(p, s, c);
            p.restore();
        }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage Tiled_Preview(const QImage& tile) {
    QImage img(96, 96, QImage::Format_ARGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QBrush(tile));
    return img;
}

} // namespace

void Add_Patterns(ArtBuild& b) {
    int16_t item = 1;
    for (int way = 0; way < 2; ++way)
        for (size_t i = 0; i < std::size(kMotifs); ++i) {
            const Colors& c = kWays[(i + size_t(way) * 2) % std::size(kWays)];
            const QImage tile = Tile(kMotifs[i], c);
            const Encoding enc = item % 3 == 0   ? Encoding::None
                                 : item % 3 == 1 ? Encoding::PackBits
                                                 : Encoding::LZW;
            b.picture(Key{CLASS_PATTERN, 0, item, 0}, Raster32_Opaque(tile), enc, 0, Tiled_Preview(tile));
            ++item;
        }
}

} // namespace tamrin::tools::art_generator
