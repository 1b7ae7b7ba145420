#pragma once
// Canvases: per canvas family the white canvas first, then the picture canvases. Each canvas is a
// class-2 thumbnail (at most 90 × 90, for the canvas bar) and, except the white one, a class-1
// picture at the family's size.

#include <QImage>
#include <cstdint>

namespace tamrin::tools::art_generator {

struct CanvasFamily {
    int16_t family;
    int width, height;
};

inline constexpr CanvasFamily CANVAS_FAMILIES[] = {
    {0, 640, 640}, {1, 640, 640},  {2, 810, 640},  {3, 1280, 870},
    {4, 596, 870}, {5, 1280, 870}, {6, 1280, 480},
};

// Number of picture designs (canvas items 2 ..) per family.
int Canvas_Design_Count();
const char* Canvas_Design_Name(int design);
// Design `design` (0-based) at w × h; the same design and size always give the same pixels.
QImage Canvas_Design(int design, int w, int h);

} // namespace tamrin::tools::art_generator
