#include "tools/art_generator/symbol_shapes.h"

namespace tamrin::tools::art_generator {

const std::vector<SymbolShape>& Symbol_Shapes() {
    static const std::vector<SymbolShape> all = [] {
        std::vector<SymbolShape> s;
        for (auto part : {Media_Shapes, Nature_Shapes, Frame_Shapes})
            for (const SymbolShape& shape : part())
                s.push_back(shape);
        return s;
    }();
    return all;
}

} // namespace tamrin::tools::art_generator
