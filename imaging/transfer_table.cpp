#include "imaging/transfer_table.h"

#include <cstdint>

namespace tamrin::imaging {

namespace {

// Mode sets as bits: the boolean modes 0–7 are their own bit, then these three.
constexpr uint16_t B_BLEND = 1u << 8, B_TRANSP = 1u << 9, B_ALPHA = 1u << 10;
constexpr uint16_t B_COPY = 1u << srcCopy, B_OR = 1u << srcOr, B_BIC = 1u << srcBic;
constexpr uint16_t B_NOTBIC = 1u << notSrcBic, B_BOOL = 0xFF;

uint16_t Mode_Bit(a_transfer_mode mode) {
    if (Is_Boolean_Mode(mode)) return static_cast<uint16_t>(1u << mode);
    if (mode == blend) return B_BLEND;
    if (mode == transparent) return B_TRANSP;
    if (mode == ALPHA) return B_ALPHA;
    return 0;
}

struct a_pair_row {
    int16_t sd, dd;
    uint16_t same;   // modes of same-size copies
    uint16_t scaled; // modes of scaled copies
    bool quarter;    // scaled srcCopy takes the half and quarter paths (transparent too when "all")
    bool quarter_all;
};

// One row per depth pair of the copy table. 16 → 24/32 scale into a 16-bit copy first, so
// both modes take the half and quarter paths; 1 → 8 expands first, then copies 8 → 8.
constexpr a_pair_row kPairs[] = {
    {1, 1, B_BOOL, B_COPY, false, false},
    {1, 8, B_COPY | B_OR | B_BIC, B_COPY, true, false},
    {1, 16, B_COPY | B_OR | B_BIC, 0, false, false},
    {1, 24, B_COPY | B_OR | B_BIC, 0, false, false},
    {1, 32, B_COPY | B_OR | B_BIC, 0, false, false},
    {8, 8, B_COPY | B_TRANSP | B_NOTBIC, B_COPY | B_TRANSP, true, false},
    {8, 24, B_COPY | B_TRANSP, 0, false, false},
    {8, 32, B_COPY | B_TRANSP, 0, false, false},
    {16, 16, B_COPY | B_TRANSP | B_BLEND, B_COPY | B_TRANSP, true, false},
    {16, 24, B_COPY | B_TRANSP, B_COPY | B_TRANSP, true, true},
    {16, 32, B_COPY | B_TRANSP, B_COPY | B_TRANSP, true, true},
    {24, 24, B_COPY | B_TRANSP, B_COPY | B_TRANSP, false, false},
    {24, 16, B_COPY, 0, false, false},
    {32, 32, B_COPY | B_TRANSP | B_BLEND | B_ALPHA, B_COPY | B_TRANSP | B_BLEND, false, false},
    {32, 24, B_COPY | B_TRANSP, 0, false, false},
    {32, 16, B_COPY, B_COPY, false, false},
};

bool Valid_Depth(int d) {
    return d == 1 || d == 8 || d == 16 || d == 24 || d == 32;
}

} // namespace

a_transfer_verdict Transfer_Verdict(int sd, int dd, a_transfer_mode mode, bool scaled) {
    a_transfer_verdict v;
    const uint16_t bit = Mode_Bit(mode);
    if (!bit || !Valid_Depth(sd) || !Valid_Depth(dd)) return v;
    // Raw values serve equal depths (and painted bits into 8-bit indexes); mixing and
    // conversions go through 32-bit colour.
    const bool mixes = mode == blend || mode == ALPHA;
    v.path = !mixes && (sd == dd || (sd == 1 && dd == 8)) ? PATH_RAW : PATH_COLOR;
    for (const a_pair_row& row : kPairs) {
        if (row.sd != sd || row.dd != dd) continue;
        if (!((scaled ? row.scaled : row.same) & bit)) break;
        v.kind = VERDICT_LISTED;
        if (sd == 1 && dd == 1)
            v.rule = STEP_BLT11;
        else if (row.quarter && (mode == srcCopy || row.quarter_all))
            v.rule = STEP_HALF_QUARTER;
        return v;
    }
    // Outside the table: copies, white-skipping copies and blends have one sound meaning for
    // every depth pair (1-bit sources paint with the fore and back colours).
    bool generic = sd == 1 ? (bit & (B_COPY | B_OR | B_BIC)) != 0
                           : mode == srcCopy || mode == transparent || (mode == blend && dd >= 16);
    if (generic) v.kind = VERDICT_FALLBACK;
    if (sd == 1 && dd == 1) v.rule = STEP_BLT11;
    return v;
}

} // namespace tamrin::imaging
