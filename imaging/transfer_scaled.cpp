#include "imaging/transfer_scaled.h"

#include <cstring>

#include "imaging/pix_rows.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

bool Serves(const a_transfer_plan& plan, const PixMap& src, const PixMap& dst, const a_transfer_ops& ops) {
    const int depth = src.pixelSize;
    if (ops.path != PATH_RAW || ops.mode != srcCopy || ops.mask_kind != MASK_NONE) return false;
    if (depth != dst.pixelSize || (depth != 8 && depth != 16 && depth != 32)) return false;
    if (src.baseAddr == dst.baseAddr) return false; // one map: rows may be read after being written
    for (int c : plan.cols)
        if (c < 0) return false;
    return true;
}

// d[i] = s[cols[i]] for one row; the unrolled body keeps four independent loads in flight.
template <class T> void Gather_Row(const T* s, const int* cols, int n, T* d) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const T a = s[cols[i]], b = s[cols[i + 1]], c = s[cols[i + 2]], e = s[cols[i + 3]];
        d[i] = a;
        d[i + 1] = b;
        d[i + 2] = c;
        d[i + 3] = e;
    }
    for (; i < n; ++i)
        d[i] = s[cols[i]];
}

template <class T> void Copy_Rows(const a_transfer_plan& plan, const PixMap& src, PixMap& dst) {
    const int n = static_cast<int>(plan.cols.size());
    const int nrows = static_cast<int>(plan.rows.size());
    const int* cols = plan.cols.data();
    const T* last_row = nullptr; // the destination row written last, and the source row it read
    int last_sy = -1;
    for (int r = 0; r < nrows; ++r) {
        const int sy = plan.rows[r];
        if (sy < 0) continue;
        T* d = reinterpret_cast<T*>(Pix_Row(dst, plan.win_top + r)) + plan.win_left;
        if (last_row && sy == last_sy) {
            std::memcpy(d, last_row, sizeof(T) * static_cast<size_t>(n));
        } else {
            Gather_Row(reinterpret_cast<const T*>(Pix_Row(src, sy)), cols, n, d);
            last_sy = sy;
        }
        last_row = d;
    }
}

} // namespace

bool Scaled_Copy_Rows(const a_transfer_plan& plan, const PixMap& src, PixMap& dst,
                      const a_transfer_ops& ops) {
    if (!Serves(plan, src, dst, ops)) return false;
    switch (src.pixelSize) {
    case 8:
        Copy_Rows<uint8_t>(plan, src, dst);
        break;
    case 16:
        Copy_Rows<uint16_t>(plan, src, dst);
        break;
    default:
        Copy_Rows<uint32_t>(plan, src, dst);
        break;
    }
    return true;
}

} // namespace tamrin::imaging
