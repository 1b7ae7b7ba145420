// The control artwork: each row of art/control_artwork.h in its looks. Grid cells are
// segments of a rounded strip; buttons are raised faces that press into the accent colour;
// toggles light up in the accent colour when on.

#include "tools/art_generator/control_art.h"

#include "art/control_artwork.h"
#include "tools/art_generator/art_style.h"
#include "tools/art_generator/control_glyphs.h"

#include <QLinearGradient>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

enum class Family { Cell, Caption_Cell, Button, Caption_Button, Toggle };

Family Family_Of(a_control_art_id id) {
    if (id >= ART_CTL_BTN_LANGUAGE && id <= ART_CTL_BTN_QUEUE_ALL) return Family::Button;
    if (id >= ART_CTL_TGL_BOLD && id <= ART_CTL_TGL_VERIFY) return Family::Toggle;
    if (id == ART_CTL_CAPTION_BUTTON || id == ART_CTL_CAPTION_WIDE) return Family::Caption_Button;
    if (id == ART_CTL_CAPTION_CELL) return Family::Caption_Cell;
    return Family::Cell;
}

const QColor TEXT_INK(0x2B, 0x35, 0x40);
const QColor DIM_INK(0xB3, 0xBC, 0xC6);
const QColor SELECT_INK(0x17, 0x4C, 0x99);

Ink Ink_Of(Family f, int look) {
    switch (f) {
    case Family::Button:
        return look == 1
                   ? Ink{Qt::white, QColor(0xCF, 0xE2, 0xFB), QColor(255, 255, 255, 150), ink::accent_dark}
                   : Ink{TEXT_INK, ink::accent, QColor(0xA9, 0xB3, 0xBF), Qt::white};
    case Family::Toggle:
        return look == 1 ? Ink{SELECT_INK, ink::accent, QColor(0x8F, 0xB6, 0xEA), Qt::white}
                         : Ink{QColor(0x5B, 0x66, 0x72), QColor(0x8A, 0x95, 0xA1), QColor(0xC3, 0xCB, 0xD4),
                               Qt::white};
    default:
        if (look == 1) return Ink{SELECT_INK, ink::accent, QColor(0x8F, 0xB6, 0xEA), Qt::white};
        if (look == 2)
            return Ink{DIM_INK, QColor(0xCB, 0xD3, 0xDC), QColor(0xDF, 0xE4, 0xEA), QColor(0xF7, 0xF8, 0xFA),
                       0.35};
        return Ink{TEXT_INK, ink::accent, QColor(0xA9, 0xB3, 0xBF), Qt::white};
    }
}

// A segment of a cell strip: a rounded tile one pixel inside its cell.
void Cell_Tile(QPainter& p, const QRectF& cell, int look) {
    const QRectF r = cell.adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor edge;
    double width = 1;
    if (look == 1) {
        g.setColorAt(0, QColor(0xE4, 0xEE, 0xFC));
        g.setColorAt(1, QColor(0xD2, 0xE2, 0xF9));
        edge = ink::accent;
        width = 1.5;
    } else if (look == 2) {
        g.setColorAt(0, QColor(0xF8, 0xF9, 0xFA));
        g.setColorAt(1, QColor(0xF1, 0xF3, 0xF5));
        edge = QColor(0xE0, 0xE4, 0xE9);
    } else {
        g.setColorAt(0, QColor(0xFE, 0xFE, 0xFF));
        g.setColorAt(1, QColor(0xEC, 0xEF, 0xF3));
        edge = QColor(0xC5, 0xCD, 0xD6);
    }
    p.save();
    p.setPen(QPen(edge, width));
    p.setBrush(g);
    const double inset = width / 2;
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), 5, 5);
    p.restore();
}

// A toggle: a raised face when off, an accent-tinted face with an accent rim when on.
void Toggle_Face(QPainter& p, const QRectF& cell, int look) {
    if (look == 0) return Button_Face(p, cell.adjusted(1, 1, -1, -1), Look::Plain, 6);
    const QRectF r = cell.adjusted(1.75, 1.75, -1.75, -1.75);
    p.save();
    p.setPen(QPen(ink::accent, 1.5));
    p.setBrush(QColor(0xDC, 0xE9, 0xFB));
    p.drawRoundedRect(r, 6, 6);
    p.restore();
}

// A captioned face: the program writes dark text on it in every look, so the pressed and
// selected looks stay light.
void Caption_Face(QPainter& p, const QRectF& cell, int look, bool button) {
    if (look == 0) {
        if (button)
            Button_Face(p, cell.adjusted(1, 1, -1, -1), Look::Plain, 7);
        else
            Cell_Tile(p, cell, 0);
        return;
    }
    if (look == 2) return Cell_Tile(p, cell, 2);
    const QRectF r = cell.adjusted(1.75, 1.75, -1.75, -1.75);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xD6, 0xE6, 0xFB));
    g.setColorAt(1, QColor(0xC4, 0xD9, 0xF7));
    p.save();
    p.setPen(QPen(ink::accent, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, button ? 7 : 5, button ? 7 : 5);
    p.restore();
}

