// tamrin-cli run as a user runs it: every mistake gets a message that names what went wrong
// and the exit code of its kind; hostile inputs get an answer, never a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct a_run {
    int code = -1;
    std::string out, err;
};

std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A folder per test: ctest runs the tests of this file side by side, each in its own process.
fs::path Scratch() {
    static const fs::path dir = [] {
        const fs::path d = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "cli-errors" /
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(d);
        fs::create_directories(d / "folder");
        ::mkfifo((d / "fifo").c_str(), 0600); // nobody ever writes to it
        std::ofstream(d / "junk.png") << "not a picture";
        return d;
    }();
    return dir;
}

// Runs tamrin-cli in the scratch folder; `timeout` ends a run that hangs (exit code 124).
a_run Cli(const std::string& args) {
    const fs::path dir = Scratch();
    const std::string cmd = "cd '" + dir.string() + "' && timeout 20 '" + std::string(TAMRIN_CLI) + "' " +
                            args + " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() +
                            "'";
    const int status = std::system(cmd.c_str());
    a_run r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(dir / "out.txt");
    r.err = Read(dir / "err.txt");
    return r;
}

std::string First_Line(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

const std::string ART = fs::path(TAMRIN_CLI).parent_path().parent_path().string() + "/Tamrin.ART4";
const std::string IMAGES = std::string(TAMRIN_SOURCE_DIR) + "/tests/fixtures/images/";

} // namespace

