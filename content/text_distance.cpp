#include "content/text_distance.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tamrin::content {

namespace {

// Whether n bytes from p are all zero, eight at a time.
bool All_Zero(const uint8_t* p, size_t n) {
    size_t i = 0;
    for (uint64_t word = 0; i + 8 <= n; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word != 0) return false;
    }
    for (; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

// The pixels that can come below the limit: within reach (in rows and columns) of a covered
// pixel, as spans per row.
std::vector<std::vector<a_span>> Active_Spans(const a_distance_field& f, int32_t reach) {
    const int32_t w = f.width, h = f.height;
    std::vector<std::vector<a_span>> spans(static_cast<size_t>(h));
    std::vector<uint8_t> inked(static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
        inked[size_t(y)] = !All_Zero(f.coverage + size_t(y) * size_t(f.stride), size_t(w));
    // Covered pixels of each column within reach rows (at most 16,383 rows: 16 bits; the sum
    // wraps back on removal).
    std::vector<uint16_t> count(size_t(w) + 8, 0);
    auto add_row = [&](int32_t y, uint16_t d) {
        if (y < 0 || y >= h || !inked[size_t(y)]) return;
        const uint8_t* c = f.coverage + size_t(y) * size_t(f.stride);
        uint16_t* n = count.data();
        for (int32_t x = 0; x < w; ++x)
            n[x] = uint16_t(n[x] + (c[x] != 0 ? d : 0));
    };
    for (int32_t y = 0; y < reach && y < h; ++y)
        add_row(y, 1);
    for (int32_t y = 0; y < h; ++y) {
        add_row(y + reach, 1);
        add_row(y - reach - 1, uint16_t(0xFFFF));
        std::vector<a_span>& row = spans[size_t(y)];
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(count.data());
        for (int32_t x = 0; x < w; ++x) {
            if ((x & 3) == 0 && All_Zero(bytes + 2 * x, 8)) {
                x += 3; // four empty columns at once
                continue;
            }
            if (count[size_t(x)] == 0) continue;
            const int32_t a = std::max(0, x - reach), b = std::min(w, x + reach + 1);
            if (!row.empty() && a <= row.back().b)
                row.back().b = b;
            else
                row.push_back(a_span{a, b});
        }
    }
    return spans;
}

// One step of a walk along a line. base is what the next pixel builds on: the running
// distance outside a letter, 0 just after a covered pixel (whose own distance is its partial
// one). low: the smallest of the other candidates (the old value, and the forward result on the
// way back). Answers the pixel's distance.
inline uint32_t Step(uint32_t& base, uint32_t v, uint32_t low, uint32_t step) {
    // Written without branches (covered and empty pixels alternate unpredictably) and in 16-bit
    // ranges: (255 − v) × step ≤ 4,335 and x div 255 = (x + 1 + x div 256) div 256 there.
    const uint16_t x = uint16_t((255 - v) * step);
    const uint16_t partial = std::min(uint16_t((x + 1 + (x >> 8)) >> 8), uint16_t(low));
    const uint16_t grown = std::min(std::min(uint16_t(base + step), uint16_t(DISTANCE_FAR)), uint16_t(low));
    const bool covered = v != 0;
    base = covered ? 0 : grown;
    return covered ? partial : grown;
}

// The rows: each walked from the left and back.
void Sweep_Rows(a_distance_field& f) {
    const int32_t w = f.width;
    for (int32_t y = 0; y < f.height; ++y) {
        const uint8_t* cov = f.coverage + size_t(y) * size_t(f.stride);
        uint16_t* dist = &f.dist[size_t(y) * size_t(w)];
        for (const a_span& s : f.spans[size_t(y)]) {
            uint32_t base = DISTANCE_FAR;
            for (int32_t x = s.a; x < s.b; ++x)
                dist[x] = uint16_t(Step(base, cov[x], DISTANCE_FAR, 12));
            base = DISTANCE_FAR;
            for (int32_t x = s.b - 1; x >= s.a; --x)
                dist[x] = uint16_t(Step(base, cov[x], dist[x], 12));
        }
    }
}

// One row of a walk along the lines base[x] (one per pixel x of the span); each pixel's other
// candidates are low1[x] and low2[x].
inline void Walk_Span(int32_t a, int32_t b, uint16_t* base, const uint8_t* cov, const uint16_t* low1,
                      const uint16_t* low2, uint16_t* out, uint32_t step) {
    for (int32_t x = a; x < b; ++x) {
        uint32_t k = base[x];
        out[x] = uint16_t(Step(k, cov[x], std::min(low1[x], low2[x]), step));
        base[x] = uint16_t(k);
    }
}

// A family of parallel lines going downward (columns, diagonals or anti-diagonals), all walked
// together row by row, down and back up. first(y) is the line of pixel (0, y); the line of
// pixel (x, y) is first(y) + x. A line leaves the active spans only where its distance has
// reached the limit, so whatever it brings where it comes back is at or above the limit too.
template <class First>
void Sweep_Down(a_distance_field& f, uint32_t step, int32_t nlanes, First first, uint16_t* fwd) {
    const int32_t w = f.width, h = f.height;
    std::vector<uint16_t> base(static_cast<size_t>(nlanes), DISTANCE_FAR);
    for (int32_t y = 0; y < h; ++y) {
        const size_t row = size_t(y) * size_t(w);
        uint16_t* lane = &base[size_t(first(y))];
        const uint8_t* cov = f.coverage + size_t(y) * size_t(f.stride);
        for (const a_span& s : f.spans[size_t(y)])
            Walk_Span(s.a, s.b, lane, cov, &f.dist[row], &f.dist[row], &fwd[row], step);
    }
    std::fill(base.begin(), base.end(), DISTANCE_FAR);
    // On the way back a pixel takes the smallest of the walk, the forward result and its old
    // distance.
    for (int32_t y = h - 1; y >= 0; --y) {
        const size_t row = size_t(y) * size_t(w);
        uint16_t* lane = &base[size_t(first(y))];
        const uint8_t* cov = f.coverage + size_t(y) * size_t(f.stride);
        for (const a_span& s : f.spans[size_t(y)])
            Walk_Span(s.a, s.b, lane, cov, &fwd[row], &f.dist[row], &f.dist[row], step);
    }
}

} // namespace

void Calc_Glow_Distance(a_distance_field& f) {
    const int32_t w = std::max(f.width, 0), h = std::max(f.height, 0);
    const size_t n = size_t(w) * size_t(h);
    f.dist.reset(new uint16_t[n]);
    f.spans.clear();
    const bool whole = f.limit >= DISTANCE_FAR;
    if (whole) std::fill(f.dist.get(), f.dist.get() + n, DISTANCE_FAR);
    if (n == 0) return;
    // Every step adds at least 12, so a pixel farther than this from every covered pixel (in
    // rows or columns) cannot come below the limit.
    const int32_t reach = whole ? std::max(w, h) : int32_t((f.limit + 11) / 12);
    f.spans = Active_Spans(f, reach);
    Sweep_Rows(f);
    // Scratch read only where written (the same spans), so it is left uninitialised.
    std::unique_ptr<uint16_t[]> fwd(new uint16_t[n]);
    Sweep_Down(
        f, 12, w, [](int32_t) { return 0; }, fwd.get());
    Sweep_Down(
        f, 17, w + h - 1, [h](int32_t y) { return h - 1 - y; }, fwd.get());
    Sweep_Down(
        f, 17, w + h - 1, [](int32_t y) { return y; }, fwd.get());
}

} // namespace tamrin::content
