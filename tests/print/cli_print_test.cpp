// tamrin-cli print: a 2-up disc sheet made on the command line printed into a PDF file (read
// back through pdftoppm), its test page, and the errors a user meets: a missing destination,
// an unwritable file, a printer that is not there, a project that cannot be read.
#ifdef TAMRIN_CLI

#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/print/pdf_page.h"

namespace {

namespace fs = std::filesystem;

struct a_run {
    int code = -1;
    std::string output; // standard output and standard error
};

// tamrin-cli COMMAND ARGS with both outputs kept.
a_run Cli(const std::string& args, const char* command_name = "print") {
    a_run r;
    const std::string command = std::string(TAMRIN_CLI) + " " + command_name + " " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf;
    while (fgets(buf.data(), int(buf.size()), p))
        r.output += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Cli_Print : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tamrin_print_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The 2-up disc sheet: discs of 117.5 mm at (49.2, 17.5) and (49.2, 144.5) mm, bleed 1.6 mm.
constexpr const char* SHEET = "--layout AVERY05691DI --symbol 11,0,8,0@300,600,1500 ";

// catches: the command printing nothing, a disc of the sheet missing, or ink outside the discs
TEST_F(Cli_Print, a_two_up_sheet_into_a_pdf_file) {
    const fs::path pdf = dir / "sheet.pdf";
    const a_run r = Cli(std::string(SHEET) + "--pdf '" + pdf.string() + "' --dpi 200");
    ASSERT_EQ(r.code, 0) << r.output;
    const QImage page = tamrin::print::Pdf_First_Page(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width() / 10.0, 215.9, 0.2);
    EXPECT_NEAR(page.height() / 10.0, 279.4, 0.2);
    // Every inked pixel lies on one of the two discs, and both discs carry the symbol.
    const QRect discs[2] = {QRect(476, 158, 1207, 1207), QRect(476, 1428, 1207, 1207)};
    int on_disc[2] = {0, 0}, elsewhere = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240) continue;
            if (discs[0].contains(x, y))
                ++on_disc[0];
            else if (discs[1].contains(x, y))
                ++on_disc[1];
            else
                ++elsewhere;
        }
    EXPECT_GT(on_disc[0], 1000);
    EXPECT_GT(on_disc[1], 1000);
    EXPECT_EQ(elsewhere, 0);
}

// catches: the test page option ignored (a plain print instead of outlines and colour chips)
TEST_F(Cli_Print, the_test_page) {
    const fs::path pdf = dir / "test.pdf";
    const a_run r = Cli(std::string(SHEET) + "--test-page --pdf '" + pdf.string() + "'");
    ASSERT_EQ(r.code, 0) << r.output;
    const QImage page = tamrin::print::Pdf_First_Page(pdf);
    ASSERT_FALSE(page.isNull());
    // The cyan chip (no red, full green and blue) is there; the symbol's colour is not.
    bool cyan = false, symbol = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            cyan = cyan || (qRed(p) < 30 && qGreen(p) > 225 && qBlue(p) > 225);
            symbol = symbol || (qRed(p) > 170 && qRed(p) < 210 && qGreen(p) < 60 && qBlue(p) < 60);
        }
    EXPECT_TRUE(cyan);
    EXPECT_FALSE(symbol);
}

// catches: bad requests printing anyway, failures ending with success, or errors nobody is told
TEST_F(Cli_Print, refuses_and_reports) {
    const std::string pdf = "--pdf '" + (dir / "x.pdf").string() + "'";
    struct {
        std::string args;
        int code;
        const char* says; // part of the message on standard error
    } const cases[] = {
        {SHEET, 2, "usage"},                                      // no destination
        {std::string(SHEET) + pdf + " --printer lp", 2, "usage"}, // two destinations
        {std::string(SHEET) + pdf + " --media 3", 2, "usage"},    // three media slots: 0..2
        {std::string(SHEET) + pdf + " --copies 0", 2, "usage"},
        {"--pdf " + (dir / "x.pdf").string(), 2, "usage"}, // no document
        {std::string(SHEET) + "--pdf '" + (dir / "no such folder" / "x.pdf").string() + "'", 1,
         "could not save"},
        {std::string(SHEET) + "--printer 'no such printer'", 1, "must select a printer"},
        {"'" + (dir / "project.CD4").string() + "' " + pdf, 1, "cannot read"},
        {"--layout NO_SUCH_LAYOUT " + pdf, 1, "no layout has"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const a_run r = Cli(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
}

// catches: the printer list unreadable by machines (no JSON array) or bad arguments accepted
TEST_F(Cli_Print, printers_are_listed_for_machines) {
    const a_run list = Cli("--json", "printers");
    ASSERT_EQ(list.code, 0);
    // The last line is the array (standard error may hold a word from the platform before it).
    const size_t last = list.output.rfind('\n', list.output.size() - 2);
    const std::string array = list.output.substr(last == std::string::npos ? 0 : last + 1);
    ASSERT_GE(array.size(), 3u);
    EXPECT_EQ(array.front(), '[');
    EXPECT_EQ(array.substr(array.size() - 2), "]\n");
    EXPECT_EQ(Cli("--xml", "printers").code, 2);
}

} // namespace

#endif
