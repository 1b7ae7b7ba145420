#include "ui/art_bar_geometry.h"

#include <algorithm>

namespace tamrin::ui {

namespace {

constexpr int16_t PALETTE_COLUMNS = 126, PALETTE_ROWS = 7, RAMP_COLUMNS = 21;
constexpr int16_t PALETTE_LEFT_MARGIN = 14, USER_COLUMN_WIDTH = 28;

int16_t S16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

void Calc_Pages(a_bar_row_desc& d) {
    d.ncells_tot = S16(int32_t{d.ncells_h} * d.ncells_v);
    d.nrows = S16((d.ncells_tot - 1 + Bar_Element_Count(d)) / d.ncells_tot);
}

} // namespace

int16_t Bar_Element_Count(const a_bar_row_desc& d) {
    return S16(std::max(0, d.last_id - d.first_id + 1));
}

void Calc_Desc(const Rect& bar, const a_grid_request& q, a_bar_row_desc& d) {
    const int32_t m = std::max<int16_t>(0, q.margin);
    d.cell_margin = S16(m);
    d.palette = false;
    // A bar area smaller than a margin gives no room at all rather than a negative one.
    const int32_t avail_w = std::max(0, Rect_Width(bar) - m - (q.updown ? PAGE_BUTTON_COLUMN : 0));
    const int32_t avail_v = std::max(0, Rect_Height(bar) - m);
    int32_t nh, nv, ch, cv;
    if (q.fixednum) {
        nh = std::max<int32_t>(1, q.n1);
        nv = std::max<int32_t>(1, q.n2);
        ch = std::max<int32_t>(1, avail_w / nh - m);
        cv = std::max<int32_t>(1, avail_v / nv - m);
    } else {
        ch = std::max<int32_t>(1, q.n1);
        cv = std::max<int32_t>(1, q.n2);
        nh = std::max<int32_t>(1, avail_w / (ch + m));
        nv = std::max<int32_t>(1, avail_v / (cv + m));
    }
    // A negative leftover (one cell wider than the bar) shrinks the cells to fit.
    int32_t left_w = avail_w - nh * (ch + m);
    int32_t left_v = avail_v - nv * (cv + m);
    if (q.addcell) {
        ch += left_w / nh;
        cv += left_v / nv;
        left_w %= nh;
        left_v %= nv;
    }
    d.ncells_h = S16(nh);
    d.ncells_v = S16(nv);
    d.cell_h = S16(std::max<int32_t>(1, ch));
    d.cell_v = S16(std::max<int32_t>(1, cv));
    d.cell_indent = MakePoint(std::max<int32_t>(0, left_w) / 2, std::max<int32_t>(0, left_v) / 2);
    Calc_Pages(d);
}

void Calc_Palette_Desc(const Rect& bar, a_bar_row_desc& d) {
    d.palette = true;
    d.cell_margin = 0;
    d.ncells_h = PALETTE_COLUMNS;
    d.ncells_v = PALETTE_ROWS;
    const int32_t avail_w = std::max(0, Rect_Width(bar) - PALETTE_LEFT_MARGIN);
    const int32_t avail_v = std::max(0, Rect_Height(bar));
    d.cell_h = S16(avail_w / PALETTE_COLUMNS);
    d.cell_v = S16(avail_v / PALETTE_ROWS);
    const int32_t indent = avail_w - PALETTE_COLUMNS * d.cell_h + PALETTE_LEFT_MARGIN;
    d.cell_indent = MakePoint(indent - std::max(0, indent - 2 * PALETTE_LEFT_MARGIN) / 3,
                              (avail_v - PALETTE_ROWS * d.cell_v) / 2);
    Calc_Pages(d);
    d.nrows = 1;
}

bool Bar_IDToCell(const a_bar_row_desc& d, int16_t id, Point& cell) {
    if (id < d.first_id || id > d.last_id || d.ncells_h < 1 || d.ncells_v < 1) return false;
    const int32_t k = id - d.rowstart_id;
    if (k < 0 || k >= d.ncells_tot) return false;
    cell = d.order == LRTB ? MakePoint(k % d.ncells_h, k / d.ncells_h)
                           : MakePoint(k / d.ncells_v, k % d.ncells_v);
    return true;
}

Rect Bar_CellToRect(const a_bar_row_desc& d, const Rect& bar, Point cell) {
    const int32_t left = bar.left + d.cell_indent.h + d.cell_margin + cell.h * (d.cell_h + d.cell_margin);
    const int32_t top = bar.top + d.cell_indent.v + d.cell_margin + cell.v * (d.cell_v + d.cell_margin);
    return MakeRect(left, top, left + d.cell_h, top + d.cell_v);
}

Rect PaletteToRect(const a_bar_row_desc& d, const Rect& bar, int16_t id) {
    const int32_t x0 = bar.left + d.cell_indent.h, y0 = bar.top + d.cell_indent.v;
    const int32_t ramp_w = RAMP_COLUMNS * d.cell_h;
    if (id >= 0 && id < NUSER_COLORS) {
        const int32_t w = std::min<int32_t>(USER_COLUMN_WIDTH, d.cell_indent.h);
        const int32_t left = bar.left + (d.cell_indent.h - w) / 2, top = y0 + id * d.cell_v;
        return MakeRect(left, top + 1, left + w, top + d.cell_v - 1);
    }
    if (id == NUSER_COLORS) return MakeRect(x0, y0, x0 + ramp_w / 2, y0 + d.cell_v);
    if (id == NUSER_COLORS + 1) return MakeRect(x0 + ramp_w / 2, y0, x0 + ramp_w, y0 + d.cell_v);
    if (id < 0 || id >= NPALETTE) return Rect{};
    const int32_t k = id + 12;
    const int32_t group = k / (RAMP_COLUMNS * PALETTE_ROWS), column = k % RAMP_COLUMNS;
    const int32_t row = (k / RAMP_COLUMNS) % PALETTE_ROWS;
    const int32_t left = x0 + group * ramp_w + column * d.cell_h, top = y0 + row * d.cell_v;
    return MakeRect(left, top, left + d.cell_h, top + d.cell_v);
}

bool Bar_IDToRect(const a_bar_row_desc& d, const Rect& bar, int16_t id, Rect& r) {
    if (EmptyRect(bar)) return false;
    if (d.palette) {
        if (id < d.first_id || id > d.last_id) return false;
        r = PaletteToRect(d, bar, id);
        return true;
    }
    Point cell;
    if (!Bar_IDToCell(d, id, cell)) return false;
    r = Bar_CellToRect(d, bar, cell);
    return true;
}

int16_t Bar_Element_At(const a_bar_row_desc& d, const Rect& bar, Point p) {
    const int32_t first = d.palette ? d.first_id : std::max(d.first_id, d.rowstart_id);
    const int32_t last =
        d.palette ? d.last_id : std::min<int32_t>(d.last_id, d.rowstart_id + d.ncells_tot - 1);
    for (int32_t id = first; id <= last; ++id) {
        Rect r;
        if (!Bar_IDToRect(d, bar, S16(id), r)) continue;
        InsetRect(r, -d.cell_margin, -d.cell_margin);
        if (PtInRect(p, r)) return S16(id);
    }
    return NO_ELEMENT;
}

void Bar_NextRow(a_bar_row_desc& d) {
    d.rowstart_id = S16(d.rowstart_id + d.ncells_tot);
    if (d.rowstart_id > d.last_id) d.rowstart_id = d.first_id;
}

void Bar_PrevRow(a_bar_row_desc& d) {
    const int32_t start = d.rowstart_id - d.ncells_tot;
    if (start >= d.first_id) {
        d.rowstart_id = S16(start);
        return;
    }
    const int32_t rest = Bar_Element_Count(d) % d.ncells_tot;
    d.rowstart_id = S16(std::max<int32_t>(d.first_id, d.last_id - ((rest ? rest : d.ncells_tot) - 1)));
}

bool Bar_Align_Row(a_bar_row_desc& d, int16_t id) {
    if (d.nrows <= 1 || id < d.first_id || id > d.last_id) return false;
    const int16_t was = d.rowstart_id;
    while (d.rowstart_id > id && d.rowstart_id != d.first_id)
        Bar_PrevRow(d);
    while (d.rowstart_id + d.ncells_tot - 1 < id)
        Bar_NextRow(d);
    return d.rowstart_id != was;
}

void Bar_Find_Row_Containing(a_bar_row_desc& d, int16_t id) {
    const int32_t seq = id - d.first_id;
    if (id < d.first_id || id > d.last_id) {
        d.rowstart_id = d.first_id;
        return;
    }
    d.rowstart_id = S16(d.first_id + seq / d.ncells_tot * d.ncells_tot);
}

int16_t Bar_CalcSequence(const a_bar_row_desc& d) {
    return S16((d.rowstart_id - d.first_id + d.ncells_tot - 1) / d.ncells_tot);
}

std::optional<a_bar_target> Bar_Move_Target(const a_bar_row_desc& d, int16_t selection, a_bar_move m) {
    if (!d.showselect || Bar_Element_Count(d) == 0) return std::nullopt;
    if (m == MOVE_HOME) return a_bar_target{d.first_id, false};
    if (m == MOVE_END) return a_bar_target{d.last_id, false};
    const bool lrtb = d.order == LRTB;
    int32_t step = 0;
    switch (m) {
    case MOVE_UP:
        step = lrtb ? -d.ncells_h : -1;
        break;
    case MOVE_DOWN:
        step = lrtb ? d.ncells_h : 1;
        break;
    case MOVE_LEFT:
        step = lrtb ? -1 : -d.ncells_v;
        break;
    default:
        step = lrtb ? 1 : d.ncells_v;
        break;
    }
    // With nothing selected any move selects the first element.
    if (selection < d.first_id || selection > d.last_id) return a_bar_target{d.first_id, false};
    const int32_t to = selection + step;
    if (to > d.last_id) return a_bar_target{d.first_id, true};
    if (to < d.first_id) return a_bar_target{d.last_id, true};
    return a_bar_target{S16(to), false};
}

} // namespace tamrin::ui
