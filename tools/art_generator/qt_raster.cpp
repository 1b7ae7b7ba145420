#include "tools/art_generator/qt_raster.h"

#include <QBuffer>
#include <algorithm>

namespace tamrin::tools::art_generator {

namespace {

QImage Argb(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

Raster Raster32_Art(const QImage& src) {
    const QImage img = Argb(src);
    Raster r{img.width(), img.height(), 32, {}};
    r.bits.reserve(size_t(r.width) * r.height * 4);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.width; ++x) {
            const QRgb p = row[x];
            int a = qAlpha(p), red = qRed(p), g = qGreen(p), b = qBlue(p);
            if (a == 0) {
                red = g = b = 255;
            } else if (red == 255 && g == 255 && b == 255) {
                red = g = b = 254;
            }
            r.bits.insert(r.bits.end(), {uint8_t(a), uint8_t(red), uint8_t(g), uint8_t(b)});
        }
    }
    return r;
}

Raster Raster32_Opaque(const QImage& src) {
    const QImage img = Argb(src);
    Raster r{img.width(), img.height(), 32, {}};
    r.bits.reserve(size_t(r.width) * r.height * 4);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.width; ++x) {
            const QRgb p = row[x];
            r.bits.insert(r.bits.end(), {255, uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))});
        }
    }
    return r;
}

Raster Raster16(const QImage& src) {
    const QImage img = Argb(src);
    Raster r{img.width(), img.height(), 16, {}};
    r.bits.reserve(size_t(r.width) * r.height * 2);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.width; ++x) {
            // A 4 × 4 ordered dither hides the steps of five bits per channel.
            static const int bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
            const int t = bayer[(y & 3) * 4 + (x & 3)] / 2;
            auto q = [t](int c) { return std::min(31, (c + t) >> 3); };
            const QRgb p = row[x];
            const uint16_t v = uint16_t((q(qRed(p)) << 10) | (q(qGreen(p)) << 5) | q(qBlue(p)));
            r.bits.push_back(uint8_t(v >> 8));
            r.bits.push_back(uint8_t(v));
        }
    }
    return r;
}

Raster Raster8_Coverage(const QImage& src) {
    const QImage img = Argb(src);
    Raster r{img.width(), img.height(), 8, {}};
    r.bits.reserve(size_t(r.width) * r.height);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.width; ++x)
            r.bits.push_back(uint8_t(qAlpha(row[x])));
    }
    return r;
}

namespace {

struct Box {
    std::vector<uint32_t> px; // 0x00RRGGBB
};

// Splits the box with the widest channel range at its median until there are n boxes.
std::vector<QRgb> Median_Cut(std::vector<uint32_t> all, size_t n) {
    std::vector<Box> boxes{Box{std::move(all)}};
    auto range = [](const Box& b, int& channel) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            uint32_t lo = 255, hi = 0;
            for (uint32_t p : b.px) {
                const uint32_t v = (p >> (16 - 8 * c)) & 255;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (int(hi - lo) > best) {
                best = int(hi - lo);
                channel = c;
            }
        }
        return best;
    };
    while (boxes.size() < n) {
        int pick = -1, best = 0, pick_channel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int ch = 0;
            const int rg = boxes[i].px.size() > 1 ? range(boxes[i], ch) : 0;
            if (rg > best) {
                best = rg;
                pick = int(i);
                pick_channel = ch;
            }
        }
        if (pick < 0) break;
        auto& v = boxes[size_t(pick)].px;
        const int shift = 16 - 8 * pick_channel;
        std::stable_sort(v.begin(), v.end(), [shift](uint32_t a, uint32_t b) {
            return ((a >> shift) & 255) < ((b >> shift) & 255);
        });
        Box upper{std::vector<uint32_t>(v.begin() + long(v.size() / 2), v.end())};
        v.resize(v.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> pal;
    for (const Box& b : boxes) {
        uint64_t s[3] = {0, 0, 0};
        for (uint32_t p : b.px)
            for (int c = 0; c < 3; ++c)
                s[c] += (p >> (16 - 8 * c)) & 255;
        const uint64_t k = std::max<uint64_t>(1, b.px.size());
        pal.push_back(qRgb(int(s[0] / k), int(s[1] / k), int(s[2] / k)));
    }
    return pal;
}

} // namespace

Raster Raster8_Palette(const QImage& src, std::vector<QRgb>& palette) {
    const QImage img = Argb(src);
    std::vector<uint32_t> all;
    all.reserve(size_t(img.width()) * img.height() / 4 + 1);
    for (int y = 0; y < img.height(); y += 2) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); x += 2)
            all.push_back(row[x] & 0xFFFFFF);
    }
    palette = Median_Cut(std::move(all), 256);
    palette.resize(256, qRgb(0, 0, 0));
    Raster r{img.width(), img.height(), 8, {}};
    r.bits.reserve(size_t(r.width) * r.height);
    // Nearest palette entry per 5-bit-per-channel cell of colour space, found once for the
    // cell's centre.
    std::vector<int16_t> cache(32768, -1);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < r.width; ++x) {
            const QRgb p = row[x];
            const int key = ((qRed(p) >> 3) << 10) | ((qGreen(p) >> 3) << 5) | (qBlue(p) >> 3);
            if (cache[size_t(key)] < 0) {
                const int cr = ((key >> 10) << 3) + 4, cg = (((key >> 5) & 31) << 3) + 4,
                          cb = ((key & 31) << 3) + 4;
                int best = 0, bestd = 1 << 30;
                for (int i = 0; i < 256; ++i) {
                    const int dr = cr - qRed(palette[size_t(i)]);
                    const int dg = cg - qGreen(palette[size_t(i)]);
                    const int db = cb - qBlue(palette[size_t(i)]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestd) {
                        bestd = d;
                        best = i;
                    }
                }
                cache[size_t(key)] = int16_t(best);
            }
            r.bits.push_back(uint8_t(cache[size_t(key)]));
        }
    }
    return r;
}

Bytes Jpeg_Bytes(const QImage& img, int quality) {
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_RGB32).save(&buf, "JPG", quality);
    return Bytes(data.begin(), data.end());
}

QImage Raster_To_Image(const Raster& r, const std::vector<QRgb>* palette, bool gray) {
    QImage img(r.width, r.height, QImage::Format_ARGB32);
    const int rb = r.rowbytes();
    for (int y = 0; y < r.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const uint8_t* s = r.bits.data() + size_t(y) * rb;
        for (int x = 0; x < r.width; ++x) {
            if (r.depth == 32) {
                const uint8_t* p = s + 4 * x;
                row[x] = qRgba(p[1], p[2], p[3], p[0]);
            } else if (r.depth == 16) {
                const int v = (s[2 * x] << 8) | s[2 * x + 1];
                auto w = [](int c) { return c * 8 + c / 4; };
                row[x] = qRgb(w((v >> 10) & 31), w((v >> 5) & 31), w(v & 31));
            } else if (gray) {
                const int g = 255 - s[x];
                row[x] = qRgb(g, g, g);
            } else {
                row[x] = palette ? (*palette)[s[x]] | 0xFF000000u : qRgb(s[x], s[x], s[x]);
            }
        }
    }
    return img;
}

} // namespace tamrin::tools::art_generator
