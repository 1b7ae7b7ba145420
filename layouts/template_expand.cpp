#include "layouts/template.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fail.h"

namespace tamrin::layouts {

namespace {

constexpr float MM_PER_INCH = 25.4f;

bool Positive(float f) {
    return std::isfinite(f) && f > 0.0f;
}

// A group's values with inches converted; bleeds are always millimetres.
a_cunit In_Millimetres(const a_cunit& g, bool inches) {
    a_cunit u = g;
    if (!inches) return u;
    for (float* f : {&u.bboxleft, &u.bboxtop, &u.bboxwidth, &u.bboxheight, &u.pitchx, &u.pitchy, &u.meas[0],
                     &u.meas[1], &u.meas[2], &u.meas[3]})
        *f *= MM_PER_INCH;
    return u;
}

// The unit at (col, row), 1-based, of a group whose row holds last_col units.
a_unit Emit_Unit(const a_cunit& g, bool pitch_between, uint32_t col, uint32_t row, uint32_t last_col) {
    const float netpitchx = pitch_between ? g.pitchx + g.bboxwidth : g.pitchx;
    const float netpitchy = pitch_between ? g.pitchy + g.bboxheight : g.pitchy;
    float dx = static_cast<float>(col - 1) * netpitchx;
    const float dy = static_cast<float>(row - 1) * netpitchy;
    float left;
    if (Has_Flag(g.uflags, UNIT_STAGGERED)) {
        left = g.bboxleft + 2.0f * dx + (row % 2 == 0 ? netpitchx : 0.0f);
    } else {
        if (g.nx == 1 && g.pitchx != 0.0f) dx = static_cast<float>(row - 1) * netpitchx;
        left = g.bboxleft + dx;
    }
    a_unit u{};
    u.kind = g.kind;
    u.uflags = g.uflags;
    u.viewangle = 0;
    u.bbox.left = left;
    u.bbox.top = g.bboxtop + dy;
    u.bbox.right = left + g.bboxwidth;
    u.bbox.bottom = u.bbox.top + g.bboxheight;
    const bool perimeter = Has_Flag(g.uflags, UNIT_PERIMETERBLEED) ||
                           Has_Flag(g.uflags, UNIT_PERIMETERPLUSH) || Has_Flag(g.uflags, UNIT_PERIMETERPLUSV);
    const bool plush = Has_Flag(g.uflags, UNIT_PERIMETERPLUSH);
    const bool plusv = Has_Flag(g.uflags, UNIT_PERIMETERPLUSV);
    u.bleed.left = !perimeter || plush || col == 1 ? g.bleedleft : 0.0f;
    u.bleed.right = !perimeter || plush || col == last_col ? g.bleedright : 0.0f;
    u.bleed.top = !perimeter || plusv || row == 1 ? g.bleedtop : 0.0f;
    u.bleed.bottom = !perimeter || plusv || row == g.ny ? g.bleedbottom : 0.0f;
    std::memcpy(u.meas, g.meas, sizeof u.meas);
    return u;
}

a_expand_result Check_Record(const a_ctemplate& c) {
    if (c.nunits < 1 || c.nunits > MAXCUNITS) return EXPAND_BAD_GROUPS;
    uint64_t total = 0;
    for (uint32_t g = 0; g < c.nunits; ++g) {
        const a_cunit& u = c.units[g];
        const uint64_t n = Group_Unit_Count(u);
        if (u.nx == 0 || u.ny == 0 || n == 0) return EXPAND_BAD_COUNT;
        total += n;
        if (total > MAXNUNITS) return EXPAND_TOO_MANY_UNITS;
        if (!Positive(u.bboxwidth) || !Positive(u.bboxheight)) return EXPAND_BAD_SIZE;
        if (u.kind == UNIT_EMPTY || u.kind >= NUNITKINDS) return EXPAND_BAD_KIND;
    }
    return EXPAND_OK;
}

} // namespace

a_expand_result Expand_Template(const a_ctemplate& ctemplate, a_template& xtemplate) {
    std::memcpy(xtemplate.label, ctemplate.label, LABEL_LEN);
    xtemplate.tflags = ctemplate.tflags;
    xtemplate.papersize = ctemplate.papersize;
    xtemplate.nunits = 0;
    const a_expand_result check = Check_Record(ctemplate);
    if (check != EXPAND_OK) return check;
    const bool inches = Has_Flag(ctemplate.tflags, IS_INCHES);
    const bool between = Has_Flag(ctemplate.tflags, IS_PITCHBETWEEN);
    for (uint32_t gx = 0; gx < ctemplate.nunits; ++gx) {
        const a_cunit g = In_Millimetres(ctemplate.units[gx], inches);
        if (Has_Flag(g.uflags, UNIT_SHORTODD)) {
            for (uint32_t row = 1; row <= g.ny; ++row) {
                const uint32_t n = row % 2 == 1 ? g.nx : g.nx - 1;
                for (uint32_t col = 1; col <= n; ++col)
                    xtemplate.units[xtemplate.nunits++] = Emit_Unit(g, between, col, row, n);
            }
        } else {
            for (uint32_t col = 1; col <= g.nx; ++col)
                for (uint32_t row = 1; row <= g.ny; ++row)
                    xtemplate.units[xtemplate.nunits++] = Emit_Unit(g, between, col, row, g.nx);
        }
    }
    return EXPAND_OK;
}

const a_unit& a_template::unit(uint32_t ux) const {
    if (ux >= 1 && ux <= nunits && nunits <= MAXNUNITS) return units[ux - 1];
    platform::Internal_Error("Template unit");
    static const a_unit empty{};
    return empty;
}

bool Is_Template_Usable(const a_template& t) {
    if (t.nunits < 1 || t.nunits > MAXNUNITS) return false;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        const a_unit& u = t.unit(ux);
        if (u.kind >= NUNITKINDS || !Positive(u.bbox.right - u.bbox.left) ||
            !Positive(u.bbox.bottom - u.bbox.top))
            return false;
        for (float f : {u.bbox.left, u.bbox.top, u.bleed.left, u.bleed.top, u.bleed.right, u.bleed.bottom,
                        u.meas[0], u.meas[1], u.meas[2], u.meas[3]})
            if (!std::isfinite(f)) return false;
    }
    return Unit_List_Rows_Needed(t) <= MAX_UNITLIST_ROWS;
}

uint32_t Unit_List_Rows_Needed(const a_template& t) {
    const uint32_t n = std::min<uint32_t>(t.nunits, MAXNUNITS);
    uint32_t rows = n;
    for (uint32_t ux = 1; ux <= n; ++ux)
        if (ux == 1 || t.units[ux - 1].kind != t.units[ux - 2].kind) ++rows;
    return rows;
}

void SwapFRect(a_frect& box) {
    a_frect s{box.top, box.left, box.bottom, box.right};
    box = s;
}

} // namespace tamrin::layouts