TEST(Cli_Errors, each_mistake_names_itself_with_its_exit_code) {
    // catches: a bare usage line, a code number or silence instead of a message that names the
    // argument and what it allows; a mistake answered with success or with the wrong exit code
    struct a_case {
        std::string args;
        int code;
        std::string first_line; // of standard error
    };
    const std::string usage_layout =
        "usage: tamrin-cli layout LAYOUT [--json | --preview OUT.png [--width PIXELS]]";
    const a_case cases[] = {
        {"frobnicate", 2, "tamrin-cli: unknown command \"frobnicate\""},
        {"layouts extra", 2, "tamrin-cli layouts: unexpected argument \"extra\""},
        {"layouts --kind", 2,
         "tamrin-cli layouts: --kind needs a value (a unit kind such as UNIT_CD or \"CD / DVD\")"},
        {"layouts --brand NOSUCHBRAND", 1, "tamrin-cli layouts: no layout has the brand \"NOSUCHBRAND\""},
        {"layout", 2,
         "tamrin-cli layout: give one layout: its sort key, its label or its name as tamrin-cli layouts "
         "shows it"},
        {"layout a b", 2, "tamrin-cli layout: unexpected argument \"b\" (give one layout)"},
        {"layout NO-SUCH-LAYOUT", 1,
         "tamrin-cli layout: no layout has the sort key, label or name \"NO-SUCH-LAYOUT\" (tamrin-cli "
         "layouts lists "
         "them)"},
        {"layout -AAA_A020000 --width 300", 2,
         "tamrin-cli layout: --width sets the width of a --preview picture; give --preview OUT.png too"},
        // the range, and a width too large for a picture row, each say why
        {"layout -AAA_A020000 --preview p.png --width 0", 2,
         "tamrin-cli layout: --width wants a whole number from 1 to 4095, not \"0\""},
        {"layout -AAA_A020000 --preview p.png --width wide", 2,
         "tamrin-cli layout: --width wants a whole number from 1 to 4095, not \"wide\""},
        {"layout -AAA_A020000 --preview p.png --width 5000", 2,
         "tamrin-cli layout: --width 5000 is wider than a preview can be drawn: a picture row holds at most "
         "4095 "
         "pixels"},
        {"layout -AAA_A020000 --preview p.png --width", 2,
         "tamrin-cli layout: --width needs a value (the preview's width in pixels, 1 to 4095)"},
        {"layout -AAA_A020000 --json --preview p.png", 2,
         "tamrin-cli layout: --json and --preview cannot be used together"},
        {"layout -AAA_A020000 --preview p.xyz", 2,
         "tamrin-cli layout: unknown picture format for \"p.xyz\" (use .png, .bmp, .jpg, .tif, .pict or "
         ".psd)"},
        // a failed write names the path and the system's reason
        {"layout -AAA_A020000 --preview no/such/folder/p.png", 1,
         "tamrin-cli layout: cannot write no/such/folder/p.png: No such file or directory"},
        {"shape -AAA_A020000 out.png", 2,
         "tamrin-cli shape: --unit N is needed: the number of the unit, from 1"},
        {"shape -AAA_A020000 --unit 0 out.png", 2,
         "tamrin-cli shape: --unit wants a whole number from 1 to 250, not \"0\""},
        {"shape -AAA_A020000 --unit 7 out.png", 1,
         "tamrin-cli shape: the layout \"-AAA_A020000\" has 1 unit, not 7"},
        {"render out.png", 2,
         "tamrin-cli render: give a project file (PROJECT.CD4) or --layout: the layout's sort key, label or "
         "name"},
        {"render --layout -AAA_CD00A4_ --frob out.png", 2, "tamrin-cli render: unknown option \"--frob\""},
        {"render --layout -AAA_CD00A4_ out.jpg", 2,
         "tamrin-cli render: the output \"out.jpg\" must be a .png file"},
        {"render --layout -AAA_CD00A4_ --dpi 5 out.png", 2,
         "tamrin-cli render: --dpi wants a whole number from 10 to 2400, not \"5\""},
        {"render --layout -AAA_CD00A4_ --text-effects glow out.png", 2,
         "tamrin-cli render: --text-effects belongs after the --text it is for"},
        {"render --layout -AAA_CD00A4_ --canvas 1,2 out.png", 2,
         "tamrin-cli render: --canvas wants an art key A,B,C,D: four whole numbers from -32768 to 32767, not "
         "\"1,2\""},
        // an art key of the wrong class, or one the database lacks, is an error, not a blank picture
        {"render --layout -AAA_CD00A4_ --canvas 11,0,1,0 out.png", 2,
         "tamrin-cli render: --canvas 11,0,1,0 is not a canvas: canvas keys are of class 2"},
        {"render --layout -AAA_CD00A4_ --symbol 2,1,1,0@10,10 out.png", 2,
         "tamrin-cli render: --symbol 2,1,1,0 is not a symbol: symbol keys are of class 11"},
        {"render --layout -AAA_CD00A4_ --symbol 11,0,31999,0@10,10 --art " + ART + " out.png", 1,
         "tamrin-cli render: the art database " + ART + " has no symbol 11,0,31999,0"},
        // photos: the effects belong to a photo, stay in their controls' ranges, and a picture
        // that cannot be read is named with the reason
        {"render --layout -AAA_CD00A4_ --photo-effects shadow out.png", 2,
         "tamrin-cli render: --photo-effects belongs after the --photo it is for"},
        {"render --layout -AAA_CD00A4_ --photo p.png@10,10 --photo-effects soft=99 out.png", 2,
         "tamrin-cli render: --photo-effects soft wants a whole number from 0 to 40, not \"99\""},
        {"render --layout -AAA_CD00A4_ --photo p.png@10,10 --photo-effects edge=wavy out.png", 2,
         "tamrin-cli render: --photo-effects edge wants none, solid, scallop or rough, not \"wavy\""},
        {"render --layout -AAA_CD00A4_ --photo junk.png@10,10 --art " + ART + " out.png", 1,
         "tamrin-cli render: \"junk.png\": Sorry, could not read the file."},
        {"render --layout -AAA_CD00A4_ --art missing.ART4 out.png", 1,
         "tamrin-cli render: the art database missing.ART4 does not exist"},
        {"art", 2, "tamrin-cli art: give an action: list, get or sheet (the art database may come first)"},
        {"art " + ART + " frob", 2, "tamrin-cli art: unknown action \"frob\" (use list, get or sheet)"},
        {"art " + ART + " list --class x", 2,
         "tamrin-cli art: --class wants a class number from -32768 to 32767 (11: symbols, 2: canvases, ...), "
         "not "
         "\"x\""},
        {"art " + ART + " list --class 5", 1, "tamrin-cli art: " + ART + " has no items of class 5"},
        {"art " + ART + " get 1,2 out.png", 2,
         "tamrin-cli art: get wants an art key A,B,C,D of four whole numbers from -32768 to 32767, not "
         "\"1,2\""},
        {"art " + ART + " get 11,0,31999,0 out.png", 1, "tamrin-cli art: no item 11.0.31999.0 in " + ART},
        {"art " + ART + " sheet 32000 out.png", 2,
         "tamrin-cli art: sheet wants one class of pictures, not 32000 (the wildcard of enumerations); "
         "tamrin-cli "
         "art list shows every class"},
        {"art " + ART + " sheet 3 out.png", 2,
         "tamrin-cli art: class 3 holds no pictures (classes 3, 4 and 6 hold gradients, palettes and "
         "sounds)"},
        // not found, a folder, a FIFO (which must not block) and junk are told apart
        {"art missing.ART4 list", 1, "tamrin-cli art: the art database missing.ART4 does not exist"},
        {"art folder list", 1, "tamrin-cli art: the art database folder is a folder, not a file"},
        {"art fifo list", 1,
         "tamrin-cli art: the art database fifo is not a regular file (a pipe, socket or device)"},
        {"art junk.png list", 1,
         "tamrin-cli art: junk.png is not a valid art database (damaged or a partial copy)"},
        {"image a.png", 2, "tamrin-cli image: give the picture to read and the file to write (INPUT OUTPUT)"},
        {"image a.png b.png --dpi 0", 2,
         "tamrin-cli image: --dpi wants a whole number from 1 to 65535, not \"0\""},
        {"image a.png b.xyz", 2,
         "tamrin-cli image: unknown picture format for \"b.xyz\" (use .bmp, .jpg, .tif, .pict, .psd or "
         ".png)"},
        {"image missing.png b.png", 1, "tamrin-cli image: missing.png does not exist"},
        {"image fifo b.png", 1, "tamrin-cli image: fifo is not a regular file (a pipe, socket or device)"},
        {"image folder b.png", 1, "tamrin-cli image: folder is a folder, not a file"},
        {"image junk.png b.png", 1,
         "tamrin-cli image: junk.png: Sorry, this file is not a picture the program can read."},
        // an export that cannot be written says so, and the size line is not printed
        {"image " + IMAGES + "opaque.png no/such/folder/b.bmp", 1,
         "tamrin-cli image: cannot write no/such/folder/b.bmp: No such file or directory"},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.args);
        const a_run r = Cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(First_Line(r.err), c.first_line);
        EXPECT_EQ(r.out, "");
        // usage errors add the command's usage line, and only they do
        EXPECT_EQ(r.err.find("\nusage: tamrin-cli ") != std::string::npos, c.code == 2) << r.err;
    }
    EXPECT_NE(Cli("layout").err.find(usage_layout), std::string::npos);
}

