#pragma once
// Tool panels as rows of controls, and their stacking: a panel procedure lists the rows top to
// bottom (controls of one row side by side), Place_Panel adds the nodes, dividing the free
// height into gaps of at most 20 pixels. Rows marked for the bottom sit at the panel's foot.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/types.h"
#include "ui/node_list.h"

namespace tamrin::ui {

struct a_panel_item {
    a_node_kind kind = UNUSED_NODE;
    int16_t ix = 0;
    Point size{}; // custom items and scroll bars: their size (0 width: the panel's width)
};

a_panel_item Slider(int16_t ix);
a_panel_item Grid(int16_t ix);
a_panel_item OneShot(int16_t ix);
a_panel_item Toggle(int16_t ix);
a_panel_item Custom(int16_t ix, int16_t width, int16_t height);
// A scroll bar of the host, known to it by hdl.
a_panel_item ScrollBar(int16_t hdl, int16_t width, int16_t height);

struct a_panel {
    std::vector<std::vector<a_panel_item>> rows;
    std::size_t bottom_from = SIZE_MAX; // rows from this index on sit at the bottom

    void Row(std::initializer_list<a_panel_item> items) { rows.emplace_back(items); }
    void Add(a_panel_item item) { rows.push_back({item}); }
    void Bottom() { bottom_from = rows.size(); }
    // Every item, row by row (tests and counting).
    std::vector<a_panel_item> Items() const;
};

// The stacking state of one panel: position, next locator and its increment, and the gaps.
constexpr int NGAPS = 20;
constexpr int16_t MAX_GAP = 20;
struct a_panel_stack {
    Point pos{};
    a_locator loc = 0;
    a_locator inc = 0;
    int16_t gaps[NGAPS] = {};
    int gapx = 0; // the next gap
};
// Every gap spacing pixels.
void Default_Gaps(a_panel_stack& s, int16_t spacing);
// Divides avail pixels into ngaps gaps (at most NGAPS): gap g = Interpolate(g, 0, ngaps, 0,
// avail) less the earlier gaps, each capped at MAX_GAP; a negative avail gives gaps of 0.
void Calc_Gaps(a_panel_stack& s, int ngaps, int32_t avail);
// Moves the position down by the next n gaps.
void AddY(a_panel_stack& s, int n);

// Adds the panel's nodes inside area, the first at locator first, each next one inc further.
void Place_Panel(const a_panel& p, const Rect& area, a_locator first, a_locator inc);

} // namespace tamrin::ui
