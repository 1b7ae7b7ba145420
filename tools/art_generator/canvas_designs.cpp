#include "tools/art_generator/canvas_designs.h"

#include "tools/art_generator/art_style.h"
#include "tools/art_generator/noise.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace {

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QRgb Mix_Rgb(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// Per-pixel painter: f(u, v) with u, v in units of the shorter side, centred. The field is
// computed at half resolution and scaled up smoothly: these textures are soft, and it keeps the
// generator fast.
template <class F> QImage Per_Pixel(int w, int h, F f) {
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    QImage img(hw, hh, QImage::Format_ARGB32);
    const double s = std::min(hw, hh);
    for (int y = 0; y < hh; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < hw; ++x)
            row[x] = f((x - hw / 2.0) / s, (y - hh / 2.0) / s) | 0xFF000000u;
    }
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Dawn(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0.0, QColor(0xFF, 0xD6, 0xB8));
    g.setColorAt(0.45, QColor(0xF3, 0xB6, 0xC8));
    g.setColorAt(1.0, QColor(0x9E, 0xC5, 0xF0));
    p.fillRect(img.rect(), g);
    QRadialGradient sun(QPointF(w * 0.28, h * 0.3), std::min(w, h) * 0.55);
    sun.setColorAt(0, QColor(255, 250, 235, 150));
    sun.setColorAt(1, QColor(255, 250, 235, 0));
    p.fillRect(img.rect(), sun);
    return img;
}

QImage Aurora(int w, int h) {
    return Per_Pixel(w, h, [](double u, double v) {
        const QRgb top = qRgb(0x04, 0x0B, 0x1F), bottom = qRgb(0x0A, 0x2E, 0x3F);
        QRgb c = Mix_Rgb(top, bottom, v + 0.5);
        // Curtains: a wavy lower edge with light streaming upward in fine vertical rays.
        for (int k = 0; k < 2; ++k) {
            const double edge =
                0.12 - 0.2 * k + 0.1 * std::sin(u * (2.4 + k) + k * 2.0) + 0.05 * std::sin(u * 6.1 + 1.3 * k);
            const double d = v - edge;
            const double glow = d > 0 ? std::exp(-d * d / 0.0015) : std::exp(-d * d / 0.05);
            const double rays = 0.55 + 0.45 * Fbm(u * 28 + 5 * k, 0.5 * v, 3, 71 + uint32_t(k));
            const QRgb tint = k ? qRgb(0x9F, 0x7B, 0xF0) : qRgb(0x5C, 0xF2, 0xB0);
            c = Mix_Rgb(c, tint, glow * rays * (k ? 0.55 : 0.8));
        }
        // A few faint stars above the curtains.
        const double star = Value_Noise(u * 220, v * 220, 7);
        return star > 0.985 && v < 0.1 ? Mix_Rgb(c, qRgb(255, 255, 255), (star - 0.985) * 50) : c;
    });
}

QImage Mist(int w, int h) {
    return Per_Pixel(w, h, [](double u, double v) {
        const double n = Fbm(u * 3 + 5, v * 3 + 2, 5, 11);
        const double m = Fbm(u * 2 - 3, v * 2 + 7, 4, 23);
        QRgb c = Mix_Rgb(qRgb(0xF6, 0xF1, 0xEA), qRgb(0xB9, 0xD8, 0xE8), n * 1.4 - 0.2);
        return Mix_Rgb(c, qRgb(0xF1, 0xC6, 0xD3), (m - 0.45) * 1.8);
    });
}

