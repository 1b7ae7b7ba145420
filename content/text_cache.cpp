#include "content/text_cache.h"

#include <utility>

using namespace tamrin::platform;

namespace tamrin::content {

bool Same_Text_Unit(const a_text_unit& a, const a_text_unit& b) {
    return EqualRect(a.paintbounds, b.paintbounds) && a.cells_per_point == b.cells_per_point &&
           a.kind == b.kind;
}

a_rendered_text::a_rendered_text() {
    Null_MW(text);
    Null_MW(shad);
}

a_rendered_text::~a_rendered_text() {
    Clear();
}

a_rendered_text::a_rendered_text(a_rendered_text&& o) noexcept : text(o.text), shad(o.shad) {
    Null_MW(o.text);
    Null_MW(o.shad);
}

a_rendered_text& a_rendered_text::operator=(a_rendered_text&& o) noexcept {
    if (this != &o) {
        Clear();
        text = o.text;
        shad = o.shad;
        Null_MW(o.text);
        Null_MW(o.shad);
    }
    return *this;
}

void a_rendered_text::Clear() {
    Dispose_MW(text);
    Dispose_MW(shad);
}

} // namespace tamrin::content
