// Region records: creation, rectangles, copies, offsets, tests and bit-map conversion.

#include "platform/region.h"

#include <algorithm>

#include "platform/pixel_cursor.h"
#include "platform/region_build.h"

namespace tamrin::platform {

void a_rgn_builder::Add_Band(int32_t top, int32_t bottom, const int32_t* xs, size_t n) {
    if (bottom <= top) return;
    tmp_.clear();
    for (size_t i = 0; i + 1 < n; i += 2) {
        int32_t l = xs[i], r = xs[i + 1];
        if (r <= l) continue;
        if (!tmp_.empty() && l <= tmp_.back())
            tmp_.back() = std::max(tmp_.back(), r);
        else {
            tmp_.push_back(l);
            tmp_.push_back(r);
        }
    }
    if (tmp_.empty()) return;
    if (!out_.bands.empty()) {
        a_rgn_band& last = out_.bands.back();
        if (last.bottom == top && last.count == tmp_.size() &&
            std::equal(tmp_.begin(), tmp_.end(), out_.xs.begin() + last.first)) {
            last.bottom = bottom;
            return;
        }
    }
    out_.bands.push_back(a_rgn_band{top, bottom, uint32_t(out_.xs.size()), uint32_t(tmp_.size())});
    out_.xs.insert(out_.xs.end(), tmp_.begin(), tmp_.end());
}

void a_rgn_builder::Finish() {
    Rgn_Update_Bounds(out_);
}

void Rgn_Update_Bounds(a_region& rgn) {
    if (rgn.bands.empty()) {
        rgn.rgnBBox = Rect{0, 0, 0, 0};
        return;
    }
    int32_t l = INT32_MAX, r = INT32_MIN;
    for (const a_rgn_band& b : rgn.bands) {
        l = std::min(l, rgn.xs[b.first]);
        r = std::max(r, rgn.xs[b.first + b.count - 1]);
    }
    rgn.rgnBBox = MakeRect(l, rgn.bands.front().top, r, rgn.bands.back().bottom);
}

const int32_t* Rgn_Row_Spans(const a_region& rgn, int32_t row, uint32_t& count) {
    count = 0;
    auto it = std::upper_bound(rgn.bands.begin(), rgn.bands.end(), row,
                               [](int32_t r, const a_rgn_band& b) { return r < b.bottom; });
    if (it == rgn.bands.end() || row < it->top) return nullptr;
    count = it->count;
    return rgn.xs.data() + it->first;
}

void a_region_deleter::operator()(a_region* rgn) const {
    delete rgn;
}

a_region_ptr Make_Region() {
    return a_region_ptr(new a_region{});
}

void SetEmptyRgn(RgnHandle rgn) {
    rgn->bands.clear();
    rgn->xs.clear();
    rgn->rgnBBox = Rect{0, 0, 0, 0};
}

void SetRectRgn(RgnHandle rgn, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    SetEmptyRgn(rgn);
    if (right <= left || bottom <= top) return;
    a_rgn_builder b(*rgn);
    int32_t xs[2] = {left, right};
    b.Add_Band(top, bottom, xs, 2);
    b.Finish();
}

void RectRgn(RgnHandle rgn, const Rect& r) {
    SetRectRgn(rgn, r.left, r.top, r.right, r.bottom);
}

void CopyRgn(RgnHandle src, RgnHandle dst) {
    if (src != dst) *dst = *src;
}

void OffsetRgn(RgnHandle rgn, int32_t dh, int32_t dv) {
    for (a_rgn_band& b : rgn->bands) {
        b.top += dv;
        b.bottom += dv;
    }
    for (int32_t& x : rgn->xs)
        x += dh;
    Rgn_Update_Bounds(*rgn);
}

bool PtInRgn(Point pt, RgnHandle rgn) {
    uint32_t n;
    const int32_t* xs = Rgn_Row_Spans(*rgn, pt.v, n);
    for (uint32_t i = 0; i < n; i += 2)
        if (pt.h >= xs[i] && pt.h < xs[i + 1]) return true;
    return false;
}

bool RectInRgn(const Rect& r, RgnHandle rgn) {
    if (EmptyRect(r)) return false;
    for (const a_rgn_band& b : rgn->bands) {
        if (b.bottom <= r.top || b.top >= r.bottom) continue;
        for (uint32_t i = 0; i < b.count; i += 2)
            if (rgn->xs[b.first + i] < r.right && rgn->xs[b.first + i + 1] > r.left) return true;
    }
    return false;
}

bool EmptyRgn(RgnHandle rgn) {
    return rgn->bands.empty();
}

bool EqualRgn(RgnHandle a, RgnHandle b) {
    if (a->bands.size() != b->bands.size() || a->xs != b->xs) return false;
    for (size_t i = 0; i < a->bands.size(); ++i) {
        const a_rgn_band &x = a->bands[i], &y = b->bands[i];
        if (x.top != y.top || x.bottom != y.bottom || x.count != y.count) return false;
    }
    return true;
}

Rect GetRegionBounds(RgnHandle rgn) {
    return rgn->rgnBBox;
}

int32_t Rgn_Span_Count(RgnHandle rgn) {
    return int32_t(rgn->xs.size() / 2);
}

OSErr Rgn_To_BitMap(RgnHandle rgn, PixMap& out) {
    if (EmptyRgn(rgn)) {
        out = PixMap{};
        New_Empty_PixMap(out, 1, nullptr);
        return noErr;
    }
    OSErr err = New_PixMap(out, rgn->rgnBBox, 1, nullptr);
    if (err != noErr) return err;
    a_pix_cursor c;
    c.Init(out);
    Rgn_For_Each_Span(rgn, [&](int32_t top, int32_t bottom, int32_t l, int32_t r) {
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = l; x < r; ++x)
                c.PutBit(x, y, true);
    });
    return noErr;
}

void BitMapToRegion(RgnHandle rgn, const PixMap& pix) {
    SetEmptyRgn(rgn);
    if (!pix.baseAddr || (pix.pixelSize != 1 && pix.pixelSize != 8)) return;
    a_pix_cursor c;
    c.Init(pix);
    a_rgn_builder b(*rgn);
    std::vector<int32_t> xs;
    for (int32_t y = pix.bounds.top; y < pix.bounds.bottom; ++y) {
        xs.clear();
        int32_t x = pix.bounds.left;
        auto on = [&](int32_t col) { return pix.pixelSize == 1 ? c.GetBit(col, y) : c.Get8(col, y) != 0; };
        while (x < pix.bounds.right) {
            while (x < pix.bounds.right && !on(x))
                ++x;
            if (x == pix.bounds.right) break;
            int32_t start = x;
            while (x < pix.bounds.right && on(x))
                ++x;
            xs.push_back(start);
            xs.push_back(x);
        }
        b.Add_Band(y, y + 1, xs);
    }
    b.Finish();
}

} // namespace tamrin::platform
