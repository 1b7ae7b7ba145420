#include "ui/label_text.h"

#include <cstdlib>

#include "ui/node_list.h"
#include "ui/string_list.h"

namespace tamrin::ui {

namespace {

a_label_sources g_sources;

} // namespace

void Label_Text_Init(a_label_sources sources) {
    g_sources = std::move(sources);
}

void Label_Text_Reset() {
    g_sources = a_label_sources{};
}

std::string Tenths_Text(int32_t tenths) {
    const int64_t t = tenths;
    const int64_t a = std::llabs(t);
    return std::string(t < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

bool Label_Text(int16_t strx, std::string& out) {
    out.clear();
    const Point nudge = g_sources.nudge ? g_sources.nudge() : Point{0, 0};
    switch (strx) {
    case DYNAMIC_NUDGEX:
        out = "X: " + Tenths_Text(nudge.h);
        return true;
    case DYNAMIC_NUDGEY:
        out = "Y: " + Tenths_Text(nudge.v);
        return true;
    case DYNAMIC_TNAME:
        out = g_sources.layout_name ? g_sources.layout_name() : std::string();
        return true;
    case DYNAMIC_EXPAGEN:
        out = std::to_string(g_sources.examples_page ? g_sources.examples_page() : 1);
        return true;
    default:
        if (strx < 0) return false;
        Get_DLOG_String(out, strx);
        return true;
    }
}

} // namespace tamrin::ui
