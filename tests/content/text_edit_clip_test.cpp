// The clipboard of text editing in both directions, and the per-character overrides.
#include "content/text_bytes.h"
#include "content/text_edit_clip.h"
#include "platform/byte_order.h"
#include "platform/utf16.h"
#include "text_edit_fixture.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::platform;

namespace {

const a_clip_item* Item(const std::vector<a_clip_item>& items, a_clip_format f) {
    for (const a_clip_item& it : items)
        if (it.format == f) return &it;
    return nullptr;
}

} // namespace

// catches: a copy that loses styles or line breaks, a paste that drops them, a paste as a new
// text without its end marker
TEST_F(Text_Edit_Test, copied_ranges_paste_with_their_styles) {
    a_om_rec& src = Edit(u"Summer\rMix \U0001F600");
    src.xyl[2].cc_boldf = 1;
    src.xyl[3].cc_size = 150;
    const std::vector<a_clip_item> items = Range_Clip_Items(src, 1, src.nxyl);
    ASSERT_NE(Item(items, CLIP_TEXT_RANGE), nullptr);
    EXPECT_EQ(Item(items, CLIP_TEXT_RANGE)->bytes.size(), 4 + 36 * size_t(src.nxyl - 1));
    const std::string utf8(Item(items, CLIP_TEXT)->bytes.begin(), Item(items, CLIP_TEXT)->bytes.end());
    EXPECT_EQ(utf8, "Summer\nMix \xF0\x9F\x98\x80") << "other programs get line feeds";
    EXPECT_EQ(Unicode_From_Clip_Bytes(Item(items, CLIP_UNICODE_TEXT)->bytes), u"Summer\rMix \U0001F600");

    const std::vector<a_xyl_char> chars = Range_From_Clip_Bytes(Item(items, CLIP_TEXT_RANGE)->bytes, 0);
    ASSERT_EQ(chars.size(), size_t(src.nxyl - 1));
    a_om_rec& dst = Edit(u"<>");
    Set_Sel_Empty(dst, 2);
    ASSERT_TRUE(Paste_Range_Into(omx, dst, chars));
    EXPECT_EQ(Str(), u"<Summer\r\nMix \U0001F600>");
    EXPECT_TRUE(dst.xyl[3].cc_boldf);
    EXPECT_EQ(dst.xyl[4].cc_size, 150);
    EXPECT_EQ(Sel_Lo(), 2 + int32_t(chars.size()));

    const int32_t fresh = Paste_Range_New(m, chars);
    ASSERT_NE(fresh, 0);
    const a_om_rec& n = *m.at(fresh).om;
    EXPECT_EQ(n.nxyl, int32_t(chars.size()) + 1);
    EXPECT_EQ(n.xyl[n.nxyl].cc_char, CHAR_EOS);
    EXPECT_TRUE(n.xyl[2].cc_boldf);
    EXPECT_EQ(n.size, g_text.controls.value[TP_SIZE]) << "the new text takes the controls' parameters";
}

// catches: a count from the clipboard used unchecked (overflow of the character table), sizes
// and flags from outside drawn as they are, a paste that ends the program
TEST_F(Text_Edit_Test, pasted_ranges_are_checked_like_files) {
    struct a_bad_case {
        const char* name;
        int32_t declared;
        size_t records;
        size_t expect;
    };
    const a_bad_case cases[] = {
        {"count beyond the bytes", 1000000, 3, 3},
        {"negative count", -5, 3, 0},
        {"count beyond a text", 5000, 4500, size_t(MAX_NXYL - 1)},
        {"count below the bytes", 2, 5, 2},
        {"no records", 0, 0, 0},
    };
    for (const a_bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        a_byte_writer w;
        w.Write_S32BE(c.declared);
        for (size_t i = 0; i < c.records; ++i) {
            a_xyl_char x{};
            x.cc_char = i == 1 ? CHAR_EOS : u'a';
            x.cc_size = 30000;
            x.cc_boldf = 7;
            x.cc_fontx = 99;
            XYL_Write(w, x);
            w.Write_Zeros(RANGE_RECORD_BYTES - XYL_STORED_BYTES);
        }
        std::vector<uint8_t> bytes = w.Take();
        bytes.push_back(0xAB); // a stray byte at the end
        const std::vector<a_xyl_char> got = Range_From_Clip_Bytes(bytes, 3);
        ASSERT_EQ(got.size(), c.expect);
        for (const a_xyl_char& x : got) {
            EXPECT_EQ(x.cc_size, 100);
            EXPECT_EQ(x.cc_boldf, 1);
            EXPECT_EQ(x.cc_fontx, 0u);
            EXPECT_NE(x.cc_char, CHAR_EOS) << "no end marker inside a text";
        }
    }
    EXPECT_TRUE(Range_From_Clip_Bytes({0x00, 0x00}, 3).empty());
}

