#pragma once
// The border designs: each draws its corner, side and filler pieces. A piece shows the top edge
// of the frame: its outer edge is the piece's top row, its inner edge the bottom row; the corner
// is the top-left corner.

#include <QColor>
#include <QPainter>
#include <vector>

namespace tamrin::tools::art_generator {

enum class Piece { Corner, Side, Filler };

struct Pal {
    QColor a, b;
};

using Draw = void (*)(QPainter& p, Piece k, double w, double t, const Pal& c);

struct BorderDef {
    const char* name;
    int t, side, filler; // thickness, side piece length, filler length (0: none)
    int cls;             // 1 mirrored corners, 2 turned corners, 3 equal corners
    Pal pal;
    Draw draw;
};

// Every border, in border id order.
const std::vector<BorderDef>& Border_Defs();

} // namespace tamrin::tools::art_generator
