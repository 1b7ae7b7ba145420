#include "imaging/scale_bicubic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/bicubic_kernel.h"
#include "imaging/pix_rows.h"
#include "imaging/transfer_plan.h"
#include "imaging/transfer_rows.h"
#include "platform/color.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

constexpr int kWeightBits = 14; // filter weights sum to 1 << 14
constexpr int kInterBits = 6;   // extra precision kept between the two passes

struct a_taps {
    std::vector<int> first;                 // first of four source indexes (already clamped below)
    std::vector<std::array<int, 4>> index;  // clamped source indexes
    std::vector<std::array<int, 4>> weight; // fixed-point weights, summing to 1 << kWeightBits
};

// Taps for dst positions win_lo..win_hi−1 (relative to the rectangle's start); source
// indexes are clamped to lo..hi−1, the readable part of the source rectangle.
a_taps Make_Taps(int s_len, int d_len, int s_start, int lo, int hi, int win_lo, int win_hi) {
    a_taps t;
    int n = win_hi - win_lo;
    t.index.resize(n);
    t.weight.resize(n);
    double ratio = static_cast<double>(s_len) / d_len;
    for (int i = 0; i < n; ++i) {
        double center = (win_lo + i + 0.5) * ratio - 0.5;
        int base = static_cast<int>(std::floor(center)) - 1;
        int sum = 0, big = 0;
        for (int k = 0; k < 4; ++k) {
            int w = static_cast<int>(std::lround(Cubic_Weight(center - (base + k)) * (1 << kWeightBits)));
            t.weight[i][k] = w;
            t.index[i][k] = std::clamp(s_start + base + k, lo, hi - 1);
            sum += w;
            if (w > t.weight[i][big]) big = k;
        }
        t.weight[i][big] += (1 << kWeightBits) - sum;
    }
    return t;
}

// Loads the readable columns lo..hi−1 of a source row as channel bytes.
void Load_Row(const PixMap& src, int row, int lo, int hi, int channels, const uint32_t* map8,
              std::vector<uint8_t>& out) {
    const uint8_t* p = Pix_Row(src, row);
    int depth = src.pixelSize;
    out.resize(static_cast<size_t>(hi - lo) * channels);
    if (channels == 1 || depth == 32) { // the row bytes are already the channel bytes
        std::memcpy(out.data(), p + static_cast<size_t>(lo) * channels, out.size());
        return;
    }
    for (int x = lo; x < hi; ++x) {
        uint32_t c = Raw_To_Color(Row_Get(p, x, depth), depth, map8);
        uint8_t* o = &out[static_cast<size_t>(x - lo) * 4];
        o[0] = c & 0xFF;
        o[1] = (c >> 8) & 0xFF;
        o[2] = (c >> 16) & 0xFF;
        o[3] = c >> 24;
    }
}

// Horizontal pass of one source row into ints scaled by 1 << kInterBits.
void Filter_Row(const std::vector<uint8_t>& line, int lo, int channels, const a_taps& tx, int32_t* out) {
    const int n = static_cast<int>(tx.index.size());
    const int round = 1 << (kWeightBits - kInterBits - 1);
    for (int i = 0; i < n; ++i) {
        const auto& ix = tx.index[i];
        const auto& w = tx.weight[i];
        for (int c = 0; c < channels; ++c) {
            int32_t s = 0;
            for (int k = 0; k < 4; ++k)
                s += w[k] * line[static_cast<size_t>(ix[k] - lo) * channels + c];
            out[i * channels + c] = (s + round) >> (kWeightBits - kInterBits);
        }
    }
}

