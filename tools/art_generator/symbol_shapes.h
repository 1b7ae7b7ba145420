#pragma once
// Symbols drawn in code: each draws in black on a 100 × 100 box with an antialiased painter;
// what it covers becomes the symbol's coverage.

#include <QPainter>
#include <vector>

namespace tamrin::tools::art_generator {

struct SymbolShape {
    const char* name;
    const char* theme;
    void (*draw)(QPainter& p);
};

// Every shape, in the order of their symbol numbers.
const std::vector<SymbolShape>& Symbol_Shapes();

// The shapes by theme, in order.
std::vector<SymbolShape> Media_Shapes();
std::vector<SymbolShape> Nature_Shapes();
std::vector<SymbolShape> Frame_Shapes();

} // namespace tamrin::tools::art_generator
