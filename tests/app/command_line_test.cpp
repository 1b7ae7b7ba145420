#include "app/command_line.h"

#include <gtest/gtest.h>

using namespace tamrin::app;

namespace {

struct a_case {
    const char* what;
    std::vector<std::string> tokens;
    a_shell_action action;
    std::string file;
    std::string message; // the one message shown, empty for none
    std::string title;
};

} // namespace

TEST(Command_Line, table_of_lines) {
    // catches: absolute paths taken for options, print requests or batch errors that let the
    // program open its window, values accepted out of range or missing, over-long tokens copied
    const std::string long_text(256, 'x');
    const std::string long_path = "/" + std::string(SHELL_MAX_PATH, 'p');
    const a_case cases[] = {
        {"empty line starts normally", {}, SHELL_NONE, "", "", ""},
        {"a plain project opens", {"label.CD4"}, SHELL_OPEN, "label.CD4", "", ""},
        {"an absolute path is a file, not an option",
         {"/home/u/My Labels/x.CD4"},
         SHELL_OPEN,
         "/home/u/My Labels/x.CD4",
         "",
         ""},
        {"/p alone starts normally", {"/p"}, SHELL_NONE, "", "", ""},
        {"/P with a file prints it", {"/P", "/srv/a.CD4"}, SHELL_PRINT, "/srv/a.CD4", "", ""},
        {"/IF prints and ends", {"/IF", "proj.CD4"}, SHELL_BATCH_PRINT, "proj.CD4", "", ""},
        {"options in any case, a blank inside a token",
         {"/if", "My Label.CD4", "/of", "o.pdf"},
         SHELL_BATCH_PRINT,
         "My Label.CD4",
         "",
         ""},
        {"/ZZ in a batch line", {"/IF", "a.CD4", "/ZZ"}, SHELL_BATCH_FAILED, "", SHELL_BAD_PARAMETER, "/ZZ"},
        {"/CX abc", {"/IF", "a.CD4", "/CX", "abc"}, SHELL_BATCH_FAILED, "", SHELL_NOT_NUMERIC, "abc"},
        {"/CX beyond 16 bits",
         {"/IF", "a.CD4", "/CX", "40000"},
         SHELL_BATCH_FAILED,
         "",
         SHELL_NOT_NUMERIC,
         "40000"},
        {"/CY with no number", {"/IF", "a.CD4", "/CY"}, SHELL_BATCH_FAILED, "", SHELL_NOT_NUMERIC, "/CY"},
        {"/IF with no file", {"/IF"}, SHELL_BATCH_FAILED, "", SHELL_BAD_PARAMETER, "/IF"},
        {"/IF followed by an option",
         {"/IF", "/OF", "x.pdf"},
         SHELL_BATCH_FAILED,
         "",
         SHELL_BAD_PARAMETER,
         "/IF"},
        {"a word where an option belongs",
         {"/IF", "a.CD4", "stray"},
         SHELL_BATCH_FAILED,
         "",
         SHELL_NOT_SLASH,
         "stray"},
        {"a batch line without /IF",
         {"/CX", "5", "/S1", "hi"},
         SHELL_BATCH_FAILED,
         "",
         SHELL_MISSING_INPUT,
         "/CX 5 /S1 hi"},
        {"a text over 255 bytes",
         {"/IF", "a.CD4", "/S3", long_text},
         SHELL_BATCH_FAILED,
         "",
         SHELL_BAD_PARAMETER,
         long_text},
        {"an over-long path to open", {long_path}, SHELL_NONE, "", SHELL_BAD_PARAMETER, long_path},
    };
    for (const a_case& c : cases) {
        const a_shell_request r = Parse_Command_Line(c.tokens);
        EXPECT_EQ(r.action, c.action) << c.what;
        EXPECT_EQ(r.file, c.file) << c.what;
        if (c.message.empty()) {
            EXPECT_TRUE(r.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(r.messages.size(), 1u) << c.what;
            EXPECT_EQ(r.messages[0].text, c.message) << c.what;
            EXPECT_EQ(r.messages[0].title, c.title) << c.what;
        }
        const bool ends =
            c.action == SHELL_PRINT || c.action == SHELL_BATCH_PRINT || c.action == SHELL_BATCH_FAILED;
        EXPECT_EQ(Shell_Request_Ends(r), ends) << c.what;
    }
}

TEST(Command_Line, batch_values_are_recorded) {
    // catches: values stored in the wrong field or flag, the 16-bit ends rejected, the longest
    // allowed text cut
    const std::string text255(255, 't');
    const a_shell_request r = Parse_Command_Line(
        {"/OF", "out.pdf", "/IF", "in.CD4", "/CX", "-32768", "/DS", "32767", "/DO", "+7", "/s9", text255});
    ASSERT_EQ(r.action, SHELL_BATCH_PRINT);
    const a_override_spec& o = r.overrides;
    EXPECT_EQ(o.if_file, "in.CD4");
    EXPECT_EQ(o.of_file, "out.pdf");
    EXPECT_EQ(o.cx, -32768);
    EXPECT_EQ(o.ds, 32767);
    EXPECT_EQ(o.do_, 7);
    EXPECT_EQ(o.cy, 0);
    EXPECT_EQ(o.s[9], text255);
    EXPECT_EQ(o.flags, (1 << IF_PARM) | (1 << OF_PARM) | (1 << CX_PARM) | (1 << DS_PARM) | (1 << DO_PARM) |
                           (1 << SN_PARM));
}
