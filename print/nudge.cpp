/*
 * Moves the open project's alignment nudge and formats lengths for the print panel. Print_Nudge
 * reads the current slot's nudge through Get_Media_Specs, offsets it by the step Nudge picks for
 * the layout, and hands the result to Set_Nudge. Set_Nudge refuses any coordinate past ±MAX_NUDGE;
 * otherwise it writes the nudge back with Set_Media_Specs and calls the media_changed hook. The
 * string helpers turn tenths of a millimetre into millimetre or inch text with the caller's
 * decimal mark.
 */
#include "print/nudge.h"

#include <cstdlib>

#include "document/doc.h"
#include "print/media.h"
#include "print/print_job.h"
#include "print/print_state.h"

using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::print {

namespace {

// v div 10, then the decimal mark and the tenth when it is not 0.
std::string Tenths(int32_t v, char decimal_mark) {
    // v must not be negative; callers pass std::abs of the value, so 1205 gives "120" and then
    // ".5".
    std::string s = std::to_string(v / 10);
    if (v % 10 != 0) s += decimal_mark + std::to_string(v % 10);
    return s;
}

} // namespace

int16_t Nudge(const a_template& t, bool shift) {
    if (Is_Direct_Print(t)) return shift ? 10 : 1;
    return shift ? 25 : 5;
}

bool Set_Nudge(const a_template& t, int16_t mediax, int32_t x, int32_t y) {
    // A press past the limit stores nothing, so at 800 another Right step keeps 800 and only the
    // sound plays.
    if (std::abs(x) > MAX_NUDGE || std::abs(y) > MAX_NUDGE) {
        if (g_print.hooks.limit_sound) g_print.hooks.limit_sound();
        return false;
    }
    a_print_media_spec spec = Get_Media_Specs(t, mediax);
    spec.nudge = MakePoint(x, y);
    Set_Media_Specs(t, mediax, spec);
    if (g_print.hooks.media_changed) g_print.hooks.media_changed();
    return true;
}

bool Print_Nudge(a_nudge_dir dir, bool shift) {
    if (!g_doc.doc_open) return false;
    const a_template& t = g_doc.doc_template;
    const int16_t step = Nudge(t, shift);
    // The step is added to the nudge in the layout's orientation, as Get_Media_Specs returns it
    // and Set_Nudge expects it.
    const Point n = Get_Media_Specs(t, g_doc.doc_mediax).nudge;
    switch (dir) {
    case NUDGE_UP:
        return Set_Nudge(t, g_doc.doc_mediax, n.h, n.v - step);
    case NUDGE_DOWN:
        return Set_Nudge(t, g_doc.doc_mediax, n.h, n.v + step);
    case NUDGE_LEFT:
        return Set_Nudge(t, g_doc.doc_mediax, n.h - step, n.v);
    case NUDGE_RIGHT:
        return Set_Nudge(t, g_doc.doc_mediax, n.h + step, n.v);
    default:
        // NUDGE_RESET, or any other value, puts the nudge back to 0, 0.
        return Set_Nudge(t, g_doc.doc_mediax, 0, 0);
    }
}

std::string Nudge_Label(bool horizontal, int16_t value, char decimal_mark) {
    std::string s = horizontal ? "X: " : "Y: ";
    if (value > 0) s += '+';
    if (value < 0) s += '-';
    return s + Tenths(std::abs(int32_t(value)), decimal_mark) + " mm";
}

std::string To_MM_Str(int32_t v, char decimal_mark) {
    return (v < 0 ? "-" : "") + Tenths(std::abs(v), decimal_mark) + " mm";
}

std::string To_IN_Str(int32_t v, char decimal_mark) {
    // With v = 1205 tenths: 1205000 / 254 = 4744, plus 5 gives 4749, shown as "4.74 in".
    const int32_t d = v * 1000 / 254 + 5; // thousandths of an inch, rounded
    std::string s = std::to_string(d / 1000);
    // The fraction appears only from ten thousandths up, so 1 tenth of a millimetre gives 0 + 5 =
    // 5 and prints "0 in".
    if (d % 1000 >= 10) s += decimal_mark + std::to_string(d % 1000 / 100) + std::to_string(d % 100 / 10);
    return s + " in";
}

} // namespace tamrin::print
