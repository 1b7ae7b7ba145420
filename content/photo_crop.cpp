/*
 * Computes the crop dialog's geometry and converts between screen pixels and source pixels.
 * Crop_Layout sizes the dialog from the screen, picks a reduction and centres the picture.
 * Crop_To_Screen and Crop_Handles place the crop and its edge bars using that reduction, and
 * Crop_Edges_At hit-tests the bars. Crop_Drag turns a screen drag back into source pixels through
 * the same reduction.
 */
#include "content/photo_crop.h"

#include <algorithm>

namespace tamrin::content {

a_crop_layout Crop_Layout(int32_t screen_w, int32_t screen_h, int32_t pw, int32_t ph) {
    a_crop_layout l{};
    // The dialog takes 95% of the screen, held to 500–2000: a width of 1920 gives 1824, and a
    // width of 400 gives 500.
    const int32_t w = std::clamp(std::min(screen_w * 95 / 100, 2000), 500, 2000);
    const int32_t h = std::clamp(std::min(screen_h * 95 / 100, 1200), 300, 1200);
    l.dialog = MakeRect(0, 0, w, h);
    // Leaves 48-pixel margins on three sides and 98 pixels below, where the buttons sit.
    const int32_t aw = w - 96, ah = h - 146;
    l.area = MakeRect(48, 48, 48 + aw, 48 + ah);
    // A picture that fits when doubled is shown at 2/1; any other, including one of zero size,
    // goes to Calc_Reduction.
    if (pw > 0 && ph > 0 && 2 * pw <= aw && 2 * ph <= ah)
        l.reduction = {2, 1};
    else
        Calc_Reduction(MakePoint(pw, ph), MakePoint(aw, ah), 0, l.reduction);
    // Example: pw 300 at 2/1 gives sw 600; in an area 1728 wide, its left edge is 48 + 564 = 612.
    const int32_t sw = std::max(1, pw) * l.reduction.num / l.reduction.den;
    const int32_t sh = std::max(1, ph) * l.reduction.num / l.reduction.den;
    const int32_t left = l.area.left + (aw - sw) / 2, top = l.area.top + (ah - sh) / 2;
    l.pix = MakeRect(left, top, left + sw, top + sh);
    l.cancel = MakeRect(w - 20 - 201, h - 20 - 33, w - 20, h - 20);
    l.ok = MakeRect(l.cancel.left - 16 - 201, l.cancel.top, l.cancel.left - 16, l.cancel.bottom);
    return l;
}

Rect Crop_To_Screen(const Rect& crop, const a_crop_layout& l) {
    const auto s = [&](int32_t x) { return x * l.reduction.num / l.reduction.den; };
    return MakeRect(l.pix.left + s(crop.left), l.pix.top + s(crop.top), l.pix.left + s(crop.right),
                    l.pix.top + s(crop.bottom));
}

void Crop_Handles(const Rect& c, Rect h[4]) {
    // Each bar lies just outside its edge and reaches CROP_REACH past the corners, so the bars
    // cross near the corners.
    h[0] = MakeRect(c.left - CROP_BAR, c.top - CROP_REACH, c.left, c.bottom + CROP_REACH);
    h[1] = MakeRect(c.right, c.top - CROP_REACH, c.right + CROP_BAR, c.bottom + CROP_REACH);
    h[2] = MakeRect(c.left - CROP_REACH, c.top - CROP_BAR, c.right + CROP_REACH, c.top);
    h[3] = MakeRect(c.left - CROP_REACH, c.bottom, c.right + CROP_REACH, c.bottom + CROP_BAR);
}

uint8_t Crop_Edges_At(const Rect& crop_s, Point p) {
    Rect h[4];
    Crop_Handles(crop_s, h);
    const uint8_t bits[4] = {CROP_LEFT, CROP_RIGHT, CROP_TOP, CROP_BOTTOM};
    uint8_t edges = 0;
    for (int i = 0; i < 4; ++i)
        if (PtInRect(p, h[i])) edges |= bits[i];
    return edges;
}

Rect Crop_Drag(const Rect& start, uint8_t edges, int32_t dh, int32_t dv, a_reduction r, const Rect& picture) {
    const int32_t num = std::max<int32_t>(1, r.num), den = std::max<int32_t>(1, r.den);
    // Converts the screen delta to source pixels, truncating toward zero: at 2/1 a drag of 7 moves
    // the edge 3.
    const int32_t sh = dh * den / num, sv = dv * den / num;
    int32_t left = start.left, top = start.top, right = start.right, bottom = start.bottom;
    // An edge moves between the picture's edge and CROP_MIN_SIDE before the opposite edge; when
    // the picture leaves no such room the edge stays at the picture's edge.
    const auto hold = [](int32_t x, int32_t lo, int32_t hi) { return hi < lo ? lo : std::clamp(x, lo, hi); };
    if (edges & CROP_LEFT) left = hold(left + sh, picture.left, right - CROP_MIN_SIDE);
    if (edges & CROP_RIGHT)
        right = std::min<int32_t>(picture.right, hold(right + sh, left + CROP_MIN_SIDE, picture.right));
    if (edges & CROP_TOP) top = hold(top + sv, picture.top, bottom - CROP_MIN_SIDE);
    if (edges & CROP_BOTTOM)
        bottom = std::min<int32_t>(picture.bottom, hold(bottom + sv, top + CROP_MIN_SIDE, picture.bottom));
    return MakeRect(left, top, right, bottom);
}

Rect Crop_Start(const Rect& subset, const Rect& picture) {
    Rect inside;
    if (EmptyRect(subset) || !SectRect(subset, picture, inside) || !EqualRect(inside, subset)) return picture;
    return subset;
}

} // namespace tamrin::content
