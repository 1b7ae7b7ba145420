// Finding a layout by the names people see: sort key, stored label, shown name, any case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "layouts/layout_lookup.h"
#include "layouts/template_list.h"

using namespace tamrin;
using namespace tamrin::layouts;

TEST(Layout_Lookup, every_name_of_a_layout_finds_it) {
    // catches: the shown name (as tamrin-cli layouts and the chooser show it) not accepted, a
    // difference in letter case refusing a layout, an empty or unknown name finding one
    Build_Template_List();
    const uint32_t a4 = Find_Template("@A (A4)");
    ASSERT_NE(a4, 0u);
    for (const char* name :
         {"-AAA_A020000", "@A (A4)", "Plain paper (A4)", "PLAIN PAPER (a4)", "-aaa_a020000"})
        EXPECT_EQ(Find_Template_By_Name(name, English_Layout_Texts()), a4) << name;
    EXPECT_EQ(Find_Template_By_Name("", English_Layout_Texts()), 0u);
    EXPECT_EQ(Find_Template_By_Name("Plain paper (A4", English_Layout_Texts()), 0u);
    Template_List_Reset();
}

TEST(Layout_Lookup, letter_case_of_latin_letters) {
    // catches: accented capitals not matching their small letters, or unrelated characters
    // (× and ÷ differ by the same bit) taken as one letter in two cases
    struct a_case {
        const char *a, *b;
        bool same;
    };
    const a_case cases[] = {
        {"Jewel Case", "jewel case", true},
        {"\xC3\x84rger", "\xC3\xA4RGER", true}, // Ä, ä
        {"a\xC3\x97"
         "b",
         "a\xC3\xB7"
         "b",
         false}, // ×, ÷
        {"abc", "abd", false},
        {"abc", "abcd", false},
        {"[", "{", false}, // 0x5B and 0x7B are not letters
    };
    for (const a_case& c : cases)
        EXPECT_EQ(Same_Name_Ignoring_Case(c.a, c.b), c.same) << c.a << " / " << c.b;
}
