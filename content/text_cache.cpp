#include "content/text_cache.h"

namespace tamrin::content {

bool Same_Text_Unit(const a_text_unit& a, const a_text_unit& b) {
    return EqualRect(a.paintbounds, b.paintbounds) && a.cells_per_point == b.cells_per_point &&
           a.kind == b.kind;
}

} // namespace tamrin::content
