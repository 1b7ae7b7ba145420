#include "render/text_size.h"

namespace tamrin::render {

namespace {

float g_textsize[TEXTSIZE_STACK];
int g_textsize_depth = 0;

} // namespace

float TextSize_Factor(int32_t pixel_height, float unit_height_mm) {
    return unit_height_mm > 0.0f ? float(double(pixel_height) * MM_PER_POINT / unit_height_mm) : 0.0f;
}

bool Push_TextSize_Mapping(int32_t pixel_height, float unit_height_mm) {
    if (g_textsize_depth >= TEXTSIZE_STACK) return false;
    g_textsize[g_textsize_depth++] = TextSize_Factor(pixel_height, unit_height_mm);
    return true;
}

void Pop_TextSize_Mapping() {
    if (g_textsize_depth > 0) --g_textsize_depth;
}

float Current_TextSize_Mapping() {
    return g_textsize_depth > 0 ? g_textsize[g_textsize_depth - 1] : 0.0f;
}

void TextSize_Reset() {
    g_textsize_depth = 0;
}

a_textsize_guard::a_textsize_guard(int32_t pixel_height, float unit_height_mm)
    : pushed_(Push_TextSize_Mapping(pixel_height, unit_height_mm)) {}

a_textsize_guard::~a_textsize_guard() {
    if (pushed_) Pop_TextSize_Mapping();
}

} // namespace tamrin::render
