#include "ui/control_tips.h"

#include <algorithm>
#include <cstdlib>

#include "decor/stamp.h"
#include "ui/art_bar_paint.h"
#include "ui/control_draw.h"
#include "ui/control_slider.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/string_list.h"

namespace tamrin::ui {

namespace {

constexpr uint8_t STAMP_FILL = 4;

// v div 10, and "." with v mod 10 when that is not 0.
std::string Tenths(int32_t v) {
    std::string s = std::to_string(v / 10);
    if (v % 10) s += "." + std::to_string(v % 10);
    return s;
}

std::string Value_Text(a_slider_enum x, int32_t v) {
    const a_slider_row& row = SLIDER_ROWS[x];
    switch (row.value) {
    case VALUE_PERCENT:
        return std::to_string(v) + "%";
    case VALUE_SCALING:
        return std::to_string(decor::SliderToScaling(v)) + "%";
    case VALUE_TENTHS_PERCENT:
        return Tenths(v) + "%";
    case VALUE_TENTHS_DEGREE:
        return (v < 0 ? "-" : "") + Tenths(std::abs(v));
    case VALUE_POINTS:
        return std::to_string(v) + " pts";
    case VALUE_HALF:
        return std::to_string(v / 2) + (v % 2 ? ".5" : "");
    case VALUE_DOUBLED:
        return std::to_string(2 * v);
    case VALUE_LIST: {
        std::string s;
        Get_DLOG_String(s, static_cast<int16_t>(row.value_list + v));
        return s;
    }
    default:
        return std::to_string(v);
    }
}

Point Echo_By_Tool() {
    switch (Control_Echo_Tool()) {
    case ECHO_TOOL_LINE:
        return MakePoint(150, 120);
    case ECHO_TOOL_BRUSH:
        return MakePoint(200, 50);
    case ECHO_TOOL_TEXT:
        return MakePoint(200, 120);
    default:
        return gs.fill_kind == STAMP_FILL ? MakePoint(200, 200) : MakePoint(120, 120);
    }
}

} // namespace

std::string Calc_Slider_Info(a_slider_enum x) {
    if (x <= NULL_SLIDER || x >= NSLIDERS) return {};
    std::string s;
    Get_Translated_String(s, STRL_SLIDERS, g_sliders[x].stringx);
    if (SLIDER_ROWS[x].value == VALUE_NAME_ONLY) return s;
    return s + "  " + Value_Text(x, gs.slider_vals[x]);
}

Point Echo_Calc_Size(a_slider_enum x) {
    if (x <= NULL_SLIDER || x >= NSLIDERS) return Point{};
    const a_slider_row& row = SLIDER_ROWS[x];
    Point size{};
    if (row.echo == ECHO_FIXED) size = MakePoint(row.echo_h, row.echo_v);
    if (row.echo == ECHO_BY_TOOL) size = Echo_By_Tool();
    if (size.h == 0) return Point{};
    return MakePoint(std::clamp<int32_t>(size.h, 75, 300), std::min<int32_t>(300, size.v + 18));
}

std::string Control_Tip_Text(const a_annot_spec& t) {
    const int16_t ix = static_cast<int16_t>(t.ix), element = static_cast<int16_t>(t.subx);
    a_basic_item* item = nullptr;
    switch (t.kind) {
    case ANNOT_BAR:
        return Bar_Tip_String(static_cast<uint8_t>(ix), element);
    case ANNOT_SLIDER:
    case ANNOT_ECHO:
        return Calc_Slider_Info(static_cast<a_slider_enum>(ix));
    case ANNOT_ONESHOT:
        item = Item_Of(ONESHOT_NODE, ix);
        break;
    case ANNOT_TOGGLE:
        item = Item_Of(TOGGLE_NODE, ix);
        break;
    case ANNOT_GRID:
        item = Item_Of(ICONGRID_NODE, ix);
        break;
    default:
        return {};
    }
    if (!item || item->embed_flag) return {};
    return Item_Text_Utf8(*item, t.kind == ANNOT_GRID ? element : 0);
}

void Slider_Annotation_Update() {
    if (!qq.active) return;
    a_annot_spec t;
    const Point echo = Echo_Calc_Size(qq.sliderx);
    t.kind = echo.h ? ANNOT_ECHO : ANNOT_SLIDER;
    t.just = JUST_RIGHT;
    t.ix = qq.sliderx;
    t.subx = gs.slider_vals[qq.sliderx];
    t.gref = qq.grack;
    Annot_Set_Targ(t);
}

} // namespace tamrin::ui
