#pragma once
// The control artwork pictures (150, 151 and 152 of art/artwork_table.h): every row of
// art/control_artwork.h drawn in each of its looks.

#include <QImage>
#include <cstdint>
#include <vector>

namespace tamrin::tools::art_generator {

// The picture `number` with every control row it holds; null for a number with none.
QImage Control_Art_Picture(int16_t number, int width, int height);

// A contact sheet of every control row in every look, each labelled with its purpose.
QImage Control_Contact_Sheet();

} // namespace tamrin::tools::art_generator
