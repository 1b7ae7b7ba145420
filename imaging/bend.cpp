#include <cstdlib>
#include <vector>

#include "imaging/pix_rows.h"
#include "imaging/pixel_shift.h"
#include "imaging/transform.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

int32_t Calc_Parabola(int32_t tot_x, int32_t tot_y, int32_t x) {
    if (tot_x <= 0) return 0;
    const int64_t u = 2 * static_cast<int64_t>(x) - tot_x;
    return static_cast<int32_t>(tot_y - ((u * u) / tot_x) * tot_y / tot_x);
}

namespace {

// Parabolic warp: the middle row (column) moves by |amount| and the ends stay; a negative
// amount moves the ends instead. An empty map is returned unchanged.
OSErr Bend(int32_t val, PixMap& in, PixMap& out, bool along_x, const char* where) {
    if (in.pixelSize != 8 && in.pixelSize != 16) {
        Internal_Error(where);
        Null_PixMap(out);
        return paramErr;
    }
    const int32_t amount = Warp_Amount(in, val);
    const int32_t w = Pix_Width(in), h = Pix_Height(in);
    if (amount == 0 || w <= 0 || h <= 0) {
        PixMap_Take_Over(in, out);
        return noErr;
    }
    const int32_t a = std::abs(amount);
    const int32_t n = along_x ? h : w;
    std::vector<int32_t> shifts(n);
    for (int32_t i = 0; i < n; ++i) {
        int32_t shift = Calc_Parabola(n, a, i);
        shifts[i] = amount < 0 ? a - shift : shift;
    }
    return Shift_Copy(in, out, along_x, a, shifts);
}

} // namespace

OSErr PixMap_BendX(int32_t val, PixMap& in, PixMap& out) {
    return Bend(val, in, out, true, "PixMap_BendX");
}
OSErr PixMap_BendY(int32_t val, PixMap& in, PixMap& out) {
    return Bend(val, in, out, false, "PixMap_BendY");
}

} // namespace tamrin::imaging
