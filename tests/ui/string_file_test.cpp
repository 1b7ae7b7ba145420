// The reader of the string files that the strings compiler builds the table from.
#include <gtest/gtest.h>

#include "tools/strings_compiler/string_file.h"

using namespace tamrin::tools::strings_compiler;

namespace {

TEST(String_File, parses_entries_with_escapes_and_comments) {
    // catches: escapes decoded wrongly, trailing blanks inside quotes dropped, comments read as text
    std::vector<a_string_file_error> errors;
    const auto f = Parse_String_File("de.txt",
                                     "# comment\nlanguage 3 German\nlist 400\n"
                                     "16 \"Zu wenig. \"  # trailing comment\n"
                                     "6 \"a\\nb\\t\\\"q\\\" \\\\\"\n",
                                     errors);
    ASSERT_TRUE(errors.empty()) << errors[0].message;
    EXPECT_EQ(f.language, 3);
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_EQ(f.entries[0].list, 403);
    EXPECT_EQ(f.entries[0].index, 16);
    EXPECT_EQ(f.entries[0].text, "Zu wenig. ");
    EXPECT_EQ(f.entries[1].text, "a\nb\t\"q\" \\");
}

TEST(String_File, damaged_lines_are_reported_with_their_line) {
    // catches: a damaged entry compiled silently (wrong text shown) instead of failing the build
    struct {
        const char* body;
        int line;
        const char* why;
    } cases[] = {
        {"list 200\n1 \"x\"\n", 2, "entry before the language line"},
        {"language 0 E\n1 \"x\"\n", 2, "entry before any list"},
        {"language 0 E\nlist 250\n", 2, "unknown list base"},
        {"language 0 E\nlist 200\n1 \"x\n", 3, "no closing quote"},
        {"language 0 E\nlist 200\n1 \"\\q\"\n", 3, "unknown escape"},
        {"language 0 E\nlist 200\n1 \"a\"\n1 \"b\"\n", 4, "given twice"},
        {"language 0 E\nlist 200\n0 \"a\"\n", 3, "out of range"},
        {"language 0 E\nlist 200\n1 x\n", 3, "expected a quoted text"},
        {"language 0 E\nlist 200\n1 \"a\" b\n", 3, "after the closing quote"},
        {"language 0 E\nlist 200\n1 \"\xC3\"\n", 3, "UTF-8"},
        {"language 20 X\n", 1, "0..19"},
        {"language 0 E\nlist 200\nfoo\n", 3, "unknown line"},
    };
    for (const auto& c : cases) {
        std::vector<a_string_file_error> errors;
        Parse_String_File("f.txt", c.body, errors);
        ASSERT_FALSE(errors.empty()) << c.body;
        EXPECT_EQ(errors[0].line, c.line) << c.body;
        EXPECT_NE(errors[0].message.find(c.why), std::string::npos) << errors[0].message;
    }
}

TEST(String_File, texts_over_255_bytes_are_refused) {
    // catches: a text longer than the program's 255-byte strings compiled in
    std::vector<a_string_file_error> errors;
    Parse_String_File("f.txt", "language 0 E\nlist 200\n1 \"" + std::string(255, 'a') + "\"\n", errors);
    EXPECT_TRUE(errors.empty());
    Parse_String_File("f.txt", "language 0 E\nlist 200\n1 \"" + std::string(256, 'a') + "\"\n", errors);
    ASSERT_EQ(errors.size(), 1u);
}

TEST(String_File, a_set_needs_english_and_one_file_per_language) {
    // catches: two files for one language silently merged, or a set without English accepted
    std::vector<a_string_file_error> errors;
    std::vector<a_string_file> files = {Parse_String_File("a", "language 3 G\n", errors),
                                        Parse_String_File("b", "language 3 G\n", errors)};
    Check_String_Files(files, {"a", "b"}, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].message.find("also given by a"), std::string::npos);
    EXPECT_NE(errors[1].message.find("English"), std::string::npos);
}

} // namespace
