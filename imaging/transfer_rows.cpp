#include "imaging/transfer_rows.h"

#include <cstring>
#include <vector>

#include "imaging/blend.h"
#include "imaging/pix_rows.h"
#include "imaging/transfer_scaled.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

uint32_t Raw_To_Color(uint32_t raw, int depth, const uint32_t* map8) {
    switch (depth) {
    case 1:
        return raw ? 0x00FF0000u : 0;
    case 8:
        return map8 ? map8[raw & 0xFF] : (raw & 0xFF) << 16;
    case 16:
        return Widen5(raw & 31) | (Widen5((raw >> 5) & 31) << 8) | (Widen5((raw >> 10) & 31) << 16);
    case 24:
        return raw & 0xFFFFFF;
    default:
        return raw;
    }
}

uint32_t Color_To_Raw(uint32_t color, int depth) {
    uint32_t b = color & 0xFF, g = (color >> 8) & 0xFF, r = (color >> 16) & 0xFF;
    switch (depth) {
    case 1:
        return r >= 128 ? 1 : 0;
    case 8:
        return r;
    case 16:
        return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    case 24:
        return color & 0xFFFFFF;
    default:
        return color;
    }
}

bool Is_White_Raw(uint32_t raw, int depth) {
    switch (depth) {
    case 8:
        return raw == 255;
    case 16:
        return raw == 0x7FFF;
    case 24:
    case 32:
        return (raw & 0xFFFFFF) == 0xFFFFFF;
    default:
        return false;
    }
}

