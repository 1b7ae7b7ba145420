// Symbols (art class 11): 8-bit coverage pictures with the gray flag (coverage 255 shows black),
// key (11, 0, item, 0). Glyphs of the DejaVu Sans font and shapes drawn in code, grouped by theme.

#include "tools/art_generator/art_build.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/qt_raster.h"
#include "tools/art_generator/symbol_shapes.h"

#include <QPainterPath>

namespace tamrin::tools::art_generator {

namespace {

// Glyphs by theme; every one is in DejaVu Sans (the generator fails on a missing glyph).
const char* const kGlyphThemes[][2] = {
    {"music", "♩♪♫♬♭♮♯"},
    {"nature", "☀☁☂☃☄☘⚘❀✿❁✾❃❄❅❆☼☽☾"},
    {"cards", "♠♣♥♦♤♧♡♢"},
    {"objects", "☎✆✈✉✂✎✏✒⚓⚔⚖⚙⚛⚜⚠⚡♻☕⌘⌨"},
    {"signs", "✓✔✗✘☑☒☮☯☺☻♀♂⚑⚐"},
    {"chess", "♔♕♖♗♘♙♚♛♜♝♞♟"},
    {"arrows", "←→↑↓↔↕⇦⇨➔➜➡➢➤➥➦➨➩➪➬➮➯➱➲↺↻"},
    {"ornaments", "✦✧✩✪✫✬✭✮✯✰✱✲✳✴✵✶✷✸✹✺✻✼✽❂❉❊❋❖❦❧☙❡¶§❝❞❤❥❣"},
    {"zodiac", "♈♉♊♋♌♍♎♏♐♑♒♓"},
    {"numbers", "❶❷❸❹❺❻❼❽❾❿"},
    {"games", "⚀⚁⚂⚃⚄⚅"},
    {"hands and marks", "✁✃✄✇✍✌☛☞✚✜✢✣✤✥"},
};

constexpr int kBox = 256;

// The covered part of img grown by a margin, so that every symbol fills its picture.
QImage Crop(const QImage& img, int margin) {
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x])) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    if (r < 0) return {};
    QImage out = Blank(r - l + 1 + 2 * margin, b - t + 1 + 2 * margin);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(margin, margin, img, l, t, r - l + 1, b - t + 1);
    return out;
}

QImage Glyph_Symbol(uint32_t cp) {
    QPainterPath path;
    path.addText(0, 0, Ui_Font(200), QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1));
    const QRectF bb = path.boundingRect();
    if (bb.isEmpty()) return {};
    const double k = (kBox - 16) / std::max(bb.width(), bb.height());
    QImage img = Blank(kBox, kBox);
    QPainter p;
    Begin(p, img);
    p.translate(kBox / 2.0, kBox / 2.0);
    p.scale(k, k);
    p.translate(-bb.center());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.end();
    return Crop(img, 4);
}

QImage Shape_Symbol(const SymbolShape& s) {
    QImage img = Blank(kBox, kBox);
    QPainter p;
    Begin(p, img);
    p.translate(8, 8);
    p.scale((kBox - 16) / 100.0, (kBox - 16) / 100.0);
    s.draw(p);
    p.end();
    return Crop(img, 4);
}

bool In_Font(uint32_t cp) {
    const QFontMetrics m(Ui_Font(40));
    return m.inFontUcs4(cp);
}

} // namespace

void Add_Symbols(ArtBuild& b) {
    std::vector<QImage> pictures;
    for (const auto& theme : kGlyphThemes) {
        const QString glyphs = QString::fromUtf8(theme[1]);
        for (uint32_t cp : glyphs.toUcs4()) {
            if (!In_Font(cp)) {
                b.errors.push_back("symbol glyph U+" + QString::number(cp, 16).toStdString() +
                                   " is not in DejaVu Sans");
                continue;
            }
            pictures.push_back(Glyph_Symbol(cp));
        }
    }
    for (const SymbolShape& s : Symbol_Shapes())
        pictures.push_back(Shape_Symbol(s));

    int16_t item = 1;
    for (const QImage& img : pictures) {
        if (img.isNull()) {
            b.errors.push_back("symbol " + std::to_string(item) + " is empty");
            continue;
        }
        const Raster r = Raster8_Coverage(img);
        // Mostly LZW; some PackBits and some plain, so every decoder sees coverage data.
        const Encoding enc = item % 11 == 5  ? Encoding::None
                             : item % 4 == 3 ? Encoding::PackBits
                                             : Encoding::LZW;
        b.picture(Key{CLASS_SYMBOL, 0, item, 0}, r, enc, FLAG_GRAY, Raster_To_Image(r, nullptr, true));
        ++item;
    }
}

} // namespace tamrin::tools::art_generator
