// Fetching the source lines of the turned sampler's next tile into the cache. A tile's samples
// walk across the source along a turned grid, which the processor's own prefetchers do not
// follow; each tile's footprint is a parallelogram whose rows are fetched ahead of use.
#include "effects/effect_resample_turn.h"

#include <algorithm>
#include <cstring>

namespace tamrin::effects {

namespace resample {
namespace {

// A sample position, 16.16.
struct a_point {
    int64_t x, y;
};

// The path a → b → c down one side of the footprint (a.y ≤ b.y ≤ c.y), as x at a height.
struct a_chain {
    a_point a, b, c;
    int64_t upper, lower; // dx/dy of a → b and of b → c, 16.16
    bool leftmost;        // a level segment answers its leftmost end, else its rightmost

    a_chain(const a_point& top, const a_point& mid, const a_point& bottom, bool left)
        : a(top), b(mid), c(bottom), upper(Slope(top, mid)), lower(Slope(mid, bottom)), leftmost(left) {}

    static int64_t Slope(const a_point& p, const a_point& q) {
        return q.y > p.y ? (q.x - p.x) * 65536 / (q.y - p.y) : 0;
    }

    // x at height y, clamped into [a.y, c.y]; within a pixel of the true edge (rounded slopes).
    int64_t X(int64_t y) const {
        if (y <= b.y) {
            if (b.y > a.y) return a.x + ((std::max(y, a.y) - a.y) * upper >> 16);
            return leftmost ? std::min(a.x, b.x) : std::max(a.x, b.x);
        }
        if (c.y > b.y) return b.x + ((std::min(y, c.y) - b.y) * lower >> 16);
        return leftmost ? std::min(b.x, c.x) : std::max(b.x, c.x);
    }
};

} // namespace

void Plan_Tile_Fetch(int32_t width, int32_t height, const int64_t u[3], const int64_t v[3],
                     std::vector<a_fetch_row>& out) {
    out.clear();
    // Positions that far out (matrices of absurd scale) read nothing worth fetching, and the
    // slopes below stay within 64 bits for smaller ones.
    constexpr int64_t FAR = int64_t{1} << 40;
    for (int k = 0; k < 3; ++k)
        if (u[k] <= -FAR || u[k] >= FAR || v[k] <= -FAR || v[k] >= FAR) return;
    // The corners of the parallelogram of sample positions.
    a_point p[4] = {{u[0], v[0]}, {u[1], v[1]}, {u[1] + u[2] - u[0], v[1] + v[2] - v[0]}, {u[2], v[2]}};
    // By height, ties by x: the first and the last corner are then always opposite ones.
    std::sort(p, p + 4,
              [](const a_point& l, const a_point& r) { return l.y < r.y || (l.y == r.y && l.x < r.x); });
    const a_point &top = p[0], &bottom = p[3];
    // Of the middle two corners, the one left of the long diagonal starts the left chain.
    const bool first_left = a_chain(top, top, bottom, true).X(p[1].y) >= p[1].x;
    const a_chain left(top, first_left ? p[1] : p[2], bottom, true);
    const a_chain right(top, first_left ? p[2] : p[1], bottom, false);
    // A sample at height y reads rows ⌊y⌋ and ⌊y⌋ + 1, so row r serves the heights [r − 1, r + 1):
    // its columns are the footprint's extent over that band (ends, or a corner inside it), widened
    // by a pixel for the rounded slopes.
    const int32_t first = std::max<int32_t>(0, static_cast<int32_t>(top.y >> 16));
    const int32_t last = std::min<int32_t>(height - 1, static_cast<int32_t>(bottom.y >> 16) + 1);
    const int64_t one = 65536;
    int64_t l0 = left.X((first - 1) * one), r0 = right.X((first - 1) * one);
    int64_t l1 = left.X(first * one), r1 = right.X(first * one);
    for (int32_t r = first; r <= last; ++r) {
        const int64_t l2 = left.X((r + 1) * one), r2 = right.X((r + 1) * one);
        int64_t x0 = std::min(l0, l2), x1 = std::max(r0, r2);
        if (left.b.y > (r - 1) * one && left.b.y < (r + 1) * one) x0 = std::min(x0, left.b.x);
        if (right.b.y > (r - 1) * one && right.b.y < (r + 1) * one) x1 = std::max(x1, right.b.x);
        const int32_t from = static_cast<int32_t>(std::max<int64_t>(0, (x0 >> 16) - 1));
        const int32_t to = static_cast<int32_t>(std::min<int64_t>(width - 1, (x1 >> 16) + 2));
        if (from <= to) out.push_back(a_fetch_row{r, from, to});
        l0 = l1, r0 = r1, l1 = l2, r1 = r2;
    }
}

void Fetch_Rows(const a_turn_maps& mp, const a_fetch_row* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const a_fetch_row& f = rows[i];
        if (mp.colour) {
            const uint8_t* row = mp.colour + f.row * mp.colour_rb;
            const uintptr_t end = reinterpret_cast<uintptr_t>(row + f.last * 4 + 3);
            for (uintptr_t at = reinterpret_cast<uintptr_t>(row + f.first * 4) & ~uintptr_t{63}; at <= end;
                 at += 64)
                __builtin_prefetch(reinterpret_cast<const void*>(at));
        }
        if (mp.mask) {
            const uint8_t* row = mp.mask + f.row * mp.mask_rb;
            const uintptr_t end = reinterpret_cast<uintptr_t>(row + f.last);
            for (uintptr_t at = reinterpret_cast<uintptr_t>(row + f.first) & ~uintptr_t{63}; at <= end;
                 at += 64)
                __builtin_prefetch(reinterpret_cast<const void*>(at));
        }
    }
}

int32_t Uniform_Mask(const a_turn_maps& mp, const std::vector<a_fetch_row>& rows) {
    if (!mp.mask || rows.empty()) return -1;
    const uint8_t value = mp.mask[rows[0].row * mp.mask_rb + rows[0].first];
    typedef uint8_t a_u8x16 __attribute__((vector_size(16)));
    a_u8x16 splat = {};
    splat += value;
    for (const a_fetch_row& f : rows) {
        const uint8_t* row = mp.mask + f.row * mp.mask_rb;
        int32_t x = f.first;
        // Sixteen values at a time: the differences are gathered and tested once per row.
        a_u8x16 differ = {};
        for (; x + 16 <= f.last + 1; x += 16) {
            a_u8x16 v;
            std::memcpy(&v, row + x, 16);
            differ |= v ^ splat;
        }
        uint64_t halves[2];
        std::memcpy(halves, &differ, 16);
        bool same = (halves[0] | halves[1]) == 0;
        for (; x <= f.last; ++x)
            same &= row[x] == value;
        if (!same) return -1;
    }
    return value;
}

} // namespace resample

} // namespace tamrin::effects
