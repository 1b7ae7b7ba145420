// Every command of the running program that changes the document leaves exactly one history
// step, and one that does not change it leaves none: the program started in this process on
// the headless host, each command played as a short script, the ring read after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_init.h"
#include "app/main_loop.h"
#include "app/main_state.h"
#include "app/module_start.h"
#include "app/window_menus.h"
#include "history/history.h"
#include "history/history_op.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "ui/string_list.h"

using namespace tamrin;
using namespace tamrin::app;
using namespace tamrin::history;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

class History_Sweep : public ::testing::Test {
  protected:
    a_headless_host host{1024, 750, 1024, 750};

    void SetUp() override {
        // Preferences of its own: "Show History" turned on here is written at the end of the run
        // and must not show the column in other tests' windows.
        ::setenv("XDG_CONFIG_HOME", TAMRIN_BINARY_DIR "/test-tmp/history-sweep/config", 1);
        Host_Init(&host);
        Clock_Init([this]() -> uint64_t { return host.Milliseconds(); });
        Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        Main_State_Init();
        a_init_inputs in;
        in.program_folder = TAMRIN_BINARY_DIR "/app";
        in.mounts_file = TAMRIN_BINARY_DIR "/no-mounts";
        ASSERT_TRUE(Main_Init(in));
        Window_Menus_Install();
        ASSERT_TRUE(Open_Start_Layout("-AAA_CD00A4_"));
        Window_Menus_Update();
        // The history column, as in the screenshots the coordinates come from ("Show History" is
        // off in the preview phase the layout opens in).
        ui::SV_Set_Bool(ui::SV_HISTORY_OPTION, true);
    }

    void TearDown() override {
        Main_Stop();
        ui::Str_Shutdown();
        Codec_Shutdown();
        Clock_Shutdown();
        Host_Shutdown();
    }

    // Plays the script's steps to their end, with idle steps while the queue is empty.
    void Play(const std::string& script) {
        std::vector<a_script_step> steps;
        std::string error;
        ASSERT_TRUE(Script_Parse(script + "\nidle 3\n", steps, error)) << error;
        host.Set_Script(steps);
        for (int quiet = 0, i = 0; quiet < 20 && i < 5000; ++i) {
            a_host_event ev;
            if (host.Event_Poll(ev)) {
                Handle_Host_Event(ev);
                quiet = 0;
            } else {
                Do_Idle();
                ++quiet;
            }
        }
        ASSERT_FALSE(host.Script_Failed()) << script;
    }

    std::vector<uint8_t> Ring_Ops() const {
        std::vector<uint8_t> ops;
        const a_hist_rec& h = History_Ring();
        for (int ix = h.lo; ix != h.hi; ix = Modulo(ix + 1))
            ops.push_back(h.list[ix].op);
        return ops;
    }
};

TEST_F(History_Sweep, each_command_that_changes_the_document_leaves_one_step) {
    // catches: a command that records no undo step (its change cannot be undone), two steps
    // for one interaction (a drag or a slider recorded per movement), or a step for a command
    // that changes nothing in the document (phase tabs, typing before OK)
    const struct {
        const char* name;
        const char* script;
        uint8_t step; // OP_NOP: none
    } commands[] = {
        {"canvas tab", "click 46 41", OP_NOP},
        {"canvas flip", "click 87 100", OP_CANVAS_FLIP},
        {"canvas rotate", "click 219 100", OP_CANVAS_ROTATE},
        {"canvas invert", "click 175 100", OP_CANVAS_INVERT},
        {"darkness plus", "click 326 160", OP_CANVAS_ADJUST},
        {"darkness slider drag", "drag 157 163 220 163", OP_CANVAS_ADJUST},
        {"text tab", "click 216 41", OP_NOP},
        {"new text", "click 108 93", OP_TEXT_NEW},
        {"typing", "type Side A", OP_NOP},
        {"OK", "key Enter", OP_TEXT_EDIT},
        {"text layout grid", "click 174 150", OP_TEXT_LAYOUT},
        {"bold", "click 152 305", OP_TEXT_ADJUST},
        {"justification", "click 228 254", OP_TEXT_JUST},
        {"size plus", "click 326 434", OP_TEXT_SIZE},
        {"size slider drag", "drag 68 437 120 437", OP_TEXT_SIZE},
        {"text dragged in the view", "drag 585 64 600 300", OP_BLOCK_MOVEXY},
        {"text deleted", "click 196 91", OP_BLOCK_DEL},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        History_Base();
        Play(c.script);
        const std::vector<uint8_t> expected =
            c.step == OP_NOP ? std::vector<uint8_t>{OP_START} : std::vector<uint8_t>{OP_START, c.step};
        EXPECT_EQ(Ring_Ops(), expected);
    }
}

TEST_F(History_Sweep, undo_and_redo_move_through_the_steps_and_name_them_in_the_menu) {
    // catches: Undo or Redo recording a step of their own, menu texts that do not name the
    // operation, or "Show History" losing its check mark when the menu texts are set again
    const auto item = [this](int16_t id) {
        for (const a_host_menu& m : host.Menus())
            for (const a_host_menu_item& it : m.items)
                if (it.id == id) return it;
        a_host_menu_item absent;
        absent.text = "(absent)";
        return absent;
    };
    const auto text = [&item](int16_t id) { return item(id).text; };
    EXPECT_EQ(text(401), "Undo");
    EXPECT_EQ(text(402), "Redo");
    EXPECT_FALSE(item(401).enabled) << "nothing before the first step";
    Play("click 46 41\nclick 87 100\nclick 175 100");
    EXPECT_EQ(text(401), "Undo Canvas invert");
    Play("menu 400 1");
    EXPECT_EQ(text(401), "Undo Canvas flip");
    EXPECT_EQ(text(402), "Redo Canvas invert");
    Play("key z option");
    EXPECT_EQ(text(401), "Undo");
    Play("key y option");
    EXPECT_EQ(Ring_Ops(), (std::vector<uint8_t>{OP_START, OP_CANVAS_FLIP, OP_CANVAS_INVERT}));
    EXPECT_EQ(History_Ring().curr, Modulo(History_Ring().lo + 1));
    EXPECT_EQ(text(402), "Redo Canvas invert");
    EXPECT_TRUE(item(501).checked);
}

} // namespace
