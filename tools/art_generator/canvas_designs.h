#pragma once
// The picture canvases, each a function of the picture's size only.

#include <QImage>
#include <vector>

namespace tamrin::tools::art_generator {

struct CanvasDesign {
    const char* name;
    QImage (*draw)(int w, int h);
};

const std::vector<CanvasDesign>& Canvas_Designs();

} // namespace tamrin::tools::art_generator
