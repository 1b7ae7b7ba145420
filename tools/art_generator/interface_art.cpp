#include "tools/art_generator/interface_art.h"

#include "art/artwork_table.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/control_art.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

QRectF R(a_artwork_id id) {
    const a_artwork_rect& a = Artwork_Rect(id);
    return QRectF(a.left, a.top, a.width, a.height);
}

void Chevron(QPainter& p, const QRectF& r, bool left, const QColor& c, double size) {
    const QPointF m = r.center();
    const double s = size / 2;
    QPainterPath path;
    const double dx = left ? -s / 2 : s / 2;
    path.moveTo(m.x() - dx, m.y() - s);
    path.lineTo(m.x() + dx, m.y());
    path.lineTo(m.x() - dx, m.y() + s);
    p.save();
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

QImage Browser() {
    QImage img = Blank(400, 70);
    QPainter p;
    Begin(p, img);
    Button_Face(p, R(ART_BROWSER_CANCEL), Look::Plain);
    for (auto [id, left, look] : {std::tuple{ART_BROWSER_PREV, true, Look::Plain},
                                  std::tuple{ART_BROWSER_PREV_HILITE, true, Look::Hilite},
                                  std::tuple{ART_BROWSER_NEXT, false, Look::Plain},
                                  std::tuple{ART_BROWSER_NEXT_HILITE, false, Look::Hilite}}) {
        Button_Face(p, R(id), look);
        Chevron(p, R(id), left, look == Look::Hilite ? Qt::white : ink::text, 12);
    }
    return img;
}

struct LangName {
    const char* code;
    const char* name;
};

// Names of the languages as their speakers write them (Latin or Greek script; the CJK languages
// by their English names, as the art's font has no CJK glyphs).
const LangName kLanguages[18] = {
    {"EN", "English"},         {"CS", "Čeština"},  {"DA", "Dansk"},    {"DE", "Deutsch"},
    {"ES", "Español"},         {"FR", "Français"}, {"IT", "Italiano"}, {"HU", "Magyar"},
    {"NL", "Nederlands"},      {"NO", "Norsk"},    {"PL", "Polski"},   {"PT", "Português"},
    {"FI", "Suomi"},           {"SV", "Svenska"},  {"TR", "Türkçe"},   {"ZH", "Chinese (Trad.)"},
    {"ZH", "Chinese (Simp.)"}, {"JA", "Japanese"},
};

void Language_Cell(QPainter& p, const QRectF& r, const LangName& lang, bool hilite) {
    Button_Face(p, r.adjusted(1, 1, -1, -1), hilite ? Look::Hilite : Look::Plain, 8);
    const QRectF badge(r.left() + 8, r.center().y() - 12, 24, 24);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(hilite ? QColor(255, 255, 255, 60) : ink::accent_light);
    p.drawEllipse(badge);
    p.restore();
    Centred_Text(p, badge, lang.code, Ui_Font(10, true), hilite ? Qt::white : ink::accent_dark);
    p.save();
    p.setFont(Ui_Font(15));
    p.setPen(hilite ? Qt::white : ink::text);
    p.drawText(QRectF(r.left() + 42, r.top(), r.width() - 48, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(lang.name));
    p.restore();
}

QImage Languages() {
    QImage img = Blank(604, 546);
    QPainter p;
    Begin(p, img);
    const QRectF first = R(ART_LANG_CELL_FIRST);
    for (int n = 0; n < 18; ++n) {
        const QRectF cell = first.translated((n % 3) * LANG_CELL_STEP_H, (n / 3) * LANG_CELL_STEP_V);
        Language_Cell(p, cell, kLanguages[n], false);
        Language_Cell(p, cell.translated(0, LANG_HILITE_DV), kLanguages[n], true);
    }
    Button_Face(p, R(ART_LANG_CANCEL).adjusted(1, 1, -1, -1), Look::Plain, 8);
    return img;
}

// Small line icons for the phase tabs, drawn in a 16 × 16 box centred on c.
void Phase_Icon(QPainter& p, int phase, QPointF c, const QColor& fg) {
    p.save();
    p.translate(c - QPointF(8, 8));
    p.setPen(QPen(fg, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (phase) {
    case 0: // preview: a sheet with two labels
        p.drawRoundedRect(QRectF(2, 0.5, 12, 15), 1.5, 1.5);
        p.drawEllipse(QRectF(4.5, 2.5, 7, 5));
        p.drawEllipse(QRectF(4.5, 8.5, 7, 5));
        break;
    case 1: { // paint: a brush
        p.drawLine(QPointF(14, 2), QPointF(7, 9));
        QPainterPath tip;
        tip.moveTo(7, 9);
        tip.cubicTo(3, 9, 4, 13, 1.5, 14.5);
        tip.cubicTo(6, 15, 9, 13, 8.5, 10.5);
        p.setBrush(fg);
        p.drawPath(tip);
        break;
    }
    case 2: // canvas: a framed landscape
        p.drawRoundedRect(QRectF(1, 2, 14, 12), 1.5, 1.5);
        p.drawPolyline(
            QPolygonF({QPointF(2, 12), QPointF(6, 7), QPointF(9, 10), QPointF(11, 8), QPointF(14, 11)}));
        break;
    case 3: { // symbols: a star
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 3.2 : 7.5;
            const QPointF q(8 + rr * std::cos(a), 8.5 + rr * std::sin(a));
            i ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case 4: // photos: a camera
        p.drawRoundedRect(QRectF(1, 4, 14, 10), 2, 2);
        p.drawEllipse(QRectF(5, 6, 6, 6));
        p.drawLine(QPointF(5, 4), QPointF(6.5, 2));
        p.drawLine(QPointF(6.5, 2), QPointF(9.5, 2));
        p.drawLine(QPointF(9.5, 2), QPointF(11, 4));
        break;
    case 5: // grid
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(6, 1.5), QPointF(6, 14.5));
        p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 14.5));
        p.drawLine(QPointF(1.5, 6), QPointF(14.5, 6));
        p.drawLine(QPointF(1.5, 10.5), QPointF(14.5, 10.5));
        break;
    case 6: // text
        p.setPen(QPen(fg, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 2.5), QPointF(14, 2.5));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 14));
        break;
    }
    p.restore();
}

