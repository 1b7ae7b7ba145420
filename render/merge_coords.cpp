#include "render/merge_coords.h"

using namespace tamrin::document;

namespace tamrin::render {

namespace {

int32_t Scale(int32_t x, int32_t num, int32_t den) {
    return den == 0 ? x : static_cast<int32_t>(int64_t{x} * num / den);
}

} // namespace

bool Is_Merge_Reduced(const a_doc_unit& up) {
    const Rect& total = up.layers[TOTAL_LAYER].bounds;
    return !EmptyRect(total) && total.right < up.paintbounds.right;
}

Point CellToMerge(const a_doc_unit& up, Point cell) {
    if (!Is_Merge_Reduced(up)) return cell;
    const Rect& t = up.layers[TOTAL_LAYER].bounds;
    const Rect& p = up.paintbounds;
    return MakePoint(Scale(cell.h, t.right, p.right), Scale(cell.v, t.bottom, p.bottom));
}

Point MergeToCell(const a_doc_unit& up, Point merge) {
    if (!Is_Merge_Reduced(up)) return merge;
    const Rect& t = up.layers[TOTAL_LAYER].bounds;
    const Rect& p = up.paintbounds;
    return MakePoint(Scale(merge.h, p.right, t.right), Scale(merge.v, p.bottom, t.bottom));
}

Rect CellToMergeRect(const a_doc_unit& up, const Rect& cells) {
    const Point a = CellToMerge(up, Rect_TopLeft(cells));
    const Point b = CellToMerge(up, Rect_BotRight(cells));
    return MakeRect(a.h, a.v, b.h, b.v);
}

Rect MergeToCellRect(const a_doc_unit& up, const Rect& merge) {
    const Point a = MergeToCell(up, Rect_TopLeft(merge));
    const Point b = MergeToCell(up, Rect_BotRight(merge));
    return MakeRect(a.h, a.v, b.h, b.v);
}

} // namespace tamrin::render
