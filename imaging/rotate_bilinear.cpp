#include <cmath>
#include <cstdint>

#include "imaging/pix_rows.h"
#include "imaging/transfer_rows.h"
#include "imaging/transform.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

struct a_bilinear_geometry {
    float sn, cs;
    float scx, scy, dcx, dcy;
    int32_t w, h; // source size; source columns and rows are 100..100 + w − 1 (kept positive)
};

a_bilinear_geometry Bilinear_Geometry(int32_t angle, int32_t w, int32_t h, int32_t& W, int32_t& H) {
    a_bilinear_geometry g;
    const float theta = static_cast<float>(angle * 0.0017453292519943296);
    g.sn = std::sin(theta);
    g.cs = std::cos(theta);
    W = static_cast<int32_t>(w * std::fabs(g.cs) + h * std::fabs(g.sn) + 0.999f);
    H = static_cast<int32_t>(h * std::fabs(g.cs) + w * std::fabs(g.sn) + 0.999f);
    g.w = w;
    g.h = h;
    g.scx = (100 + 100 + w) * 0.5f - 0.5f;
    g.scy = (100 + 100 + h) * 0.5f - 0.5f;
    g.dcx = W * 0.5f - 0.5f;
    g.dcy = H * 0.5f - 0.5f;
    return g;
}

} // namespace

OSErr PixMap_Rotate_Bilinear(bool zerof, int32_t angle, const PixMap& src, PixMap& dst) {
    const int depth = src.pixelSize;
    if (depth != 8 && depth != 16 && depth != 32) {
        Internal_Error("PixMap_Rotate_Bilinear");
        Null_PixMap(dst);
        return paramErr;
    }
    int32_t W = 0, H = 0;
    const a_bilinear_geometry g = Bilinear_Geometry(angle, Pix_Width(src), Pix_Height(src), W, H);
    OSErr err = New_PixMap(dst, MakeRect(0, 0, W, H), depth, src.pmTable);
    if (err != noErr || W <= 0 || H <= 0 || !src.baseAddr) return err;
    const int channels = depth == 8 ? 1 : 4;
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* orow = Pix_Row(dst, y);
        const float ty = y - g.dcy;
        for (int32_t x = 0; x < W; ++x) {
            const float tx = x - g.dcx;
            const float sx = tx * g.cs + g.scx - ty * g.sn;
            const float sy = g.scy + ty * g.cs + tx * g.sn;
            const int32_t c0 = static_cast<int32_t>(sx), r0 = static_cast<int32_t>(sy);
            const int32_t fx = static_cast<int32_t>((sx - c0) * 1024),
                          fy = static_cast<int32_t>((sy - r0) * 1024);
            const int32_t weight[4] = {(1024 - fx) * (1024 - fy), (1024 - fx) * fy, fx * (1024 - fy),
                                       fx * fy};
            const int32_t col[4] = {c0, c0, c0 + 1, c0 + 1}, row[4] = {r0, r0 + 1, r0, r0 + 1};
            int64_t sum[4] = {0, 0, 0, 0};
            int64_t wsum = 0;
            bool any = false;
            for (int k = 0; k < 4; ++k) {
                int32_t cx = col[k] - 100, cy = row[k] - 100;
                if (cx < 0 || cx >= g.w || cy < 0 || cy >= g.h) continue;
                any = true;
                uint32_t v = Row_Get(Pix_Row(src, cy), cx, depth);
                if (depth == 16) v = Raw_To_Color(v, 16, nullptr);
                wsum += weight[k];
                for (int c = 0; c < channels; ++c)
                    sum[c] += static_cast<int64_t>((v >> (8 * c)) & 0xFF) * weight[k];
            }
            if (!any) continue;
            const int64_t divisor = zerof ? 1048576 : wsum;
            uint32_t out = 0;
            if (divisor > 0) {
                for (int c = 0; c < (depth == 8 ? 1 : 3); ++c)
                    out |= static_cast<uint32_t>(sum[c] / divisor) << (8 * c);
                if (depth != 8) out |= static_cast<uint32_t>(sum[3] / 1048576) << 24;
            }
            Row_Put(orow, x, depth, depth == 16 ? Color_To_Raw(out, 16) : out);
        }
    }
    return noErr;
}

} // namespace tamrin::imaging
