// Key filters of the modal dialogs.
#include <gtest/gtest.h>

#include "platform/fail.h"
#include "ui/dialog_filter.h"
#include "ui/message.h"

using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

a_keystroke Key(uint8_t virtcode, a_keymods mods = 0, uint16_t unicode = KEYSTROKE_NO_CHAR) {
    a_keystroke k;
    k.virtcode = virtcode;
    k.mods = mods;
    k.unicode = unicode;
    k.charcode = unicode < 0x7E ? static_cast<uint8_t>(unicode) : 0;
    return k;
}

const a_keystroke RETURN = Key(VKEY_RETURN, 0, 13), ENTER = Key(VKEY_PAD_RETURN, 0, 13),
                  ESC = Key(VKEY_ESCAPE), CTRL_DOT = Key(VKEY_PERIOD, OPTIONKEY, '.'),
                  CTRL_D = Key('D', OPTIONKEY, 'd'), LETTER_D = Key('D', 0, 'd');

TEST(Dialog_Filters, question_keys_press_their_items) {
    // catches: Escape saving, Return cancelling, or Ctrl+D answering outside the save question
    struct {
        int16_t dlog;
        a_keystroke k;
        int16_t item;
    } cases[] = {
        {DLOG_MESSAGE, RETURN, 1},         {DLOG_MESSAGE, ENTER, 1},          {DLOG_MESSAGE, ESC, 1},
        {DLOG_MESSAGE, CTRL_DOT, 1},       {DLOG_MESSAGE, CTRL_D, 0},         {DLOG_SAVE_QUESTION, RETURN, 1},
        {DLOG_SAVE_QUESTION, ESC, 2},      {DLOG_SAVE_QUESTION, CTRL_DOT, 2}, {DLOG_SAVE_QUESTION, CTRL_D, 3},
        {DLOG_SAVE_QUESTION, LETTER_D, 0}, {DLOG_QUESTION, ENTER, 1},         {DLOG_QUESTION, ESC, 2},
        {DLOG_QUESTION, CTRL_D, 0},
    };
    for (const auto& c : cases) {
        int16_t item = 0;
        EXPECT_EQ(DialogFilterYesNo(c.dlog, c.k, item), c.item != 0) << c.dlog << " " << int(c.k.virtcode);
        if (c.item) {
            EXPECT_EQ(item, c.item) << c.dlog << " " << int(c.k.virtcode);
        }
    }
    a_fail_record fails;
    fails.Install();
    int16_t item = 0;
    EXPECT_FALSE(DialogFilterYesNo(203, RETURN, item));
    EXPECT_EQ(fails.internal_errors, 1);
    Fail_Reset();
}

TEST(Dialog_Filters, filter1_upshifts_and_filter2_leaves_return) {
    // catches: Return taken from multi-line fields, or names typed in lower case where capitals
    // are required
    int16_t item = 0;
    a_keystroke k = Key('Q', 0, 'q');
    g_upshift = true;
    EXPECT_FALSE(DialogFilter1(k, item));
    EXPECT_EQ(k.unicode, 'Q');
    EXPECT_EQ(k.charcode, 'Q');
    Dialog_Filter_Reset();
    k = Key('Q', 0, 'q');
    DialogFilter1(k, item);
    EXPECT_EQ(k.unicode, 'q');
    a_keystroke r = RETURN;
    EXPECT_TRUE(DialogFilter1(r, item));
    EXPECT_EQ(item, 1);
    EXPECT_FALSE(DialogFilter2(RETURN, item));
    EXPECT_TRUE(DialogFilter2(ENTER, item));
    EXPECT_EQ(item, 1);
    EXPECT_TRUE(DialogFilter2(CTRL_DOT, item));
    EXPECT_EQ(item, 2);
}

} // namespace
