#include "ui/copies_box.h"

#include <string>

#include "document/doc.h"
#include "platform/draw.h"
#include "ui/control_draw.h"
#include "ui/control_items.h"
#include "ui/control_text.h"
#include "ui/sound_effect.h"

using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_STEP = 130, SOUND_LIMIT = 136;
constexpr int32_t STEPS[3] = {100, 10, 1};
constexpr Rect ARROW_UP = {666, 455, 697, 487}, ARROW_DN = {666, 488, 697, 520};

Point Corner() {
    const uint16_t nx = g_custom[CUSTOM_QCOMBO].nodex;
    return nx ? Rect_TopLeft(g_curr[nx].nbounds) : Point{};
}

void QC_DrawDigit(Point corner, int i) {
    Rect digit, up, dn;
    QC_Calc_Boxes(corner, i, digit, up, dn);
    PenNormal();
    SetForeColor(111, 143, 131);
    FrameRect(digit);
    Rect inner = digit;
    InsetRect(inner, 1, 1);
    SetForeColor(181, 211, 199);
    FrameRect(inner);
    InsetRect(inner, 1, 1);
    ForeColor(0);
    PaintRect(inner);
    const int d = QC_Digit(g_doc.doc_ncopies, i);
    if (d >= 0)
        Draw_UString_Fit(JUST_CENTER, 18, false, std::u16string(1, char16_t(u'0' + d)), digit, {0, 0, 0});
    art::a_pixt* pixt = g_custom[CUSTOM_QCOMBO].src_pixtptr;
    Draw_Pixt(pixt, ARROW_UP, up, imaging::ALPHA);
    Draw_Pixt(pixt, ARROW_DN, dn, imaging::ALPHA);
    ForeColor(1);
}

} // namespace

void QC_Calc_Boxes(Point corner, int i, Rect& digit_box, Rect& up_box, Rect& dn_box) {
    const int32_t left = corner.h + 37 * i, top = corner.v + 34;
    digit_box = MakeRect(left, top, left + 32, top + 28);
    up_box = MakeRect(left, top - 31, left + 32, top);
    dn_box = MakeRect(left, digit_box.bottom + 3, left + 32, digit_box.bottom + 34);
}

int QC_Digit(int32_t n, int i) {
    switch (i) {
    case 0:
        return n >= 100 ? (n % 1000) / 100 : -1;
    case 1:
        return n >= 10 ? (n % 100) / 10 : -1;
    default:
        return n % 10;
    }
}

void QC_Delta(int32_t delta) {
    const int32_t n = g_doc.doc_ncopies + delta;
    if (n > 999 || n < 0) {
        g_doc.doc_ncopies = n > 999 ? 999 : 0;
        Sound_Effect(SOUND_LIMIT);
    } else {
        g_doc.doc_ncopies = static_cast<int16_t>(n);
        Sound_Effect(SOUND_STEP);
    }
    Custom_Inval(CUSTOM_QCOMBO);
}

void QCombo_Paint(const Rect& nbounds) {
    Fill_LightStripe(nbounds);
    for (int i = 0; i < 3; ++i)
        QC_DrawDigit(Rect_TopLeft(nbounds), i);
}

bool QCombo_MouseDown(const a_mousestroke& stroke) {
    if (!stroke.button1) return false;
    for (int i = 0; i < 3; ++i) {
        Rect digit, up, dn;
        QC_Calc_Boxes(Corner(), i, digit, up, dn);
        if (PtInRect(stroke.lmouse, up)) {
            QC_Delta(STEPS[i]);
            return true;
        }
        if (PtInRect(stroke.lmouse, dn)) {
            QC_Delta(-STEPS[i]);
            return true;
        }
    }
    return false;
}

bool QCombo_KeyFilter(const a_keystroke& key) {
    const int32_t step = (key.mods & SHIFTKEY) ? 10 : 1;
    if (key.virtcode == VKEY_UP) {
        QC_Delta(step);
        return true;
    }
    if (key.virtcode == VKEY_DOWN) {
        QC_Delta(-step);
        return true;
    }
    return false;
}

} // namespace tamrin::ui
