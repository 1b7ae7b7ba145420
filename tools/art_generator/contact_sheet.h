#pragma once
// Contact sheets: every preview of one art class on a grid, with its key under it.

#include "tools/art_generator/art_build.h"

#include <QImage>

namespace tamrin::tools::art_generator {

// A sheet of `previews` in cells of `cell` pixels (the picture fitted into the cell, over a
// checkerboard that shows transparency). Null when there is nothing to show.
QImage Contact_Sheet(const std::vector<Preview>& previews, int cell);

} // namespace tamrin::tools::art_generator