// catches: plain text cut inside a character (a broken UTF-8 sequence or a lone surrogate),
// line ends of other programs pasted as characters
TEST_F(Text_Edit_Test, plain_text_is_cut_on_character_boundaries) {
    const std::u16string pairs = std::u16string(MAX_NXYL - 2, u'x') + u"\U0001F600";
    std::vector<uint8_t> le;
    for (char16_t c : pairs) {
        le.push_back(uint8_t(c & 0xFF));
        le.push_back(uint8_t(c >> 8));
    }
    EXPECT_EQ(Unicode_From_Clip_Bytes(le), std::u16string(MAX_NXYL - 2, u'x'));
    const std::string crlf = "a\r\nb\nc\rd";
    EXPECT_EQ(Roman_From_Clip_Bytes(std::vector<uint8_t>(crlf.begin(), crlf.end())), u"a\rb\rc\rd");
    const std::string latin1 = "caf\xE9";
    EXPECT_EQ(Roman_From_Clip_Bytes(std::vector<uint8_t>(latin1.begin(), latin1.end())), u"caf\u00E9");

    a_om_rec& om = Edit(std::u16string(MAX_NXYL - 2, u'a') + u"\u00E9");
    const std::vector<a_clip_item> items = Range_Clip_Items(om, 1, om.nxyl);
    const std::vector<uint8_t>& u8 = Item(items, CLIP_TEXT)->bytes;
    EXPECT_LE(u8.size(), MAX_CLIP_UTF8_BYTES);
    EXPECT_EQ(u8.size(), size_t(MAX_NXYL - 2)) << "the two-byte character does not fit whole";
    EXPECT_TRUE(Is_Valid_Utf8(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size())));
}

// catches: overrides written to characters outside the selection, the horizontal adjustment
// repeated on every character, a reset that leaves a style behind
TEST_F(Text_Edit_Test, overrides_style_the_selected_characters) {
    a_om_rec& om = Edit(u"Summer Mix");
    Set_Sel_Range(om, 8, 11);
    a_char_override o;
    o.size = 150;
    o.angle = -450;
    o.dx = 6;
    o.dy = -4;
    o.bold = o.ital = o.undl = true;
    Apply_Overrides(omx, om, o);
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        SCOPED_TRACE(cx);
        const a_xyl_char& c = om.xyl[cx];
        const bool in = cx >= 8;
        EXPECT_EQ(c.cc_size, in ? 150 : 100);
        EXPECT_EQ(c.cc_nudget, in ? -450 : 0);
        EXPECT_EQ(c.cc_nudgex, cx == 8 ? 6 : 0);
        EXPECT_EQ(c.cc_nudgey, in ? -4 : 0);
        EXPECT_EQ(bool(c.cc_boldf), in);
        EXPECT_EQ(bool(c.cc_italf), in);
        EXPECT_EQ(bool(c.cc_undf), in);
    }
    EXPECT_GT(om.xyl[9].mm_x - om.xyl[8].mm_x, 0);
    Set_Sel_Range(om, 1, 1);
    Set_Sel_Range(om, 9, 9);
    EXPECT_TRUE(shown.cc_boldf) << "the adjust controls show the character at the caret";
    Set_Sel_Range(om, 1, om.nxyl);
    Apply_Overrides(omx, om, a_char_override{});
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        EXPECT_EQ(om.xyl[cx].cc_size, 100);
        EXPECT_FALSE(om.xyl[cx].cc_boldf);
        EXPECT_EQ(om.xyl[cx].cc_nudgex, 0);
    }
}
