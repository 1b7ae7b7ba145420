// Alerts, questions, the fatal error hooks and the progress window, shown through the
// headless host, which records every box with its texts and buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fail.h"
#include "platform/headless/headless_host.h"
#include "ui/interface_rec.h"
#include "ui/message.h"
#include "ui/param_text.h"
#include "ui/progress.h"
#include "ui/prompt.h"
#include "ui/string_list.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;
using namespace tamrin::ui;

namespace {

using strings = std::vector<std::string>;

class Alerts : public ::testing::Test {
  protected:
    std::unique_ptr<a_headless_host> host = std::make_unique<a_headless_host>(1280, 1024, 1000, 700);
    int16_t language = ENGLISH;
    a_fail_record fails;
    strings events;

    void SetUp() override {
        Intf_Rec_Init();
        Param_Reset();
        fails.Install();
        Host_Init(host.get());
        Str_Init(g_builtin_strings, g_builtin_string_count, &language);
        a_msg_inputs in;
        in.doc_name = [] { return std::string("Letter.CD4"); };
        in.memory = [](int64_t& free_bytes, int64_t& largest) {
            free_bytes = 5000;
            largest = 700;
        };
        in.save_on_abort = [this] { events.push_back("save recovery"); };
        in.terminate = [this] { events.push_back("terminate"); };
        Msg_Init(in);
    }
    void TearDown() override {
        Progress_Reset();
        Prompt_Reset();
        Msg_Reset();
        Str_Reset();
        Host_Reset();
        Fail_Reset();
        Param_Reset();
    }
    const a_host_alert& Last() const { return host->Alerts().back().alert; }
};

TEST_F(Alerts, message_boxes_show_exact_text_and_one_ok_button) {
    // catches: a message shown with a wrong or missing text, parameters left unfilled, or a box
    // whose one button is not pressed by Return and Escape alike
    struct {
        int16_t n;
        const char* p0;
        const char* p1;
        const char* text;
    } cases[] = {
        {9, "", "", "You did not enter a valid number, or number was out of range."},
        {44, "Tamrin.ART4", "",
         "The art file (Tamrin.ART4) was not found in the same directory as the program.  "
         "Please move the art file into the same folder as the program file."},
        {49, "-37", "", "Sorry, the export failed.  \nError number -37"},
        {47, "12", "3", "12 songs in playlist\n3 folders scanned\n images retrieved"},
        {46, "", "", "Please change the paper size to A4  in the next dialog."},
    };
    for (const auto& c : cases) {
        Param_Text(c.p0, c.p1, "");
        OK_Alert(false, c.n);
        const a_host_alert& a = Last();
        EXPECT_EQ(a.text, c.text) << c.n;
        EXPECT_EQ(a.buttons, strings{"OK"});
        EXPECT_EQ(a.default_button, 0);
        EXPECT_EQ(a.cancel_button, 0);
        EXPECT_EQ(a.ctrl_button, -1);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(Alerts, every_message_has_its_text) {
    // catches: a message number the program raises that has no English text (an empty box)
    const int16_t numbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 15, 16, 17, 18, 19,
                               20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 35, 36, 37, 38, 39,
                               40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 55, 56, 58, 59};
    for (int16_t n : numbers) {
        OK_Alert(false, n);
        EXPECT_FALSE(Last().text.empty()) << n;
        EXPECT_EQ(Last().buttons, strings{"OK"}) << n;
    }
    EXPECT_EQ(host->Alerts().size(), std::size(numbers));
}

TEST_F(Alerts, save_questions_have_three_buttons_and_their_keys) {
    // catches: a save question with the buttons in the wrong order, the project name missing,
    // or Escape / Ctrl+D answering the wrong button
    struct {
        int16_t prompt;
        const char* text;
    } cases[] = {
        {1, "Save changes to \"Letter.CD4\" before opening a new file?"},
        {3, "Save changes to \"Letter.CD4\" before closing?"},
        {4, "Save changes to \"Letter.CD4\" before quitting?"},
        {31, "Save changes to \"Letter.CD4\" before switching layouts?"},
    };
    for (const auto& c : cases) {
        host->Push_Answer("Don't Save");
        EXPECT_EQ(Confirm_Msg(DLOG_SAVE_QUESTION, c.prompt, 34, 105, 33), 2);
        const a_host_alert& a = Last();
        EXPECT_EQ(a.text, c.text);
        EXPECT_EQ(a.buttons, (strings{"Save", "Cancel", "Don't Save"}));
        EXPECT_EQ(a.default_button, 0); // Return and Enter: Save
        EXPECT_EQ(a.cancel_button, 1);  // Escape: Cancel
        EXPECT_EQ(a.ctrl_button, 2);    // Ctrl+D: Don't Save
        EXPECT_EQ(a.ctrl_letter, 'D');
    }
    host->Push_Answer("Cancel");
    Param_Text("a", "b");
    EXPECT_EQ(Confirm_Msg(DLOG_SAVE_QUESTION, 1, 34, 105, 33), 1);
    std::string rest = "^0 ^1"; // only the first parameter is the project's name
    Do_Param_Text(rest);
    EXPECT_EQ(rest, "Letter.CD4 b");
    EXPECT_EQ(Confirm_Msg(DLOG_SAVE_QUESTION, 1, 34, 105, 33), 0); // no answer: the default
}

TEST_F(Alerts, two_button_questions) {
    // catches: the revert and clone questions showing a third button or the wrong texts
    host->Push_Answer("Don't Revert");
    EXPECT_EQ(Confirm_Msg(DLOG_QUESTION, 5, 29, 30, 0), 1);
    EXPECT_EQ(Last().text, "Revert to previously saved version of \"Letter.CD4\"?");
    EXPECT_EQ(Last().buttons, (strings{"Revert", "Don't Revert"}));
    EXPECT_EQ(Last().cancel_button, 1);
    EXPECT_EQ(Last().ctrl_button, -1);
    EXPECT_EQ(Ask_YesNoCancel(DLOG_QUESTION, 236, 8, 105, 33), 0);
    EXPECT_EQ(Last().text, "The current label section is an original label.  Are you sure you want to turn "
                           "this label into a clone of the label above?");
    EXPECT_EQ(Last().buttons, (strings{"OK", "Cancel"}));
}

TEST_F(Alerts, unknown_dialog_is_an_internal_error) {
    // catches: an unknown dialog number shown with made-up buttons
    EXPECT_EQ(Ask_YesNoCancel(1234, 1, 34, 105, 33), 1);
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_TRUE(host->Alerts().empty());
}

TEST_F(Alerts, fatal_hooks_show_their_message_then_end) {
    // catches: a fatal alert skipped when no person drives the interface, the program going on
    // after it, or the recovery save running after the end
    gs.controller = SCRIPT;
    InternalError();
    EXPECT_EQ(Last().text, "Internal Error - Program has crashed.");
    EXPECT_EQ(events, (strings{"save recovery", "terminate"}));
    events.clear();
    MissingKey(0x50495854u, 131, 2, 0, 0);
    EXPECT_EQ(Last().text,
              "Sorry, your program file is missing a piece of data, and cannot continue.\n[PIXT  131.2.0.0]");
    MissingResource(0x53545220u, 300);
    EXPECT_EQ(Last().text,
              "Sorry, your program file is missing a piece of data, and cannot continue.\n[STR   300]");
    OutOfMemory(123456);
    EXPECT_EQ(Last().text, "Sorry, you have run out of memory.");
    std::string numbers = "^0 ^1 ^2 ^3";
    Do_Param_Text(numbers);
    EXPECT_EQ(numbers, "Letter.CD4 123456 5000 700");
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(host->Alerts().size(), 4u);
}

TEST_F(Alerts, platform_failure_hooks_lead_to_the_alerts) {
    // catches: an impossible condition found by a low layer ending the program without its alert
    Fail_Init(Msg_Fail_Hooks());
    Internal_Error("test");
    Missing_Key(131, 4, 0, 0);
    EXPECT_EQ(host->Alerts()[0].alert.text, "Internal Error - Program has crashed.");
    EXPECT_EQ(host->Alerts()[1].alert.text,
              "Sorry, your program file is missing a piece of data, and cannot continue.\n[PIXT  131.4.0.0]");
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(Alerts, non_fatal_alerts_only_for_a_person_and_memory_warning_once) {
    // catches: scripted runs stopped by boxes, or the memory warning repeated on every large item
    gs.controller = STEALTH;
    OK_Alert(false, 9);
    EXPECT_TRUE(host->Alerts().empty());
    gs.controller = HUMAN;
    Memory_Constraint();
    Memory_Constraint();
    ASSERT_EQ(host->Alerts().size(), 1u);
    EXPECT_EQ(Last().text,
              "Not enough memory to create something that large.  The item will be limited in size.");
    EXPECT_TRUE(events.empty());
}

TEST_F(Alerts, progress_bar_fills_forward_only) {
    // catches: a tick with no window drawing into nothing, a bar past its end, or moving backwards
    a_host_window_spec main;
    main.bounds = MakeRect(100, 50, 1100, 750);
    ASSERT_EQ(host->Window_Open(main), MAIN_WINDOW);
    Progress_Tick(1, 3);
    EXPECT_FALSE(Progress_Open());
    Progress_Tick(-1, -1);
    ASSERT_TRUE(Progress_Open());
    const a_window_ref w = MAIN_WINDOW + 1;
    ASSERT_TRUE(host->Window_Is_Open(w));
    // centred on the main window
    const Rect m = host->Window_Bounds(MAIN_WINDOW), r = host->Window_Bounds(w);
    EXPECT_EQ(Rect_Width(r), PROGRESS_WIDTH);
    EXPECT_EQ(Rect_Height(r), PROGRESS_HEIGHT);
    EXPECT_EQ(r.left - m.left, (Rect_Width(m) - PROGRESS_WIDTH) / 2);
    EXPECT_EQ(r.top - m.top, (Rect_Height(m) - PROGRESS_HEIGHT) / 2);
    EXPECT_EQ(Progress_Filled(), PROGRESS_BAR.left);
    Progress_Tick(5, 3);
    EXPECT_EQ(Progress_Filled(), PROGRESS_BAR.right);
    const int flushes = host->Flushes();
    Progress_Tick(1, 3);
    EXPECT_EQ(Progress_Filled(), PROGRESS_BAR.right);
    EXPECT_EQ(host->Flushes(), flushes);
    // the gradient: red 66, green and blue 90 on the top row and 156 on the bottom row
    const a_host_buffer b = host->Window_Buffer(w);
    auto px = [&](int v, int h) { return b.base + v * b.rowbytes + h * 4; };
    const uint8_t* top = px(PROGRESS_BAR.top, 100);
    const uint8_t* bottom = px(PROGRESS_BAR.bottom - 1, 100);
    EXPECT_EQ((std::vector<int>{top[2], top[1], top[0]}), (std::vector<int>{66, 90, 90}));
    EXPECT_EQ((std::vector<int>{bottom[2], bottom[1], bottom[0]}), (std::vector<int>{66, 156, 156}));
    Progress_Tick(-2, -2);
    EXPECT_FALSE(host->Window_Is_Open(w));
    Progress_Tick(2, 3);
    EXPECT_FALSE(Progress_Open());
}

TEST_F(Alerts, prompt_sits_inside_the_document_area) {
    // catches: a prompt sized without its text, passing the area's right edge, or left behind
    // when the next one is shown
    a_host_window_spec main;
    main.bounds = MakeRect(0, 0, 1000, 700);
    ASSERT_EQ(host->Window_Open(main), MAIN_WINDOW);
    Prompt_Show(50);
    EXPECT_FALSE(Prompt_Visible()); // nothing to measure the text with
    std::string drawn;
    Prompt_Init({[](const std::string& t) { return static_cast<int32_t>(t.size() * 7); },
                 [] { return MakeRect(100, 80, 516, 600); },
                 [&drawn](a_gworld_rec*, const Rect&, const std::string& t) { drawn = t; }});
    Prompt_Show(50); // "Choose one..." is 13 characters: 91 + 36 pixels wide
    ASSERT_TRUE(Prompt_Visible());
    EXPECT_EQ(drawn, "Choose one...");
    Rect r = Prompt_Bounds();
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{104, 84, 231, 120}));
    const a_window_ref first = MAIN_WINDOW + 1;
    ASSERT_TRUE(host->Window_Is_Open(first));
    const a_host_buffer b = host->Window_Buffer(first);
    const uint8_t* inside = b.base + 18 * b.rowbytes + 20 * 4;
    EXPECT_EQ((std::vector<int>{inside[2], inside[1], inside[0]}), (std::vector<int>{214, 232, 255}));
    Prompt_Show(32); // 54 characters: 378 + 36 pixels, more than the area holds right of 104
    EXPECT_FALSE(host->Window_Is_Open(first));
    r = Prompt_Bounds();
    EXPECT_EQ((std::vector<int>{r.left, r.right}), (std::vector<int>{102, 516}));
    Prompt_Show(384); // wider than the whole area: it starts at the area's left edge
    EXPECT_EQ(Prompt_Bounds().left, 100);
    Prompt_Hide();
    EXPECT_FALSE(Prompt_Visible());
}

} // namespace
