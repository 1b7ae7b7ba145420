#pragma once
// A small world for the control tests: the headless host (sounds and the clock), the strings,
// the program's art database, the control tables filled from their rows, and recorders of the
// undo operations named and of the procedures called. Each test starts from a fresh world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/art_file.h"
#include "node_fakes.h"
#include "art/pixt_cache.h"
#include "platform/clock.h"
#include "platform/fail.h"
#include "platform/headless/headless_host.h"
#include "ui/control_bindings.h"
#include "ui/control_item_table.h"
#include "ui/control_items.h"
#include "ui/control_pixt.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"
#include "ui/string_list.h"

namespace tamrin::ui {

class a_control_world : public ::testing::Test {
  protected:
    std::unique_ptr<platform::headless::a_headless_host> host =
        std::make_unique<platform::headless::a_headless_host>(1280, 1024, 400, 300);
    platform::a_fail_record fails;
    int16_t language = ENGLISH;
    std::vector<uint8_t> pending;    // every undo operation named, in order
    std::vector<std::string> logged; // procedures called that are not built
    bool cutlines = true, rulers = false;

    void SetUp() override {
        fails.Install();
        platform::Host_Init(host.get());
        platform::Clock_Init([this]() -> uint64_t { return host->Milliseconds(); });
        Str_Init(g_builtin_strings, g_builtin_string_count, &language);
        art::OP_Init();
        ASSERT_EQ(art::OP_OpenFile(TAMRIN_BINARY_DIR "/app/Tamrin.ART4"), art::OPEN_OKAY);
        art::Pixt_Cache_Init(art::PIXT_START_BUDGET);
        Intf_Rec_Init();
        Procs_Init([this](const std::string& line) { logged.push_back(line); });
        a_control_inputs in;
        in.set_pending = [this](uint8_t op) { pending.push_back(op); };
        in.cutlines_option = &cutlines;
        in.ruler_option = &rulers;
        Intf_Init(in);
        Bind_Control_Procs();
        Sound_Init(nullptr);
        Slider_Track_Reset();
    }

    void TearDown() override {
        Node_Shutdown();
        Tool_Pixt_Shutdown();
        Intf_Shutdown();
        Procs_Reset();
        Sound_Reset();
        SV_Reset();
        art::Pixt_Cache_Shutdown();
        art::OP_Stop();
        Str_Shutdown();
        platform::Clock_Reset();
        platform::Host_Reset();
        platform::Fail_Reset();
    }

    const std::vector<int16_t>& Sounds() const { return host->Sounds(); }
};

} // namespace tamrin::ui

namespace tamrin::ui {

// The control world with one panel on screen: a window, a division and the controls placed
// by Place (sliders start 20 pixels right of their corner). The backend only records.
class a_control_panel : public a_control_world {
  protected:
    a_recording_backend backend;

    void SetUp() override {
        a_control_world::SetUp();
        Node_Init(&backend, &Control_Items());
    }

    // Places the controls, each below the last, from (0, 40).
    void Place(std::initializer_list<std::pair<a_node_kind, int16_t>> controls) {
        Rect total, g;
        Node_BeginConfigAll(false, total);
        Node_Add_Window(0x01000000, MakeRect(0, 0, 400, 300), platform::MAIN_WINDOW, g);
        Node_Add_Division(0x01010000, MakeRect(0, 0, 400, 300), DECORATION_SOLIDCOLOR, {255, 255, 255});
        Point corner = MakePoint(0, 40);
        uint8_t n = 1;
        for (const auto& [kind, ix] : controls) {
            const a_locator loc = 0x01010000 | (a_locator{n++} << 8);
            if (kind == SLIDER_NODE) Node_Add_Slider(loc, corner, 0, 1, ix);
            if (kind == ONESHOT_NODE) Node_Add_OneShot(loc, corner, 0, 1, ix);
            if (kind == TOGGLE_NODE) Node_Add_Toggle(loc, corner, 0, 1, ix);
            if (kind == ICONGRID_NODE) Node_Add_Grid(loc, corner, 0, 1, ix);
        }
        Node_EndConfig();
    }

    platform::a_mousestroke Stroke(Point at, bool press, platform::a_keymods mods = 0) {
        platform::a_mousestroke s;
        s.when = platform::TickCount();
        s.window = platform::MAIN_WINDOW;
        s.lmouse = at;
        s.button1 = press;
        s.mods = mods;
        return s;
    }

    // A press at `at` that the host sees held, then moves through `path` and a release at its
    // last point (a drag), or a plain click when path is empty.
    void Press(Point at, std::initializer_list<Point> path = {}, platform::a_keymods mods = 0) {
        platform::a_host_event down;
        down.kind = platform::HOST_EV_MOUSE_DOWN;
        down.window = platform::MAIN_WINDOW;
        down.where = at;
        down.button = 1;
        host->Push_Event(down);
        platform::a_host_event ev;
        while (host->Event_Poll(ev)) {
        }
        Point last = at;
        for (Point p : path) {
            platform::a_host_event move = down;
            move.kind = platform::HOST_EV_MOUSE_MOVED;
            move.where = last = p;
            host->Push_Event(move);
        }
        platform::a_host_event up = down;
        up.kind = platform::HOST_EV_MOUSE_UP;
        up.where = last;
        host->Push_Event(up);
        SV_Begin_Interaction();
        Intf_MouseDown(true, Stroke(at, false, mods)); // the mouse arrives over the control
        Intf_MouseDown(true, Stroke(at, true, mods));
        SV_End_Interaction();
        while (host->Event_Poll(ev)) {
        }
    }
};

} // namespace tamrin::ui
