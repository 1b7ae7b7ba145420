// String lists: fallback to English, parameters, product names and the compiled English data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/param_text.h"
#include "ui/string_list.h"

using namespace tamrin::ui;

namespace {

// English and a partial German: list 200 entry 2 exists only in English, entry 3 is empty in
// German (falls back), list 600 exists only for English and German.
const a_string_entry FIXTURE[] = {
    {200, 1, "Open", 4},           {200, 2, "Only English", 12}, {200, 3, "Three", 5},
    {200, 4, "Got ^1 and ^0", 13}, {203, 1, "Offnen", 6},        {203, 3, "", 0},
    {600, 1, "Circle", 6},         {603, 1, "Kreis", 5},         {1000, 6, "Maker", 5},
    {1000, 7, "web", 3},           {1000, 8, "Prod", 4},
};

std::vector<std::pair<int16_t, int16_t>> g_missing;

class Strings : public ::testing::Test {
  protected:
    int16_t language = GERMAN;
    void SetUp() override {
        Str_Reset();
        Param_Reset();
        g_missing.clear();
        Str_Init(FIXTURE, std::size(FIXTURE), &language);
        Str_Set_Missing_Hook([](int16_t l, int16_t i) { g_missing.push_back({l, i}); });
    }
    void TearDown() override {
        Str_Reset();
        Param_Reset();
    }
    std::string Fetch(int16_t list, int16_t index) {
        std::string s;
        Get_Translated_String(s, list, index);
        return s;
    }
};

TEST_F(Strings, fetch_falls_back_to_english) {
    // catches: a German entry that is missing or empty shown as empty instead of the English text
    EXPECT_EQ(Fetch(200, 1), "Offnen");
    EXPECT_EQ(Fetch(200, 2), "Only English");
    EXPECT_EQ(Fetch(200, 3), "Three");
    EXPECT_TRUE(g_missing.empty());
    language = ENGLISH;
    EXPECT_EQ(Fetch(200, 1), "Open");
}

TEST_F(Strings, missing_entry_is_empty_and_reported) {
    // catches: an unknown list or entry crashing or reading a neighbour instead of the empty text
    EXPECT_EQ(Fetch(200, 99), "");
    EXPECT_EQ(Fetch(700, 1), "");
    EXPECT_EQ(Fetch(200, -5), "");
    ASSERT_EQ(g_missing.size(), 3u);
    EXPECT_EQ(g_missing[0], (std::pair<int16_t, int16_t>{200, 99}));
    language = 77; // a damaged language offset reads English
    EXPECT_EQ(Fetch(200, 1), "Open");
}

TEST_F(Strings, languages_offered_are_those_with_unit_kind_list) {
    // catches: offering a language that has no unit-kind list, or hiding one that has
    EXPECT_TRUE(Str_Language_Offered(ENGLISH));
    EXPECT_TRUE(Str_Language_Offered(GERMAN));
    EXPECT_FALSE(Str_Language_Offered(CZECH));
    EXPECT_FALSE(Str_Language_Offered(-1));
    EXPECT_FALSE(Str_Language_Offered(NLANGUAGES));
}

TEST_F(Strings, parameters_fill_once_and_persist) {
    // catches: parameters scanned again after insertion, reset after use, or read past the four
    Param_Text("A^1", "B");
    EXPECT_EQ(Fetch(200, 4), "Got B and A^1");
    // a later fetch still sees the last parameters
    std::string s = "^1^1 ^4 ^ end^";
    Do_Param_Text(s);
    EXPECT_EQ(s, "BB ^4 ^ end^");
    Param_Text("X");
    s = "[^0|^1|^2|^3]";
    Do_Param_Text(s);
    EXPECT_EQ(s, "[X|||]");
}

TEST_F(Strings, results_are_cut_at_255_bytes_on_a_character_boundary) {
    // catches: a result longer than 255 bytes, or a cut that splits a UTF-8 character
    Param_Text(std::string(254, 'a') + "\xC3\xA9" + "zz"); // the e-acute straddles byte 255
    std::string s = "^0";
    Do_Param_Text(s);
    EXPECT_EQ(s, std::string(254, 'a'));
    Param_Text(std::string(200, 'b'));
    s = "^0^0";
    Do_Param_Text(s);
    EXPECT_EQ(s.size(), 255u);
}

TEST_F(Strings, substitutions_fill_product_and_maker) {
    // catches: "@" followed by another letter or at the end being eaten, or lower case ignored
    struct {
        const char* in;
        const char* out;
        bool any;
    } cases[] = {
        {"About @P...", "About Prod...", true}, {"@C Web Page", "Maker Web Page", true},
        {"@p @c @u", "Prod Maker web", true},   {"mail@X.org", "mail@X.org", false},
        {"ends with @", "ends with @", false},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(Do_Substitutions(s), c.any) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST_F(Strings, utf16_conversion_handles_malformed_bytes) {
    // catches: malformed UTF-8 read past the end of the text or producing surrogates
    EXPECT_EQ(Utf8_To_Utf16("A\xC3\xA9"), u"A\u00E9");
    EXPECT_EQ(Utf8_To_Utf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(Utf8_To_Utf16("x\xE2\x82"), u"x\uFFFD\uFFFD");
    EXPECT_EQ(Utf8_To_Utf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

TEST(Strings_Builtin, english_texts_are_exact) {
    // catches: blanks, line breaks or tabs of the English texts lost when compiling the lists
    Str_Reset();
    int16_t language = ENGLISH;
    Str_Init(g_builtin_strings, g_builtin_string_count, &language);
    struct {
        int16_t list, index;
        const char* text;
    } cases[] = {
        {400, 11, "Sorry, you must select a printer  before doing this."},
        {400, 16, "Sorry, there is not enough memory to do this. "},
        {400, 6, "Sorry, your program file is missing a piece of data, and cannot continue.\n[^0  ^1]"},
        {400, 58,
         "Cannot import this image file because it is using more than 8 bits per pixel or a non-RGB "
         "color space like CMYK or LAB.\n\n\tPlease convert it to 8-bit RGB first."},
        {400, 55, "PDF User manuals are located in the folder \"User Manual\"."},
        {200, 1, "Save changes to \"^0\" before opening a new file?"},
        {200, 269, "Clockwise spiral text "},
        {500, 1, "Darkness/lightness"},
        {600, 67, "VCD Face"},
        {800, 61, "Text Paste"},
        {900, 47, "Bleed West (mm):"},
        {1000, 3, "Tamrin 4 Prefs.ini"},
        {1100, 19, "Greek.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Raw_String(c.list, c.index), c.text) << c.list << "." << c.index;
    // English is offered; an offered language names all 67 unit kinds
    EXPECT_TRUE(Str_Language_Offered(ENGLISH));
    for (int16_t l = 0; l < NLANGUAGES; ++l) {
        if (!Str_Language_Offered(l)) continue;
        for (int16_t k = 1; k <= 67; ++k)
            EXPECT_FALSE(Get_Raw_String(600 + l, k).empty()) << l << " " << k;
        EXPECT_TRUE(Get_Raw_String(600 + l, 68).empty()) << l;
    }
    // the table is sorted, so that lookups find every entry
    for (size_t i = 1; i < g_builtin_string_count; ++i) {
        const auto& a = g_builtin_strings[i - 1];
        const auto& b = g_builtin_strings[i];
        ASSERT_TRUE(a.list < b.list || (a.list == b.list && a.index < b.index)) << i;
    }
    Str_Reset();
}

} // namespace
