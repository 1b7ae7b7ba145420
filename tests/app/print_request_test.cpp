// A print request from a command line borrows printing for its length: the program's printer,
// options, messages and media are there again afterwards, and a document that cannot be opened
// prints nothing and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/print_request.h"
#include "platform/headless/page_recorder.h"
#include "print/media.h"
#include "print/print_state.h"

using namespace tamrin;
using namespace tamrin::app;
using namespace tamrin::print;

namespace {

// catches: a request leaving its own device, options or messages in place of the program's,
// or resetting the user's media and nudges
TEST(Print_Request, gives_printing_back_as_it_found_it) {
    platform::headless::a_page_recorder program_printer;
    int program_alerts = 0;
    a_print_inputs in;
    in.device = &program_printer;
    in.media = Media_Defaults(a_media_names{{u"a", u"b", u"c"}});
    in.media.kinds[layouts::CD_DIRECT].list[1].nudge = MakePoint(7, -3);
    in.media.kinds[layouts::CD_DIRECT].listx = 1;
    in.options.dpi = 600;
    in.options.laserjet_toggle = true;
    in.hooks.alert = [&program_alerts](int16_t, int32_t) { ++program_alerts; };
    Print_Init(in);

    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("tamrin_request_" + std::to_string(getpid()) + ".pdf");
    a_print_request r;
    r.pdf = pdf.string();
    r.dpi = 150;
    bool asked = false;
    const a_print_request_result done = Run_Print_Request(
        r,
        [&](std::string& error) {
            // While the request runs: its own device and options, the program's media.
            asked = true;
            EXPECT_NE(g_print.device, &program_printer);
            EXPECT_EQ(g_print.options.dpi, 150);
            EXPECT_TRUE(g_print.options.command_line);
            EXPECT_TRUE(g_print.options.laserjet_toggle);
            error = "no such project";
            return false;
        },
        a_print_hooks{});
    EXPECT_TRUE(asked);
    EXPECT_FALSE(done.opened);
    EXPECT_EQ(done.error, "no such project");
    EXPECT_FALSE(std::filesystem::exists(pdf));

    EXPECT_EQ(g_print.device, &program_printer);
    EXPECT_EQ(g_print.options.dpi, 600);
    EXPECT_FALSE(g_print.options.command_line);
    ASSERT_TRUE(bool(g_print.hooks.alert));
    g_print.hooks.alert(MSG_NO_PRINTER, 0);
    EXPECT_EQ(program_alerts, 1);
    EXPECT_EQ(g_print.media.kinds[layouts::CD_DIRECT].listx, 1);
    EXPECT_EQ(g_print.media.kinds[layouts::CD_DIRECT].list[1].nudge.h, 7);
    Print_Shutdown();
}

} // namespace
