#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

std::vector<a_script_step> Parse(const std::string& text) {
    std::vector<a_script_step> steps;
    std::string error;
    EXPECT_TRUE(Script_Parse(text, steps, error)) << error;
    return steps;
}

a_host_window_spec Main_Spec(int w, int h) {
    a_host_window_spec spec;
    spec.bounds = MakeRect(0, 0, w, h);
    return spec;
}

std::vector<a_host_event> Drain(a_headless_host& host, int max_polls = 50) {
    std::vector<a_host_event> out;
    for (int i = 0; i < max_polls; ++i) {
        a_host_event ev;
        if (host.Event_Poll(ev)) out.push_back(ev);
    }
    return out;
}

a_host_menu Zoom_Menu(bool enabled) {
    a_host_menu m;
    m.title = "Zoom";
    a_host_menu_item bigger;
    bigger.text = "Bigger";
    bigger.id = 1001;
    bigger.enabled = enabled;
    bigger.shortcuts.push_back({'=', 0, HOSTMOD_ALT});
    bigger.shortcuts.push_back({'S', 0, HOSTMOD_CTRL});
    m.items.push_back(bigger);
    return m;
}

} // namespace

TEST(Headless_Host, script_becomes_events_in_order) {
    // catches: script lines delivered out of order, clicks without their release, idle steps
    // that do not advance the clock, or a session that never asks the program to close
    a_headless_host host(1024, 768);
    ASSERT_EQ(host.Window_Open(Main_Spec(800, 600)), MAIN_WINDOW);
    host.Set_Close_When_Done(true);
    host.Set_Script(Parse("click 5 6 shift\nidle 3\ntype hé\nkey Left option\nquit\n"));

    a_host_event ev;
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_MOUSE_DOWN);
    EXPECT_EQ(ev.where.h, 5);
    EXPECT_EQ(ev.where.v, 6);
    EXPECT_EQ(ev.mods, HOSTMOD_SHIFT);
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_MOUSE_UP);
    a_host_mouse m = host.Mouse_State();
    EXPECT_FALSE(m.button);
    EXPECT_EQ(m.local.h, 5);
    EXPECT_EQ(m.window, MAIN_WINDOW);

    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(host.Event_Poll(ev)) << "idle step " << i;
        host.Sleep_Ms(10);
    }
    EXPECT_EQ(host.Milliseconds(), 30u);

    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_CHAR);
    EXPECT_EQ(ev.unicode, 'h');
    EXPECT_EQ(ev.virtcode, 'H');
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.unicode, 0xE9);
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_KEY);
    EXPECT_EQ(ev.virtcode, VKEY_LEFT);
    EXPECT_EQ(ev.mods, HOSTMOD_CTRL);
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_CLOSE);
    // The script is over: the host asks for the end itself.
    ASSERT_TRUE(host.Event_Poll(ev));
    EXPECT_EQ(ev.kind, HOST_EV_CLOSE);
}

TEST(Headless_Host, drag_unfolds_under_a_tracking_loop) {
    // catches: a tracking loop that polls the mouse never seeing the moves or the release of a
    // scripted drag (it would spin forever or end at the first point)
    a_headless_host host(1024, 768);
    ASSERT_EQ(host.Window_Open(Main_Spec(800, 600)), MAIN_WINDOW);
    host.Set_Script(Parse("drag 10 10 90 50\n"));
    a_host_event ev;
    ASSERT_TRUE(host.Event_Poll(ev));
    ASSERT_EQ(ev.kind, HOST_EV_MOUSE_DOWN);
    int polls = 0;
    a_host_mouse m = host.Mouse_State();
    while (m.button && polls < 100) {
        m = host.Mouse_State();
        ++polls;
    }
    EXPECT_FALSE(m.button);
    EXPECT_GT(polls, 1);
    EXPECT_EQ(m.local.h, 90);
    EXPECT_EQ(m.local.v, 50);
    EXPECT_EQ(m.window, MAIN_WINDOW);
    EXPECT_FALSE(host.Event_Poll(ev)); // the moves and the release were taken by the loop
}

TEST(Headless_Host, menu_shortcuts_follow_the_enable_state) {
    // catches: a shortcut that reaches its command while the menu item is disabled (Alt+"="
    // zooming with no project open), or that no longer works once it is enabled
    a_headless_host host(1024, 768);
    ASSERT_EQ(host.Window_Open(Main_Spec(800, 600)), MAIN_WINDOW);
    host.Menu_Set_Bar({Zoom_Menu(false)});
    host.Set_Script(Parse("key = \nkey s option\nmenu 1000 1\n"));
    // "key = " has no Alt in a script, so push the Alt combination directly.
    a_host_event alt_eq;
    alt_eq.kind = HOST_EV_CHAR;
    alt_eq.unicode = '=';
    alt_eq.virtcode = VKEY_EQUALS;
    alt_eq.mods = HOSTMOD_ALT;
    host.Push_Event(alt_eq);
    std::vector<a_host_event> got = Drain(host);
    // Disabled: Alt+"=" and Ctrl+S vanish, the menu command is refused; plain "=" is typed.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, HOST_EV_CHAR);
    EXPECT_EQ(got[0].unicode, '=');

    host.Menu_Enable(1001, true);
    host.Push_Event(alt_eq);
    host.Set_Script(Parse("key s option\nmenu 1000 1\n"));
    got = Drain(host);
    ASSERT_EQ(got.size(), 3u);
    for (const a_host_event& ev : got) {
        EXPECT_EQ(ev.kind, HOST_EV_MENU);
        EXPECT_EQ(ev.menu_id, 1001);
    }
}

