#include "app/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/main_init.h"
#include "app/main_state.h"
#include "content/photo_rec.h"
#include "content/unit_content.h"
#include "document/clone.h"
#include "layouts/record/layout_ids.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/headless/headless_host.h"
#include "tools/art_generator/art_file_writer.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::platform::headless;
using namespace tamrin::app;
using namespace tamrin::tools::art_generator;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::content;
using tamrin::ui::Str_Shutdown;

namespace fs = std::filesystem;

namespace {

const char* const ART_44 =
    "The art file (Tamrin.ART4) was not found in the same directory as the program.  Please move "
    "the art file into the same folder as the program file.";
const char* const ART_52 =
    "Warning!  The art database file you are attempting to use is either a partial copy or has "
    "become corrupted and cannot be used.  Please obtain a fresh copy of this file.";
const char* const ART_40 =
    "Sorry, your art database is out of date, and doesn't match your program.  You need a new art "
    "database file.";
const char* const DISPLAY_2 =
    "Sorry, this program requires a display resolution of at least 800 by 600 pixels.  Please "
    "increase your display resolution.";

// A fresh folder under the build tree standing for the program's folder.
fs::path Program_Folder(const std::string& name) {
    const fs::path dir = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "app" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A small art database: one item under each key given.
void Write_Art(const fs::path& file, const std::vector<Key>& keys) {
    ArtFileWriter w;
    for (const Key& k : keys)
        w.add(k, Bytes{1, 2, 3, 4});
    const Bytes bytes = w.build();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const Key ABOUT_KEY{12, 1000, 0, 0};

struct a_run {
    int code = -1;
    std::vector<std::string> alerts;
    bool shown = false;
    uint32_t ms = 0;
};

a_run Run_Program(const fs::path& folder, const std::string& script, std::vector<std::string> cmd = {},
                  int16_t w = 1024, int16_t h = 750, std::vector<a_host_event> pushed = {}) {
    a_headless_host host(w, h);
    host.Set_Close_When_Done(true);
    std::vector<a_script_step> steps;
    std::string error;
    EXPECT_TRUE(Script_Parse(script, steps, error)) << error;
    host.Set_Script(steps);
    for (const a_host_event& ev : pushed)
        host.Push_Event(ev);
    a_init_inputs in;
    in.program_folder = folder.string();
    in.mounts_file = (folder / "no-mounts").string();
    a_run r;
    r.code = Tamrin_Run(host, in, cmd);
    for (const a_shown_alert& a : host.Alerts())
        r.alerts.push_back(a.alert.text);
    r.shown = host.Window_Was_Shown(MAIN_WINDOW);
    r.ms = host.Milliseconds();
    return r;
}

} // namespace

TEST(Program_Startup, fatal_art_alerts) {
    // catches: a missing, damaged or outdated art database that lets the program run on (or
    // ends it without its alert, or with another alert's text)
    const fs::path missing = Program_Folder("missing");
    const fs::path damaged = Program_Folder("damaged");
    std::ofstream(damaged / "Tamrin.ART4", std::ios::binary) << "this is not an art database at all";
    const fs::path old = Program_Folder("old");
    Write_Art(old / "Tamrin.ART4", {{12, 999, 0, 0}});
    const struct {
        fs::path folder;
        const char* text;
    } cases[] = {{missing, ART_44}, {damaged, ART_52}, {old, ART_40}};
    for (const auto& c : cases) {
        const a_run r = Run_Program(c.folder, "");
        EXPECT_EQ(r.code, 1) << c.text;
        ASSERT_EQ(r.alerts.size(), 1u) << c.text;
        EXPECT_EQ(r.alerts[0], c.text);
        EXPECT_FALSE(r.shown);
        EXPECT_TRUE(g_main.fatal);
    }
}

TEST(Program_Startup, patch_file_is_optional_and_damage_is_ignored) {
    // catches: a bad patch file ending the program, though only the main database is required
    const fs::path dir = Program_Folder("patch");
    Write_Art(dir / "Tamrin.ART4", {ABOUT_KEY});
    std::ofstream(dir / "TAMRIN_PATCH.ART4", std::ios::binary) << "garbage";
    const a_run r = Run_Program(dir, "idle 2\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.alerts.empty());
    EXPECT_TRUE(r.shown);
}

TEST(Program_Startup, small_display_ends_in_order) {
    // catches: the display check passing a screen below the size its message names, or ending
    // the program as a fatal error instead of an orderly end
    const fs::path dir = Program_Folder("display");
    Write_Art(dir / "Tamrin.ART4", {ABOUT_KEY});
    const a_run r = Run_Program(dir, "", {}, 799, 600);
    EXPECT_EQ(r.code, 0);
    ASSERT_EQ(r.alerts.size(), 1u);
    EXPECT_EQ(r.alerts[0], DISPLAY_2);
    EXPECT_FALSE(r.shown);
    EXPECT_FALSE(g_main.fatal);
}

TEST(Program_Loop, runs_idles_and_quits_on_close) {
    // catches: a loop that ends before the close request, idle steps that never sleep (a busy
    // loop), or a close request that is not obeyed with no project open
    const fs::path dir = Program_Folder("loop");
    Write_Art(dir / "Tamrin.ART4", {ABOUT_KEY});
    const a_run r = Run_Program(dir, "click 5 5\nkey a\ntype hi\nkey Left option\nmenu 1000 1\nidle 100\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.alerts.empty());
    EXPECT_TRUE(r.shown);
    EXPECT_GE(r.ms, 1000u); // 100 idle steps of 10 ms while active
    EXPECT_TRUE(g_main.normal_quit);
    EXPECT_FALSE(g_main.mytask);
}

TEST(Program_Loop, command_line_errors_and_hand_overs) {
    // catches: a bad batch line that opens the window or prints anyway; a request handed over
    // by a second start that ends the running copy
    const fs::path dir = Program_Folder("shell");
    Write_Art(dir / "Tamrin.ART4", {ABOUT_KEY});
    a_run r = Run_Program(dir, "", {"/IF", "a.CD4", "/ZZ"});
    EXPECT_EQ(r.code, 0);
    ASSERT_EQ(r.alerts.size(), 1u);
    EXPECT_EQ(r.alerts[0], "Bad parameter in command line");
    EXPECT_FALSE(r.shown);

    a_host_event handover;
    handover.kind = HOST_EV_HANDOVER;
    handover.args = {"/IF", "a.CD4", "/CX", "abc"};
    r = Run_Program(dir, "idle 20\n", {}, 1024, 750, {handover});
    EXPECT_EQ(r.code, 0);
    ASSERT_EQ(r.alerts.size(), 1u);
    EXPECT_EQ(r.alerts[0], "Parameter not numeric");
    EXPECT_TRUE(r.shown);
    EXPECT_GE(r.ms, 200u); // the loop went on idling after the hand-over
}

TEST(Program_Startup, installs_the_content_plugins_of_the_document) {
    // catches: a program that leaves the document without its content plug-ins, so that a unit
    // holding only objects counts as empty and any two unpainted units count as equal
    const fs::path dir = Program_Folder("plugins");
    Write_Art(dir / "Tamrin.ART4", {ABOUT_KEY});
    a_headless_host host(1024, 750);
    Host_Init(&host);
    Clock_Init([&host]() -> uint64_t { return host.Milliseconds(); });
    Main_State_Init();
    a_init_inputs in;
    in.program_folder = dir.string();
    in.mounts_file = (dir / "no-mounts").string();
    ASSERT_TRUE(Main_Init(in));
    a_template t{};
    t.papersize = {210, 297};
    t.nunits = 2;
    for (uint32_t ux = 0; ux < 2; ++ux) {
        t.units[ux].kind = UNIT_CD;
        t.units[ux].bbox = {float(ux) * 120, 0, float(ux) * 120 + 120, 120};
    }
    ASSERT_TRUE(Doc_New(t));
    ASSERT_NE(g_doc.unit(1).content, nullptr); // made by the content module
    EXPECT_FALSE(Unit_Has_Content(g_doc.unit(1)));
    ASSERT_GT(Obj_Append(g_doc.unit(1).content->oj, SYMBOL_BLOCK, New_PH_Rec(), nullptr), 0);
    EXPECT_TRUE(Unit_Has_Content(g_doc.unit(1)));
    Toggle_Clone(2, a_clone_steps{}); // unit 2 becomes a copy of unit 1
    EXPECT_TRUE(Equal_Units(1, 2));
    g_doc.unit(2).content->canv.cv.canvas_nrot = 1;
    EXPECT_FALSE(Equal_Units(1, 2));
    Main_Stop();
    EXPECT_FALSE(g_doc.doc_open);
    EXPECT_FALSE(Doc_Plugins().new_content); // removed again with the rest of the program
    Str_Shutdown();
    Clock_Shutdown();
    Host_Shutdown();
}
