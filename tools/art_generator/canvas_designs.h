#pragma once
// The picture canvases, each a function of the picture's size only.

#include <QImage>
#include <vector>

namespace artgen {

struct CanvasDesign {
    const char* name;
    QImage (*draw)(int w, int h);
};

const std::vector<CanvasDesign>& Canvas_Designs();

} // namespace artgen
