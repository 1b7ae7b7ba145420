#include "app/cli/cli_photo.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "app/cli/cli_command.h"
#include "content/photo_import.h"
#include "effects/object_spec.h"

using namespace tamrin::content;
using namespace tamrin::effects;
using namespace tamrin::imaging;

namespace tamrin::app::cli {

const char* const PHOTO_WANTS =
    "FILE@H,V[,SIZE[,ANGLE]]: an image file, its centre in unit pixels, its size in thousandths "
    "(50 to 32767) and its angle in tenths of a degree (-1800 to 1800)";
const char* const PHOTO_EFFECTS_WANTS =
    "effects from shadow, soft[=FEATHER], corner=N, edge=none|solid|scallop|rough, opacity=N, "
    "darkness=N, hue=N, sat=N, tint=N, transparent, flipx, flipy, invert";

namespace {

bool Int_Of(const std::string& s, int32_t lo, int32_t hi, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

struct a_number_effect {
    const char* name;
    int16_t a_spec::*field;
    a_spec_range range;
};
const a_number_effect k_numbers[] = {
    {"soft", &a_spec::feather, SPEC_FEATHER},       {"corner", &a_spec::corner, SPEC_CORNER},
    {"opacity", &a_spec::opacity, SPEC_OPACITY},    {"darkness", &a_spec::darkness, SPEC_DARKNESS},
    {"hue", &a_spec::color_hue, SPEC_COLOR_HUE},    {"sat", &a_spec::color_sat, SPEC_COLOR_SAT},
    {"tint", &a_spec::color_dist, SPEC_COLOR_DIST},
};
const char* const k_edges[] = {"none", "solid", "scallop", "rough"};

// Applies one effect; false with error when it is unknown or out of range.
bool Apply_Effect(const std::string& item, a_spec& s, std::string& error) {
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
    BOOL8 a_spec::*flags[] = {&a_spec::shadf, &a_spec::wtransp, &a_spec::flipx, &a_spec::flipy,
                              &a_spec::invert};
    const char* flag_names[] = {"shadow", "transparent", "flipx", "flipy", "invert"};
    for (int i = 0; i < 5; ++i)
        if (name == flag_names[i] && eq == std::string::npos) {
            s.*flags[i] = 1;
            return true;
        }
    if (name == "edge") {
        for (int16_t k = 0; k < 4; ++k)
            if (value == k_edges[k]) {
                s.edge_kind = k;
                return true;
            }
        error = "--photo-effects edge wants none, solid, scallop or rough, not " + Cli_Quoted(value);
        return false;
    }
    for (const a_number_effect& n : k_numbers) {
        if (name != n.name) continue;
        int32_t v = 20; // soft without a value: a clearly soft edge
        if ((eq != std::string::npos || name != "soft") && !Int_Of(value, n.range.min, n.range.max, v)) {
            error = "--photo-effects " + name + " wants a whole number from " + std::to_string(n.range.min) +
                    " to " + std::to_string(n.range.max) + ", not " + Cli_Quoted(value);
            return false;
        }
        s.*n.field = int16_t(v);
        return true;
    }
    error = "--photo-effects wants " + std::string(PHOTO_EFFECTS_WANTS) + ", not " + Cli_Quoted(item);
    return false;
}

bool Apply_Effects(const std::string& list, a_spec& s, std::string& error) {
    if (list.empty()) return true;
    size_t from = 0;
    while (from <= list.size()) {
        const size_t comma = list.find(',', from);
        const std::string item =
            list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!Apply_Effect(item, s, error)) return false;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return true;
}

} // namespace

bool Parse_Photo_Arg(const std::string& s, a_photo_arg& out) {
    const size_t at = s.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    out.path = s.substr(0, at);
    std::vector<int32_t> v;
    size_t from = at + 1;
    while (from <= s.size()) {
        const size_t comma = s.find(',', from);
        int32_t x = 0;
        if (!Int_Of(s.substr(from, comma == std::string::npos ? std::string::npos : comma - from), INT16_MIN,
                    INT16_MAX, x))
            return false;
        v.push_back(x);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (v.size() < 2 || v.size() > 4) return false;
    out.h = v[0];
    out.v = v[1];
    out.size = v.size() > 2 ? v[2] : 0;
    out.angle = v.size() > 3 ? v[3] : 0;
    return (v.size() < 3 || (out.size >= SPEC_SCALING.min && out.size <= 32767)) &&
           out.angle >= SPEC_ANGLE.min && out.angle <= SPEC_ANGLE.max;
}

bool Check_Photo_Effects(const std::string& s, std::string& error) {
    a_spec spec;
    Null_Spec(spec);
    return Apply_Effects(s, spec, error);
}

bool Parse_Photo_Option(const std::vector<std::string>& args, size_t& i, std::vector<a_photo_arg>& photos,
                        std::string& error) {
    std::string v;
    if (args[i] == "--photo") {
        a_photo_arg p;
        if (!Cli_Take_Value(args, i, PHOTO_WANTS, v, error)) return false;
        if (!Parse_Photo_Arg(v, p)) {
            error = "--photo wants " + std::string(PHOTO_WANTS) + ", not " + Cli_Quoted(v);
            return false;
        }
        if (photos.size() >= size_t(MAX_OJ - 1)) {
            error = "too many --photo options (a unit holds at most " + std::to_string(MAX_OJ - 1) + ")";
            return false;
        }
        photos.push_back(p);
        return true;
    }
    if (!Cli_Take_Value(args, i, PHOTO_EFFECTS_WANTS, v, error)) return false;
    if (photos.empty()) {
        error = "--photo-effects belongs after the --photo it is for";
        return false;
    }
    if (!Check_Photo_Effects(v, error)) return false;
    photos.back().effects = v;
    return true;
}

bool Add_Cli_Photo(a_oj_master& m, const a_photo_arg& p, const Rect& bounds, std::string& error) {
    a_picture_scan_rec scan;
    const int16_t r = Read_BitMap(false, p.path, scan);
    if (r != 0) {
        error = Cli_Quoted(p.path) + ": " + Photo_Import_Message(r);
        return false;
    }
    a_photo_source src;
    src.path = p.path;
    src.codec = Scan_Codec_Word(scan);
    const int32_t omx = Photo_New_External2(m, src, MakePoint(p.h, p.v), scan.body, bounds);
    Dispose_Scan(scan);
    if (omx == 0) {
        error = "the unit is full";
        return false;
    }
    a_ph_rec& ph = *m.at(omx).ph;
    if (p.size != 0) ph.spec.scalingh = ph.spec.scalingv = int16_t(p.size);
    ph.spec.angle = int16_t(p.angle);
    if (!Apply_Effects(p.effects, ph.spec, error)) return false;
    Photo_Calc_DstBox(ph);
    return true;
}

} // namespace tamrin::app::cli
