#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/keys.h"

using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

a_script_step One(const std::string& line) {
    std::vector<a_script_step> steps;
    std::string error;
    EXPECT_TRUE(Script_Parse(line, steps, error)) << line << ": " << error;
    EXPECT_EQ(steps.size(), 1u) << line;
    return steps.empty() ? a_script_step{} : steps[0];
}

} // namespace

TEST(Headless_Script, reads_every_command) {
    // catches: a command read into the wrong fields (points swapped, modifiers lost, menu id
    // not category + item, text cut at its first blank)
    a_script_step s = One("click 10 20 shift option");
    EXPECT_EQ(s.op, SCRIPT_CLICK);
    EXPECT_EQ(s.h1, 10);
    EXPECT_EQ(s.v1, 20);
    EXPECT_EQ(s.mods, HOSTMOD_SHIFT | HOSTMOD_CTRL);

    s = One("drag 1 2 300 -4");
    EXPECT_EQ(s.op, SCRIPT_DRAG);
    EXPECT_EQ(s.h1, 1);
    EXPECT_EQ(s.v1, 2);
    EXPECT_EQ(s.h2, 300);
    EXPECT_EQ(s.v2, -4);
    EXPECT_EQ(s.mods, 0);

    s = One("menu 1000 1");
    EXPECT_EQ(s.op, SCRIPT_MENU);
    EXPECT_EQ(s.menu_id, 1001);

    s = One("type Hello  world é");
    EXPECT_EQ(s.op, SCRIPT_TYPE);
    EXPECT_EQ(s.text, "Hello  world é");

    s = One("  idle 25");
    EXPECT_EQ(s.op, SCRIPT_IDLE);
    EXPECT_EQ(s.count, 25);

    s = One("answer Don't Save");
    EXPECT_EQ(s.op, SCRIPT_ANSWER);
    EXPECT_EQ(s.text, "Don't Save");

    s = One("screenshot /tmp/out dir/shot.png");
    EXPECT_EQ(s.op, SCRIPT_SCREENSHOT);
    EXPECT_EQ(s.text, "/tmp/out dir/shot.png");
}

TEST(Headless_Script, key_names) {
    // catches: a named key that arrives as the wrong kind of event (Return must be a typed
    // character 13, Left a key without a character) or with the wrong key code
    struct a_case {
        const char* line;
        bool is_char;
        uint8_t virtcode;
        uint16_t unicode;
        bool keypad;
    } cases[] = {
        {"key Return", true, VKEY_RETURN, 13, false}, {"key Enter", true, VKEY_PAD_RETURN, 13, true},
        {"key escape", true, VKEY_ESCAPE, 27, false}, {"key Left", false, VKEY_LEFT, 0, false},
        {"key Delete", false, VKEY_DELETE, 0, false}, {"key F1", false, VKEY_F1, 0, false},
        {"key F15", false, VKEY_F15, 0, false},       {"key a", true, 'A', 'a', false},
        {"key =", true, VKEY_EQUALS, '=', false},     {"key é", true, 0, 0xE9, false},
    };
    for (const a_case& c : cases) {
        a_script_step s = One(c.line);
        EXPECT_EQ(s.op, SCRIPT_KEY) << c.line;
        EXPECT_EQ(s.is_char, c.is_char) << c.line;
        EXPECT_EQ(s.virtcode, c.virtcode) << c.line;
        EXPECT_EQ(s.unicode, c.unicode) << c.line;
        EXPECT_EQ(s.keypad, c.keypad) << c.line;
    }
}

TEST(Headless_Script, refuses_bad_lines_with_their_number) {
    // catches: a bad line silently skipped or read as something else, so a test script would
    // pass while doing less than it says
    const char* bad[] = {
        "click 10",        // a coordinate missing
        "click 10 x",      // not a number
        "click 1 2 ctrl",  // unknown modifier word
        "click 40000 2",   // beyond 16 bits
        "hover 1 2 shift", // hover takes no modifiers
        "key F16",         // no such key
        "key ab",          // two characters
        "menu 1001 1",     // category not a multiple of 20
        "menu 1000 20",    // item beyond 19
        "idle -1",         "type", "screenshot", "quit now", "jump 1 2",
    };
    for (const char* line : bad) {
        std::vector<a_script_step> steps;
        std::string error;
        const std::string text = std::string("# comment\n\nidle 1\n") + line + "\n";
        EXPECT_FALSE(Script_Parse(text, steps, error)) << line;
        EXPECT_NE(error.find("line 4"), std::string::npos) << line << ": " << error;
    }
}

TEST(Headless_Script, utf8_to_utf16) {
    // catches: characters beyond the BMP not split into surrogates, and malformed bytes read
    // past the end of the text or accepted as overlong forms
    EXPECT_EQ(Script_Utf16("a\xC3\xA9"), u"a\u00E9");
    EXPECT_EQ(Script_Utf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(Script_Utf16("\xC3"), u"\uFFFD");                     // cut short
    EXPECT_EQ(Script_Utf16("\xC0\xAF"), u"\uFFFD\uFFFD");           // overlong '/'
    EXPECT_EQ(Script_Utf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // a lone surrogate
}