uint8_t Clamp_Byte(int32_t v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// Horizontally filtered source rows, four kept at a time (keyed by source row).
struct a_row_ring {
    const PixMap* src;
    const a_taps* tx;
    int lo, hi, channels;
    const uint32_t* map8;
    std::array<std::vector<int32_t>, 4> rows;
    std::array<int, 4> row_of{-1, -1, -1, -1};
    std::vector<uint8_t> line;

    const int32_t* Get(int sy) {
        const int slot = ((sy % 4) + 4) % 4;
        if (row_of[slot] != sy) {
            Load_Row(*src, sy, lo, hi, channels, map8, line);
            rows[slot].resize(tx->index.size() * channels);
            Filter_Row(line, lo, channels, *tx, rows[slot].data());
            row_of[slot] = sy;
        }
        return rows[slot].data();
    }
};

// Vertical pass over a whole row of channel values (vectorisable), rounded to bytes.
void Mix_Rows(const std::array<const int32_t*, 4>& rows, const std::array<int, 4>& w, int m, uint8_t* out) {
    const int shift = kWeightBits + kInterBits;
    const int32_t round = 1 << (shift - 1);
    for (int i = 0; i < m; ++i) {
        int32_t sum = w[0] * rows[0][i] + w[1] * rows[1][i] + w[2] * rows[2][i] + w[3] * rows[3][i];
        out[i] = Clamp_Byte((sum + round) >> shift);
    }
}

void Store_Row(const std::vector<uint8_t>& mixed, int n, int channels, PixMap& dst, int y, int x0) {
    uint8_t* out = Pix_Row(dst, y);
    if (channels == 1 || dst.pixelSize == 32) {
        std::memcpy(out + static_cast<size_t>(x0) * channels, mixed.data(),
                    static_cast<size_t>(n) * channels);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const uint8_t* v = &mixed[static_cast<size_t>(i) * 4];
        uint32_t color = v[0] | (v[1] << 8) | (v[2] << 16) | (static_cast<uint32_t>(v[3]) << 24);
        Row_Put(out, x0 + i, dst.pixelSize, Color_To_Raw(color, dst.pixelSize));
    }
}

} // namespace

void Bicubic_Blt(const PixMap& src, PixMap& dst, const Rect& src_rect, const Rect& dst_rect) {
    if (src.pixelSize == 1 || dst.pixelSize == 1) {
        a_transfer_plan plan;
        if (Plan_Transfer(src, dst, nullptr, src_rect, dst_rect, nullptr, nullptr, STEP_NEAREST, plan))
            Run_Transfer(plan, src, dst, nullptr,
                         a_transfer_ops{srcCopy, src.pixelSize == dst.pixelSize ? PATH_RAW : PATH_COLOR});
        return;
    }
    int sw = src_rect.right - src_rect.left, sh = src_rect.bottom - src_rect.top;
    int dw = dst_rect.right - dst_rect.left, dh = dst_rect.bottom - dst_rect.top;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || !Pix_Has_Pixels(src) || !Pix_Has_Pixels(dst)) return;
    // Map-relative geometry; readable source part and writable destination part.
    int sl = src_rect.left - src.bounds.left, st = src_rect.top - src.bounds.top;
    int dl = dst_rect.left - dst.bounds.left, dt = dst_rect.top - dst.bounds.top;
    int rx0 = std::max(sl, 0), rx1 = std::min(sl + sw, Pix_Width(src));
    int ry0 = std::max(st, 0), ry1 = std::min(st + sh, Pix_Height(src));
    int wx0 = std::max(dl, 0), wx1 = std::min(dl + dw, Pix_Width(dst));
    int wy0 = std::max(dt, 0), wy1 = std::min(dt + dh, Pix_Height(dst));
    if (rx1 <= rx0 || ry1 <= ry0 || wx1 <= wx0 || wy1 <= wy0) return;

    const int channels = src.pixelSize == 8 && dst.pixelSize == 8 ? 1 : 4;
    const a_taps tx = Make_Taps(sw, dw, sl, rx0, rx1, wx0 - dl, wx1 - dl);
    const a_taps ty = Make_Taps(sh, dh, st, ry0, ry1, wy0 - dt, wy1 - dt);
    a_8_to_32_mapping colors; // an 8-bit source shows its table's colours, as in srcCopy
    const bool mapped = src.pixelSize == 8 && channels == 4;
    if (mapped) CTabHandle_To_Map(src.pmTable, colors);
    a_row_ring ring{&src, &tx, rx0, rx1, channels, mapped ? &colors.c[0].raw : nullptr, {}, {-1, -1, -1, -1},
                    {}};
    const int n = wx1 - wx0;
    std::vector<uint8_t> mixed(static_cast<size_t>(n) * channels);
    for (int y = wy0; y < wy1; ++y) {
        const auto& iy = ty.index[y - wy0];
        const std::array<const int32_t*, 4> rows{ring.Get(iy[0]), ring.Get(iy[1]), ring.Get(iy[2]),
                                                 ring.Get(iy[3])};
        Mix_Rows(rows, ty.weight[y - wy0], n * channels, mixed.data());
        Store_Row(mixed, n, channels, dst, y, wx0);
    }
}

} // namespace tamrin::imaging
