#include "layouts/echo_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tamrin::layouts {

namespace {

constexpr int32_t ECHO_LIMIT = 1000;

bool Is_Small_Disc(uint8_t kind) {
    return kind == UNIT_CD_CORE || kind == UNIT_MINICD_RING || kind == UNIT_MINICD_HOCKEY ||
           kind == UNIT_MINICD_RECT;
}

// Shrinks [lo, hi) symmetrically to at most limit.
void Limit_Span(int32_t& lo, int32_t& hi, int32_t limit) {
    const int32_t excess = (hi - lo) - limit;
    if (excess <= 0) return;
    lo += excess / 2;
    hi = lo + limit;
}

} // namespace

std::vector<a_kind_group> Echo_Kind_Groups(const a_template& t) {
    std::vector<a_kind_group> groups;
    const uint32_t n = std::min<uint32_t>(t.nunits, MAXNUNITS);
    for (uint32_t ux = 1; ux <= n; ++ux) {
        const uint8_t kind = t.units[ux - 1].kind;
        if (!groups.empty() && groups.back().kind == kind) {
            ++groups.back().count;
            continue;
        }
        if (groups.size() == MAX_ECHO_KINDS) break;
        groups.push_back({kind, 1});
    }
    return groups;
}

Rect Echo_Layout_Box(const Rect& bounds, const a_template& t, bool showmeas, bool is_thumb, size_t nlines) {
    const bool measured = showmeas && !Has_Flag(t.tflags, IS_SHOWNOPAPER);
    int32_t left = bounds.left + (measured ? 80 : 30), right = bounds.right - (measured ? 12 : 30);
    int32_t top = bounds.top + (showmeas ? 35 : 12) + 26, bottom = bounds.bottom - 12;
    if (is_thumb && t.nunits >= 1 && Is_Small_Disc(t.units[0].kind)) {
        const int32_t sixth = std::min(right - left, bottom - top) / 6;
        left += sixth, right -= sixth, top += sixth, bottom -= sixth;
    }
    if (nlines > 0) bottom -= static_cast<int32_t>(nlines) * 14 + static_cast<int32_t>(nlines - 1) * 2 + 12;
    Limit_Span(left, right, ECHO_LIMIT);
    Limit_Span(top, bottom, ECHO_LIMIT);
    if (right < left) right = left;
    if (bottom < top) bottom = top;
    return MakeRect(left, top, right, bottom);
}

std::string Echo_Offset_Text(float mm) {
    if (!std::isfinite(mm)) mm = 0.0f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f mm (%.2f in)", std::round(double(mm) * 10.0) / 10.0,
                  double(mm) / 25.4);
    return buf;
}

std::u16string Echo_Unit_Letter(uint32_t ux) {
    if (ux >= 1 && ux <= 25) return std::u16string(1, static_cast<char16_t>(u'A' + ux - 1));
    std::u16string s;
    for (char c : std::to_string(ux))
        s.push_back(static_cast<char16_t>(c));
    return s;
}

} // namespace tamrin::layouts
