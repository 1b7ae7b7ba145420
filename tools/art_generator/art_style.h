#pragma once
// The shared look of the generated art: colours, fonts and a few drawing helpers, so that every
// class of art speaks the same visual language.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace tamrin::tools::art_generator {

namespace ink {
inline const QColor text{0x26, 0x30, 0x3B};
inline const QColor muted{0x6B, 0x76, 0x82};
inline const QColor accent{0x2F, 0x7B, 0xE0};
inline const QColor accent_dark{0x1D, 0x5C, 0xB8};
inline const QColor accent_light{0xDC, 0xE9, 0xFB};
inline const QColor warm{0xE5, 0x48, 0x4D};
inline const QColor panel{0xF3, 0xF5, 0xF8};
inline const QColor panel_dark{0xE2, 0xE7, 0xED};
inline const QColor line{0xBC, 0xC5, 0xCF};
} // namespace ink

enum class Look { Plain, Hilite, Dim };

// Registers the fonts the art uses (DejaVu Sans, read from its files so that no substitute can
// creep in).
// False when a font file cannot be loaded.
bool Fonts_Init();
QFont Ui_Font(double pixel_size, bool bold = false);

// A transparent ARGB image of the given size.
QImage Blank(int w, int h);
// An antialiased painter on `img`.
void Begin(QPainter& p, QImage& img);

// A rounded button face inside r in the given look.
void Button_Face(QPainter& p, const QRectF& r, Look look, double radius = 6);
// Text centred in r.
void Centred_Text(QPainter& p, const QRectF& r, const QString& s, const QFont& f, const QColor& c);

} // namespace tamrin::tools::art_generator