namespace {

uint32_t Depth_Mask(int depth) {
    return depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1;
}

uint32_t Boolean_Op(a_transfer_mode mode, uint32_t d, uint32_t s) {
    switch (mode) {
    case srcOr:
        return d | s;
    case srcXor:
        return d ^ s;
    case srcBic:
        return d & ~s;
    case notSrcCopy:
        return ~s;
    case notSrcOr:
        return d | ~s;
    case notSrcXor:
        return d ^ ~s;
    case notSrcBic:
        return d & s;
    default:
        return s; // srcCopy, transparent
    }
}

struct a_row_buffers {
    std::vector<uint32_t> val;
    std::vector<uint8_t> amt;
};

void Gather(const a_transfer_plan& plan, const uint8_t* srow, int depth, a_row_buffers& b) {
    const int n = static_cast<int>(plan.cols.size());
    const int* cols = plan.cols.data();
    uint32_t* val = b.val.data();
    uint8_t* amt = b.amt.data();
    if (depth == 32 && plan.one_to_one) {
        std::memcpy(val, srow + 4 * cols[0], 4 * static_cast<size_t>(n));
        std::memset(amt, 255, n);
        return;
    }
    for (int i = 0; i < n; ++i) {
        int sx = cols[i];
        amt[i] = sx < 0 ? 0 : 255;
        val[i] = sx < 0 ? 0 : Row_Get(srow, sx, depth);
    }
}

void Apply_Mask(const a_transfer_plan& plan, const uint8_t* mrow, a_mask_kind kind, a_row_buffers& b) {
    const int n = static_cast<int>(plan.cols.size());
    const int* cols = plan.cols.data();
    uint8_t* amt = b.amt.data();
    if (kind == MASK_COVERAGE) {
        if (plan.one_to_one) { // every column readable and consecutive
            std::memcpy(amt, mrow + cols[0] + plan.mask_dx, n);
            return;
        }
        for (int i = 0; i < n; ++i)
            if (amt[i]) amt[i] = mrow[cols[i] + plan.mask_dx];
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (!amt[i]) continue;
        int mx = cols[i] + plan.mask_dx;
        if (!((mrow[mx >> 3] >> (7 - (mx & 7))) & 1)) amt[i] = 0;
    }
}

// 1-bit sources paint colours: srcCopy both, srcOr only set bits (fore), srcBic only set bits (back).
void Paint_Bits(const a_transfer_ops& ops, int dst_depth, a_row_buffers& b) {
    const int n = static_cast<int>(b.val.size());
    bool index = dst_depth == 8;
    uint32_t fore = index ? ops.forex : ops.fore32, back = index ? ops.backx : ops.back32;
    for (int i = 0; i < n; ++i) {
        bool set = b.val[i] != 0;
        if (ops.mode == srcCopy)
            b.val[i] = set ? fore : back;
        else if (!set)
            b.amt[i] = 0;
        else
            b.val[i] = ops.mode == srcBic ? back : fore;
    }
}

void Set_Amounts(const a_transfer_ops& ops, int src_depth, a_row_buffers& b) {
    const int n = static_cast<int>(b.val.size());
    if (ops.mode == transparent) {
        for (int i = 0; i < n; ++i)
            if (Is_White_Raw(b.val[i], src_depth)) b.amt[i] = 0;
    } else if (ops.mode == blend) {
        for (int i = 0; i < n; ++i)
            b.amt[i] = static_cast<uint8_t>(b.amt[i] * ops.opacity / 255);
    } else if (ops.mode == ALPHA) {
        for (int i = 0; i < n; ++i)
            b.amt[i] = static_cast<uint8_t>(b.amt[i] * (b.val[i] >> 24) / 255);
    }
}

void Write_Raw(a_transfer_mode mode, uint8_t* drow, int x0, int depth, const a_row_buffers& b) {
    const int n = static_cast<int>(b.val.size());
    uint32_t dmask = Depth_Mask(depth);
    bool reads_dst = mode != srcCopy && mode != transparent && mode != notSrcCopy;
    for (int i = 0; i < n; ++i) {
        if (!b.amt[i]) continue;
        uint32_t d = reads_dst ? Row_Get(drow, x0 + i, depth) : 0;
        Row_Put(drow, x0 + i, depth, Boolean_Op(mode, d, b.val[i]) & dmask);
    }
}

void Write_Color(uint8_t* drow, int x0, int depth, const a_row_buffers& b) {
    const int n = static_cast<int>(b.val.size());
    if (depth == 32) {
        uint32_t* d = reinterpret_cast<uint32_t*>(drow) + x0;
        for (int i = 0; i < n; ++i) {
            uint32_t a = b.amt[i];
            if (a == 255)
                d[i] = b.val[i];
            else if (a)
                d[i] = Blend_Pixel32(b.val[i], d[i], a);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t a = b.amt[i];
        if (!a) continue;
        uint32_t c = b.val[i];
        if (a != 255) c = Blend_Pixel32(c, Raw_To_Color(Row_Get(drow, x0 + i, depth), depth, nullptr), a);
        Row_Put(drow, x0 + i, depth, Color_To_Raw(c, depth));
    }
}

bool Plain_Row_Copy(const a_transfer_plan& plan, const PixMap& src, const PixMap& dst,
                    const a_transfer_ops& ops) {
    int depth = src.pixelSize;
    return plan.one_to_one && ops.path == PATH_RAW && ops.mode == srcCopy && ops.mask_kind == MASK_NONE &&
           depth == dst.pixelSize && depth >= 8;
}

// The hot path of rendering: a one-to-one 32-bit copy through a coverage mask, fused in one loop.
bool Coverage32_Rows(const a_transfer_plan& plan, const PixMap& src, PixMap& dst, const PixMap* mask,
                     const a_transfer_ops& ops) {
    if (!plan.one_to_one || ops.mask_kind != MASK_COVERAGE || ops.mode != srcCopy || src.pixelSize != 32 ||
        dst.pixelSize != 32 || src.baseAddr == dst.baseAddr)
        return false;
    const int n = static_cast<int>(plan.cols.size());
    for (size_t r = 0; r < plan.rows.size(); ++r) {
        const int sy = plan.rows[r];
        const uint32_t* s = reinterpret_cast<const uint32_t*>(Pix_Row(src, sy)) + plan.cols[0];
        const uint8_t* m = Pix_Row(*mask, sy + plan.mask_dy) + plan.cols[0] + plan.mask_dx;
        uint32_t* d =
            reinterpret_cast<uint32_t*>(Pix_Row(dst, plan.win_top + static_cast<int>(r))) + plan.win_left;
        for (int i = 0; i < n; ++i) {
            const uint32_t a = m[i];
            if (a == 255)
                d[i] = s[i];
            else if (a)
                d[i] = Blend_Pixel32(s[i], d[i], a);
        }
    }
    return true;
}

} // namespace

void Run_Transfer(const a_transfer_plan& plan, const PixMap& src, PixMap& dst, const PixMap* mask,
                  const a_transfer_ops& ops) {
    if (plan.Empty()) return;
    const int sd = src.pixelSize;
    const int n = static_cast<int>(plan.cols.size());
    if (Plain_Row_Copy(plan, src, dst, ops)) {
        size_t bpp = static_cast<size_t>(sd / 8);
        const int nrows = static_cast<int>(plan.rows.size());
        const bool upward = src.baseAddr == dst.baseAddr && plan.win_top > plan.rows[0];
        for (int k = 0; k < nrows; ++k) {
            int r = upward ? nrows - 1 - k : k;
            if (plan.rows[r] < 0) continue;
            std::memmove(Pix_Row(dst, plan.win_top + r) + bpp * plan.win_left,
                         Pix_Row(src, plan.rows[r]) + bpp * plan.cols[0], bpp * n);
        }
        return;
    }
    if (Coverage32_Rows(plan, src, dst, mask, ops)) return;
    if (Scaled_Copy_Rows(plan, src, dst, ops)) return;
    Run_Transfer_General(plan, src, dst, mask, ops);
}

void Run_Transfer_General(const a_transfer_plan& plan, const PixMap& src, PixMap& dst, const PixMap* mask,
                          const a_transfer_ops& ops) {
    if (plan.Empty()) return;
    const int sd = src.pixelSize, dd = dst.pixelSize;
    const int n = static_cast<int>(plan.cols.size());
    a_row_buffers b;
    b.val.resize(n);
    b.amt.resize(n);
    const bool painted = sd == 1 && dd != 1; // bits already turned into colours or indexes
    const int nrows = static_cast<int>(plan.rows.size());
    // Within one map, a copy downward runs bottom-up so that no row is read after it was written.
    const bool upward = src.baseAddr == dst.baseAddr && plan.win_top > plan.rows[0];
    for (int k = 0; k < nrows; ++k) {
        int r = upward ? nrows - 1 - k : k;
        int sy = plan.rows[r];
        if (sy < 0) continue;
        Gather(plan, Pix_Row(src, sy), sd, b);
        if (ops.mask_kind != MASK_NONE) Apply_Mask(plan, Pix_Row(*mask, sy + plan.mask_dy), ops.mask_kind, b);
        if (painted)
            Paint_Bits(ops, dd, b);
        else
            Set_Amounts(ops, sd, b);
        uint8_t* drow = Pix_Row(dst, plan.win_top + r);
        if (ops.path == PATH_RAW) {
            Write_Raw(painted ? srcCopy : ops.mode, drow, plan.win_left, dd, b);
            continue;
        }
        if (sd != 1 && sd != 24 && sd != 32) // 24- and 32-bit values are already colours
            for (int i = 0; i < n; ++i)
                b.val[i] = Raw_To_Color(b.val[i], sd, ops.map8);
        Write_Color(drow, plan.win_left, dd, b);
    }
}

} // namespace tamrin::imaging
