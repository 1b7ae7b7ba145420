#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/catalog_compiler/catalog_text.h"

using namespace tamrin::layouts;
using namespace tamrin::tools::catalog_compiler;

namespace {

// The head line and section lines of one row, CR LF line ends, as the layout designer writes
// them but with a real sort key.
const char* const DISC_ROW = "(* LAYOUT Version 4.00 *)\r\n"
                             "{ \"TEST_0001___\", \"Disc labels\", BOTH, a_template_flag_set {  },  (* paper "
                             "*) { 210.0000, 297.0000 }, 1, \r\n"
                             "{{ UNIT_CD, a_unit_flag_set {  }, 1, 2, (* BBOX *) 45.0000, 21.5000, 117.0000, "
                             "117.0000, (* PITCH *) 0.0000, 137.0000, (* BLEED *) 0.0000, 0.0000, 0.0000, "
                             "0.0000, (* MEAS *) 41.0000, 0.0000, 0.0000, 0.0000 }, \r\n"
                             "EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT }},\r\n";

// One row with the given head fields and first section, the rest empty.
std::string Row(const std::string& sort, const std::string& label, const std::string& tflags,
                const std::string& paper, const std::string& nunits, const std::string& section,
                const std::string& rest = "EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT") {
    return "{ \"" + sort + "\", \"" + label + "\", BOTH, a_template_flag_set { " + tflags +
           " },  (* paper *) { " + paper + " }, " + nunits + ", \n{" + section + ", \n" + rest + " }},\n";
}

std::string Section(const std::string& kind, const std::string& flags, const std::string& counts,
                    const std::string& box = "10.0, 10.0, 50.0, 30.0") {
    return "{ " + kind + ", a_unit_flag_set { " + flags + " }, " + counts + ", (* BBOX *) " + box +
           ", (* PITCH *) 60.0, 40.0, (* BLEED *) 0.0, 0.0, 0.0, 0.0, (* MEAS *) 0.0, 0.0, 0.0, 0.0 }";
}

std::vector<a_catalog_error> Errors_Of(const std::string& text, size_t* nrows = nullptr) {
    std::vector<a_catalog_row> rows;
    std::vector<a_catalog_error> errors;
    Parse_Layout_Text(text, "rows.txt", rows, errors);
    Check_Catalog(rows, errors);
    if (nrows) *nrows = rows.size();
    return errors;
}

} // namespace

TEST(Catalog_Compiler, reads_the_layout_text_notation) {
    // catches: fields read into the wrong members, comments or CR LF breaking the reader
    std::vector<a_catalog_row> rows;
    std::vector<a_catalog_error> errors;
    Parse_Layout_Text(DISC_ROW, "disc.txt", rows, errors);
    ASSERT_TRUE(errors.empty()) << errors[0].message;
    ASSERT_EQ(rows.size(), 1u);
    const a_ctemplate& r = rows[0].rec;
    EXPECT_EQ(std::string(r.sort, SORTKEY_LEN), "TEST_0001___");
    EXPECT_STREQ(r.label, "Disc labels");
    EXPECT_EQ(r.platforms, Flag_Bit(PLATFORM_MAC) | Flag_Bit(PLATFORM_WIN));
    EXPECT_EQ(r.tflags, 0u);
    EXPECT_FLOAT_EQ(r.papersize.x, 210.0f);
    EXPECT_FLOAT_EQ(r.papersize.y, 297.0f);
    EXPECT_EQ(r.nunits, 1u);
    const a_cunit& u = r.units[0];
    EXPECT_EQ(u.kind, UNIT_CD);
    EXPECT_EQ(u.nx, 1u);
    EXPECT_EQ(u.ny, 2u);
    EXPECT_FLOAT_EQ(u.bboxtop, 21.5f);
    EXPECT_FLOAT_EQ(u.pitchy, 137.0f);
    EXPECT_FLOAT_EQ(u.meas[0], 41.0f);
    EXPECT_EQ(r.units[1].kind, UNIT_EMPTY);
    EXPECT_EQ(rows[0].line, 2);
    errors.clear();
    Check_Catalog(rows, errors);
    EXPECT_TRUE(errors.empty());
}

TEST(Catalog_Compiler, reads_every_flag_name) {
    // catches: flag names mapped to the wrong bits
    const std::string text =
        Row("K", "flags", "IS_CDPRINTER, IS_INCHES, IS_QUILLON_JOLT", "122.0, 122.0", "1",
            Section("UNIT_CD", "UNIT_FLIPY, UNIT_NOTINDEXED, UNIT_PERIMETERPLUSV", "1, 1"));
    std::vector<a_catalog_row> rows;
    std::vector<a_catalog_error> errors;
    Parse_Layout_Text(text, "f.txt", rows, errors);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rec.tflags, (1u << 0) | (1u << 3) | (1u << 8));
    EXPECT_EQ(rows[0].rec.units[0].uflags, (1u << 1) | (1u << 9) | (1u << 12));
}

