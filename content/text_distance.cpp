#include "content/text_distance.h"

#include <algorithm>

namespace tamrin::content {

namespace {

struct a_scan_scratch {
    std::vector<uint8_t> cov;
    std::vector<uint16_t> old, fwd;
};

a_scan_scratch g_scratch;

// The running distance after a pixel of coverage v: inside a letter the pixel's own partial
// distance, outside one step more than the last (at most DISTANCE_FAR).
uint32_t Next_Distance(bool& inside, uint32_t r, uint32_t v, uint32_t step) {
    if (v == 0) {
        r = inside ? step : std::min<uint32_t>(r + step, DISTANCE_FAR);
        inside = false;
    } else {
        r = (255 - v) * step / 255;
        inside = true;
    }
    return r;
}

} // namespace

void Scan_Line(a_distance_field& field, int32_t pass, int32_t start, int32_t stride, int32_t n,
               int32_t step) {
    if (n <= 0) return;
    a_scan_scratch& s = g_scratch;
    if (s.cov.size() < size_t(n)) {
        s.cov.resize(size_t(n));
        s.old.resize(size_t(n));
        s.fwd.resize(size_t(n));
    }
    bool inside = false;
    uint32_t r = DISTANCE_FAR;
    for (int32_t i = 0, p = start; i < n; ++i, p += stride) {
        s.cov[i] = field.coverage[size_t(p)];
        s.old[i] = pass == 1 ? DISTANCE_FAR : field.dist[size_t(p)];
        r = std::min<uint32_t>(Next_Distance(inside, r, s.cov[i], uint32_t(step)), s.old[i]);
        s.fwd[i] = uint16_t(r);
    }
    inside = false;
    r = DISTANCE_FAR;
    for (int32_t i = n - 1, p = start + (n - 1) * stride; i >= 0; --i, p -= stride) {
        r = Next_Distance(inside, r, s.cov[i], uint32_t(step));
        r = std::min<uint32_t>({r, s.fwd[i], s.old[i]});
        if (r < s.old[i]) field.dist[size_t(p)] = uint16_t(r);
    }
}

void Calc_Glow_Distance(a_distance_field& field) {
    const int32_t w = field.width, h = field.height;
    field.dist.assign(size_t(w) * size_t(h), DISTANCE_FAR);
    if (w <= 0 || h <= 0) return;
    for (int32_t y = 0; y < h; ++y)
        Scan_Line(field, 1, y * w, 1, w, 12);
    for (int32_t x = 0; x < w; ++x)
        Scan_Line(field, 2, x, w, h, 12);
    for (int32_t y = 1; y < h; ++y)
        Scan_Line(field, 3, y * w, w + 1, std::min(w, h - y), 17);
    for (int32_t x = 0; x < w; ++x)
        Scan_Line(field, 4, x, w + 1, std::min(w - x, h), 17);
    for (int32_t y = 1; y < h; ++y)
        Scan_Line(field, 5, y * w + w - 1, w - 1, std::min(w, h - y), 17);
    for (int32_t x = 0; x < w; ++x)
        Scan_Line(field, 6, x, w - 1, std::min(x + 1, h), 17);
}

} // namespace tamrin::content
