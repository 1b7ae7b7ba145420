#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

struct a_run {
    int status;
    std::string out;
};

// Runs tamrin-cli with args; standard error is dropped.
a_run Cli(const std::string& args) {
    const std::string cmd = std::string(TAMRIN_BINARY_DIR) + "/app/cli/tamrin-cli " + args + " 2>/dev/null";
    a_run r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(Cli_Layouts, lists_the_working_list_as_json) {
    // catches: the listing missing the converted stock, the trays, or a field every row carries (sort,
    // label, name, brand, paper size, flags, kinds)
    const a_run r = Cli("layouts --json");
    ASSERT_EQ(r.status, 0);
    const size_t rows = Count(r.out, "\"index\":");
    EXPECT_GE(rows, 200u);
    for (const char* field : {"\"sort\":", "\"label\":", "\"name\":", "\"brand\":", "\"papersize\":{\"x\":",
                              "\"tflags\":", "\"kinds\":"})
        EXPECT_EQ(Count(r.out, field), rows) << field;
    const size_t plain = Count(r.out, "\"brand\":\"@A\"");
    const size_t trays = Count(r.out, "\"tflags\":[\"IS_CDPRINTER\"");
    EXPECT_GE(plain, 38u);
    EXPECT_GE(trays, 4u);
    EXPECT_GE(rows - plain - trays, 150u);
    EXPECT_EQ(
        r.out.rfind(
            "[{\"index\":1,\"sort\":\"-AAA_A020000\",\"label\":\"@A (A4)\",\"name\":\"Plain paper (A4)\"", 0),
        0u);
}

TEST(Cli_Layouts, expands_one_layout) {
    // catches: the expanded units, canvases, mappings or clone flags missing from the output
    const a_run r = Cli("layout -AAA_CD00A4_ --json");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"label\":\"@A CD/DVD (A4)\",\"name\":\"Plain paper CD/DVD (A4)\""),
              std::string::npos);
    EXPECT_NE(r.out.find("\"nunits\":2"), std::string::npos);
    EXPECT_NE(r.out.find("\"bbox\":{\"left\":46.5,\"top\":158.5,\"right\":163.5,\"bottom\":275.5}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"paintbounds\":{\"top\":0,\"left\":0,\"bottom\":1200,\"right\":1200}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"groupx\":2,\"clonef\":true,\"printf\":true"), std::string::npos);
    EXPECT_NE(r.out.find("\"meas\":[41,0,0,0]"), std::string::npos);
    // the label finds the same layout
    EXPECT_EQ(Cli("layout '@A CD/DVD (A4)' --json").out, r.out);
}

TEST(Cli_Layouts, errors_and_exit_codes) {
    // catches: a missing layout or a bad argument reported as success
    EXPECT_EQ(Cli("layout NO-SUCH-LAYOUT").status, 1);
    EXPECT_EQ(Cli("layout").status, 2);
    EXPECT_EQ(Cli("layout a b").status, 2);
    EXPECT_EQ(Cli("layouts extra").status, 2);
    EXPECT_EQ(Cli("no-such-command").status, 2);
}

namespace {

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl = s.find('\n'); nl != std::string::npos; at = nl + 1, nl = s.find('\n', at))
        out.push_back(s.substr(at, nl - at));
    return out;
}

// The column (in characters, not bytes) where `what` starts in the line.
size_t Column(const std::string& line, size_t byte) {
    size_t n = 0;
    for (size_t i = 0; i < byte && i < line.size(); ++i)
        n += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return n;
}

} // namespace

TEST(Cli_Layouts, table_shows_clean_names_in_straight_columns) {
    // catches: raw kind codes in the table, landscape sheets shown with portrait paper, a long
    // name pushing the following column out of line
    const a_run r = Cli("layouts");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("UNIT_"), std::string::npos);
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GT(lines.size(), 200u);
    const size_t kinds = lines[0].find("kinds");
    ASSERT_NE(kinds, std::string::npos);
    for (const std::string& line : lines) {
        size_t byte = 0, col = 0;
        while (byte < line.size() && col < kinds)
            col += (static_cast<unsigned char>(line[byte++]) & 0xC0) != 0x80;
        ASSERT_EQ(Column(line, byte), kinds) << line;
        EXPECT_EQ(line.substr(byte - 2, 2), "  ") << line;
        EXPECT_NE(line[byte], ' ') << line;
    }
    EXPECT_NE(r.out.find("  -AAA_A020001  A4 landscape "), std::string::npos);
    EXPECT_NE(r.out.find("Plain paper landscape (A4)"), std::string::npos);
}

TEST(Cli_Layouts, kind_and_brand_filters) {
    // catches: a filter ignored, a kind named by its shown name refused, another brand's or
    // kind's layouts let through
    const a_run by_id = Cli("layouts --kind UNIT_CD --json");
    const a_run by_name = Cli("layouts --kind 'cd / dvd' --json");
    ASSERT_EQ(by_id.status, 0);
    EXPECT_EQ(by_name.out, by_id.out);
    const size_t rows = Count(by_id.out, "\"index\":");
    EXPECT_GT(rows, 10u);
    EXPECT_LT(rows, Count(Cli("layouts --json").out, "\"index\":"));
    for (size_t at = by_id.out.find("{\"index\":"); at != std::string::npos;) {
        const size_t next = by_id.out.find("{\"index\":", at + 1);
        EXPECT_NE(by_id.out.substr(at, next - at).find("\"UNIT_CD\""),
                  std::string::npos); // every row has a disc
        at = next;
    }
    const a_run plain = Cli("layouts --brand 'plain paper' --json");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(Count(plain.out, "\"index\":"), Count(plain.out, "\"brand\":\"@A\""));
    EXPECT_EQ(Cli("layouts --brand @A --json").out, plain.out);
}
