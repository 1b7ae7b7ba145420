#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/qt/qt_host_impl.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::qt;

// Fontconfig keeps caches that it never frees (Qt loads it for the menu bar's fonts); the
// leak checker of sanitizer builds is told to ignore that library only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

int g_argc = 1;
char g_arg0[] = "tests_host";
char* g_argv[] = {g_arg0, nullptr};

struct Qt_Fixture : testing::Test {
    std::unique_ptr<a_host> host;
    a_buffer_widget* canvas = nullptr;

    void SetUp() override {
        host = Qt_Host_Create(g_argc, g_argv);
        a_host_window_spec spec;
        spec.title = "test";
        spec.bounds = MakeRect(0, 0, 320, 200);
        spec.min_width = 100;
        spec.min_height = 100;
        ASSERT_EQ(host->Window_Open(spec), MAIN_WINDOW);
        host->Window_Activate(MAIN_WINDOW);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = dynamic_cast<a_buffer_widget*>(w); c && c->ref == MAIN_WINDOW) canvas = c;
        ASSERT_NE(canvas, nullptr);
        Events(); // drop what opening the window queued
    }
    void TearDown() override { host.reset(); }

    std::vector<a_host_event> Events() {
        std::vector<a_host_event> out;
        a_host_event ev;
        while (host->Event_Poll(ev))
            out.push_back(ev);
        return out;
    }
    std::vector<a_host_event> Keys() {
        std::vector<a_host_event> out;
        for (const a_host_event& ev : Events())
            if (ev.kind == HOST_EV_KEY || ev.kind == HOST_EV_CHAR || ev.kind == HOST_EV_MENU)
                out.push_back(ev);
        return out;
    }
};

} // namespace

TEST(Qt_Key_Table, maps_both_ways) {
    // catches: a key of the program missing from the table, or two keys sharing a code so the
    // reverse lookup (menu shortcuts) names the wrong key
    struct {
        int qt;
        uint8_t vkey;
    } rows[] = {
        {Qt::Key_A, 'A'},
        {Qt::Key_Z, 'Z'},
        {Qt::Key_0, '0'},
        {Qt::Key_9, '9'},
        {Qt::Key_F1, VKEY_F1},
        {Qt::Key_F15, VKEY_F15},
        {Qt::Key_Left, VKEY_LEFT},
        {Qt::Key_Down, VKEY_DOWN},
        {Qt::Key_PageUp, VKEY_PAGEUP},
        {Qt::Key_Delete, VKEY_DELETE},
        {Qt::Key_Home, VKEY_HOME},
        {Qt::Key_End, VKEY_END},
        {Qt::Key_Return, VKEY_RETURN},
        {Qt::Key_Enter, VKEY_PAD_RETURN},
        {Qt::Key_Escape, VKEY_ESCAPE},
        {Qt::Key_Equal, VKEY_EQUALS},
        {Qt::Key_Backspace, VKEY_BACK},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Qt_Key_To_Virtcode(r.qt), r.vkey) << r.qt;
        EXPECT_EQ(Virtcode_To_Qt_Key(r.vkey), r.qt) << int(r.vkey);
    }
    EXPECT_EQ(Qt_Key_To_Virtcode(Qt::Key_F16), 0);
    EXPECT_EQ(Qt_Key_To_Virtcode(Qt::Key_Plus), VKEY_EQUALS); // the same key shifted
}

TEST_F(Qt_Fixture, keys_become_host_events) {
    // catches: special keys delivered as characters (or the reverse), Ctrl+Backspace not
    // giving 0x7F, the keypad's Enter not flagged, modifiers lost on the way
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        a_host_event_kind kind;
        uint8_t virtcode;
        uint16_t unicode;
        uint8_t host_mods;
        bool keypad;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, HOST_EV_KEY, VKEY_LEFT, 0, 0, false},
        {Qt::Key_Delete, Qt::ShiftModifier, HOST_EV_KEY, VKEY_DELETE, 0, HOSTMOD_SHIFT, false},
        {Qt::Key_F3, Qt::ControlModifier, HOST_EV_KEY, VKEY_F1 + 2, 0, HOSTMOD_CTRL, false},
        {Qt::Key_Return, Qt::NoModifier, HOST_EV_CHAR, VKEY_RETURN, 13, 0, false},
        {Qt::Key_Enter, Qt::KeypadModifier, HOST_EV_CHAR, VKEY_PAD_RETURN, 13, 0, true},
        {Qt::Key_Backspace, Qt::NoModifier, HOST_EV_CHAR, VKEY_BACK, 8, 0, false},
        {Qt::Key_Backspace, Qt::ControlModifier, HOST_EV_CHAR, VKEY_BACK, 0x7F, HOSTMOD_CTRL, false},
        {Qt::Key_Escape, Qt::NoModifier, HOST_EV_CHAR, VKEY_ESCAPE, 27, 0, false},
        {Qt::Key_Tab, Qt::NoModifier, HOST_EV_CHAR, VKEY_TAB, 9, 0, false},
        {Qt::Key_A, Qt::NoModifier, HOST_EV_CHAR, 'A', 'a', 0, false},
    };
    for (const auto& c : cases) {
        QTest::keyClick(canvas, c.key, c.mods);
        std::vector<a_host_event> got = Keys();
        ASSERT_EQ(got.size(), 1u) << "key " << c.key;
        EXPECT_EQ(got[0].kind, c.kind) << "key " << c.key;
        EXPECT_EQ(got[0].virtcode, c.virtcode) << "key " << c.key;
        if (c.kind == HOST_EV_CHAR) {
            EXPECT_EQ(got[0].unicode, c.unicode) << "key " << c.key;
        }
        EXPECT_EQ(got[0].mods, c.host_mods) << "key " << c.key;
        EXPECT_EQ(got[0].keypad, c.keypad) << "key " << c.key;
    }
}

