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

namespace {

constexpr int kWeightBits = 14;           // filter weights sum to 1 << 14
constexpr int kInterBits = 6;             // extra precision kept between the two passes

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
void Load_Row(const PixMap& src, int row, int lo, int hi, int channels, std::vector<uint8_t>& out) {
  const uint8_t* p = Pix_Row(src, row);
  int depth = src.pixelSize;
  out.resize(static_cast<size_t>(hi - lo) * channels);
  if (channels == 1 || depth == 32) {  // the row bytes are already the channel bytes
    std::memcpy(out.data(), p + static_cast<size_t>(lo) * channels, out.size());
    return;
  }
  for (int x = lo; x < hi; ++x) {
    uint32_t c = depth == 32 ? Row_Get(p, x, 32) : Raw_To_Color(Row_Get(p, x, depth), depth, nullptr);
    uint8_t* o = &out[static_cast<size_t>(x - lo) * 4];
    o[0] = c & 0xFF; o[1] = (c >> 8) & 0xFF; o[2] = (c >> 16) & 0xFF; o[3] = c >> 24;
  }
}

// Horizontal pass of one source row into ints scaled by 1 << kInterBits.
void Filter_Row(const std::vector<uint8_t>& line, int lo, int channels, const a_taps& tx,
                int32_t* out) {
  const int n = static_cast<int>(tx.index.size());
  const int round = 1 << (kWeightBits - kInterBits - 1);
  for (int i = 0; i < n; ++i) {
    const auto& ix = tx.index[i];
    const auto& w = tx.weight[i];
    for (int c = 0; c < channels; ++c) {
      int32_t s = 0;
      for (int k = 0; k < 4; ++k) s += w[k] * line[static_cast<size_t>(ix[k] - lo) * channels + c];
      out[i * channels + c] = (s + round) >> (kWeightBits - kInterBits);
    }
  }
}

uint8_t Clamp_Byte(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void Bicubic_Blt(const PixMap& src, PixMap& dst, const Rect& src_rect, const Rect& dst_rect) {
  if (src.pixelSize == 1 || dst.pixelSize == 1) {
    a_transfer_plan plan;
    if (Plan_Transfer(src, dst, nullptr, src_rect, dst_rect, nullptr, nullptr, STEP_NEAREST, plan))
      Run_Transfer(plan, src, dst, nullptr, a_transfer_ops{srcCopy, src.pixelSize == dst.pixelSize ? PATH_RAW : PATH_COLOR});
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
  a_taps tx = Make_Taps(sw, dw, sl, rx0, rx1, wx0 - dl, wx1 - dl);
  a_taps ty = Make_Taps(sh, dh, st, ry0, ry1, wy0 - dt, wy1 - dt);
  const int n = wx1 - wx0;
  // A ring of four filtered rows, keyed by source row.
  std::array<std::vector<int32_t>, 4> ring;
  std::array<int, 4> ring_row{-1, -1, -1, -1};
  for (auto& r : ring) r.resize(static_cast<size_t>(n) * channels);
  std::vector<uint8_t> line, mixed(static_cast<size_t>(n) * channels);
  const int shift = kWeightBits + kInterBits;
  const int32_t round = 1 << (shift - 1);
  for (int y = wy0; y < wy1; ++y) {
    const auto& iy = ty.index[y - wy0];
    const auto& wy = ty.weight[y - wy0];
    std::array<const int32_t*, 4> rows{};
    for (int k = 0; k < 4; ++k) {
      int sy = iy[k], slot = ((sy % 4) + 4) % 4;
      if (ring_row[slot] != sy) {
        Load_Row(src, sy, rx0, rx1, channels, line);
        Filter_Row(line, rx0, channels, tx, ring[slot].data());
        ring_row[slot] = sy;
      }
      rows[k] = ring[slot].data();
    }
    // Vertical pass over the whole row of channel values at once (vectorisable), then packing.
    const int m = n * channels;
    for (int i = 0; i < m; ++i) {
      int32_t sum = wy[0] * rows[0][i] + wy[1] * rows[1][i] + wy[2] * rows[2][i] + wy[3] * rows[3][i];
      mixed[i] = Clamp_Byte((sum + round) >> shift);
    }
    uint8_t* out = Pix_Row(dst, y);
    if (channels == 1 || dst.pixelSize == 32) {
      std::memcpy(out + static_cast<size_t>(wx0) * channels, mixed.data(), m);
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const uint8_t* v = &mixed[static_cast<size_t>(i) * 4];
      uint32_t color = v[0] | (v[1] << 8) | (v[2] << 16) | (static_cast<uint32_t>(v[3]) << 24);
      Row_Put(out, wx0 + i, dst.pixelSize, Color_To_Raw(color, dst.pixelSize));
    }
  }
}
