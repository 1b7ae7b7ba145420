// Set operations on regions (union, intersection, difference, xor) and insetting.

#include <algorithm>

#include "platform/region.h"
#include "platform/region_build.h"

namespace tamrin::platform {

namespace {
enum a_rgn_op { OP_UNION, OP_SECT, OP_DIFF, OP_XOR };

bool Apply(a_rgn_op op, bool a, bool b) {
    switch (op) {
    case OP_UNION:
        return a || b;
    case OP_SECT:
        return a && b;
    case OP_DIFF:
        return a && !b;
    default:
        return a != b;
    }
}

// Combines two sorted span-edge lists into out by op.
void Combine_Spans(const int32_t* a, uint32_t na, const int32_t* b, uint32_t nb, a_rgn_op op,
                   std::vector<int32_t>& out) {
    out.clear();
    uint32_t i = 0, j = 0;
    bool in_a = false, in_b = false, in = false;
    while (i < na || j < nb) {
        int32_t x = INT32_MAX;
        if (i < na) x = a[i];
        if (j < nb) x = std::min(x, b[j]);
        while (i < na && a[i] == x) {
            in_a = !in_a;
            ++i;
        }
        while (j < nb && b[j] == x) {
            in_b = !in_b;
            ++j;
        }
        bool now = Apply(op, in_a, in_b);
        if (now != in) {
            out.push_back(x);
            in = now;
        }
    }
}

// The band of r covering row y, or nullptr; k is a cursor that only moves forward.
const a_rgn_band* Band_At(const a_region& r, size_t& k, int32_t y) {
    while (k < r.bands.size() && r.bands[k].bottom <= y)
        ++k;
    if (k < r.bands.size() && r.bands[k].top <= y) return &r.bands[k];
    return nullptr;
}

void Combine(const a_region& a, const a_region& b, a_rgn_op op, a_region& out) {
    std::vector<int32_t> ys;
    ys.reserve(2 * (a.bands.size() + b.bands.size()));
    for (const a_rgn_band& x : a.bands)
        ys.insert(ys.end(), {x.top, x.bottom});
    for (const a_rgn_band& x : b.bands)
        ys.insert(ys.end(), {x.top, x.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    a_region result;
    a_rgn_builder builder(result);
    std::vector<int32_t> spans;
    size_t ka = 0, kb = 0;
    static const int32_t none[1] = {0};
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const a_rgn_band* ba = Band_At(a, ka, ys[i]);
        const a_rgn_band* bb = Band_At(b, kb, ys[i]);
        Combine_Spans(ba ? a.xs.data() + ba->first : none, ba ? ba->count : 0,
                      bb ? b.xs.data() + bb->first : none, bb ? bb->count : 0, op, spans);
        builder.Add_Band(ys[i], ys[i + 1], spans);
    }
    builder.Finish();
    out = std::move(result);
}

void Inset_Horizontal(a_region& rgn, int32_t dh) {
    if (dh == 0) return;
    a_region result;
    a_rgn_builder builder(result);
    std::vector<int32_t> spans;
    for (const a_rgn_band& b : rgn.bands) {
        spans.clear();
        for (uint32_t i = 0; i < b.count; i += 2) {
            int32_t l = rgn.xs[b.first + i] + dh, r = rgn.xs[b.first + i + 1] - dh;
            if (r > l) spans.insert(spans.end(), {l, r});
        }
        builder.Add_Band(b.top, b.bottom, spans); // grown spans that now touch are merged
    }
    builder.Finish();
    rgn = std::move(result);
}

// A row y stays (dv > 0) when every row of y − dv .. y + dv holds the pixel, and is covered
// (dv < 0) when any row of y − |dv| .. y + |dv| does.
void Inset_Vertical(a_region& rgn, int32_t dv) {
    if (dv == 0 || rgn.bands.empty()) return;
    bool erode = dv > 0;
    int32_t d = erode ? dv : -dv;
    std::vector<int32_t> ys;
    for (const a_rgn_band& b : rgn.bands)
        ys.insert(ys.end(), {b.top - d, b.top + d, b.bottom - d, b.bottom + d});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    a_region result;
    a_rgn_builder builder(result);
    std::vector<int32_t> acc, next;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int32_t lo = ys[i] - d, hi = ys[i] + d + 1; // the window of rows of ys[i]
        bool first = true, gap = false;
        int32_t covered = lo;
        acc.clear();
        auto it = std::upper_bound(rgn.bands.begin(), rgn.bands.end(), lo,
                                   [](int32_t y, const a_rgn_band& b) { return y < b.bottom; });
        for (; it != rgn.bands.end() && it->top < hi; ++it) {
            const a_rgn_band& b = *it;
            if (b.top > covered) gap = true;
            covered = std::max(covered, b.bottom);
            const int32_t* xs = rgn.xs.data() + b.first;
            if (first) {
                acc.assign(xs, xs + b.count);
                first = false;
            } else {
                Combine_Spans(acc.data(), uint32_t(acc.size()), xs, b.count, erode ? OP_SECT : OP_UNION,
                              next);
                acc.swap(next);
            }
        }
        if (covered < hi) gap = true;
        if (erode && gap) continue;
        builder.Add_Band(ys[i], ys[i + 1], acc);
    }
    builder.Finish();
    rgn = std::move(result);
}
} // namespace

void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    Combine(*a, *b, OP_UNION, *dst);
}
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    Combine(*a, *b, OP_SECT, *dst);
}
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    Combine(*a, *b, OP_DIFF, *dst);
}
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    Combine(*a, *b, OP_XOR, *dst);
}

void InsetRgn(RgnHandle rgn, int32_t dh, int32_t dv) {
    // Beyond ±65536 every region (16-bit coordinates) is emptied or covered alike; the clamp
    // keeps the arithmetic on band edges inside 32 bits.
    dh = std::clamp(dh, -65536, 65536);
    dv = std::clamp(dv, -65536, 65536);
    Inset_Horizontal(*rgn, dh);
    Inset_Vertical(*rgn, dv);
}

} // namespace tamrin::platform