TEST_F(Qt_Fixture, input_method_text_becomes_typed_characters) {
    // catches: input methods switched off for the window, composed text lost, a character
    // beyond U+FFFF delivered as anything but its two code units, text still being composed
    // typed before it is committed
    EXPECT_TRUE(canvas->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(static_cast<QWidget*>(canvas)->inputMethodQuery(Qt::ImEnabled).toBool());
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QApplication::sendEvent(canvas, &composing);
    EXPECT_TRUE(Keys().empty());
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xC3\xA9\xD7\x90\xF0\x9F\x98\x80"));
    QApplication::sendEvent(canvas, &commit);
    const std::vector<a_host_event> got = Keys();
    const uint16_t expect[] = {0xE9, 0x5D0, 0xD83D, 0xDE00};
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].kind, HOST_EV_CHAR);
        EXPECT_EQ(got[i].unicode, expect[i]) << i;
    }
}

TEST_F(Qt_Fixture, disabled_menu_item_disables_its_shortcut) {
    // catches: Alt+"=" reaching the zoom command while its menu item is disabled (zoom with no
    // project open), or the shortcut staying dead after the item is enabled
    a_host_menu zoom;
    zoom.title = "Zoom";
    a_host_menu_item bigger;
    bigger.text = "Bigger";
    bigger.id = 1001;
    bigger.enabled = false;
    bigger.shortcuts.push_back({'=', 0, HOSTMOD_ALT});
    zoom.items.push_back(bigger);
    host->Menu_Set_Bar({zoom});

    QTest::keyClick(canvas, Qt::Key_Equal, Qt::AltModifier);
    for (const a_host_event& ev : Keys())
        EXPECT_NE(ev.kind, HOST_EV_MENU);

    host->Menu_Enable(1001, true);
    QTest::keyClick(canvas, Qt::Key_Equal, Qt::AltModifier);
    std::vector<a_host_event> got = Keys();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, HOST_EV_MENU);
    EXPECT_EQ(got[0].menu_id, 1001);
}

TEST_F(Qt_Fixture, close_request_is_asked_not_obeyed) {
    // catches: the window closing on its own when the user asks (the program must first ask
    // to save), or a close request that never reaches the program
    QWidget* frame = canvas->window();
    frame->close();
    std::vector<a_host_event> got = Events();
    bool asked = false;
    for (const a_host_event& ev : got)
        asked |= ev.kind == HOST_EV_CLOSE;
    EXPECT_TRUE(asked);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(host->Window_Buffer(MAIN_WINDOW).base, nullptr);
    host->Window_Close(MAIN_WINDOW);
    EXPECT_EQ(host->Window_Buffer(MAIN_WINDOW).base, nullptr);
}

TEST_F(Qt_Fixture, resize_keeps_pixels_and_tells_the_program) {
    // catches: a resize that leaves the program drawing into a buffer of the old size (writes
    // past its end), loses what was drawn, or is never reported for a re-layout
    a_host_buffer b = host->Window_Buffer(MAIN_WINDOW);
    ASSERT_EQ(b.width, 320);
    ASSERT_EQ(b.height, 200);
    b.base[0] = 0x11; // blue of the top-left pixel
    canvas->resize(400, 260);
    std::vector<a_host_event> got = Events();
    bool resized = false, repaint = false;
    for (const a_host_event& ev : got) {
        resized |= ev.kind == HOST_EV_RESIZED;
        repaint |= ev.kind == HOST_EV_REPAINT && resized;
    }
    EXPECT_TRUE(resized);
    EXPECT_TRUE(repaint);
    b = host->Window_Buffer(MAIN_WINDOW);
    EXPECT_EQ(b.width, 400);
    EXPECT_EQ(b.height, 260);
    EXPECT_GE(b.rowbytes, 1600);
    EXPECT_EQ(b.base[0], 0x11);
}

// catches: a host that fails, or complains on standard error, when a sound is played on a
// machine without an audio device (as the test machines are)
TEST_F(Qt_Fixture, sound_without_a_device_is_quiet) {
    a_host_sound beep;
    beep.number = 132;
    beep.samples.assign(2205 * 2, 0); // a tenth of a second of silence
    testing::internal::CaptureStderr();
    host->Sound_Play(beep);
    host->Sound_Play(a_host_sound{}); // nothing to play
    Events();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
