// Stamps (art class 8) and their bar previews (class 9): glossy sticker-like pictures on white
// (white is what the stamp tools leave unpainted), key (8, 0, item, 0) and (9, 0, item, 0).
// Each is one of the code-drawn symbol shapes, filled with a soft gradient, outlined and lit.

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/qt_raster.h"
#include "tools/art_generator/symbol_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tamrin::tools::art_generator {

namespace {

struct Way {
    QRgb top, bottom, outline;
};

const Way kWays[] = {
    {0xFFFF9A8B, 0xFFE8505B, 0xFF9E2A3A}, // coral
    {0xFFFFE07A, 0xFFF5A623, 0xFFA86412}, // sunny
    {0xFF8EC5FC, 0xFF3B7DD8, 0xFF1D4A8F}, // ocean
    {0xFFB8E994, 0xFF4CAF50, 0xFF2E6B30}, // leaf
};

const char* const kStampShapes[] = {
    "heart", "star", "flower",   "leaf", "butterfly", "balloon", "sun",    "cloud", "moon", "snowflake",
    "gift",  "cake", "fir tree", "paw",  "sparkle",   "bell",    "candle", "burst", "tree", "lightning",
};

constexpr int kStamp = 112;

const SymbolShape* Find_Shape(const char* name) {
    for (const SymbolShape& s : Symbol_Shapes())
        if (std::strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

QImage Coverage(const SymbolShape& s) {
    QImage img = Blank(kStamp, kStamp);
    QPainter p;
    Begin(p, img);
    p.translate(5, 5);
    p.scale((kStamp - 10) / 100.0, (kStamp - 10) / 100.0);
    s.draw(p);
    return img;
}

int Lerp(int a, int b, double t) {
    return int(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

QRgb Mix(QRgb a, QRgb b, double t) {
    return qRgb(Lerp(qRed(a), qRed(b), t), Lerp(qGreen(a), qGreen(b), t), Lerp(qBlue(a), qBlue(b), t));
}

QImage Sticker(const QImage& cover, const Way& w) {
    const int n = kStamp;
    std::vector<int> a(size_t(n * n)), inner(size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            a[size_t(y * n + x)] = qAlpha(cover.pixel(x, y));
    // The inside: coverage eroded by 2.5 pixels; what lies between is the outline.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int m = 255;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (dx * dx + dy * dy > 6) continue;
                    const int xx = x + dx, yy = y + dy;
                    m = std::min(m, xx < 0 || yy < 0 || xx >= n || yy >= n ? 0 : a[size_t(yy * n + xx)]);
                }
            inner[size_t(y * n + x)] = m;
        }
    QImage out(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double t = double(y) / n;
            QRgb c = Mix(w.outline, Mix(w.top, w.bottom, t), inner[size_t(y * n + x)] / 255.0);
            // A soft light from the upper left.
            const double dx = (x - n * 0.36) / (n * 0.30), dy = (y - n * 0.30) / (n * 0.22);
            const double light = std::max(0.0, 1 - (dx * dx + dy * dy)) * 0.38;
            c = Mix(c, 0xFFFFFFFF, light * inner[size_t(y * n + x)] / 255.0);
            out.setPixel(x, y, Mix(0xFFFFFFFF, c, a[size_t(y * n + x)] / 255.0));
        }
    return out;
}

QImage Bar_Preview(const QImage& stamp) {
    QImage img(48, 48, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(2, 2, 44, 44), stamp);
    return img;
}

} // namespace

void Add_Stamps(ArtBuild& b) {
    int16_t item = 1;
    for (const Way& w : kWays)
        for (const char* name : kStampShapes) {
            const SymbolShape* s = Find_Shape(name);
            if (!s) {
                b.errors.push_back(std::string("stamp shape ") + name + " is unknown");
                continue;
            }
            const QImage stamp = Sticker(Coverage(*s), w);
            const Encoding enc = item % 5 == 0 ? Encoding::None
                                 : item % 2    ? Encoding::LZW
                                               : Encoding::PackBits;
            b.picture(Key{CLASS_STAMP, 0, item, 0}, Raster32_Opaque(stamp), enc, 0, stamp);
            const QImage prev = Bar_Preview(stamp);
            b.picture(Key{CLASS_STAMP_PREVIEW, 0, item, 0}, Raster32_Opaque(prev), Encoding::PackBits, 0,
                      prev);
            ++item;
        }
}

} // namespace tamrin::tools::art_generator
