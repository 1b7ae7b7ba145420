#pragma once
// The controls' text service over the font layer: the standard proportional font.

#include "ui/control_text.h"

namespace tamrin::ui {

class a_font_control_text : public a_control_text {
  public:
    int32_t Width(const std::u16string& text, int16_t size, bool bold) override;
    void Draw(const std::u16string& text, int16_t size, bool bold, platform::a_pixel24 color, Point at,
              const Rect& clip) override;
    bool Asian() override { return false; }
};

} // namespace tamrin::ui
