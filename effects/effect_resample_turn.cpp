// The turned bilinear sampler: any affine matrix. Each destination row is solved for the columns
// whose centres map inside the source rectangle and for the run among them whose four neighbours
// are all readable; that run goes to the vector kernels, the few columns around it through the
// edge clamps, and the rest of the row is never visited.
#include "effects/effect_resample_turn.h"

#include <vector>

#include "effects/effect_resample.h"
#include "effects/effect_isa.h"
#include "effects/effect_worlds.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

namespace resample {
namespace {

// Where one sample reads: two source rows, two columns and the weights, edge pixels repeated.
struct a_tap {
    int32_t x0, x1, y0, y1;
    uint32_t wx, wy;
};

a_tap Clamped_Tap(const Rect& r, int64_t fx, int64_t fy) {
    const int64_t sx = fx - 32768, sy = fy - 32768; // pixel centres at .5
    const int32_t x0 = static_cast<int32_t>(sx >> 16), y0 = static_cast<int32_t>(sy >> 16);
    return a_tap{
        std::clamp<int32_t>(x0, r.left, r.right - 1), std::clamp<int32_t>(x0 + 1, r.left, r.right - 1),
        std::clamp<int32_t>(y0, r.top, r.bottom - 1), std::clamp<int32_t>(y0 + 1, r.top, r.bottom - 1),
        static_cast<uint32_t>(sx & 0xFFFF) >> 8,      static_cast<uint32_t>(sy & 0xFFFF) >> 8};
}

// One sample of a 32-bit or an 8-bit map; y0 and y1 are map rows, x0 and x1 map columns.
void Sample_Tap(const PixMap& s, const a_tap& t, uint8_t* out) {
    const uint8_t* row0 = Effect_Row(s, t.y0);
    const uint8_t* row1 = Effect_Row(s, t.y1);
    const int32_t c0 = t.x0 - s.bounds.left, c1 = t.x1 - s.bounds.left;
    if (s.pixelSize == 32) {
        const uint32_t v = Lerp32(Lerp32(Load32(row0 + c0 * 4), Load32(row0 + c1 * 4), t.wx),
                                  Lerp32(Load32(row1 + c0 * 4), Load32(row1 + c1 * 4), t.wx), t.wy);
        std::memcpy(out, &v, 4);
    } else {
        *out = static_cast<uint8_t>(
            Lerp8(Lerp8(row0[c0], row0[c1], t.wx), Lerp8(row1[c0], row1[c1], t.wx), t.wy));
    }
}

// Destination pixel x of a map over the job's destination bounds.
uint8_t* Out_At(PixMap* d, int32_t x, int32_t y) {
    return d ? Effect_Row(*d, y) + (x - d->bounds.left) * (d->pixelSize / 8) : nullptr;
}

void Sample_Clamped(const a_turn_job& j, int64_t fx, int64_t fy, int32_t x, int32_t y) {
    const a_tap t = Clamped_Tap(j.readable, fx, fy);
    if (j.colour_src) Sample_Tap(*j.colour_src, t, Out_At(j.colour_dst, x, y));
    if (j.mask_src) Sample_Tap(*j.mask_src, t, Out_At(j.mask_dst, x, y));
}

// The general path: every pixel of box tested and read through the clamps.
void General_Turn(const a_turn_job& j, const Rect& box) {
    const int64_t left = int64_t{j.src_rect.left} * 65536, right = int64_t{j.src_rect.right} * 65536;
    const int64_t top = int64_t{j.src_rect.top} * 65536, bottom = int64_t{j.src_rect.bottom} * 65536;
    const int64_t stepx = Fix(j.inv.m[0][0]), stepy = Fix(j.inv.m[1][0]);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        double fx0, fy0;
        Matrix_Map_Point(j.inv, box.left + 0.5, y + 0.5, fx0, fy0);
        int64_t fx = Fix(fx0), fy = Fix(fy0);
        for (int32_t x = box.left; x < box.right; ++x, fx += stepx, fy += stepy)
            if (fx >= left && fx < right && fy >= top && fy < bottom) Sample_Clamped(j, fx, fy, x, y);
    }
}

int64_t Floor_Div(int64_t a, int64_t b) { // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Columns k of [0, n) with lo ≤ a + k × s < hi.
struct a_span {
    int32_t lo, hi;
};

a_span Solve_Span(int64_t a, int64_t s, int64_t lo, int64_t hi, int32_t n) {
    int64_t k0 = 0, k1 = n;
    if (s == 0) {
        if (a < lo || a >= hi) k1 = 0;
    } else if (s > 0) {
        k0 = -Floor_Div(a - lo, s); // ⌈(lo − a) ÷ s⌉
        k1 = -Floor_Div(a - hi, s); // ⌈(hi − a) ÷ s⌉
    } else {
        k0 = Floor_Div(a - hi, -s) + 1;
        k1 = Floor_Div(a - lo, -s) + 1;
    }
    k0 = std::clamp<int64_t>(k0, 0, n), k1 = std::clamp<int64_t>(k1, 0, n);
    return a_span{static_cast<int32_t>(k0), static_cast<int32_t>(std::max(k0, k1))};
}

a_span Meet(a_span a, a_span b) {
    const int32_t lo = std::max(a.lo, b.lo);
    return a_span{lo, std::max(lo, std::min(a.hi, b.hi))};
}

// One destination row: its first sample's position and, in columns from box.left, the samples
// whose centres lie inside the source rectangle and the run of those with four readable neighbours.
struct a_row_plan {
    int64_t fx, fy;
    a_span inside, run;
};

struct a_turn_walk {
    const a_turn_job& j;
    const Rect& box;
    int64_t stepx, stepy;
    a_turn_maps maps;
    a_run_fn run;
    a_run_fn run_colour; // colour alone, for tiles whose mask reads one value (nullptr: no colour)
    std::vector<a_row_plan> rows;

    a_row_plan Plan_Row(int32_t y) const {
        double fx0, fy0;
        Matrix_Map_Point(j.inv, box.left + 0.5, y + 0.5, fx0, fy0);
        a_row_plan p{Fix(fx0), Fix(fy0), {}, {}};
        const int32_t n = box.right - box.left;
        const Rect& s = j.src_rect;
        const Rect& r = j.readable;
        p.inside = Meet(Solve_Span(p.fx, stepx, int64_t{s.left} * 65536, int64_t{s.right} * 65536, n),
                        Solve_Span(p.fy, stepy, int64_t{s.top} * 65536, int64_t{s.bottom} * 65536, n));
        // x0 = (fx − ½) div 1 with r.left ≤ x0 and x0 + 1 < r.right; likewise rows.
        const a_span run = Meet(
            Solve_Span(p.fx, stepx, int64_t{r.left} * 65536 + 32768, int64_t{r.right - 1} * 65536 + 32768, n),
            Solve_Span(p.fy, stepy, int64_t{r.top} * 65536 + 32768, int64_t{r.bottom - 1} * 65536 + 32768,
                       n));
        p.run = run.hi - run.lo >= 8 ? Meet(run, p.inside) : a_span{p.inside.lo, p.inside.lo};
        return p;
    }

    void Clamped(const a_row_plan& p, int32_t y, int32_t from, int32_t to) const {
        for (int32_t k = from; k < to; ++k)
            Sample_Clamped(j, p.fx + k * stepx, p.fy + k * stepy, box.left + k, y);
    }

    // Columns [from, to) of row y. The run is cut into groups of eight counted from its start,
    // each taken by the part holding its first column; a short last group is moved back to
    // end at the run's end (its other pixels get the same values again). mask_value ≥ 0: every
    // mask value the run reads is that one, so its samples are too.
    void Row_Part(int32_t y, int32_t from, int32_t to, int32_t mask_value) const {
        const a_row_plan& p = rows[static_cast<size_t>(y - box.top)];
        const a_span& in = p.inside;
        if (p.run.hi - p.run.lo < 8) {
            Clamped(p, y, std::max(from, in.lo), std::min(to, in.hi));
            return;
        }
        Clamped(p, y, std::max(from, in.lo), std::min(to, p.run.lo));
        if (to > p.run.lo) {
            const int32_t first = p.run.lo + ((std::max(from - p.run.lo, 0) + 7) & ~7);
            const int32_t end = std::min(p.run.hi, p.run.lo + ((to - p.run.lo + 7) & ~7));
            if (first < end) {
                const int32_t s = std::min(first, end - 8);
                const Rect& r = j.readable;
                const int64_t u = p.fx + s * stepx - 32768 - int64_t{r.left} * 65536;
                const int64_t v = p.fy + s * stepy - 32768 - int64_t{r.top} * 65536;
                uint8_t* colour_out = Out_At(j.colour_dst, box.left + s, y);
                uint8_t* mask_out = Out_At(j.mask_dst, box.left + s, y);
                if (mask_value < 0) {
                    run(maps, u, v, end - s, colour_out, mask_out);
                } else {
                    if (run_colour) run_colour(maps, u, v, end - s, colour_out, nullptr);
                    std::memset(mask_out, mask_value, static_cast<size_t>(end - s));
                }
            }
        }
        Clamped(p, y, std::max(from, p.run.hi), std::min(to, in.hi));
    }

    // The source lines of the tile of rows [top, bottom) and columns [from, to) into ahead,
    // widened by the eight columns a run's groups may reach past the tile on either side.
    void Plan_Fetch(int32_t top, int32_t bottom, int32_t from, int32_t to,
                    std::vector<a_fetch_row>& ahead) const {
        const Rect& r = j.readable;
        int64_t u[3], v[3];
        from = std::max(0, from - 8), to = std::min(box.right - box.left, to + 8);
        const int32_t corner_row[3] = {top, top, bottom - 1}, corner_col[3] = {from, to - 1, from};
        for (int k = 0; k < 3; ++k) {
            const a_row_plan& p = rows[static_cast<size_t>(corner_row[k] - box.top)];
            u[k] = p.fx + corner_col[k] * stepx - 32768 - int64_t{r.left} * 65536;
            v[k] = p.fy + corner_col[k] * stepy - 32768 - int64_t{r.top} * 65536;
        }
        Plan_Tile_Fetch(r.right - r.left, r.bottom - r.top, u, v, ahead);
    }

    // Square tiles of the destination, left to right and top to bottom: a turned picture's rows
    // cross many source rows, while a tile reads a compact patch of the sources that the caches
    // hold. While one tile is drawn, the next one's source lines are fetched, a share per row.
    void Walk() const {
        constexpr int32_t TILE = 128;
        const int32_t n = box.right - box.left;
        std::vector<a_fetch_row> ahead, here;
        Plan_Fetch(box.top, std::min<int32_t>(box.bottom, box.top + TILE), 0, std::min(n, TILE), ahead);
        for (int32_t block = box.top; block < box.bottom; block += TILE) {
            const int32_t block_end = std::min<int32_t>(box.bottom, block + TILE);
            for (int32_t band = 0; band < n; band += TILE) {
                // A tile whose mask footprint holds one value skips the mask sampling.
                here.swap(ahead);
                const int32_t mask_value = Uniform_Mask(maps, here);
                const bool row_ends = band + TILE >= n;
                const int32_t next_block = row_ends ? block_end : block,
                              next_band = row_ends ? 0 : band + TILE;
                ahead.clear();
                if (next_block < box.bottom)
                    Plan_Fetch(next_block, std::min<int32_t>(box.bottom, next_block + TILE), next_band,
                               std::min(n, next_band + TILE), ahead);
                // Row y fetches the footprint rows up to ⌊count × (y − block + 1) ÷ rows⌋.
                const size_t count = ahead.size(), parts = static_cast<size_t>(block_end - block);
                size_t done = 0, share = 0;
                for (int32_t y = block; y < block_end; ++y) {
                    size_t to = done;
                    for (share += count; share >= parts; share -= parts)
                        ++to;
                    Fetch_Rows(maps, ahead.data() + done, to - done);
                    done = to;
                    Row_Part(y, band, std::min(n, band + TILE), mask_value);
                }
            }
        }
    }
};

const uint8_t* Readable_Origin(const PixMap* s, const Rect& r) {
    return s ? Effect_Row(*s, r.top) + (r.left - s->bounds.left) * (s->pixelSize / 8) : nullptr;
}

a_turn_maps Turn_Maps(const a_turn_job& j) {
    const Rect& r = j.readable;
    const int64_t crb = j.colour_src ? j.colour_src->rowBytes & 0x3FFF : 0;
    const int64_t mrb = j.mask_src ? j.mask_src->rowBytes & 0x3FFF : 0;
    const int64_t span = int64_t{r.bottom - r.top} * std::max(crb, mrb) + int64_t{r.right - r.left} * 4;
    return a_turn_maps{Readable_Origin(j.colour_src, r),
                       Readable_Origin(j.mask_src, r),
                       crb,
                       mrb,
                       Fix(j.inv.m[0][0]),
                       Fix(j.inv.m[1][0]),
                       span < (int64_t{1} << 31) && (!j.mask_src || j.mask_src->pmOwnsPixels)};
}

// The AVX2 runs where asked for (and built), the portable ones otherwise.
a_run_fn Kernel_Run(bool avx2, bool colour, bool mask) {
#if TAMRIN_VECTOR
    if (avx2) return Avx2_Run(colour, mask);
#endif
    (void)avx2;
    return Portable_Run(colour, mask);
}

} // namespace

a_turn_kernel Best_Turn_Kernel() {
    return Effect_Avx2_Usable() ? a_turn_kernel::AVX2 : a_turn_kernel::PORTABLE;
}

void Bilinear_Turn(const a_turn_job& j, const Rect& box, a_turn_kernel kernel) {
    if (EmptyRect(box) || (!j.colour_src && !j.mask_src)) return;
    if (kernel == a_turn_kernel::GENERAL) {
        General_Turn(j, box);
        return;
    }
    a_turn_walk w{j, box, Fix(j.inv.m[0][0]), Fix(j.inv.m[1][0]), Turn_Maps(j), nullptr, nullptr, {}};
    const bool c = j.colour_src != nullptr, m = j.mask_src != nullptr;
    const bool avx2 =
        kernel == a_turn_kernel::AVX2 && w.maps.gather_ok && Best_Turn_Kernel() == a_turn_kernel::AVX2;
    w.run = Kernel_Run(avx2, c, m);
    if (c) w.run_colour = Kernel_Run(avx2, true, false);
    w.rows.resize(static_cast<size_t>(box.bottom - box.top));
    for (int32_t y = box.top; y < box.bottom; ++y)
        w.rows[static_cast<size_t>(y - box.top)] = w.Plan_Row(y);
    w.Walk();
}

void Bilinear_Turn_Box(const a_bilinear_job& j, const Rect& box) {
    const bool mask = j.s->pixelSize == 8;
    const a_turn_job t{mask ? nullptr : j.s,
                       mask ? nullptr : j.d,
                       mask ? j.s : nullptr,
                       mask ? j.d : nullptr,
                       j.src_rect,
                       j.readable,
                       j.inv};
    Bilinear_Turn(t, box, Best_Turn_Kernel());
}

} // namespace resample

} // namespace tamrin::effects
