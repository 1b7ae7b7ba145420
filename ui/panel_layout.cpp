#include "ui/panel_layout.h"

#include <algorithm>

#include "platform/numbers.h"
#include "ui/control_item_table.h"

namespace tamrin::ui {

namespace {

constexpr int16_t BOTTOM_MARGIN = 8;

Point Item_Size(const a_panel_item& it, int32_t panel_width) {
    if (it.kind == CUSTOM_NODE || it.kind == SCROLLBAR_NODE)
        return MakePoint(it.size.h ? it.size.h : panel_width, it.size.v);
    Point s = Control_Items().Item_Size(it.kind, it.ix);
    if (it.kind == SLIDER_NODE) s.h = static_cast<int16_t>(s.h + 20); // a slider's corner lies 20 left
    return s;
}

int32_t Row_Height(const std::vector<a_panel_item>& row, int32_t width) {
    int32_t h = 0;
    for (const a_panel_item& it : row)
        h = std::max<int32_t>(h, Item_Size(it, width).v);
    return h;
}

// One row at the stack's position: a lone slider or full-width item at the left edge, other
// rows centred.
void Place_Row(a_panel_stack& s, const std::vector<a_panel_item>& row, const Rect& area) {
    const int32_t width = Rect_Width(area);
    int32_t total = 0;
    for (const a_panel_item& it : row)
        total += Item_Size(it, width).h;
    Point corner = MakePoint(row.size() == 1 && row[0].kind == SLIDER_NODE
                                 ? area.left
                                 : area.left + std::max(0, (width - total) / 2),
                             s.pos.v);
    for (const a_panel_item& it : row) {
        const Point size = Item_Size(it, width);
        switch (it.kind) {
        case SLIDER_NODE:
            Node_Add_Slider(s.loc, corner, 0, 0, it.ix);
            break;
        case ONESHOT_NODE:
            Node_Add_OneShot(s.loc, corner, 0, 0, it.ix);
            break;
        case TOGGLE_NODE:
            Node_Add_Toggle(s.loc, corner, 0, 0, it.ix);
            break;
        case ICONGRID_NODE:
            Node_Add_Grid(s.loc, corner, 0, 0, it.ix);
            break;
        case SCROLLBAR_NODE:
            Node_Add_ScrollBar(s.loc, MakeRect(corner.h, corner.v, corner.h + size.h, corner.v + size.v), 0,
                               it.ix);
            break;
        default:
            Node_Add_Custom(s.loc, MakeRect(corner.h, corner.v, corner.h + size.h, corner.v + size.v), true,
                            it.ix);
            break;
        }
        corner.h = static_cast<int16_t>(corner.h + size.h);
        s.loc += s.inc;
    }
    s.pos.v = static_cast<int16_t>(s.pos.v + Row_Height(row, width));
}

// A row wider than the panel goes on as many lines as it needs, its controls in order.
std::vector<std::vector<a_panel_item>> Fit_Row(const std::vector<a_panel_item>& row, int32_t width) {
    std::vector<std::vector<a_panel_item>> lines(1);
    int32_t used = 0;
    for (const a_panel_item& it : row) {
        const int32_t w = Item_Size(it, width).h;
        if (!lines.back().empty() && used + w > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(it);
        used += w;
    }
    return lines;
}

} // namespace

a_panel_item Slider(int16_t ix) {
    return {SLIDER_NODE, ix, {}};
}
a_panel_item Grid(int16_t ix) {
    return {ICONGRID_NODE, ix, {}};
}
a_panel_item OneShot(int16_t ix) {
    return {ONESHOT_NODE, ix, {}};
}
a_panel_item Toggle(int16_t ix) {
    return {TOGGLE_NODE, ix, {}};
}
a_panel_item Custom(int16_t ix, int16_t width, int16_t height) {
    return {CUSTOM_NODE, ix, MakePoint(width, height)};
}
a_panel_item ScrollBar(int16_t hdl, int16_t width, int16_t height) {
    return {SCROLLBAR_NODE, hdl, MakePoint(width, height)};
}

std::vector<a_panel_item> a_panel::Items() const {
    std::vector<a_panel_item> all;
    for (const auto& row : rows)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

void Default_Gaps(a_panel_stack& s, int16_t spacing) {
    std::fill(s.gaps, s.gaps + NGAPS, spacing);
    s.gapx = 0;
}

void Calc_Gaps(a_panel_stack& s, int ngaps, int32_t avail) {
    ngaps = std::clamp(ngaps, 1, NGAPS);
    avail = std::max<int32_t>(avail, 0);
    int32_t sum = 0;
    for (int g = 1; g <= ngaps; ++g) {
        const int32_t gap = Interpolate(g, 0, ngaps, 0, avail) - sum;
        sum += gap;
        s.gaps[g - 1] = static_cast<int16_t>(std::min<int32_t>(gap, MAX_GAP));
    }
    std::fill(s.gaps + ngaps, s.gaps + NGAPS, 0);
    s.gapx = 0;
}

void AddY(a_panel_stack& s, int n) {
    for (int i = 0; i < n && s.gapx < NGAPS; ++i)
        s.pos.v = static_cast<int16_t>(s.pos.v + s.gaps[s.gapx++]);
}

void Place_Panel(const a_panel& panel, const Rect& area, a_locator first, a_locator inc) {
    const int32_t width = Rect_Width(area);
    a_panel p;
    for (size_t r = 0; r < panel.rows.size(); ++r) {
        if (r == panel.bottom_from) p.Bottom();
        for (auto& line : Fit_Row(panel.rows[r], width))
            p.rows.push_back(std::move(line));
    }
    const size_t split = std::min(p.bottom_from, p.rows.size());
    int32_t used = 0, bottom = 0;
    for (size_t r = 0; r < p.rows.size(); ++r)
        (r < split ? used : bottom) += Row_Height(p.rows[r], width);
    a_panel_stack s;
    s.loc = first;
    s.inc = inc;
    s.pos = MakePoint(area.left, area.top);
    const int ngaps = static_cast<int>(std::min<size_t>(split + 1, NGAPS));
    Calc_Gaps(s, ngaps, Rect_Height(area) - used - bottom - BOTTOM_MARGIN);
    for (size_t r = 0; r < split; ++r) {
        AddY(s, 1);
        Place_Row(s, p.rows[r], area);
    }
    s.pos.v = static_cast<int16_t>(std::max<int32_t>(s.pos.v, area.bottom - bottom - BOTTOM_MARGIN));
    for (size_t r = split; r < p.rows.size(); ++r)
        Place_Row(s, p.rows[r], area);
}

} // namespace tamrin::ui
