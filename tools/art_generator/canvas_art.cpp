#include "tools/art_generator/canvas_art.h"

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/canvas_designs.h"
#include "tools/art_generator/qt_raster.h"

#include <chrono>
#include <map>
#include <tuple>
#include <cstdio>

namespace tamrin::tools::art_generator {

namespace {

QImage Thumbnail(const QImage& img) {
    return img.scaled(90, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage White_Thumbnail(const CanvasFamily& f) {
    QImage img(f.width, f.height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QImage t = Thumbnail(img);
    QPainter p(&t);
    p.setPen(QColor(0xC8, 0xCE, 0xD6));
    p.drawRect(t.rect().adjusted(0, 0, -1, -1));
    return t;
}

// How each design is stored, so that every encoding and depth carries real canvases.
struct Storage {
    enum Kind { Jpeg, Palette8Lzw, Palette8PackBits, Direct32PackBits, Direct16Lzw } kind;
};

Storage Storage_Of(const char* name) {
    const std::string n = name;
    if (n == "geometric") return {Storage::Palette8Lzw};
    if (n == "prism") return {Storage::Palette8PackBits};
    if (n == "dawn") return {Storage::Direct16Lzw};
    if (n == "stripes") return {Storage::Direct32PackBits};
    return {Storage::Jpeg};
}

void Store_Canvas(ArtBuild& b, const Key& key, const QImage& img, Storage s) {
    switch (s.kind) {
    case Storage::Jpeg:
        b.jpeg(key, img, 88);
        break;
    case Storage::Palette8Lzw:
    case Storage::Palette8PackBits: {
        std::vector<QRgb> pal;
        const Raster r = Raster8_Palette(img, pal);
        b.picture(key, r, s.kind == Storage::Palette8Lzw ? Encoding::LZW : Encoding::PackBits, 0,
                  Raster_To_Image(r, &pal, false));
        std::vector<uint32_t> rgb;
        for (QRgb c : pal)
            rgb.push_back(c & 0xFFFFFFu);
        b.raw(Key{CLASS_PALETTE, key.b, key.c, key.d}, Palette_Item(rgb));
        break;
    }
    case Storage::Direct32PackBits:
        b.picture(key, Raster32_Opaque(img), Encoding::PackBits, 0, img);
        break;
    case Storage::Direct16Lzw: {
        const Raster r = Raster16(img);
        b.picture(key, r, Encoding::LZW, 0, Raster_To_Image(r, nullptr, false));
        break;
    }
    }
}

} // namespace

int Canvas_Design_Count() {
    return int(Canvas_Designs().size());
}

const char* Canvas_Design_Name(int design) {
    return Canvas_Designs()[size_t(design)].name;
}

QImage Canvas_Design(int design, int w, int h) {
    return Canvas_Designs()[size_t(design)].draw(w, h);
}

void Add_Canvases(ArtBuild& b) {
    std::map<std::tuple<int, int, int>, QImage> drawn;
    for (const CanvasFamily& f : CANVAS_FAMILIES) {
        // Item 1, variant 1: the white canvas, a thumbnail without a picture.
        const QImage white = White_Thumbnail(f);
        b.picture(Key{CLASS_CANVAS, f.family, 1, 1}, Raster32_Opaque(white), Encoding::None, 0, white);
        for (int d = 0; d < Canvas_Design_Count(); ++d) {
            const auto t0 = std::chrono::steady_clock::now();
            // Families of the same size share their pictures.
            QImage& img = drawn[{d, f.width, f.height}];
            if (img.isNull()) img = Canvas_Design(d, f.width, f.height);
            if (b.verbose)
                std::fprintf(stderr, "  canvas %-10s %dx%d %5lld ms\n", Canvas_Design_Name(d), f.width,
                             f.height,
                             static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - t0)
                                                        .count()));
            const int16_t item = int16_t(d + 2);
            const QImage thumb = Thumbnail(img);
            // Thumbnails alternate between 32-bit and 16-bit, both PackBits.
            if (d % 2 == 0) {
                b.picture(Key{CLASS_CANVAS, f.family, item, 0}, Raster32_Opaque(thumb), Encoding::PackBits, 0,
                          thumb);
            } else {
                const Raster r16 = Raster16(thumb);
                b.picture(Key{CLASS_CANVAS, f.family, item, 0}, r16, Encoding::PackBits, 0,
                          Raster_To_Image(r16, nullptr, false));
            }
            Store_Canvas(b, Key{CLASS_CANVAS_PICTURE, f.family, item, 0}, img,
                         Storage_Of(Canvas_Design_Name(d)));
        }
    }
}

} // namespace tamrin::tools::art_generator
