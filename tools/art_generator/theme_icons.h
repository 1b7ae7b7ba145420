#pragma once
// Icons of the Breeze icon theme (Debian package breeze-icon-theme, LGPL-3+), rendered at build
// time into the control artwork in the colour of each look.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <string>
#include <vector>

namespace tamrin::tools::art_generator {

// Draws the theme's 22-pixel icon `name` centred in r (on whole pixels, so its strokes stay
// sharp), every part of it in `color` but the theme's highlight parts, which take `highlight`.
// An icon the theme lacks draws nothing and is remembered.
void Theme_Icon(QPainter& p, const QRectF& r, const char* name, const QColor& color, const QColor& highlight);

// The icons asked for that the installed theme does not have.
const std::vector<std::string>& Missing_Theme_Icons();

} // namespace tamrin::tools::art_generator
