#pragma once
// Set-up of the text editing tests: the text fixture with one text in the table as the edited
// text, error sounds counted, and keystrokes built as the keyboard layer builds them.

#include <string>

#include "content/text_edit.h"
#include "content/text_edit_keys.h"
#include "text_fixture.h"

namespace tamrin::content {

class Text_Edit_Test : public Text_Test {
  protected:
    void SetUp() override {
        Text_Test::SetUp();
        a_edit_hooks h;
        h.error_sound = [this] { ++errors; };
        h.show_style = [this](const a_xyl_char& c) { shown = c; };
        Text_Edit_Init(h);
    }
    void TearDown() override {
        Text_Edit_Shutdown();
        Text_Test::TearDown();
    }

    // s laid out in the layout as the table's text omx, edited with the caret at 1.
    a_om_rec& Edit(const std::u16string& s, uint8_t layout = LAYOUT_HORZ) {
        a_om_ptr r = Laid_Out(s, layout);
        omx = Obj_Append(m, TEXT_BLOCK, nullptr, std::move(r));
        g_ed.in_edit = true;
        Set_Edited_Text(1, m, omx);
        return *m.at(omx).om;
    }
    a_edit_key_result Key(uint8_t virtcode, platform::a_keymods mods = 0) {
        platform::a_keystroke k;
        k.virtcode = virtcode;
        k.charcode = virtcode == platform::VKEY_DELETE ? uint8_t(0x7F)
                     : virtcode == platform::VKEY_BACK ? uint8_t(8)
                                                       : uint8_t(0);
        k.unicode = platform::KEYSTROKE_NO_CHAR;
        k.mods = mods;
        return Edit_KeyDown(omx, *m.at(omx).om, k);
    }
    a_edit_key_result Type(char16_t u, platform::a_keymods mods = 0) {
        platform::a_keystroke k;
        k.charcode = u < 0x80 ? uint8_t(u) : uint8_t(platform::KEYSTROKE_NO_CHAR);
        k.unicode = u;
        k.mods = mods;
        return Edit_KeyDown(omx, *m.at(omx).om, k);
    }
    void Type_All(const std::u16string& s) {
        for (char16_t u : s)
            Type(u);
    }
    std::u16string Str() const { return OM_To_Str(*m.at(omx).om); }

    int32_t omx = 0;
    int errors = 0;
    a_xyl_char shown{};
};

} // namespace tamrin::content