void Phase_Tab(QPainter& p, const QRectF& r, int phase, const char* label, bool current) {
    const QRectF face = r.adjusted(1, 1, -1, -1);
    p.save();
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (current) {
        g.setColorAt(0, QColor(0x4C, 0x94, 0xF0));
        g.setColorAt(1, ink::accent_dark);
    } else {
        g.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
        g.setColorAt(1, QColor(0xE4, 0xE8, 0xED));
    }
    p.setPen(QPen(current ? QColor(0x17, 0x4C, 0x99) : ink::line, 1));
    p.setBrush(g);
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.restore();
    const QColor fg = current ? Qt::white : ink::text;
    if (face.height() > 40) {
        Phase_Icon(p, phase, QPointF(face.center().x(), face.top() + 18), fg);
        Centred_Text(p, QRectF(face.left(), face.top() + 30, face.width(), 20), label, Ui_Font(12, true), fg);
    } else {
        Phase_Icon(p, phase, QPointF(face.left() + 15, face.center().y()), fg);
        Centred_Text(p, QRectF(face.left() + 24, face.top(), face.width() - 27, face.height()), label,
                     Ui_Font(12, true), fg);
    }
}

void Segment(QPainter& p, const QRectF& r, const char* label, bool selected) {
    Button_Face(p, r.adjusted(1, 1, -1, -1), selected ? Look::Hilite : Look::Plain, 6);
    Centred_Text(p, r, label, Ui_Font(12, selected), selected ? Qt::white : ink::muted);
}

QImage Phases() {
    QImage img = Blank(360, 916);
    QPainter p;
    Begin(p, img);
    const struct {
        a_artwork_id id;
        int phase;
        const char* label;
    } tabs[] = {{ART_PHASE_PREVIEW, 0, "Preview"}, {ART_PHASE_PAINT, 1, "Paint"},
                {ART_PHASE_CANVAS, 2, "Canvas"},   {ART_PHASE_SYMBOL, 3, "Symbols"},
                {ART_PHASE_PHOTO, 4, "Photos"},    {ART_PHASE_GRID, 5, "Grid"},
                {ART_PHASE_TEXT, 6, "Text"}};
    for (const auto& t : tabs) {
        Phase_Tab(p, R(t.id), t.phase, t.label, false);
        Phase_Tab(p, R(t.id).translated(0, PHASE_CURRENT_DV), t.phase, t.label, true);
    }
    for (auto [id, current] : {std::pair{ART_UNIT_NUMBER, false}, std::pair{ART_UNIT_NUMBER_CURRENT, true}}) {
        const QRectF r = R(id);
        Button_Face(p, r.adjusted(1, 1, -1, -1), current ? Look::Hilite : Look::Plain, 6);
        p.save();
        p.setPen(QPen(current ? QColor(255, 255, 255, 120) : ink::line, 1));
        p.drawLine(QPointF(r.left() + 40.5, r.top() + 6), QPointF(r.left() + 40.5, r.bottom() - 6));
        p.restore();
    }
    Segment(p, R(ART_UNIT_ORIGINAL), "Original", false);
    Segment(p, R(ART_UNIT_ORIGINAL_SELECTED), "Original", true);
    Segment(p, R(ART_UNIT_CLONE), "Clone", false);
    Segment(p, R(ART_UNIT_CLONE_SELECTED), "Clone", true);
    return img;
}

