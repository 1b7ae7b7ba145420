// Faces of the one-shot buttons, toggles, tags and the zoom grid: icons of the Breeze theme
// where one says it, drawn ones for the label-specific switches and the tags' colours.

#include "tools/art_generator/art_style.h"
#include "tools/art_generator/control_glyphs.h"
#include "tools/art_generator/theme_icons.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <cmath>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

struct Theme_Row {
    a_control_art_id id;
    const char* icon;
};

const Theme_Row THEMED[] = {
    {ART_CTL_BTN_LANGUAGE, "globe"},
    {ART_CTL_BTN_PREV_PAGE, "go-previous"},
    {ART_CTL_BTN_NEXT_PAGE, "go-next"},
    {ART_CTL_BTN_PRINT_SETUP, "configure"},
    {ART_CTL_BTN_PRINT, "document-print"},
    {ART_CTL_BTN_PRINT_TEST, "document-print-preview"},
    {ART_CTL_BTN_MEDIA_NAME, "edit-rename"},
    {ART_CTL_BTN_NUDGE_UP, "go-up"},
    {ART_CTL_BTN_NUDGE_RIGHT, "go-next"},
    {ART_CTL_BTN_NUDGE_DOWN, "go-down"},
    {ART_CTL_BTN_NUDGE_LEFT, "go-previous"},
    {ART_CTL_BTN_NUDGE_RESET, "crosshairs"},
    {ART_CTL_BTN_FLIP_H, "object-flip-horizontal"},
    {ART_CTL_BTN_FLIP_V, "object-flip-vertical"},
    {ART_CTL_BTN_ROTATE_CW, "object-rotate-right"},
    {ART_CTL_BTN_ROTATE_CCW, "object-rotate-left"},
    {ART_CTL_BTN_INVERT, "color-mode-invert-image"},
    {ART_CTL_BTN_UNDO, "edit-undo"},
    {ART_CTL_BTN_REDO, "edit-redo"},
    {ART_CTL_BTN_CLEAR_PAINT, "edit-clear-all"},
    {ART_CTL_BTN_ROW_PREV, "go-up"},
    {ART_CTL_BTN_ROW_NEXT, "go-down"},
    {ART_CTL_BTN_ROW_INDEX, "view-list-icons"},
    {ART_CTL_BTN_TEXT_EDIT, "edittext"},
    {ART_CTL_BTN_TEXT_NEW, "insert-text"},
    {ART_CTL_BTN_ALIGN_LEFT, "align-horizontal-left"},
    {ART_CTL_BTN_ALIGN_HCENTER, "align-horizontal-center"},
    {ART_CTL_BTN_ALIGN_RIGHT, "align-horizontal-right"},
    {ART_CTL_BTN_ALIGN_TOP, "align-vertical-top"},
    {ART_CTL_BTN_ALIGN_VCENTER, "align-vertical-center"},
    {ART_CTL_BTN_ALIGN_BOTTOM, "align-vertical-bottom"},
    {ART_CTL_BTN_SPREAD_H, "distribute-horizontal-equal"},
    {ART_CTL_BTN_SPREAD_V, "distribute-vertical-equal"},
    {ART_CTL_BTN_DUPLICATE, "edit-copy"},
    {ART_CTL_BTN_DELETE, "edit-delete"},
    {ART_CTL_BTN_SYMBOL_NEW, "draw-star"},
    {ART_CTL_BTN_PHOTO_NEW, "insert-image"},
    {ART_CTL_BTN_PHOTO_REPLACE, "document-replace"},
    {ART_CTL_BTN_CROP, "transform-crop"},
    {ART_CTL_BTN_RELINK, "insert-link"},
    {ART_CTL_BTN_COLOR_RESET, "edit-reset"},
    {ART_CTL_BTN_GRID_CENTER, "snap-bounding-box-center"},
    {ART_CTL_BTN_QUEUE_RESET, "view-refresh"},
    {ART_CTL_BTN_QUEUE_ALL, "media-seek-forward"},
    {ART_CTL_TGL_BOLD, "format-text-bold"},
    {ART_CTL_TGL_ITALIC, "format-text-italic"},
    {ART_CTL_TGL_UNDERLINE, "format-text-underline"},
    {ART_CTL_TGL_KEEP_PROPORTIONS, "object-locked"},
    {ART_CTL_TGL_LINK_DIVISIONS, "link"},
    {ART_CTL_TGL_GRID_LINES, "grid-rectangular"},
    {ART_CTL_TGL_RULERS, "measure"},
    {ART_CTL_TGL_BURN, "media-optical"},
    {ART_CTL_TGL_PRINT_DISC, "document-print"},
    {ART_CTL_TGL_BLACK_PEN, "draw-freehand"},
    {ART_CTL_TGL_VERIFY, "checkmark"},
    {ART_CTL_TAG_FONT, "gtk-select-font"},
    {ART_CTL_TAG_BORDER, "format-border-set-external"},
    {ART_CTL_TAG_GLYPHS, "format-text-symbol"},
};

