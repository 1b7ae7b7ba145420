#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/dwell.h"
#include "app/launch_options.h"
#include "app/main_init.h"
#include "app/main_loop.h"
#include "app/main_state.h"
#include "ui/string_list.h"

using namespace tamrin;
using namespace tamrin::ui;
using namespace tamrin::app;

TEST(Startup_Display, check_message_and_minimum_window_agree) {
    // catches: a display check that lets through a screen smaller than the size its message
    // names, or a minimum window that does not fit on a screen that passed the check
    struct {
        int w, h;
        bool ok;
    } cases[] = {
        {800, 600, true}, {799, 600, false}, {800, 599, false}, {1920, 1080, true}, {700, 570, false}};
    for (const auto& c : cases) {
        const Rect screen = MakeRect(0, 0, c.w, c.h);
        EXPECT_EQ(Display_Is_Large_Enough(screen), c.ok) << c.w << "x" << c.h;
        if (c.ok) {
            const Point min = Min_Window_Size(screen);
            EXPECT_LE(min.h, c.w);
            EXPECT_LE(min.v, c.h);
        }
    }
    const Point big = Min_Window_Size(MakeRect(0, 0, 1920, 1080));
    EXPECT_EQ(big.h, 808);
    EXPECT_EQ(big.v, 620);
}

TEST(Startup_Display, default_window_position) {
    // catches: centring without the 45-pixel cap on the top, or ignoring the available area's
    // own origin (a panel at the top or left of the screen)
    struct {
        Rect avail;
        Rect want;
    } cases[] = {
        {MakeRect(0, 0, 1920, 1080), MakeRect(448, 45, 1472, 795)},
        {MakeRect(0, 0, 800, 600), MakeRect(0, 0, 800, 600)},
        {MakeRect(64, 27, 1344, 1024), MakeRect(64 + 128, 27 + 45, 64 + 128 + 1024, 27 + 45 + 750)},
        {MakeRect(0, 0, 1030, 760), MakeRect(3, 5, 1027, 755)},
    };
    for (const auto& c : cases) {
        const Rect r = Calc_Default_WindowPos(c.avail);
        EXPECT_TRUE(EqualRect(r, c.want)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(Startup_Language, from_the_locale) {
    // catches: a regional or encoded locale name not recognised, or an unknown language not
    // falling back to English
    struct {
        const char* locale;
        int16_t want;
    } cases[] = {
        {"de_DE.UTF-8", GERMAN},  {"fr", FRENCH},     {"nb_NO", NORWEGIAN}, {"pt_BR.UTF-8", PORTUGUESE},
        {"cs_CZ.UTF-8", ENGLISH}, {"zh_CN", ENGLISH}, {"C", ENGLISH},       {"", ENGLISH},
        {"sv@euro", SWEDISH},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Language_From_Locale(c.locale), c.want) << c.locale;
}

TEST(Startup_Art, disc_mounts_are_found) {
    // catches: mounts of other file systems offered as disc drives, or an escaped blank in a
    // mount point left as "\040" so the art file is never found there
    const std::filesystem::path dir = std::filesystem::path(TAMRIN_BINARY_DIR) / "test-tmp" / "mounts";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "mounts").string();
    std::ofstream(file) << "/dev/sda1 / ext4 rw 0 0\n"
                           "/dev/sr0 /media/u/TAMRIN\\040DISC iso9660 ro 0 0\n"
                           "broken line\n"
                           "/dev/sr1 /run/media/u/DVD udf ro 0 0\n";
    const std::vector<std::string> want = {"/media/u/TAMRIN DISC", "/run/media/u/DVD"};
    EXPECT_EQ(Disc_Mount_Points(file), want);
    EXPECT_TRUE(Disc_Mount_Points((dir / "absent").string()).empty());
}

TEST(Idle_Dwell, runs_once_after_the_mouse_rests) {
    // catches: the navigator refresh running on every idle step, before 60 ticks of rest, or
    // again without a new click or key; a moving mouse not restarting the wait
    a_main_state st;
    const Point a = MakePoint(10, 10), b = MakePoint(11, 10);
    EXPECT_FALSE(Dwell_Step(st, a, 100)); // the first step after a click starts the watch
    EXPECT_FALSE(Dwell_Step(st, a, 160)); // exactly 60 ticks: not more than 60
    EXPECT_FALSE(Dwell_Step(st, b, 161)); // moved: wait again from 161
    EXPECT_FALSE(Dwell_Step(st, b, 221));
    EXPECT_TRUE(Dwell_Step(st, b, 222));
    EXPECT_FALSE(Dwell_Step(st, b, 400)); // once only
    st.null_flag = false;                 // a click or key
    EXPECT_FALSE(Dwell_Step(st, b, 500));
    EXPECT_TRUE(Dwell_Step(st, b, 561));
    EXPECT_EQ(st.dwell_steps, 2);
}

TEST(Launch_Options, table) {
    // catches: a program option swallowed as a file name (or the reverse), a bad --size
    // accepted, script options honoured without --headless
    struct {
        std::vector<std::string> args;
        bool ok;
        bool headless;
        int w, h;
        std::vector<std::string> rest;
    } cases[] = {
        {{}, true, false, 1024, 750, {}},
        {{"--headless", "--size", "900x700", "a.CD4"}, true, true, 900, 700, {"a.CD4"}},
        {{"--headless", "--script", "s.txt", "/P", "x.CD4"}, true, true, 1024, 750, {"/P", "x.CD4"}},
        {{"--", "--headless"}, true, false, 1024, 750, {"--headless"}},
        {{"--headless", "--size", "0x700"}, false, true, 0, 0, {}},
        {{"--headless", "--size", "900x"}, false, true, 0, 0, {}},
        {{"--headless", "--size", "2001x700"}, false, true, 0, 0, {}},
        {{"--headless", "--size"}, false, true, 0, 0, {}},
        {{"--script", "s.txt"}, false, false, 0, 0, {}},
        {{"--frobnicate"}, false, false, 0, 0, {}},
        {{"--layout", "-AAA_CD00A4_", "x.CD4"}, true, false, 1024, 750, {"x.CD4"}},
        {{"--layout"}, false, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        a_launch_options o;
        std::string error;
        const bool ok = Parse_Launch_Options(c.args, o, error);
        EXPECT_EQ(ok, c.ok) << testing::PrintToString(c.args);
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.width, c.w);
        EXPECT_EQ(o.height, c.h);
        EXPECT_EQ(o.command_line, c.rest);
    }
    a_launch_options o;
    std::string error;
    ASSERT_TRUE(Parse_Launch_Options({"--layout", "Plain paper CD/DVD (A4)"}, o, error));
    EXPECT_EQ(o.layout, "Plain paper CD/DVD (A4)");
}
