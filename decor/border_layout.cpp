#include "decor/border_layout.h"

#include "decor/border.h"
#include "imaging/masked_copy.h"
#include "platform/clip_guard.h"
#include "platform/draw.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::decor {

namespace {

int32_t W(const PixMap& p) {
    return PixMap_Width(p);
}
int32_t H(const PixMap& p) {
    return PixMap_Height(p);
}
int32_t W(const a_pixmap_owner& p) {
    return PixMap_Width(*p);
}
int32_t H(const a_pixmap_owner& p) {
    return PixMap_Height(*p);
}

// Copies piece k of a set through its mask with its top-left corner at (h, v).
void Fragment_Draw(const PixMap& pix, const PixMap& mask, int32_t h, int32_t v, a_gworld_rec* coverage,
                   RgnHandle clip) {
    const Rect dst = MakeRect(h, v, h + W(pix), v + H(pix));
    Pix_To_PortM(pix, mask, nullptr, pix.bounds, mask.bounds, dst, clip);
    if (!coverage) return;
    const Rect cb = coverage->pix.bounds;
    for (int32_t y = 0; y < H(mask); ++y) {
        const int32_t cy = v + y;
        if (cy < cb.top || cy >= cb.bottom) continue;
        const uint8_t* m = PixMap_Row(mask, mask.bounds.top + y);
        uint8_t* c = PixMap_Row(coverage->pix, cy);
        for (int32_t x = 0; x < W(mask); ++x) {
            const int32_t cx = h + x;
            if (cx >= cb.left && cx < cb.right && (m[x >> 3] & (0x80 >> (x & 7)))) c[cx - cb.left] = 255;
        }
    }
}

// One edge: the pieces of orientation k between two corners, each placed against the
// previous one. (h, v) is the pen: it moves right along the top edge (pieces hang from top),
// down the right edge (pieces aligned to right), left along the bottom (aligned to bottom)
// and up the left edge (aligned to left).
struct a_edge_walk {
    int32_t h, v;
    int32_t k;
    int32_t edge; // top, right, bottom or left line of the covered area
    a_gworld_rec* coverage;
    RgnHandle clip;

    void Place(const a_pixmap_owner* pix, const a_pixmap_owner* mask) {
        const int32_t w = W(pix[k]), ht = H(pix[k]);
        switch (k) {
        case 0:
            Fragment_Draw(*pix[k], *mask[k], h, edge, coverage, clip);
            h += w;
            break;
        case 1:
            Fragment_Draw(*pix[k], *mask[k], edge - w, v, coverage, clip);
            v += ht;
            break;
        case 2:
            h -= w;
            Fragment_Draw(*pix[k], *mask[k], h, edge - ht, coverage, clip);
            break;
        default:
            v -= ht;
            Fragment_Draw(*pix[k], *mask[k], edge, v, coverage, clip);
            break;
        }
    }

    void Run(const a_border_fit& fit) {
        for (int32_t gap = 0; gap <= fit.nside; ++gap) {
            if (gap > 0) Place(g_bord.side_pix, g_bord.side_pixm);
            const int32_t n = g_bord.has_sliv ? Calc_NSliv(gap, fit.nside, fit.nsliv) : 0;
            for (int32_t i = 0; i < n; ++i)
                Place(g_bord.sliv_pix, g_bord.sliv_pixm);
        }
    }
};

void Fit_Loaded(Point framesize, a_border_fit& across, a_border_fit& down) {
    const int32_t sliv_w = g_bord.has_sliv ? W(g_bord.sliv_pix[0]) : 0;
    const int32_t sliv_h = g_bord.has_sliv ? H(g_bord.sliv_pix[1]) : 0;
    across =
        Border_Fit(framesize.h, W(g_bord.corn_pix[0]), W(g_bord.corn_pix[1]), W(g_bord.side_pix[0]), sliv_w);
    down =
        Border_Fit(framesize.v, H(g_bord.corn_pix[0]), H(g_bord.corn_pix[3]), H(g_bord.side_pix[1]), sliv_h);
}

} // namespace

a_border_fit Border_Fit(int32_t framesize, int32_t corner_a, int32_t corner_b, int32_t side, int32_t sliv) {
    a_border_fit fit{2, 0, 0, corner_a + corner_b};
    if (side >= 1)
        while (side <= framesize - fit.used) {
            fit.used += side;
            ++fit.nside;
        }
    if (sliv >= 1)
        while (sliv <= framesize - fit.used) {
            fit.used += sliv;
            ++fit.nsliv;
        }
    return fit;
}

int32_t Calc_NSliv(int32_t ix, int32_t nside, int32_t nsliv) {
    const int32_t gaps = nside + 1;
    if (gaps <= 0) return 0;
    return nsliv / gaps + (ix < nsliv % gaps ? 1 : 0);
}

bool Border_CalcSize2(int16_t targid, Point framesize, a_border_fit& across, a_border_fit& down) {
    across = down = a_border_fit{0, 0, 0, 0};
    if (!Load_Comp(targid)) return false;
    Fit_Loaded(framesize, across, down);
    return true;
}

Point Border_CalcSize(int16_t targid, Point framesize) {
    a_border_fit across, down;
    if (!Border_CalcSize2(targid, framesize, across, down)) return Point{0, 0};
    return MakePoint(across.used, down.used);
}

namespace {

void Draw_Loaded(const Rect& frame, bool centerf, a_gworld_rec* coverage, RgnHandle clip) {
    ForeColor(1);
    BackColor(0);
    a_border_fit across, down;
    Fit_Loaded(MakePoint(Rect_Width(frame), Rect_Height(frame)), across, down);
    int32_t left = frame.left, top = frame.top;
    if (centerf) {
        left += (Rect_Width(frame) - across.used) / 2;
        top += (Rect_Height(frame) - down.used) / 2;
    }
    const int32_t right = left + across.used, bottom = top + down.used;
    const a_pixmap_owner* c = g_bord.corn_pix;
    const a_pixmap_owner* cm = g_bord.corn_pixm;

    Fragment_Draw(*c[0], *cm[0], left, top, coverage, clip);
    a_edge_walk{left + W(c[0]), top, 0, top, coverage, clip}.Run(across);
    Fragment_Draw(*c[1], *cm[1], right - W(c[1]), top, coverage, clip);
    a_edge_walk{right, top + H(c[1]), 1, right, coverage, clip}.Run(down);
    Fragment_Draw(*c[2], *cm[2], right - W(c[2]), bottom - H(c[2]), coverage, clip);
    a_edge_walk{right - W(c[2]), bottom, 2, bottom, coverage, clip}.Run(across);
    Fragment_Draw(*c[3], *cm[3], left, bottom - H(c[3]), coverage, clip);
    a_edge_walk{left, bottom - H(c[3]), 3, left, coverage, clip}.Run(down);
}

} // namespace

void Border_Draw(const Rect& frame, int16_t targid, bool centerf, a_gworld_rec* coverage) {
    if (Load_Comp(targid)) Draw_Loaded(frame, centerf, coverage, nullptr);
}

void Border_DrawElement(int16_t id, const Rect& destrect) {
    const a_clip_guard clip(destrect);
    SetBackColor(255, 255, 255);
    EraseRect(destrect);
    const Rect frame =
        MakeRect(destrect.left + 4, destrect.top + 4, destrect.right + 80, destrect.bottom + 80);
    if (Load_Comp(id)) {
        a_region cell;
        RectRgn(&cell, destrect);
        Draw_Loaded(frame, false, nullptr, &cell);
    }
}

} // namespace tamrin::decor
