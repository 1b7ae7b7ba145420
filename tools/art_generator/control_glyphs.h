#pragma once
// The pictures on the controls' faces: what a cell, button or toggle shows, drawn in the inks of
// the look it is painted in. One function per family of artwork rows.

#include "art/control_artwork.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace tamrin::tools::art_generator {

// The inks of one look: strokes and glyphs, accent fills, faint guides, and the paper a picture
// stands on.
struct Ink {
    QColor line;
    QColor fill;
    QColor soft;
    QColor paper;
    double vivid = 1; // how strongly real colours (swatches, gradients) show: less when dimmed
};

// The box of a 22-pixel icon centred in r, on whole pixels.
QRectF Icon_Box(const QRectF& r, double size = 22);

// Draws cell `cell` of artwork row `id` inside r. Rows with a caption drawn by the program show
// nothing here.
void Paint_Glyph(QPainter& p, art::a_control_art_id id, int cell, const QRectF& r, const Ink& ink);

// Families (each answers false for a row it does not draw).
bool Paint_Tool_Glyphs(QPainter& p, art::a_control_art_id id, int cell, const QRectF& r, const Ink& ink);
bool Paint_Object_Glyphs(QPainter& p, art::a_control_art_id id, int cell, const QRectF& r, const Ink& ink);
bool Paint_Button_Glyphs(QPainter& p, art::a_control_art_id id, int cell, const QRectF& r, const Ink& ink);

// A rubber stamp in a 22-pixel icon box: the stamp tool and the stamp tag.
void Draw_Rubber_Stamp(QPainter& p, const QRectF& box, const Ink& ink);

// Shared strokes.
void Pen(QPainter& p, const QColor& c, double width);
QPainterPath Rounded(const QRectF& r, double radius);

} // namespace tamrin::tools::art_generator
