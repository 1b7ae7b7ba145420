#include <cstdlib>
#include <vector>

#include "imaging/pix_rows.h"
#include "imaging/pixel_shift.h"
#include "imaging/transform.h"
#include "platform/fail.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

// Shear: the first row (column) moves by amount when it is positive and later ones less; with
// a negative amount the last one moves by |amount| and earlier ones less.
OSErr Skew(int32_t val, PixMap& in, PixMap& out, bool along_x, const char* where) {
    if (in.pixelSize != 8 && in.pixelSize != 16) {
        Internal_Error(where);
        Null_PixMap(out);
        return paramErr;
    }
    const int32_t amount = Warp_Amount(in, val);
    if (amount == 0) {
        PixMap_Take_Over(in, out);
        return noErr;
    }
    const int32_t a = std::abs(amount);
    const int32_t lo = along_x ? in.bounds.top : in.bounds.left;
    const int32_t hi = along_x ? in.bounds.bottom : in.bounds.right;
    std::vector<int32_t> shifts(std::max(hi - lo, 0));
    for (int32_t i = lo; i < hi; ++i)
        shifts[i - lo] = amount > 0 ? Interpolate(i, lo, hi, amount, 0) : Interpolate(i, lo, hi, 0, a);
    return Shift_Copy(in, out, along_x, a, shifts);
}

} // namespace

OSErr PixMap_SkewX(int32_t val, PixMap& in, PixMap& out) {
    return Skew(val, in, out, true, "PixMap_SkewX");
}
OSErr PixMap_SkewY(int32_t val, PixMap& in, PixMap& out) {
    return Skew(val, in, out, false, "PixMap_SkewY");
}

} // namespace tamrin::imaging
