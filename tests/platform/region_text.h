#pragma once
// Regions written out as text, so a test can state every span: "top-bottom:l-r,l-r|…".

#include <string>

#include "platform/region.h"

namespace tamrin::platform {

inline std::string Rgn_Text(RgnHandle rgn) {
    std::string s;
    for (const a_rgn_band& b : rgn->bands) {
        if (!s.empty()) s += "|";
        s += std::to_string(b.top) + "-" + std::to_string(b.bottom) + ":";
        for (uint32_t i = 0; i < b.count; i += 2) {
            if (i) s += ",";
            s += std::to_string(rgn->xs[b.first + i]) + "-" + std::to_string(rgn->xs[b.first + i + 1]);
        }
    }
    return s;
}

// A region owned by the test.
struct a_test_rgn {
    a_region_ptr owner = Make_Region();
    RgnHandle h = owner.get();
    a_test_rgn() = default;
    a_test_rgn(int32_t l, int32_t t, int32_t r, int32_t b) { SetRectRgn(h, l, t, r, b); }
    a_test_rgn(const a_test_rgn&) = delete;
    a_test_rgn& operator=(const a_test_rgn&) = delete;
    operator RgnHandle() const { return h; }
};

} // namespace tamrin::platform
