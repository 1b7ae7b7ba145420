#include "content/text_validate.h"

#include "content/text_params.h"

namespace tamrin::content {

namespace {

void Fix_Flag(BOOL8& f, uint32_t& repaired) {
    if (f > 1) {
        f = 1;
        repaired |= REPAIRED_ENUM;
    }
}

template <class T, class U> void Set_If_Different(T& field, U value, uint32_t flag, uint32_t& repaired) {
    if (field != T(value)) {
        field = T(value);
        repaired |= flag;
    }
}

uint32_t Validate_Counts(a_om_content& om) {
    uint32_t repaired = 0;
    if (om.nxyl < 1 || om.nxyl > MAX_NXYL) {
        om.nxyl = om.nxyl < 1 ? 1 : MAX_NXYL;
        repaired |= REPAIRED_COUNT;
    }
    a_xyl_char& end = om.xyl[om.nxyl];
    if (end.cc_char != CHAR_EOS) {
        if (om.nxyl == 1 || om.nxyl == MAX_NXYL) {
            Set_XYL_Defaults(end);
            end.cc_char = CHAR_EOS;
        } else {
            // The last character is kept: the marker goes after it.
            Set_XYL_Defaults(om.xyl[++om.nxyl]);
            om.xyl[om.nxyl].cc_char = CHAR_EOS;
        }
        repaired |= REPAIRED_COUNT;
    }
    return repaired;
}

constexpr int16_t CC_SIZE_MIN = 20, CC_SIZE_MAX = 300;

uint32_t Validate_Chars(a_om_content& om, int32_t nfonts) {
    uint32_t repaired = 0;
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        if (cx < om.nxyl && (c.cc_char == CHAR_EOS || c.cc_char == 0)) {
            c.cc_char = CHAR_SPACE;
            repaired |= REPAIRED_CHAR;
        }
        if (c.cc_fontx > uint32_t(nfonts > 0 ? nfonts : 0)) {
            c.cc_fontx = 0;
            repaired |= REPAIRED_FONT;
        }
        // A character's size is a share of the text's size, as the adjust control sets it.
        if (c.cc_size != 0 && (c.cc_size < CC_SIZE_MIN || c.cc_size > CC_SIZE_MAX)) {
            c.cc_size = 100;
            repaired |= REPAIRED_RANGE;
        }
        Fix_Flag(c.cc_boldf, repaired);
        Fix_Flag(c.cc_italf, repaired);
        Fix_Flag(c.cc_undf, repaired);
        Fix_Flag(c.cc_pad, repaired);
        c.mm_x = c.mm_y = c.mm_t = c.mm_width = 0;
        c.mm_ud = 0;
        c.mm_cat = cx == om.nxyl ? CC_EOS : CC_REGULAR;
        c.mm_pad = 0;
    }
    return repaired;
}

// The line angle of the turned layouts is fixed; vertical and contour text have none.
int32_t Valid_Lineangle(const a_om_content& om) {
    switch (om.layout) {
    case LAYOUT_90:
        return 900;
    case LAYOUT_270:
        return 2700;
    case LAYOUT_VERT:
    case LAYOUT_CONTOUR:
        return 0;
    default:
        return Clamp_Text_Param(TP_LINEANGLE, om.layout, om.lineangle);
    }
}

uint32_t Validate_Params(a_om_content& om) {
    uint32_t repaired = 0;
    for (int p = 0; p < NTEXTPARAMS; ++p) {
        int16_t& v = om.*TEXT_PARAMS[p].field;
        const int32_t valid =
            p == TP_LINEANGLE ? Valid_Lineangle(om) : Clamp_Text_Param(a_text_param(p), om.layout, v);
        Set_If_Different(v, valid, REPAIRED_RANGE, repaired);
    }
    return repaired;
}

} // namespace

uint32_t OM_Validate(a_om_content& om, int32_t nfonts, uint32_t base_fontx) {
    uint32_t repaired = Validate_Counts(om);
    if (om.layout >= NLAYOUTS) {
        om.layout = LAYOUT_HORZ;
        repaired |= REPAIRED_ENUM;
    }
    if (om.justify > JUST_RIGHT) {
        om.justify = JUST_LEFT;
        repaired |= REPAIRED_ENUM;
    }
    for (BOOL8* f : {&om.boldf, &om.italf, &om.outlf, &om.glowf, &om.shadf, &om.undf})
        Fix_Flag(*f, repaired);
    if (om.fontx < 1 || om.fontx > uint32_t(nfonts > 0 ? nfonts : 0)) {
        if (om.fontx != base_fontx) repaired |= REPAIRED_FONT;
        om.fontx = base_fontx;
    }
    repaired |= Validate_Chars(om, nfonts);
    repaired |= Validate_Params(om);
    om.noverflows = 0;
    return repaired;
}

} // namespace tamrin::content