QImage Tile(a_interface_pixt which) {
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    const QColor base = which == PIXT_LIGHT_STRIPE  ? ink::panel
                        : which == PIXT_DARK_STRIPE ? QColor(0xD5, 0xDB, 0xE2)
                                                    : QColor(0xFB, 0xFC, 0xFE);
    img.fill(base);
    Begin(p, img);
    if (which == PIXT_BLUE_LINE) {
        p.fillRect(QRectF(0, 15, 16, 1), QColor(0xC4, 0xD9, 0xF2));
    } else {
        // Diagonal stripes that meet across tile edges.
        const QColor stripe =
            which == PIXT_LIGHT_STRIPE ? QColor(0xEA, 0xEE, 0xF2) : QColor(0xCC, 0xD3, 0xDB);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x + y) % 8 < 2) img.setPixelColor(x, y, stripe);
    }
    return img;
}

// A disc with its sheen, centred at c with radius r.
void Disc(QPainter& p, QPointF c, double r) {
    p.save();
    QConicalGradient sheen(c, 30);
    const QColor stops[] = {QColor(0xE8, 0xEE, 0xF6), QColor(0xB9, 0xD7, 0xF5), QColor(0xF4, 0xD7, 0xF0),
                            QColor(0xD0, 0xF2, 0xE4), QColor(0xE8, 0xEE, 0xF6)};
    for (int i = 0; i < 5; ++i)
        sheen.setColorAt(i / 4.0, stops[i]);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
    p.setBrush(sheen);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    for (double k : {0.92, 0.8, 0.66, 0.5}) {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawEllipse(c, r * k, r * k);
    }
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xB8), 1));
    p.setBrush(QColor(0x1B, 0x2B, 0x44));
    p.drawEllipse(c, r * 0.17, r * 0.17);
    p.restore();
}

QImage About() {
    QImage img(480, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    Begin(p, img);
    QLinearGradient bg(0, 0, 480, 300);
    bg.setColorAt(0, QColor(0x14, 0x26, 0x44));
    bg.setColorAt(1, QColor(0x0F, 0x5A, 0x6E));
    p.fillRect(img.rect(), bg);
    QRadialGradient glow(QPointF(360, 150), 200);
    glow.setColorAt(0, QColor(0x6F, 0xB6, 0xFF, 90));
    glow.setColorAt(1, QColor(0x6F, 0xB6, 0xFF, 0));
    p.fillRect(img.rect(), glow);
    Disc(p, QPointF(382, 150), 84);
    p.setPen(Qt::white);
    p.setFont(Ui_Font(54, true));
    p.drawText(QRectF(36, 88, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, "Tamrin");
    p.setPen(QColor(0xBF, 0xD6, 0xF0));
    p.setFont(Ui_Font(15));
    p.drawText(QRectF(38, 154, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
               "Labels for discs and their cases");
    p.setPen(QColor(0x8F, 0xA9, 0xC6));
    p.setFont(Ui_Font(11));
    p.drawText(QRectF(38, 258, 420, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "Art drawn in code; symbols from the DejaVu fonts.");
    return img;
}

} // namespace

QImage Interface_Picture(int16_t number) {
    switch (number) {
    case PIXT_BROWSER:
        return Browser();
    case PIXT_LANGUAGES:
        return Languages();
    case PIXT_CONTROLS:
        return Controls_Picture();
    case PIXT_LIGHT_STRIPE:
    case PIXT_DARK_STRIPE:
    case PIXT_BLUE_LINE:
        return Tile(a_interface_pixt(number));
    case PIXT_PHASES:
        return Phases();
    case PIXT_ABOUT:
        return About();
    default:
        for (const a_artwork_picture& pic : ARTWORK_PICTURES)
            if (pic.number == number) return Control_Art_Picture(number, pic.width, pic.height);
        return {};
    }
}

} // namespace tamrin::tools::art_generator
