#include "imaging/transfer_plan.h"

#include <algorithm>
#include <cstdint>

#include "imaging/pix_rows.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Step_Table(int src_len, int dst_len, a_step_rule rule, int phase, int first, int count, int* out) {
    if (rule != STEP_BLT11) {
        for (int i = 0; i < count; ++i) {
            int64_t j = first + i;
            out[i] = static_cast<int>(j * src_len / dst_len) + phase;
        }
        return;
    }
    // Error accumulator of the 1-bit copy, replayed from the rectangle's first column.
    int64_t err = 0;
    int idx = 0;
    for (int j = 0; j < first + count; ++j) {
        if (j >= first) out[j - first] = idx;
        err += src_len;
        while (err > dst_len) {
            ++idx;
            err -= dst_len;
        }
    }
}

namespace {

struct a_span {
    int lo, hi; // half-open
};

// The half and quarter fast paths read the last pixel of each 2×2 or 4×4 block.
int Step_Phase(a_step_rule rule, int sw, int sh, int dw, int dh) {
    if (rule != STEP_HALF_QUARTER) return 0;
    if (dw * 2 == sw && dh * 2 == sh) return 1;
    if (dw * 4 == sw && dh * 4 == sh) return 3;
    return 0;
}

// Fills one axis: window span in the destination, source index per window position.
void Fill_Axis(a_span win, int d_lo, int s_lo, int s_len, int d_len, int src_limit, int mask_off,
               int mask_limit, bool has_mask, a_step_rule rule, int phase, std::vector<int>& out) {
    int n = win.hi - win.lo;
    out.resize(n);
    if (n <= 0) return;
    if (s_len == d_len) {
        for (int i = 0; i < n; ++i)
            out[i] = win.lo + i - d_lo;
    } else {
        Step_Table(s_len, d_len, rule, phase, win.lo - d_lo, n, out.data());
    }
    for (int i = 0; i < n; ++i) {
        int s = out[i] + s_lo;
        bool ok = s >= 0 && s < src_limit;
        if (ok && has_mask) ok = s + mask_off >= 0 && s + mask_off < mask_limit;
        out[i] = ok ? s : -1;
    }
    // Trim unreadable ends so that loops start at the first written pixel.
    while (!out.empty() && out.back() < 0)
        out.pop_back();
}

} // namespace

bool Plan_Transfer(const PixMap& src, const PixMap& dst, const PixMap* mask, const Rect& src_rect,
                   const Rect& dst_rect, const Rect* mask_rect, const Rect* clip_box, a_step_rule rule,
                   a_transfer_plan& plan) {
    plan = a_transfer_plan{};
    int sw = src_rect.right - src_rect.left, sh = src_rect.bottom - src_rect.top;
    int dw = dst_rect.right - dst_rect.left, dh = dst_rect.bottom - dst_rect.top;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
    if (!Pix_Has_Pixels(src) || !Pix_Has_Pixels(dst)) return false;
    bool has_mask = mask != nullptr && mask_rect != nullptr;
    if (has_mask && !Pix_Has_Pixels(*mask)) return false;

    // Map-relative rectangles.
    int sl = src_rect.left - src.bounds.left, st = src_rect.top - src.bounds.top;
    int dl = dst_rect.left - dst.bounds.left, dt = dst_rect.top - dst.bounds.top;
    if (has_mask) {
        plan.mask_dx = (mask_rect->left - mask->bounds.left) - sl;
        plan.mask_dy = (mask_rect->top - mask->bounds.top) - st;
    }
    a_span wx{std::max(dl, 0), std::min(dl + dw, Pix_Width(dst))};
    a_span wy{std::max(dt, 0), std::min(dt + dh, Pix_Height(dst))};
    if (clip_box) {
        wx.lo = std::max(wx.lo, clip_box->left - dst.bounds.left);
        wx.hi = std::min(wx.hi, clip_box->right - dst.bounds.left);
        wy.lo = std::max(wy.lo, clip_box->top - dst.bounds.top);
        wy.hi = std::min(wy.hi, clip_box->bottom - dst.bounds.top);
    }
    if (wx.hi <= wx.lo || wy.hi <= wy.lo) return false;

    int phase = Step_Phase(rule, sw, sh, dw, dh);
    int mw = has_mask ? Pix_Width(*mask) : 0, mh = has_mask ? Pix_Height(*mask) : 0;
    Fill_Axis(wx, dl, sl, sw, dw, Pix_Width(src), plan.mask_dx, mw, has_mask, rule, phase, plan.cols);
    Fill_Axis(wy, dt, st, sh, dh, Pix_Height(src), plan.mask_dy, mh, has_mask, rule, phase, plan.rows);
    // Drop unreadable leading columns and rows too.
    int c0 = 0, r0 = 0;
    while (c0 < static_cast<int>(plan.cols.size()) && plan.cols[c0] < 0)
        ++c0;
    while (r0 < static_cast<int>(plan.rows.size()) && plan.rows[r0] < 0)
        ++r0;
    plan.cols.erase(plan.cols.begin(), plan.cols.begin() + c0);
    plan.rows.erase(plan.rows.begin(), plan.rows.begin() + r0);
    plan.win_left = wx.lo + c0;
    plan.win_top = wy.lo + r0;
    plan.one_to_one = sw == dw && sh == dh;
    return !plan.Empty();
}

} // namespace tamrin::imaging
