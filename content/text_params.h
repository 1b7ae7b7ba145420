#pragma once
// The text tool's slider parameters: the record field each one sets, its range and its
// default. The same table bounds records read from files and the clipboard, fills new texts and
// drives the mapping between the controls and a text.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

enum a_text_param : uint8_t {
    TP_SIZE,
    TP_HSPACING,
    TP_VSPACING,
    TP_RADIUS,
    TP_LINEANGLE,
    TP_SPOKE_OUTERD,
    TP_SPOKE_THICKNESS,
    TP_POLARANGLE,
    TP_SPOKE_TOTANGLE,
    TP_SPOKE_TWIST,
    TP_CMARGIN,
    TP_STRETCH_H,
    TP_STRETCH_V,
    TP_SKEW_H,
    TP_SKEW_V,
    TP_SHAD_DX,
    TP_SHAD_DY,
    TP_SHAD_OPACITY,
    TP_SHAD_RADIUS,
    TP_GLOW_OPACITY,
    TP_GLOW_RADIUS,
    TP_OUTL_RADIUS,
    TP_OPACITY
};
inline constexpr int NTEXTPARAMS = TP_OPACITY + 1;

struct a_text_param_info {
    int16_t slider; // the interface's slider number
    int16_t min, max, def;
    int16_t a_om_content::*field;
};

extern const a_text_param_info TEXT_PARAMS[NTEXTPARAMS];

// The range of p for a text of this layout: the size's maximum is the layout's largest size;
// every other range is the table's. A layout outside the ten counts as horizontal.
int16_t Text_Param_Min(a_text_param p);
int16_t Text_Param_Max(a_text_param p, uint8_t layout);
int16_t Clamp_Text_Param(a_text_param p, uint8_t layout, int32_t v);

} // namespace tamrin::content