TEST(Cli_Errors, help_and_version) {
    // catches: -h or --version treated as an unknown command, or help written to standard error
    for (const char* args : {"-h", "--help", "help"}) {
        const a_run r = Cli(args);
        EXPECT_EQ(r.code, 0) << args;
        EXPECT_EQ(r.out.rfind("usage: tamrin-cli COMMAND", 0), 0u) << args;
        EXPECT_NE(r.out.find("\n  layouts [--kind KIND] [--brand BRAND] [--json]\n"), std::string::npos);
    }
    const a_run v = Cli("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out.rfind("tamrin-cli ", 0), 0u);
    EXPECT_EQ(v.out.find('\n'), v.out.size() - 1);
    const a_run one = Cli("layout --help");
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out, "usage: tamrin-cli layout LAYOUT [--json | --preview OUT.png [--width PIXELS]]\n");
}

TEST(Cli_Errors, unreadable_file_is_not_reported_as_missing) {
    // catches: an art database that exists but cannot be read reported as "not found"
    fs::path locked = Scratch() / "locked.ART4";
    if (::geteuid() == 0) {
        locked = "/proc/sys/vm/compact_memory"; // write-only, even for the superuser
        if (!fs::exists(locked)) GTEST_SKIP() << "no file here is unreadable for the superuser";
    } else {
        std::ofstream(locked) << "x";
        fs::permissions(locked, fs::perms::none);
    }
    const a_run r = Cli("art " + locked.string() + " list");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "tamrin-cli art: the art database " + locked.string() +
                         " cannot be read (Permission denied)\n");
}