QImage Paper(int w, int h) {
    QImage img = Per_Pixel(w, h, [](double u, double v) {
        const double grain = Fbm(u * 90, v * 90, 2, 5);
        const double cloud = Fbm(u * 4, v * 4, 4, 9);
        const double k = 0.5 * grain + 0.5 * cloud;
        return Mix_Rgb(qRgb(0xEC, 0xE3, 0xD0), qRgb(0xFB, 0xF7, 0xEE), k * 1.3 - 0.1);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(77);
    const double s = std::min(w, h);
    for (int i = 0; i < int(w * h / 900); ++i) {
        const QPointF a(rng.range(0, w), rng.range(0, h));
        const double ang = rng.range(0, 2 * M_PI), len = rng.range(0.01, 0.035) * s;
        p.setPen(QPen(QColor(0xB8, 0xA6, 0x86, 26 + rng.below(30)), rng.range(0.6, 1.2)));
        QPainterPath f;
        f.moveTo(a);
        f.quadTo(a + QPointF(std::cos(ang + 0.6) * len / 2, std::sin(ang + 0.6) * len / 2),
                 a + QPointF(std::cos(ang) * len, std::sin(ang) * len));
        p.drawPath(f);
    }
    return img;
}

QImage Wood(int w, int h) {
    return Per_Pixel(w, h, [](double u, double v) {
        // Growth rings seen along the plank: long grain lines bent by a slow warp.
        const double warp = Fbm(u * 0.9, v * 2.2, 4, 31);
        const double t = v * 14 + warp * 4.0 + 0.6 * std::sin(u * 1.7);
        const double ring = t - std::floor(t);
        const double late = std::pow(std::max(0.0, std::sin(ring * M_PI)), 5.0);
        const double fibre = Fbm(u * 3, v * 160, 2, 41);
        QRgb c = Mix_Rgb(qRgb(0xE2, 0xB5, 0x7E), qRgb(0xC9, 0x93, 0x5A), fibre);
        c = Mix_Rgb(c, qRgb(0x8E, 0x55, 0x2B), late * 0.75);
        return Mix_Rgb(c, qRgb(0xA6, 0x6B, 0x3A), Fbm(u * 2, v * 2, 3, 43) * 0.35);
    });
}

QImage Marble(int w, int h) {
    return Per_Pixel(w, h, [](double u, double v) {
        // Veins follow a diagonal, bent by turbulence; a cloudy body lies under them.
        const double t = Fbm(u * 2.2, v * 2.2, 6, 53);
        const double body = Fbm(u * 1.5 + 9, v * 1.5, 4, 59);
        const double vein = std::abs(std::sin((u * 1.6 + v * 1.1 + t * 2.6) * M_PI * 1.5));
        const double fine = std::abs(std::sin((u * 4.5 - v * 2.0 + t * 4.0) * M_PI));
        QRgb c = Mix_Rgb(qRgb(0xFA, 0xF9, 0xF6), qRgb(0xE3, 0xE1, 0xDC), body);
        c = Mix_Rgb(qRgb(0x7D, 0x84, 0x8E), c, std::min(1.0, vein * 9.0));
        return Mix_Rgb(qRgb(0xBC, 0xC1, 0xC7), c, std::min(1.0, fine * 14.0) * 0.5 + 0.5);
    });
}

QImage Starfield(int w, int h) {
    QImage img = Per_Pixel(w, h, [](double u, double v) {
        const double n = Fbm(u * 2.5 + 3, v * 2.5, 5, 61);
        const double m = Fbm(u * 1.7, v * 1.7 + 4, 4, 67);
        QRgb c = Mix_Rgb(qRgb(0x05, 0x07, 0x1A), qRgb(0x12, 0x1A, 0x44), v + 0.6);
        c = Mix_Rgb(c, qRgb(0x6A, 0x2C, 0x8C), std::pow(std::max(0.0, n - 0.45) * 2.2, 1.6));
        return Mix_Rgb(c, qRgb(0x1D, 0x7A, 0x9C), std::pow(std::max(0.0, m - 0.5) * 2.0, 1.5));
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(83);
    const int count = w * h / 700;
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double mag = std::pow(rng.unit(), 6);
        const double r = 0.5 + mag * 2.5;
        const QColor tint = rng.below(5) == 0 ? QColor(0xBF, 0xD8, 0xFF) : QColor(0xFF, 0xF6, 0xE8);
        if (mag > 0.3) {
            QRadialGradient g(c, r * 5);
            QColor glow = tint;
            glow.setAlpha(70);
            g.setColorAt(0, glow);
            glow.setAlpha(0);
            g.setColorAt(1, glow);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r * 5, r * 5);
        }
        QColor core = tint;
        core.setAlpha(120 + int(135 * std::min(1.0, mag * 3 + 0.2)));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(c, r * 0.7, r * 0.7);
    }
    return img;
}

QImage Bokeh(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x2A, 0x12, 0x2E));
    g.setColorAt(1, QColor(0x0E, 0x12, 0x2A));
    p.fillRect(img.rect(), g);
    Rng rng(97);
    const double s = std::min(w, h);
    const QColor tints[] = {QColor(0xFF, 0xC8, 0x6B), QColor(0xFF, 0x8A, 0x80), QColor(0xF6, 0xE2, 0xA0),
                            QColor(0xC3, 0x9B, 0xFF)};
    const int count = int(60 * w * h / (s * s));
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double r = s * rng.range(0.02, 0.09);
        QColor t = tints[rng.below(4)];
        QRadialGradient rg(c, r);
        t.setAlpha(40 + rng.below(60));
        rg.setColorAt(0, t);
        rg.setColorAt(0.85, t);
        t.setAlpha(0);
        rg.setColorAt(1, t);
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage Geometric(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(0xF4, 0xEE, 0xE3));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor cols[] = {QColor(0xE0, 0x7A, 0x5F), QColor(0x3D, 0x40, 0x5B), QColor(0x81, 0xB2, 0x9A),
                           QColor(0xF2, 0xCC, 0x8F)};
    const double cell = std::min(w, h) / 5.0;
    Rng rng(101);
    for (double y = 0; y < h; y += cell)
        for (double x = 0; x < w; x += cell) {
            const QRectF r(x, y, cell, cell);
            p.setBrush(cols[rng.below(4)]);
            switch (rng.below(4)) {
            case 0:
                p.drawPie(QRectF(x - cell, y - cell, 2 * cell, 2 * cell)
                              .translated(rng.below(2) * cell, rng.below(2) * cell),
                          0, 360 * 16);
                break;
            case 1:
                p.drawEllipse(r.adjusted(cell * 0.12, cell * 0.12, -cell * 0.12, -cell * 0.12));
                break;
            case 2:
                p.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomLeft()}));
                break;
            default:
                p.drawRect(r.adjusted(0, cell / 2, 0, 0));
                break;
            }
        }
    return img;
}