TEST(Headless_Host, alerts_answer_from_the_queue_or_the_default) {
    // catches: a box answered with a button it does not have, an answer consumed by the
    // wrong box, or a box not written to standard error as "ALERT: text"
    a_headless_host host(1024, 768);
    host.Set_Echo(true);
    a_host_alert save;
    save.text = "Save changes to \"x\" before closing?";
    save.buttons = {"Save", "Cancel", "Don't Save"};
    save.default_button = 0;
    save.cancel_button = 1;

    host.Push_Answer("don't save");
    host.Push_Answer("2");
    host.Push_Answer("Maybe");
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.Alert(save), 2); // by text, any case
    EXPECT_EQ(host.Alert(save), 1); // by number, from 1
    EXPECT_EQ(host.Alert(save), 0); // no such button: the default
    EXPECT_EQ(host.Alert(save), 0); // no answer left: the default
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ALERT: Save changes to \"x\" before closing?\n"), std::string::npos);
    ASSERT_EQ(host.Alerts().size(), 4u);
    EXPECT_EQ(host.Alerts()[0].answer, 2);
    EXPECT_EQ(host.Alerts()[3].alert.buttons.size(), 3u);

    std::string path;
    a_host_file_request req;
    EXPECT_FALSE(host.Choose_Save(req, path)); // no answer: cancelled
    host.Push_Answer("/tmp/a b.CD4");
    EXPECT_TRUE(host.Choose_Save(req, path));
    EXPECT_EQ(path, "/tmp/a b.CD4");
}

TEST(Headless_Host, windows_and_clipboard_in_memory) {
    // catches: a back buffer of the wrong size or stride, a main window not held to the forced
    // session size, a closed window still handing out its buffer, clipboard items mixed up
    a_headless_host host(1280, 1024, 900, 700);
    a_window_ref w = host.Window_Open(Main_Spec(1024, 750));
    ASSERT_EQ(w, MAIN_WINDOW);
    a_host_buffer b = host.Window_Buffer(w);
    EXPECT_EQ(b.width, 900);
    EXPECT_EQ(b.height, 700);
    EXPECT_EQ(b.rowbytes, 3600);
    ASSERT_NE(b.base, nullptr);
    EXPECT_EQ(b.base[0], 0xFF);             // white
    b.base[b.rowbytes * 699 + 899 * 4] = 7; // the last pixel is writable

    a_host_window_spec f;
    f.kind = HOST_WINDOW_FLOAT;
    f.bounds = MakeRect(10, 10, 310, 55);
    a_window_ref pw = host.Window_Open(f);
    EXPECT_NE(pw, MAIN_WINDOW);
    EXPECT_EQ(host.Window_Buffer(pw).width, 300);
    host.Window_Close(pw);
    EXPECT_EQ(host.Window_Buffer(pw).base, nullptr);
    EXPECT_FALSE(host.Window_Is_Open(pw));
    a_host_window_spec bad;
    bad.kind = HOST_WINDOW_FLOAT;
    bad.bounds = MakeRect(10, 10, 5, 55);
    EXPECT_EQ(host.Window_Open(bad), NO_WINDOW);

    a_clip_item text{CLIP_TEXT, 0, 0, {'h', 'i'}};
    a_clip_item priv{CLIP_PHOTO_RECORD, 0, 0, {1, 2, 3}};
    host.Clipboard_Put({text, priv});
    a_clip_item got;
    EXPECT_TRUE(host.Clipboard_Get(CLIP_PHOTO_RECORD, got));
    EXPECT_EQ(got.bytes, priv.bytes);
    EXPECT_FALSE(host.Clipboard_Has(CLIP_BITMAP));
    host.Clipboard_Put({});
    EXPECT_FALSE(host.Clipboard_Has(CLIP_TEXT));
}

TEST(Headless_Host, screenshot_goes_through_the_writer) {
    // catches: a screenshot line that writes nothing, writes another window, or fails silently
    a_headless_host host(1024, 768, 640, 480);
    ASSERT_EQ(host.Window_Open(Main_Spec(1, 1)), MAIN_WINDOW);
    std::string written;
    int width = 0;
    host.Set_Screenshot_Writer([&](const a_host_buffer& b, const std::string& path) {
        written = path;
        width = b.width;
        return path != "fail.png";
    });
    host.Set_Script(Parse("screenshot a.png\n"));
    Drain(host, 3);
    EXPECT_EQ(written, "a.png");
    EXPECT_EQ(width, 640);
    EXPECT_FALSE(host.Script_Failed());
    host.Set_Script(Parse("screenshot fail.png\n"));
    testing::internal::CaptureStderr();
    Drain(host, 3);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(host.Script_Failed());
}
