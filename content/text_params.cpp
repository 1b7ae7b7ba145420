/*
 * Reads the parameter table. Each row is looked up by its a_text_param value and holds a slider
 * number, a range, a default and a pointer to the a_om_content field it sets. Every range comes
 * from the table, except that the size's maximum is taken from TEXT_LAYOUT_SIZE_LIMITS for the
 * text's layout.
 */
#include "content/text_params.h"

#include <algorithm>

namespace tamrin::content {

// Rows are indexed by a_text_param, so their order must follow the enum.
const a_text_param_info TEXT_PARAMS[NTEXTPARAMS] = {
    {46, 5, 288, 14, &a_om_content::size},
    {47, 80, 200, 100, &a_om_content::hspacing},
    {48, 20, 300, 100, &a_om_content::vspacing},
    {49, 20, 140, 95, &a_om_content::radius},
    {50, -1800, 1800, 0, &a_om_content::lineangle},
    {51, 50, 100, 95, &a_om_content::spoke_outerd},
    {52, 20, 100, 80, &a_om_content::spoke_thickness},
    {53, -180, 180, 0, &a_om_content::polarangle},
    {54, 45, 360, 360, &a_om_content::spoke_totangle},
    {55, 0, 45, 5, &a_om_content::spoke_twist},
    {56, 0, 30, 5, &a_om_content::contour_margin},
    {57, 0, 100, 0, &a_om_content::stretch_h},
    {58, 0, 100, 0, &a_om_content::stretch_v},
    {59, 0, 50, 0, &a_om_content::skew_h},
    {60, 0, 50, 0, &a_om_content::skew_v},
    {61, -100, 100, 4, &a_om_content::shad_dx},
    {62, -100, 100, 4, &a_om_content::shad_dy},
    {63, 10, 100, 75, &a_om_content::shad_opacity},
    {64, 0, 8, 1, &a_om_content::shad_radius},
    {65, 6, 100, 90, &a_om_content::glow_opacity},
    {66, 1, 30, 8, &a_om_content::glow_radius},
    {67, 1, 30, 2, &a_om_content::outl_radius},
    {68, 6, 100, 100, &a_om_content::opacity},
};

int16_t Text_Param_Min(a_text_param p) {
    return TEXT_PARAMS[p].min;
}

int16_t Text_Param_Max(a_text_param p, uint8_t layout) {
    // Valid_Layout brings the layout into the limits table's range before indexing.
    if (p == TP_SIZE) return TEXT_LAYOUT_SIZE_LIMITS[Valid_Layout(layout)];
    return TEXT_PARAMS[p].max;
}

int16_t Clamp_Text_Param(a_text_param p, uint8_t layout, int32_t v) {
    // Clamping is done in int32 before narrowing, so large inputs do not wrap. Example: hspacing
    // 250 becomes 200.
    return int16_t(std::clamp<int32_t>(v, Text_Param_Min(p), Text_Param_Max(p, layout)));
}

} // namespace tamrin::content