QImage Prism(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double step = std::min(w, h) / 7.0, hs = step * 0.866;
    Rng rng(107);
    for (int row = -1; row * hs < h + hs; ++row)
        for (int col = -1; col * step < w + step; ++col) {
            const double x = col * step + (row % 2 ? step / 2 : 0), y = row * hs;
            for (int up = 0; up < 2; ++up) {
                QPolygonF tri;
                if (up)
                    tri << QPointF(x, y) << QPointF(x + step, y) << QPointF(x + step / 2, y + hs);
                else
                    tri << QPointF(x + step / 2, y + hs) << QPointF(x + step * 1.5, y + hs)
                        << QPointF(x + step, y);
                const double t = std::clamp((x + y * 0.6) / (w + h * 0.6), 0.0, 1.0);
                QColor c = Mix(QColor(0x6C, 0x8C, 0xF5), QColor(0x5E, 0xE0, 0xC6), t);
                c = c.lighter(92 + rng.below(22));
                p.setPen(QPen(c, 0.8));
                p.setBrush(c);
                p.drawPolygon(tri);
            }
        }
    return img;
}

QImage Stripes(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(0xFD, 0xF6, 0xEC));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor cols[] = {QColor(0xF2, 0x8F, 0x3B), QColor(0xC8, 0x55, 0x3D), QColor(0x58, 0x8B, 0x8B),
                           QColor(0xFF, 0xD5, 0x80)};
    const double band = std::min(w, h) / 14.0;
    p.rotate(-30);
    for (int i = -40; i < 40; ++i) {
        if (i % 5 == 4) continue;
        p.setBrush(cols[(i + 40) % 4]);
        p.drawRect(QRectF(-2.0 * (w + h), i * band * 1.15, 4.0 * (w + h), band));
    }
    return img;
}

} // namespace

const std::vector<CanvasDesign>& Canvas_Designs() {
    static const std::vector<CanvasDesign> d = {
        {"dawn", Dawn},           {"aurora", Aurora}, {"mist", Mist},           {"paper", Paper},
        {"wood", Wood},           {"marble", Marble}, {"starfield", Starfield}, {"bokeh", Bokeh},
        {"geometric", Geometric}, {"prism", Prism},   {"stripes", Stripes},
    };
    return d;
}

} // namespace tamrin::tools::art_generator