TEST(Catalog_Compiler, a_bad_row_fails_with_its_line) {
    // catches: the compiler letting through a row the program cannot use
    struct a_case {
        const char* name;
        std::string text;
        const char* message_part;
    };
    const std::string ok = Section("UNIT_RECT", "", "2, 2");
    const a_case cases[] = {
        {"unknown kind", Row("K", "a", "", "210.0, 297.0", "1", Section("UNIT_SQUARE", "", "1, 1")),
         "unknown unit kind"},
        {"unknown flag", Row("K", "a", "IS_ROUND", "210.0, 297.0", "1", ok), "unknown flag"},
        {"label too long", Row("K", "123456789012345678901234567890123", "", "210.0, 297.0", "1", ok),
         "longer than 32"},
        {"sort key too long", Row("1234567890123", "a", "", "210.0, 297.0", "1", ok), "longer than 12"},
        {"empty label", Row("K", "", "", "210.0, 297.0", "1", ok), "label is empty"},
        {"not a number", Row("K", "a", "", "210.0, wide", "1", ok), "expected a number"},
        {"no groups", Row("K", "a", "", "210.0, 297.0", "0", ok), "nunits"},
        {"seven groups", Row("K", "a", "", "210.0, 297.0", "7", ok), "nunits"},
        {"zero columns", Row("K", "a", "", "210.0, 297.0", "1", Section("UNIT_RECT", "", "0, 2")),
         "at least 1"},
        {"251 units", Row("K", "a", "", "210.0, 297.0", "1", Section("UNIT_RECT", "", "1, 251")),
         "counts beyond 250"},
        {"251 over two groups",
         Row("K", "a", "", "210.0, 297.0", "2", Section("UNIT_RECT", "", "10, 25"),
             Section("UNIT_RECT", "", "1, 1") + ", EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT"),
         "251 units"},
        {"zero width",
         Row("K", "a", "", "210.0, 297.0", "1", Section("UNIT_RECT", "", "1, 1", "0.0, 0.0, 0.0, 10.0")),
         "size must be positive"},
        {"section beyond nunits",
         Row("K", "a", "", "210.0, 297.0", "1", ok, ok + ", EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT"),
         "beyond nunits"},
        {"empty section within nunits", Row("K", "a", "", "210.0, 297.0", "2", ok), "has no kind"},
        {"tray without a disc", Row("K", "a", "IS_CDPRINTER", "122.0, 122.0", "1", ok), "disc-printer"},
        {"tiny paper", Row("K", "a", "", "40.0, 297.0", "1", ok), "paper size"},
        {"negative count", Row("K", "a", "", "210.0, 297.0", "1", Section("UNIT_RECT", "", "-1, 2")),
         "whole number"},
        {"five sections",
         "{ \"K\", \"a\", BOTH, a_template_flag_set {  }, { 210.0, 297.0 }, 1, {" + ok +
             ", EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT, EMPTY_UNIT }},\n",
         "expected \",\""},
        {"duplicate labels",
         Row("K", "same", "", "210.0, 297.0", "1", ok) + Row("L", "same", "", "210.0, 297.0", "1", ok),
         "used already"},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<a_catalog_error> errors = Errors_Of(c.text);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].message.find(c.message_part), std::string::npos) << errors[0].message;
        EXPECT_EQ(errors[0].file, "rows.txt");
        EXPECT_GE(errors[0].line, 1);
    }
}

TEST(Catalog_Compiler, reading_resumes_after_a_broken_row) {
    // catches: one syntax error hiding the rest of the file (or its later errors)
    const std::string good = Row("K", "good", "", "210.0, 297.0", "1", Section("UNIT_RECT", "", "1, 1"));
    const std::string broken = "{ \"K\", \"broken\", BOTH, a_template_flag_set {  }, { 210.0 }, 1,\n";
    const std::string bad_kind = Row("K", "bad", "", "210.0, 297.0", "1", Section("UNIT_NOPE", "", "1, 1"));
    size_t nrows = 0;
    const std::vector<a_catalog_error> errors = Errors_Of(broken + good + bad_kind, &nrows);
    EXPECT_EQ(nrows, 1u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 1);
    EXPECT_EQ(errors[1].line, 6);
}

TEST(Catalog_Compiler, more_than_3000_rows_fail) {
    // catches: a catalog larger than the working list compiling silently
    std::vector<a_catalog_row> rows(3001);
    for (size_t i = 0; i < rows.size(); ++i) {
        a_ctemplate& r = rows[i].rec;
        r = a_ctemplate{};
        const std::string label = "L" + std::to_string(i);
        std::memcpy(r.label, label.data(), label.size());
        r.sort[0] = 'K';
        r.platforms = Flag_Bit(PLATFORM_WIN);
        r.papersize = {210, 297};
        r.nunits = 1;
        r.units[0] = a_cunit{UNIT_RECT, 0, 1, 1, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}};
    }
    std::vector<a_catalog_error> errors;
    Check_Catalog(rows, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("more than 3000"), std::string::npos);
    rows.pop_back();
    errors.clear();
    Check_Catalog(rows, errors);
    EXPECT_TRUE(errors.empty());
}
