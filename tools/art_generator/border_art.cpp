// Borders (art class 7), key (7, 0, 0, border id): one 32-bit picture holding a corner, a side
// and (optionally) a filler piece side by side, framed by marker lines, with the border's class
// coded in the bottom row. Every piece shows the top edge of the frame: its outer edge is the
// piece's top row, its inner edge the bottom row; the corner is the top-left corner.

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/border_designs.h"
#include "tools/art_generator/qt_raster.h"

namespace tamrin::tools::art_generator {

namespace {

constexpr QRgb kMarker = 0xFF00FF00; // pure green: never used by the pieces

QImage Draw_Piece(const BorderDef& d, Piece k, int w) {
    QImage img(w, d.t, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p;
    Begin(p, img);
    d.draw(p, k, w, d.t, d.pal);
    p.end();
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kMarker) img.setPixel(x, y, 0xFF01FF00);
    return img;
}

// The border picture: marker row 0 and column 0, a marker column after each piece, a marker row
// under the pieces, and the class row: white, magenta, then black at position 1 + class.
QImage Border_Picture(const BorderDef& d) {
    const int t = d.t;
    const int w = 1 + t + 1 + d.side + 1 + (d.filler ? d.filler + 1 : 0);
    const int h = t + 3;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(1, 1, Draw_Piece(d, Piece::Corner, t));
    p.drawImage(t + 2, 1, Draw_Piece(d, Piece::Side, d.side));
    if (d.filler) p.drawImage(t + 3 + d.side, 1, Draw_Piece(d, Piece::Filler, d.filler));
    p.end();
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, 0, kMarker);
        img.setPixel(x, t + 1, kMarker);
    }
    std::vector<int> columns = {0, t + 1, t + 2 + d.side};
    if (d.filler) columns.push_back(w - 1);
    for (int x : columns)
        for (int y = 0; y <= t + 1; ++y)
            img.setPixel(x, y, kMarker);
    img.setPixel(1, h - 1, qRgb(255, 0, 255));
    img.setPixel(1 + d.cls, h - 1, qRgb(0, 0, 0));
    return img;
}

// A framed rectangle of whole pieces, for the contact sheet.
QImage Border_Sample(const BorderDef& d) {
    const int t = d.t;
    const int sw = 2 * t + d.side * ((170 - 2 * t) / d.side);
    const int sh = 2 * t + d.side * ((120 - 2 * t) / d.side);
    QImage s(sw, sh, QImage::Format_ARGB32);
    s.fill(Qt::white);
    const QImage corner = Draw_Piece(d, Piece::Corner, t);
    const QImage side = Draw_Piece(d, Piece::Side, d.side);
    QPainter p(&s);
    for (int x = t; x + d.side <= sw - t; x += d.side) {
        p.drawImage(x, 0, side);
        p.drawImage(x, sh - t, side.transformed(QTransform().rotate(180)));
    }
    for (int y = t; y + d.side <= sh - t; y += d.side) {
        p.drawImage(sw - t, y, side.transformed(QTransform().rotate(90)));
        p.drawImage(0, y, side.transformed(QTransform().rotate(270)));
    }
    QImage c2 = d.cls == 1 ? corner.mirrored(true, false) : corner.transformed(QTransform().rotate(90));
    QImage c3 = corner.transformed(QTransform().rotate(180));
    QImage c4 = d.cls == 1 ? corner.mirrored(false, true) : corner.transformed(QTransform().rotate(270));
    if (d.cls >= 3) c2 = c3 = c4 = corner;
    p.drawImage(0, 0, corner);
    p.drawImage(sw - t, 0, c2);
    p.drawImage(sw - t, sh - t, c3);
    p.drawImage(0, sh - t, c4);
    return s;
}

} // namespace

void Add_Borders(ArtBuild& b) {
    int16_t id = 1;
    for (const BorderDef& d : Border_Defs()) {
        const QImage pic = Border_Picture(d);
        const Encoding enc = id % 2 ? Encoding::PackBits : Encoding::LZW;
        b.picture(Key{CLASS_BORDER, 0, 0, id}, Raster32_Opaque(pic), enc, 0, Border_Sample(d));
        ++id;
    }
}

} // namespace tamrin::tools::art_generator
