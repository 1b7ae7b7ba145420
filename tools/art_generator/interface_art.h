#pragma once
// The interface pictures (art class 12), drawn at the rectangles of art/artwork_table.h.

#include <QImage>
#include <cstdint>

namespace tamrin::tools::art_generator {

// The picture `number` of ARTWORK_PICTURES at its declared size; a null image for a number the
// table does not list.
QImage Interface_Picture(int16_t number);

// Picture 139, the control artwork.
QImage Controls_Picture();

} // namespace tamrin::tools::art_generator