QPainterPath Letter_A(const QRectF& r) {
    QPainterPath path;
    path.addText(0, 0, Ui_Font(19, true), "A");
    const QRectF b = path.boundingRect();
    return path.translated(std::round(r.center().x() - b.center().x()),
                           std::round(r.center().y() - b.center().y()));
}

// The text effects: glow, shadow, outline.
void Effect_Letter(QPainter& p, a_control_art_id id, const QRectF& r, const Ink& ink) {
    const QPainterPath a = Letter_A(r);
    if (id == ART_CTL_TGL_GLOW)
        for (int i = 3; i >= 1; --i) {
            QColor g = ink.fill;
            g.setAlphaF(0.22);
            p.setPen(QPen(g, i * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(a);
        }
    if (id == ART_CTL_TGL_SHADOW) p.fillPath(a.translated(2, 2), ink.soft);
    if (id == ART_CTL_TGL_OUTLINE) {
        p.setPen(QPen(ink.line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink.paper);
        p.drawPath(a);
        return;
    }
    p.fillPath(a, ink.line);
}

void Picture_Frame(QPainter& p, const QRectF& b, const Ink& ink) {
    p.fillRect(b, ink.paper);
    QPainterPath hill;
    hill.moveTo(b.left() + 1, b.bottom() - 1);
    hill.lineTo(b.left() + b.width() * 0.4, b.top() + b.height() * 0.4);
    hill.lineTo(b.right() - 1, b.bottom() - 1);
    hill.closeSubpath();
    p.fillPath(hill, ink.fill);
    Pen(p, ink.line, 1);
    p.setBrush(Qt::NoBrush);
    p.drawRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
}

void Checker(QPainter& p, const QRectF& b, const QColor& a, const QColor& c, double step) {
    for (int y = 0; y * step < b.height(); ++y)
        for (int x = 0; x * step < b.width(); ++x)
            p.fillRect(QRectF(b.left() + x * step, b.top() + y * step, std::min(step, b.width() - x * step),
                              std::min(step, b.height() - y * step)),
                       (x + y) % 2 ? a : c);
}

// The toggles drawn here: shadowed photo, white made clear, centred paper feed, die-cut lines.
void Drawn_Toggle(QPainter& p, a_control_art_id id, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r);
    switch (id) {
    case ART_CTL_TGL_PHOTO_SHADOW:
        p.fillRect(b.adjusted(5, 6, -1, -3), ink.soft);
        Picture_Frame(p, b.adjusted(2, 3, -4, -6), ink);
        return;
    case ART_CTL_TGL_WHITE_CLEAR: {
        const QRectF c = b.adjusted(2, 3, -2, -3);
        Checker(p, c, ink.soft, ink.paper, 4);
        Pen(p, ink.line, 1);
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(ink.fill);
        p.drawEllipse(c.center(), 4, 4);
        return;
    }
    case ART_CTL_TGL_CENTER_FEED: {
        Pen(p, ink.line, 1);
        p.setBrush(ink.paper);
        p.drawRect(QRectF(b.left() + 6.5, b.top() + 5.5, 9, 12));
        p.drawLine(QPointF(b.left() + 1.5, b.top() + 19.5), QPointF(b.right() - 1.5, b.top() + 19.5));
        Pen(p, ink.fill, 1.4);
        p.drawLine(QPointF(b.left() + 11, b.top() + 1), QPointF(b.left() + 11, b.top() + 4));
        p.drawLine(QPointF(b.left() + 2.5, b.top() + 11.5), QPointF(b.left() + 5, b.top() + 11.5));
        p.drawLine(QPointF(b.right() - 2.5, b.top() + 11.5), QPointF(b.right() - 5, b.top() + 11.5));
        return;
    }
    case ART_CTL_TGL_CUT_LINES: {
        QPen pen(ink.line, 1.2, Qt::CustomDashLine);
        pen.setDashPattern({2.5, 1.8});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(b.adjusted(2.5, 2.5, -2.5, -2.5));
        p.drawEllipse(b.center(), 3, 3);
        return;
    }
    default:
        Effect_Letter(p, id, r, ink);
        return;
    }
}

// A small wheel of colours: the tags that choose a colour carry it.
void Colour_Dot(QPainter& p, QPointF c, double radius, const Ink& ink) {
    QConicalGradient g(c, 0);
    const QColor hues[] = {QColor(0xE5, 0x48, 0x4D), QColor(0xF5, 0xB7, 0x2F), QColor(0x4C, 0xAF, 0x50),
                           QColor(0x2F, 0x7B, 0xE0), QColor(0x9C, 0x5B, 0xD4), QColor(0xE5, 0x48, 0x4D)};
    for (int i = 0; i < 6; ++i) {
        QColor h = hues[i];
        h.setAlphaF(ink.vivid);
        g.setColorAt(i / 5.0, h);
    }
    p.setPen(QPen(ink.paper, 1));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

void Tag(QPainter& p, a_control_art_id id, const QRectF& r, const Ink& ink) {
    const QRectF b = Icon_Box(r);
    const QPointF corner(b.right() - 3, b.bottom() - 3);
    switch (id) {
    case ART_CTL_TAG_PALETTE:
    case ART_CTL_TAG_PALETTED: {
        const QColor hues[4] = {QColor(0xE5, 0x48, 0x4D), QColor(0xF5, 0xB7, 0x2F), QColor(0x4C, 0xAF, 0x50),
                                QColor(0x2F, 0x7B, 0xE0)};
        const double vivid = id == ART_CTL_TAG_PALETTED ? ink.vivid * 0.4 : ink.vivid;
        for (int i = 0; i < 4; ++i) {
            QColor h = hues[i];
            h.setAlphaF(vivid);
            p.setPen(QPen(ink.line, 0.8));
            p.setBrush(h);
            p.drawEllipse(QPointF(b.left() + 6 + (i % 2) * 10, b.top() + 6 + (i / 2) * 10), 4.5, 4.5);
        }
        return;
    }
    case ART_CTL_TAG_PATTERN: {
        const QRectF c = b.adjusted(2, 2, -2, -2);
        p.save();
        p.setClipPath(Rounded(c, 3));
        Checker(p, c, ink.fill, ink.paper, 3);
        p.restore();
        Pen(p, ink.line, 1);
        p.drawPath(Rounded(c.adjusted(0.5, 0.5, -0.5, -0.5), 3));
        return;
    }
    case ART_CTL_TAG_GRADIENT: {
        const QRectF c = b.adjusted(2, 4, -2, -4);
        QLinearGradient g(c.topLeft(), c.topRight());
        const QColor stops[] = {QColor(0xE5, 0x48, 0x4D), QColor(0xF5, 0xB7, 0x2F), QColor(0x4C, 0xAF, 0x50),
                                QColor(0x2F, 0x7B, 0xE0)};
        for (int i = 0; i < 4; ++i) {
            QColor s = stops[i];
            s.setAlphaF(ink.vivid);
            g.setColorAt(i / 3.0, s);
        }
        p.setBrush(g);
        Pen(p, ink.line, 1);
        p.drawPath(Rounded(c.adjusted(0.5, 0.5, -0.5, -0.5), 3));
        return;
    }
    case ART_CTL_TAG_STAMP:
        return Draw_Rubber_Stamp(p, b, ink);
    case ART_CTL_TAG_LAYERS:
        for (int i = 2; i >= 0; --i) {
            QPainterPath d;
            const double y = b.top() + 6 + i * 4.5;
            d.moveTo(b.center().x(), y - 4);
            d.lineTo(b.right() - 2, y + 1);
            d.lineTo(b.center().x(), y + 6);
            d.lineTo(b.left() + 2, y + 1);
            d.closeSubpath();
            p.setBrush(i == 0 ? ink.fill : ink.paper);
            Pen(p, ink.line, 1);
            p.drawPath(d);
        }
        return;
    case ART_CTL_TAG_CANVAS:
        Picture_Frame(p, b.adjusted(1, 3, -1, -3), ink);
        return;
    case ART_CTL_TAG_GRID_COLOR:
        Theme_Icon(p, r, "grid-rectangular", ink.line, ink.fill);
        return Colour_Dot(p, corner, 4.5, ink);
    case ART_CTL_TAG_CUTL_COLOR: {
        QPen pen(ink.line, 1.2, Qt::CustomDashLine);
        pen.setDashPattern({2.5, 1.8});
        p.setPen(pen);
        p.drawPath(Rounded(b.adjusted(2.5, 3.5, -2.5, -3.5), 4));
        return Colour_Dot(p, corner, 4.5, ink);
    }
    case ART_CTL_TAG_BORD_COLOR:
        Theme_Icon(p, r, "format-border-set-external", ink.line, ink.fill);
        return Colour_Dot(p, corner, 4.5, ink);
    case ART_CTL_TAG_OUTL_COLOR:
        Effect_Letter(p, ART_CTL_TGL_OUTLINE, r.translated(-2, -1), ink);
        return Colour_Dot(p, corner, 4.5, ink);
    case ART_CTL_TAG_SYMB_COLOR:
        Theme_Icon(p, r.translated(-2, -1), "draw-star", ink.line, ink.fill);
        return Colour_Dot(p, corner, 4.5, ink);
    default:
        return;
    }
}

void Zoom(QPainter& p, int cell, const QRectF& r, const Ink& ink) {
    static const char* const LEVELS[5] = {nullptr, "100%", "200%", "300%", "400%"};
    if (cell == 0) return Theme_Icon(p, r, "zoom-fit-best", ink.line, ink.fill);
    Centred_Text(p, r, LEVELS[cell % 5], Ui_Font(11, true), ink.line);
}

} // namespace

bool Paint_Button_Glyphs(QPainter& p, a_control_art_id id, int cell, const QRectF& r, const Ink& ink) {
    for (const Theme_Row& t : THEMED)
        if (t.id == id) {
            Theme_Icon(p, r, t.icon, ink.line, ink.fill);
            return true;
        }
    if (id == ART_CTL_BTN_COLLAGE) { // photos arranged together
        const QRectF b = Icon_Box(r);
        for (int i = 0; i < 4; ++i)
            Picture_Frame(p, QRectF(b.left() + 2 + (i % 2) * 10, b.top() + 2 + (i / 2) * 10, 8, 8), ink);
        return true;
    }
    if (id == ART_CTL_ZOOM) {
        Zoom(p, cell, r, ink);
        return true;
    }
    if (id >= ART_CTL_TGL_BOLD && id <= ART_CTL_TGL_VERIFY) {
        Drawn_Toggle(p, id, r, ink);
        return true;
    }
    if (id >= ART_CTL_TAG_PALETTE && id <= ART_CTL_TAG_GLYPHS) {
        Tag(p, id, r, ink);
        return true;
    }
    return false;
}

} // namespace tamrin::tools::art_generator
