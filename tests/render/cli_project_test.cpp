// Project files on the real tamrin-cli: new, info and render of a project.
#ifdef TAMRIN_CLI

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs the built command-line tool through the shell and collects its exit code and its combined
// output and error text. Each test gets a scratch folder named by process id, which TearDown
// removes. The tests make a project with new, then compare what render, info and failing commands
// produce against the layout it came from or against expected messages.
struct a_run {
    int code = -1;
    std::string out; // standard output and error
};

a_run Cli(const std::string& args) {
    a_run r;
    // Because the arguments pass through the shell, quoted text such as 'Hello disc' stays one
    // argument. 2>&1 puts error text into out as well.
    FILE* p = popen((std::string(TAMRIN_CLI) + " " + args + " 2>&1").c_str(), "r");
    // If the process cannot be started, the result keeps code -1 and empty output.
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int status = pclose(p);
    // A run ended by a signal also reports -1, so it can never match an expected code.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<char> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file as bytes. A missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

class Cli_Project : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tamrin_project_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The same options are used for new and for render --layout, so both sides describe identical
// content. The trailing space lets a target or path follow directly.
const std::string CONTENT = "--canvas 2,0,3,0 --symbol 11,0,2,0@300,300,800 --text 'Hello disc'@600,400 "
                            "--text-effects outline ";

} // namespace

TEST_F(Cli_Project, a_new_project_renders_as_the_layout_it_was_made_from) {
    // catches: content lost or changed between making a project and reading it back (canvas,
    // symbol, text and its effects), a unit rendered from the wrong record
    const std::string project = (dir / "disc.CD4").string();
    const a_run made = Cli("new -AAA_CB00A4_ " + project + " " + CONTENT);
    ASSERT_EQ(made.code, 0) << made.out;
    // Runs once for screen output and once with --print. Each choice is placed just before the
    // output path.
    for (const char* target : {"", "--print "}) {
        const std::string from_layout = (dir / "layout.png").string(),
                          from_project = (dir / "project.png").string();
        ASSERT_EQ(Cli("render --layout -AAA_CB00A4_ --unit 2 " + CONTENT + target + from_layout).code, 0);
        const a_run r = Cli("render " + project + " --unit 2 " + target + from_project);
        ASSERT_EQ(r.code, 0) << r.out;
        // The PNG files must match byte for byte.
        EXPECT_EQ(Bytes(from_project), Bytes(from_layout)) << target;
    }
}

TEST_F(Cli_Project, info_names_the_layout_units_objects_and_fonts) {
    // catches: info reading something else than the project, objects or fonts left out
    const std::string project = (dir / "disc.CD4").string();
    ASSERT_EQ(Cli("new -AAA_CB00A4_ " + project + " " + CONTENT).code, 0);
    const a_run r = Cli("info " + project + " --json");
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* part :
         {"\"units\":2", "\"canvas\":\"2,0,3,0\"",
          "{\"kind\":\"symbol\",\"h\":300,\"v\":300,\"source\":1,\"key\":\"11,0,2,0\"",
          "\"kind\":\"text\",\"h\":600,\"v\":400,\"text\":\"Hello disc\",\"font\":\"DejaVu Sans\"",
          "\"fonts\":[\"DejaVu Sans\"]", "\"defects\":[]"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST_F(Cli_Project, damaged_or_missing_projects_are_refused_with_the_reason) {
    // catches: a damaged project rendered or printed as if it were whole, an exit code of 0
    const std::string project = (dir / "disc.CD4").string();
    ASSERT_EQ(Cli("new -AAA_CB00A4_ " + project).code, 0);
    std::vector<char> b = Bytes(project);
    // Halving the file cuts it partway through, which the reader must refuse.
    b.resize(b.size() / 2);
    const std::string cut = (dir / "cut.CD4").string();
    std::ofstream(cut, std::ios::binary).write(b.data(), std::streamsize(b.size()));
    const struct {
        std::string args;
        int code;
        const char* says;
    } rows[] = {
        {"render " + cut + " " + (dir / "x.png").string(), 1, "cannot read"},
        {"info " + cut, 1, "damaged (DEFECT_"},
        {"info " + (dir / "none.CD4").string(), 1, "cannot be opened"},
        {"print " + cut + " --pdf " + (dir / "x.pdf").string(), 1, "cannot read"},
        {"new -AAA_CB00A4_ " + (dir / "x.png").string(), 2, "must be a .CD4 file"},
        {"render " + project + " --unit 3 " + (dir / "x.png").string(), 2, "has 2 units"},
    };
    for (const auto& r : rows) {
        const a_run run = Cli(r.args);
        EXPECT_EQ(run.code, r.code) << r.args << "\n" << run.out;
        EXPECT_NE(run.out.find(r.says), std::string::npos) << r.args << "\n" << run.out;
    }
    // None of the refused runs may leave an output picture behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

#endif
