#include "app/app_alerts.h"

#include "platform/host.h"
#include "ui/param_text.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

void Show(const std::string& text, const std::string& title, a_host_alert_icon icon) {
    if (!g_host) return;
    a_host_alert a;
    a.title = title;
    a.text = text;
    std::string ok;
    Get_DLOG_String(ok, 8);
    a.buttons.push_back(ok.empty() ? "OK" : ok);
    a.default_button = 0;
    a.cancel_button = 0;
    a.icon = icon;
    g_host->Alert(a);
}

} // namespace

void Message_Alert(int16_t n) {
    std::string text, title;
    Get_Translated_String(text, STRL_MESSAGES, n);
    Do_Param_Text(text);
    Get_Translated_String(title, STRL_FILES, FILES_PRODUCT);
    Show(text, title, HOST_ICON_STOP);
}

void Plain_Alert(const std::string& text, const std::string& title) {
    Show(text, title, HOST_ICON_NOTE);
}

} // namespace tamrin::app
