#include "ui/paint_status.h"

#include "platform/draw.h"
#include "platform/utf16.h"
#include "ui/control_rows.h"
#include "ui/control_text.h"
#include "ui/node_list.h"

namespace tamrin::ui {

namespace {

std::string g_pstatus;

} // namespace

void PStatus_Set(const std::string& text) {
    if (text == g_pstatus) return;
    g_pstatus = text;
    Custom_Inval(CUSTOM_PSTATUS);
}

const std::string& PStatus_Text() {
    return g_pstatus;
}

void PStatus_Paint(const Rect& nbounds) {
    platform::SetForeColor24(platform::a_pixel24{192, 192, 192});
    platform::PaintRect(nbounds);
    platform::ForeColor(1);
    if (!g_pstatus.empty())
        Draw_UString_Fit(JUST_CENTER, 14, false, platform::Utf8_To_Utf16(g_pstatus), nbounds,
                         platform::a_pixel24{0, 0, 0});
}

void PStatus_Reset() {
    g_pstatus.clear();
}

} // namespace tamrin::ui
