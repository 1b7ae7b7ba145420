#include "ui/control_text.h"

namespace tamrin::ui {

namespace {

a_control_text* g_text = nullptr;

int16_t Next_Smaller(int16_t size) {
    static constexpr int16_t STEPS[][2] = {{24, 18}, {18, 14}, {14, 12}, {12, 11}, {11, 10},
                                           {10, 9},  {9, 8},   {8, 7},   {7, 6}};
    for (const auto& s : STEPS)
        if (s[0] == size) return s[1];
    return static_cast<int16_t>(size - 4);
}

} // namespace

void Control_Text_Init(a_control_text* text) {
    g_text = text;
}

void Control_Text_Reset() {
    g_text = nullptr;
}

a_control_text* Control_Text() {
    return g_text;
}

int16_t Fit_Size(a_control_text& text, const std::u16string& s, int16_t size, bool bold, int32_t width) {
    while (size > 6 && text.Width(s, size, bold) > width)
        size = Next_Smaller(size);
    return size;
}

Point Fit_Origin(a_horz_just just, int16_t size, bool asian, int32_t text_width, const Rect& box) {
    const int32_t v =
        asian ? (box.top + box.bottom - size) / 2 + size * 8 / 9 : (box.top + box.bottom) / 2 + size / 4;
    int32_t h = box.left;
    if (just == JUST_CENTER) h = (box.left + box.right - text_width) / 2;
    if (just == JUST_RIGHT) h = box.right - text_width;
    return MakePoint(h, v);
}

void Draw_UString_Fit(a_horz_just just, int16_t size, bool bold, const std::u16string& s, const Rect& box,
                      platform::a_pixel24 color) {
    if (!g_text || s.empty()) return;
    const int16_t fitted = Fit_Size(*g_text, s, size, bold, Rect_Width(box));
    const Point at = Fit_Origin(just, fitted, g_text->Asian(), g_text->Width(s, fitted, bold), box);
    g_text->Draw(s, fitted, bold, color, at, box);
}

} // namespace tamrin::ui
