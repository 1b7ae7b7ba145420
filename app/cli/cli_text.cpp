#include "app/cli/cli_text.h"

#include <charconv>
#include <cstdio>

#include "content/text_create.h"
#include "content/text_params.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "platform/font_list.h"
#include "platform/utf16.h"

using namespace tamrin::platform;
using namespace tamrin::content;

namespace tamrin::app::cli {

namespace {

constexpr struct {
    const char* name;
    a_text_layout layout;
} k_layouts[] = {{"HORZ", LAYOUT_HORZ},
                 {"90", LAYOUT_90},
                 {"270", LAYOUT_270},
                 {"VERT", LAYOUT_VERT},
                 {"CIRC_CW", LAYOUT_CIRC_CW},
                 {"CIRC_CCW", LAYOUT_CIRC_CCW},
                 {"SPIRAL_CW", LAYOUT_SPIRAL_CW},
                 {"SPIRAL_CCW", LAYOUT_SPIRAL_CCW},
                 {"CONTOUR", LAYOUT_CONTOUR},
                 {"SPOKE", LAYOUT_SPOKE}};

// The palette of the tool's texts: letters, glow, shadow, outline.
constexpr a_win_pixel32 k_colours[NCOLORBARS] = {{{0x30, 0x18, 0x10, 0xFF}},
                                                 {{0x20, 0xC8, 0xFF, 0xFF}},
                                                 {{0x50, 0x50, 0x50, 0xFF}},
                                                 {{0xFF, 0xFF, 0xFF, 0xFF}}};

bool Parse_Int(const std::string& s, int32_t lo, int32_t hi, int32_t& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

std::u16string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out += s[i + 1] == 'n' ? '\r' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return Utf8_To_Utf16(out);
}

std::vector<std::string> Split(const std::string& s, size_t max_fields) {
    std::vector<std::string> f;
    size_t start = 0;
    while (f.size() + 1 < max_fields) {
        const size_t comma = s.find(',', start);
        if (comma == std::string::npos) break;
        f.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    f.push_back(s.substr(start));
    return f;
}

int32_t Font_For(const std::string& name) {
    if (name.empty()) return Default_FontX();
    const int32_t fontx = Name_To_FontX(Utf8_To_Utf16(name));
    if (fontx != 0) return fontx;
    const int32_t fallback = Default_FontX();
    std::fprintf(stderr, "tamrin-cli render: the font \"%s\" is not installed; the text uses \"%s\"\n",
                 name.c_str(), Utf16_To_Utf8(FontX_To_Name(fallback)).c_str());
    return fallback;
}

} // namespace

a_text_inputs Cli_Text_Inputs() {
    a_text_inputs in;
    in.palette.assign(std::begin(k_colours), std::end(k_colours));
    return in;
}

bool Parse_Text_Arg(const std::string& s, a_text_arg& out) {
    const size_t at = s.rfind('@');
    if (at == std::string::npos) return false;
    const std::vector<std::string> f = Split(s.substr(at + 1), 5);
    int32_t h = 0, v = 0, size = 14;
    if (f.size() < 2 || !Parse_Int(f[0], -32000, 32000, h) || !Parse_Int(f[1], -32000, 32000, v))
        return false;
    out = a_text_arg{};
    out.text = Unescape(s.substr(0, at));
    out.h = h;
    out.v = v;
    if (f.size() > 2) {
        bool known = false;
        for (const auto& l : k_layouts)
            if (f[2] == l.name) {
                out.layout = l.layout;
                known = true;
            }
        if (!known) return false;
    }
    if (f.size() > 3 && !Parse_Int(f[3], 1, 999, size)) return false;
    out.size = int16_t(size);
    if (f.size() > 4) out.font = f[4];
    return true;
}

bool Parse_Text_Effects(const std::string& s, a_text_arg& t) {
    for (const std::string& e : Split(s, 16)) {
        if (e == "outline")
            t.outline = true;
        else if (e == "glow")
            t.glow = true;
        else if (e == "shadow")
            t.shadow = true;
        else if (e == "underline")
            t.underline = true;
        else
            return false;
    }
    return true;
}

bool Add_Cli_Text(a_oj_master& m, const a_text_unit& unit, const a_text_arg& t) {
    const a_text_unit_scope scope(unit);
    a_text_controls& c = g_text.controls;
    c = Default_Text_Controls(Font_For(t.font));
    Text_Layout_Chosen(c, t.layout);
    c.value[TP_SIZE] = Clamp_Text_Param(TP_SIZE, t.layout, t.size);
    c.outl = t.outline;
    c.glow = t.glow;
    c.shad = t.shadow;
    c.hjust = JUST_CENTER;
    for (int bar = 0; bar < NCOLORBARS; ++bar)
        c.colorx[bar] = bar;
    const bool polar = Layout_Move_Class(t.layout) == MOVES_POLAR;
    Point center, anchor;
    int16_t radius = 0;
    Calc_New_Anchor(nullptr, center, anchor, radius);
    // A circular or spiral text nests inside the one before it, as new texts do in the program.
    int32_t basis = ENUM_INIT;
    if (Obj_Enum(m, basis, Kind_Bit(TEXT_BLOCK), false, false) && m.at(basis).om) {
        Point basis_center, basis_anchor;
        Calc_New_Anchor(m.at(basis).om.get(), basis_center, basis_anchor, radius);
    }
    const Point at = MakePoint(t.h, t.v);
    const int32_t omx = Text_New4(m, polar ? at : center, at, radius, t.text);
    if (omx == 0) return false;
    a_om_rec& om = *m.at(omx).om;
    if (t.underline) {
        Begin_Text_Change(om);
        for (int32_t cx = 1; cx < om.nxyl; ++cx)
            om.xyl[cx].cc_undf = true;
        End_Text_Change(omx, om);
    }
    return true;
}

} // namespace tamrin::app::cli
