#include "content/text_distance.h"

#include <algorithm>
#include <memory>

namespace tamrin::content {

namespace {

struct a_span {
    int32_t a, b; // columns a..b − 1
};

// The pixels that can come below the limit: within reach (in rows and columns) of a covered
// pixel, as spans per row.
std::vector<std::vector<a_span>> Active_Spans(const a_distance_field& f, int32_t reach) {
    const int32_t w = f.width, h = f.height;
    std::vector<std::vector<a_span>> spans(static_cast<size_t>(h));
    // Covered pixels of each column within reach rows (the sum wraps back on removal).
    std::vector<uint32_t> count(size_t(w), 0);
    auto add_row = [&](int32_t y, uint32_t d) {
        if (y < 0 || y >= h) return;
        const uint8_t* c = &f.coverage[size_t(y) * size_t(w)];
        uint32_t* n = count.data();
        for (int32_t x = 0; x < w; ++x)
            n[x] += c[x] != 0 ? d : 0;
    };
    for (int32_t y = 0; y < reach && y < h; ++y)
        add_row(y, 1u);
    for (int32_t y = 0; y < h; ++y) {
        add_row(y + reach, 1u);
        add_row(y - reach - 1, uint32_t(-1));
        std::vector<a_span>& row = spans[size_t(y)];
        for (int32_t x = 0; x < w; ++x) {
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
    // Written without branches: covered and empty pixels alternate unpredictably.
    const uint32_t partial = std::min((255 - v) * step / 255, low);
    const uint32_t grown = std::min({base + step, uint32_t(DISTANCE_FAR), low});
    const bool covered = v != 0;
    base = covered ? 0 : grown;
    return covered ? partial : grown;
}

// The rows: each walked from the left and back.
void Sweep_Rows(a_distance_field& f, const std::vector<std::vector<a_span>>& spans) {
    const int32_t w = f.width;
    for (int32_t y = 0; y < f.height; ++y) {
        const uint8_t* cov = &f.coverage[size_t(y) * size_t(w)];
        uint16_t* dist = &f.dist[size_t(y) * size_t(w)];
        for (const a_span& s : spans[size_t(y)]) {
            uint32_t base = DISTANCE_FAR;
            for (int32_t x = s.a; x < s.b; ++x)
                dist[x] = uint16_t(Step(base, cov[x], DISTANCE_FAR, 12));
            base = DISTANCE_FAR;
            for (int32_t x = s.b - 1; x >= s.a; --x)
                dist[x] = uint16_t(Step(base, cov[x], dist[x], 12));
        }
    }
}

// A family of parallel lines going downward (columns, diagonals or anti-diagonals), all walked
// together row by row, down and back up. first(y) is the line of pixel (0, y); the line of
// pixel (x, y) is first(y) + x. Each line keeps its base and the last row it went through (low
// 16 bits): a line that left the active spans starts afresh.
struct a_lanes {
    std::vector<uint16_t> base, row;
    explicit a_lanes(int32_t n) : base(static_cast<size_t>(n)), row(static_cast<size_t>(n)) { Restart(); }
    void Restart() {
        std::fill(base.begin(), base.end(), DISTANCE_FAR);
        std::fill(row.begin(), row.end(), uint16_t(0xFFFF));
    }
};

// One row of a walk: lanes base[x], row[x] for the pixels x of the span; came: the row the
// walk came from.
inline void Walk_Span(int32_t a, int32_t b, uint16_t* base, uint16_t* row, uint16_t came, uint16_t here,
                      const uint8_t* cov, const uint16_t* low, uint16_t* out, uint32_t step) {
    for (int32_t x = a; x < b; ++x) {
        uint32_t k = row[x] == came ? base[x] : uint32_t(DISTANCE_FAR);
        out[x] = uint16_t(Step(k, cov[x], low[x], step));
        base[x] = uint16_t(k);
        row[x] = here;
    }
}

template <class First>
void Sweep_Down(a_distance_field& f, const std::vector<std::vector<a_span>>& spans, uint32_t step,
                int32_t nlanes, First first, uint16_t* fwd, uint16_t* low) {
    const int32_t w = f.width, h = f.height;
    a_lanes lanes(nlanes);
    for (int32_t y = 0; y < h; ++y) {
        const size_t row = size_t(y) * size_t(w);
        const size_t l = size_t(first(y));
        for (const a_span& s : spans[size_t(y)])
            Walk_Span(s.a, s.b, &lanes.base[l], &lanes.row[l], uint16_t(y - 1), uint16_t(y), &f.coverage[row],
                      &f.dist[row], &fwd[row], step);
    }
    lanes.Restart();
    for (int32_t y = h - 1; y >= 0; --y) {
        const size_t row = size_t(y) * size_t(w);
        const size_t l = size_t(first(y));
        for (const a_span& s : spans[size_t(y)]) {
            // On the way back a pixel takes the smallest of the walk, the forward result and its
            // old distance; low holds the smaller of the last two.
            for (int32_t x = s.a; x < s.b; ++x)
                low[row + x] = std::min(fwd[row + x], f.dist[row + x]);
            Walk_Span(s.a, s.b, &lanes.base[l], &lanes.row[l], uint16_t(y + 1), uint16_t(y), &f.coverage[row],
                      &low[row], &f.dist[row], step);
        }
    }
}

} // namespace

void Calc_Glow_Distance(a_distance_field& f) {
    const int32_t w = f.width, h = f.height;
    f.dist.assign(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), DISTANCE_FAR);
    if (w <= 0 || h <= 0) return;
    // Every step adds at least 12, so a pixel farther than this from every covered pixel (in
    // rows or columns) cannot come below the limit.
    const int32_t reach = f.limit >= DISTANCE_FAR ? std::max(w, h) : int32_t((f.limit + 11) / 12);
    const std::vector<std::vector<a_span>> spans = Active_Spans(f, reach);
    Sweep_Rows(f, spans);
    // Scratch read only where written (the same spans), so it is left uninitialised.
    std::unique_ptr<uint16_t[]> fwd(new uint16_t[f.dist.size()]), low(new uint16_t[f.dist.size()]);
    Sweep_Down(f, spans, 12, w, [](int32_t) { return 0; }, fwd.get(), low.get());
    Sweep_Down(f, spans, 17, w + h - 1, [h](int32_t y) { return h - 1 - y; }, fwd.get(), low.get());
    Sweep_Down(f, spans, 17, w + h - 1, [](int32_t y) { return y; }, fwd.get(), low.get());
}

} // namespace tamrin::content
