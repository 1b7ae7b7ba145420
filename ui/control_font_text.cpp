#include "ui/control_font_text.h"

#include "platform/clip_guard.h"
#include "platform/draw.h"
#include "platform/font_draw.h"
#include "platform/font_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr uint8_t BOLD = 1;

a_fontspec Spec(int16_t size, bool bold) {
    a_fontspec s;
    s.fontID = Default_FontX();
    s.size = size;
    s.effects = bold ? BOLD : 0;
    return s;
}

} // namespace

int32_t a_font_control_text::Width(const std::u16string& text, int16_t size, bool bold) {
    return Font_Text_Width(Spec(size, bold), text);
}

void a_font_control_text::Draw(const std::u16string& text, int16_t size, bool bold, a_pixel24 color, Point at,
                               const Rect& clip) {
    a_clip_guard guard(clip);
    SetForeColor24(color);
    Font_Draw_Text(Spec(size, bold), text, at.h, at.v);
    ForeColor(1);
}

} // namespace tamrin::ui