void Paint_Cell(QPainter& p, a_control_art_id id, int cellx, const QRectF& cell, int look) {
    const Family f = Family_Of(id);
    switch (f) {
    case Family::Button:
        Button_Face(p, cell.adjusted(1, 1, -1, -1), look == 1 ? Look::Hilite : Look::Plain, 6);
        break;
    case Family::Toggle:
        Toggle_Face(p, cell, look);
        break;
    case Family::Caption_Button:
    case Family::Caption_Cell:
        Caption_Face(p, cell, look, f == Family::Caption_Button);
        return;
    case Family::Cell:
        Cell_Tile(p, cell, look);
        break;
    }
    Paint_Glyph(p, id, cellx, cell.adjusted(3, 3, -3, -3), Ink_Of(f, look));
}

QRectF Cell_Rect(const a_control_art& a, int look, int col, int row) {
    return QRectF(a.left + look * a.verh + col * (a.cell_w + a.gap),
                  a.top + look * a.verv + row * (a.cell_h + a.gap), a.cell_w, a.cell_h);
}

void Paint_Row(QPainter& p, const a_control_art& a, QPointF shift) {
    for (int look = 0; look < a.looks; ++look)
        for (int row = 0; row < a.rows; ++row)
            for (int col = 0; col < a.cols; ++col)
                Paint_Cell(p, a.id, row * a.cols + col, Cell_Rect(a, look, col, row).translated(shift), look);
}

} // namespace

void Pen(QPainter& p, const QColor& c, double width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QRectF Icon_Box(const QRectF& r, double size) {
    return QRectF(std::round(r.center().x() - size / 2), std::round(r.center().y() - size / 2), size, size);
}

QPainterPath Rounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void Paint_Glyph(QPainter& p, a_control_art_id id, int cell, const QRectF& r, const Ink& ink) {
    p.save();
    p.setBrush(Qt::NoBrush);
    if (!Paint_Tool_Glyphs(p, id, cell, r, ink) && !Paint_Object_Glyphs(p, id, cell, r, ink))
        Paint_Button_Glyphs(p, id, cell, r, ink);
    p.restore();
}

QImage Control_Art_Picture(int16_t number, int width, int height) {
    QImage img = Blank(width, height);
    QPainter p;
    Begin(p, img);
    bool any = false;
    for (const a_control_art& a : CONTROL_ART)
        if (a.picture == number) {
            Paint_Row(p, a, QPointF(0, 0));
            any = true;
        }
    p.end();
    return any ? img : QImage();
}

QImage Control_Contact_Sheet() {
    // Each row's looks side by side under its purpose, the rows flowing in columns.
    const int margin = 16, label = 18, max_width = 1500;
    std::vector<QRect> places;
    int x = margin, y = margin, line_height = 0, width = 0;
    for (const a_control_art& a : CONTROL_ART) {
        const int bw = a.cols * (a.cell_w + a.gap), bh = a.rows * (a.cell_h + a.gap);
        const int w = std::max(a.looks * (bw + 8), 150), h = bh + label + 10;
        if (x + w > max_width) x = margin, y += line_height, line_height = 0;
        places.push_back(QRect(x, y, w, h));
        x += w + 14;
        line_height = std::max(line_height, h + 8);
        width = std::max(width, x);
    }
    QImage sheet(width + margin, y + line_height + margin, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xF3, 0xF5, 0xF8));
    QPainter p;
    Begin(p, sheet);
    for (size_t i = 0; i < places.size(); ++i) {
        const a_control_art& a = CONTROL_ART[i];
        const QRect& box = places[i];
        p.setFont(Ui_Font(11));
        p.setPen(ink::muted);
        p.drawText(QRect(box.left(), box.top(), box.width(), label), Qt::AlignLeft | Qt::AlignVCenter,
                   a.purpose);
        const int bw = a.cols * (a.cell_w + a.gap);
        for (int look = 0; look < a.looks; ++look) {
            const QPointF origin(box.left() + look * (bw + 8), box.top() + label + 2);
            for (int row = 0; row < a.rows; ++row)
                for (int col = 0; col < a.cols; ++col)
                    Paint_Cell(p, a.id, row * a.cols + col,
                               QRectF(origin.x() + col * (a.cell_w + a.gap),
                                      origin.y() + row * (a.cell_h + a.gap), a.cell_w, a.cell_h),
                               look);
        }
    }
    return sheet;
}

} // namespace tamrin::tools::art_generator
