#include <gtest/gtest.h>

#include <string>

#include "layouts/paper_size.h"
#include "layouts/template_name.h"

using namespace tamrin;
using namespace tamrin::layouts;

TEST(Template_Name, placeholders_and_underscores) {
    // catches: placeholders left raw, "@" before other letters eaten, or padding shown
    struct a_case {
        std::string label;
        std::u16string shown;
    };
    const a_case cases[] = {
        {"@A @L (A4)", u"Plain paper landscape (A4)"}, {"@A @P @C", u"Plain paper portrait corner"},
        {"Cable_Label_Co 5_1", u"Cable Label Co 5 1"}, {"3@2 inch", u"3\u00BD inch"},
        {"@X stays, @a too", u"@X stays, @a too"},     {"ends with @", u"ends with @"},
        {std::string("Avery\0garbage", 13), u"Avery"},
    };
    for (const a_case& c : cases)
        EXPECT_EQ(Filter_Template_Name(c.label, English_Layout_Texts()), c.shown) << c.label;
}

TEST(Template_Name, long_translations_are_cut_at_the_item_capacity) {
    // catches: a chooser item overflowing its 255 characters with long translated texts
    a_layout_texts texts = English_Layout_Texts();
    texts.plain_paper = std::u16string(100, u'x');
    const std::u16string shown = Filter_Template_Name("@A@A@A@A", texts);
    EXPECT_EQ(shown.size(), MAX_LAYOUT_NAME);
    EXPECT_EQ(shown, std::u16string(255, u'x'));
}

TEST(Template_Name, brand_is_the_first_word) {
    // catches: brands cut at underscores, or the whole label taken as the brand
    struct a_case {
        std::string label, brand;
    };
    const a_case cases[] = {
        {"Avery 5931-Disc CD/DVD Labels", "Avery"},
        {"Cable_Label_Co Spine", "Cable Label Co"},
        {"@A (A4)", "@A"},
        {"Single", "Single"},
        {"", ""},
        {std::string("Herma\0 junk", 11), "Herma"},
    };
    for (const a_case& c : cases)
        EXPECT_EQ(Extract_Brand(c.label), c.brand) << c.label;
    EXPECT_EQ(Filter_Template_Name(Extract_Brand("@A (A4)"), English_Layout_Texts()), u"Plain paper");
}

TEST(Template_Name, utf8_of_shown_names) {
    // catches: the half sign or surrogate pairs garbled in the command-line output
    EXPECT_EQ(Utf16_To_Utf8(u"3\u00BD"), "3\xC2\xBD");
    EXPECT_EQ(Utf16_To_Utf8(u"\U0001F4BF"), "\xF0\x9F\x92\xBF");
    EXPECT_EQ(Utf16_To_Utf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(Paper_Size, names_and_exact_comparison) {
    // catches: a tolerance in the comparison, or a landscape size taken for a named paper
    struct a_case {
        a_fpoint size;
        std::string_view name;
    };
    const a_case cases[] = {
        {{210, 297}, "A4"},
        {{215.9f, 279.4f}, "US Letter"},
        {{215.9f, 355.6f}, "US Legal"},
        {{279.4f, 431.8f}, "11 x 17 inch"},
        {{297, 420}, "A3"},
        {{148.5f, 210}, "A5"},
        {{105, 148.5f}, "A6"},
        {{210, 254}, "Disc tray 210 x 254 mm"},
        {{150, 270}, "Disc tray 150 x 270 mm"},
        {{210.01f, 297}, ""},
        {{297, 210}, ""},
        {{0, 0}, ""},
    };
    for (const a_case& c : cases)
        EXPECT_EQ(Paper_Size_Name(c.size), c.name) << c.size.x << " x " << c.size.y;
    EXPECT_TRUE(Is_Equal_PaperSize({215.9f, 279.4f}, {215.9f, 279.4f}));
    EXPECT_FALSE(Is_Equal_PaperSize({215.9f, 279.4f}, {215.91f, 279.4f}));
}
