// The File menu's project commands in the running program: scripted sessions on the headless
// host answer their questions and dialogs, and the files they leave are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "prefs/pref_file.h"
#include "run_exe.h"

namespace fs = std::filesystem;

namespace {

using tamrin::test::a_result;
using tamrin::test::Run_Exe;

// A new project on a disc layout with one text added through the text panel: a changed,
// never-saved project called "Untitled".
const char* const CHANGE = "idle 3\nclick 216 41\nidle 3\nclick 108 93\ntype Disc One\nkey Enter\nidle 3\n";
const char* const LAYOUT = " --layout -AAA_CD00A4_";
// A folder no one can create files in, root included.
const char* const READ_ONLY = "/proc/tamrin-cannot-write/a.CD4";

fs::path Fresh(const std::string& name) {
    return tamrin::test::Fresh_Dir(fs::path("test-tmp") / "file-session" / name);
}

a_result Session(const fs::path& dir, const std::string& script, const std::string& args = LAYOUT) {
    std::ofstream(dir / "s.txt") << script;
    return Run_Exe(TAMRIN_EXE, "--headless --size 1024x750 --script s.txt" + args, dir);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const std::string SAVE_FAILED = "ALERT: Sorry, could not save.";
const std::string CLOSED = "TITLE: Tamrin\n"; // the title of no project

} // namespace

TEST(File_Session, questions_and_outcomes_of_close_quit_and_revert) {
    // catches: a changed project closed without the question, Cancel not keeping it, Don't Save
    // writing a file, Save closing a project whose write failed, Quit ending without its save,
    // or Revert keeping the changes
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> says, never;
        const char* file; // written by the session, or nothing
    } cases[] = {
        {"close, cancel",
         "answer Cancel\nmenu 300 3\nidle 3\n",
         {"ALERT: Save changes to \"Untitled\" before closing?"},
         {CLOSED},
         nullptr},
        {"close, don't save",
         "answer Don't Save\nmenu 300 3\nidle 3\n",
         {CLOSED},
         {"DIALOG: Save as"},
         nullptr},
        {"close, save",
         "answer Save\nanswer saved.CD4\nmenu 300 3\nidle 3\n",
         {"DIALOG: Save as", "TITLE: Tamrin - saved.CD4\n", CLOSED},
         {SAVE_FAILED},
         "saved.CD4"},
        {"close, save fails",
         std::string("answer Save\nanswer ") + READ_ONLY + "\nmenu 300 3\nidle 3\n",
         {SAVE_FAILED},
         {CLOSED, "TITLE: Tamrin - a.CD4"},
         nullptr},
        {"project dropped on a changed one, cancel",
         "answer Cancel\ndrop elsewhere.CD4\nidle 3\n",
         {"ALERT: Save changes to \"Untitled\" before opening a new file?"},
         {"ALERT: Sorry, could not read the file."},
         nullptr},
        {"quit, save",
         "answer Save\nanswer quit.CD4\nquit\nidle 3\n",
         {"ALERT: Save changes to \"Untitled\" before quitting?"},
         {},
         "quit.CD4"},
        {"revert after a second change",
         "answer first.CD4\nmenu 300 5\nclick 108 93\ntype Two\nkey Enter\nidle 3\nanswer Revert\nmenu 300 "
         "6\nidle 3\nmenu 300 6\n",
         {"ALERT: Revert to previously saved version of \"first.CD4\"?", "menu command 306 is disabled"},
         {SAVE_FAILED},
         "first.CD4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Fresh("outcomes");
        const a_result r = Session(dir, std::string(CHANGE) + c.script);
        EXPECT_EQ(r.code, 0) << r.err;
        // What the session said once its project was open.
        const size_t opened = r.err.find("TITLE: Tamrin - Untitled\n");
        ASSERT_NE(opened, std::string::npos) << r.err;
        const std::string said = r.err.substr(opened);
        for (const std::string& s : c.says)
            EXPECT_TRUE(Has(said, s)) << s << "\n" << r.err;
        for (const std::string& s : c.never)
            EXPECT_FALSE(Has(said, s)) << s << "\n" << r.err;
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(dir))
            files += e.path().extension() == ".CD4";
        EXPECT_EQ(files, c.file ? 1u : 0u);
        if (c.file) {
            EXPECT_TRUE(fs::exists(dir / c.file));
        }
    }
}

TEST(File_Session, save_open_and_the_same_render_in_a_second_run) {
    // catches: Ctrl+O dropping a changed project without asking, Save As taking the new name
    // before its write worked, a saved project that reads back different, or a reopened
    // project that cannot be saved again
    const fs::path dir = Fresh("round-trip");
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1); // the sessions' own preferences
    const a_result first =
        Session(dir, std::string(CHANGE) +
                         "answer Cancel\nkey o option\nidle 3\n"
                         "answer " +
                         READ_ONLY +
                         "\nmenu 300 5\nidle 3\n"
                         "answer disc.CD4\nmenu 300 5\nidle 3\nscreenshot saved.png\nquit\n");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_TRUE(Has(first.err, "ALERT: Save changes to \"Untitled\" before opening a new file?"));
    EXPECT_FALSE(Has(first.err, "DIALOG: Open Project")) << "Cancel stops the open";
    EXPECT_TRUE(Has(first.err, SAVE_FAILED));
    EXPECT_FALSE(Has(first.err, "TITLE: Tamrin - a.CD4")) << "the failed name never shows";
    EXPECT_TRUE(Has(first.err, "TITLE: Tamrin - disc.CD4\n"));
    EXPECT_FALSE(Has(first.err, "before quitting")) << "a saved project quits without asking";
    ASSERT_TRUE(fs::exists(dir / "disc.CD4"));
    tamrin::prefs::a_pref_rec prefs;
    ASSERT_TRUE(tamrin::prefs::Prefs_Read(tamrin::prefs::Prefs_Path(), nullptr, prefs));
    EXPECT_EQ(fs::path(prefs.recent[0].path), fs::absolute(dir / "disc.CD4"))
        << "the saved project is recent";
    EXPECT_EQ(prefs.recent[1].path, "") << "the failed save is not";
    EXPECT_EQ(prefs.recentlay[0].count, 2u) << "the layout chosen at start counts";

    // A fresh start opens it through the open dialog and saves it under another name.
    const a_result second = Session(
        dir,
        "idle 3\nanswer disc.CD4\nkey o option\nidle 3\nanswer again.CD4\nmenu 300 5\nidle 3\nscreenshot "
        "reopened.png\nquit\n",
        "");
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_TRUE(Has(second.err, "TITLE: Tamrin - disc.CD4\n"));
    ASSERT_TRUE(fs::exists(dir / "again.CD4"));

    const std::string cli = std::string(TAMRIN_CLI);
    ASSERT_EQ(Run_Exe(cli, "render disc.CD4 disc.png", dir).code, 0);
    ASSERT_EQ(Run_Exe(cli, "render again.CD4 again.png", dir).code, 0);
    ASSERT_EQ(Run_Exe(cli, "render --layout -AAA_CD00A4_ empty.png", dir).code, 0);
    const std::string saved = Bytes(dir / "disc.png");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(Bytes(dir / "again.png"), saved) << "the reopened project renders the same";
    EXPECT_NE(Bytes(dir / "empty.png"), saved) << "the saved project holds the added text";
}
