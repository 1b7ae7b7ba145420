#pragma once
// Conversions from Qt images to the stored pixel layouts of picture items.

#include "tools/art_generator/pixt_item.h"

#include <QColor>
#include <QImage>
#include <vector>

namespace tamrin::tools::art_generator {

// 32-bit alpha, red, green, blue with straight (not premultiplied) alpha. Pixels with no
// coverage become white with alpha 0, and covered pixels are never pure white, so that a
// `transparent` copy (white skipped) and an alpha copy show the same shape.
Raster Raster32_Art(const QImage& img);

// 32-bit, every pixel opaque, colours as they are (white stays white: stamps, borders and
// canvases use white as their background).
Raster Raster32_Opaque(const QImage& img);

// 16-bit big-endian x555 of an opaque image.
Raster Raster16(const QImage& img);

// 8-bit coverage from the image's alpha channel (0 nothing, 255 full).
Raster Raster8_Coverage(const QImage& img);

// 8-bit palette picture: at most 256 colours chosen by median cut over the opaque image, and the
// index of the nearest colour for every pixel. `palette` receives the colour of every index.
Raster Raster8_Palette(const QImage& img, std::vector<QRgb>& palette);

// JPEG stream of the opaque image at the given quality.
Bytes Jpeg_Bytes(const QImage& img, int quality);

// The decoded colours of a stored raster, for contact sheets (gray flag: index i = 255 − i).
QImage Raster_To_Image(const Raster& r, const std::vector<QRgb>* palette, bool gray);

} // namespace tamrin::tools::art_generator
