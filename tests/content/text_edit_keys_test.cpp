// Caret moves, selection and typing in an edited text, in every kind of layout.
#include "content/text_edit_find.h"
#include "text_edit_fixture.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::platform;

namespace {

struct a_move_case {
    const char* name;
    int32_t from_lo, from_hi;
    uint8_t virtcode;
    a_keymods mods;
    int32_t lo, hi;
    int errors;
};

} // namespace

// catches: moves by character and word that land inside a surrogate pair, extend the wrong
// end of the selection, or stay silent when they cannot move
TEST_F(Text_Edit_Test, keys_move_and_extend_by_character_and_word) {
    // "ab 😀c def": a1 b2 space3 pair4,5 c6 space7 d8 e9 f10, end 11.
    const std::u16string s = u"ab \U0001F600c def";
    const a_move_case cases[] = {
        {"right over a pair", 4, 4, VKEY_RIGHT, 0, 6, 6, 0},
        {"left over a pair", 6, 6, VKEY_LEFT, 0, 4, 4, 0},
        {"left at the start", 1, 1, VKEY_LEFT, 0, 1, 1, 1},
        {"right at the end", 11, 11, VKEY_RIGHT, 0, 11, 11, 1},
        {"left collapses a selection", 2, 6, VKEY_LEFT, 0, 2, 2, 0},
        {"right collapses a selection", 2, 6, VKEY_RIGHT, 0, 6, 6, 0},
        {"word right", 1, 1, VKEY_RIGHT, OPTIONKEY, 4, 4, 0},
        {"word right to the end", 8, 8, VKEY_RIGHT, OPTIONKEY, 11, 11, 0},
        {"word left from inside a word", 10, 10, VKEY_LEFT, OPTIONKEY, 8, 8, 0},
        {"word left to the start", 3, 3, VKEY_LEFT, OPTIONKEY, 1, 1, 0},
        {"shift-right extends the high end", 2, 2, VKEY_RIGHT, SHIFTKEY, 2, 3, 0},
        {"shift-left extends the low end", 3, 6, VKEY_LEFT, SHIFTKEY, 2, 6, 0},
        {"shift-left over a pair", 6, 8, VKEY_LEFT, SHIFTKEY, 4, 8, 0},
        {"shift-ctrl-right extends by a word", 2, 3, VKEY_RIGHT, SHIFTKEY | OPTIONKEY, 2, 4, 0},
        {"shift-ctrl-up extends back by a word", 9, 10, VKEY_UP, SHIFTKEY | OPTIONKEY, 8, 10, 0},
        {"ctrl-down goes to the end", 2, 5, VKEY_DOWN, OPTIONKEY, 11, 11, 0},
        {"home", 7, 7, VKEY_HOME, 0, 1, 1, 0},
        {"end at the end is silent", 11, 11, VKEY_END, 0, 11, 11, 0},
    };
    a_om_rec& om = Edit(s);
    for (const a_move_case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Sel_Range(om, c.from_lo, c.from_hi);
        errors = 0;
        EXPECT_EQ(Key(c.virtcode, c.mods), EDIT_KEY_TAKEN);
        EXPECT_EQ(Sel_Lo(), c.lo);
        EXPECT_EQ(Sel_Hi(), c.hi);
        EXPECT_EQ(errors, c.errors);
    }
}

// catches: a pair deleted by half (a lone surrogate left in the text), a delete of nothing
// that is silent, Ctrl with a letter taken by the editor
TEST_F(Text_Edit_Test, delete_keys_remove_whole_characters_and_words) {
    a_om_rec& om = Edit(u"ab \U0001F600c def");
    Set_Sel_Empty(om, 6);
    Key(VKEY_BACK);
    EXPECT_EQ(Str(), u"ab c def");
    EXPECT_EQ(Sel_Lo(), 4);
    Set_Sel_Empty(om, 4);
    OM_BringUpToDate(omx, om);
    Type(char16_t(0xD83D));
    Type(char16_t(0xDE00));
    EXPECT_EQ(Str(), u"ab \U0001F600c def");
    Set_Sel_Empty(om, 4);
    Key(VKEY_DELETE);
    EXPECT_EQ(Str(), u"ab c def");
    OM_BringUpToDate(omx, om);
    Set_Sel_Empty(om, 9);
    Key(VKEY_BACK, OPTIONKEY);
    EXPECT_EQ(Str(), u"ab c ");
    Set_Sel_Empty(om, 1);
    errors = 0;
    Key(VKEY_BACK);
    EXPECT_EQ(errors, 1);
    Set_Sel_Range(om, 1, 3);
    Key(VKEY_DELETE, SHIFTKEY);
    EXPECT_EQ(Str(), u" c ");
    EXPECT_EQ(Type(0x03, OPTIONKEY), EDIT_KEY_NOT_TAKEN); // Ctrl+C belongs to the menus
    EXPECT_EQ(Type(9), EDIT_KEY_NOT_TAKEN);
    EXPECT_EQ(Key(VKEY_PAD_RETURN), EDIT_KEY_OK);
    EXPECT_EQ(Type(27), EDIT_KEY_CANCEL);
}

// catches: Up and Down that read unset path distances in circular texts, that give up when
// every candidate is far along the path, or that move in spiral texts
TEST_F(Text_Edit_Test, up_and_down_go_to_the_nearest_character_of_the_next_line) {
    // "AB" Return "CD": A1 B2 CR3 C4 D5, end 6.
    struct a_layout_case {
        uint8_t layout;
        int32_t up_from_d, down_from_b;
    };
    const a_layout_case layouts[] = {
        {LAYOUT_HORZ, 2, 5},     {LAYOUT_90, 2, 5},        {LAYOUT_VERT, 2, 5},       {LAYOUT_CIRC_CW, 2, 5},
        {LAYOUT_CIRC_CCW, 2, 5}, {LAYOUT_SPIRAL_CW, 5, 2}, {LAYOUT_SPIRAL_CCW, 5, 2},
    };
    for (const a_layout_case& c : layouts) {
        SCOPED_TRACE(int(c.layout));
        a_om_rec& om = Edit(u"AB\rCD", c.layout);
        const bool spiral = Is_Spiral_Layout(c.layout);
        Set_Sel_Empty(om, 5);
        errors = 0;
        Key(VKEY_UP);
        EXPECT_EQ(Sel_Lo(), c.up_from_d);
        Set_Sel_Empty(om, 2);
        Key(VKEY_DOWN);
        EXPECT_EQ(Sel_Lo(), c.down_from_b);
        EXPECT_EQ(errors, spiral ? 2 : 0);
        Set_Sel_Empty(om, 1);
        errors = 0;
        Key(VKEY_UP);
        EXPECT_EQ(Sel_Lo(), 1);
        EXPECT_EQ(errors, 1);
    }
}

// catches: a Down move refused because every candidate lies 32,767 or more along the path
TEST_F(Text_Edit_Test, down_reaches_a_far_line) {
    // a b Return c d, laid out by hand: the caret at b is 40,000 pixels along a long line.
    a_om_ptr om = Make(u"ab\rcd");
    const int32_t ud[] = {0, 0, 40000, 80000, 0, 50, 50};
    const uint8_t cat[] = {0, CC_REGULAR, CC_REGULAR, CC_HARDBREAK, CC_REGULAR, CC_REGULAR, CC_EOS};
    for (int32_t cx = 1; cx <= om->nxyl; ++cx) {
        om->xyl[cx].mm_ud = ud[cx];
        om->xyl[cx].mm_cat = cat[cx];
    }
    EXPECT_EQ(Find_Fwd_Line(*om, 2), 5);
    EXPECT_EQ(Find_Bak_Line(*om, 5), 1) << "a, at the start of the line, is nearest to d";
}

// catches: Return, typing and replacing that lose styles, put right-to-left letters in
// reading order, or overrun the 3,999-character limit
TEST_F(Text_Edit_Test, typing_replaces_the_selection) {
    a_om_rec& om = Edit(u"abcd");
    om.xyl[3].cc_boldf = 1; // c
    Set_Sel_Range(om, 1, 4);
    Type(u'X');
    EXPECT_EQ(Str(), u"Xd");
    EXPECT_TRUE(om.xyl[1].cc_boldf) << "the last replaced character's style stays";
    EXPECT_EQ(Sel_Lo(), 2);
    Key(VKEY_RETURN);
    Type_All(u"\u00DCn\u00EF \u2713");
    EXPECT_EQ(Str(), u"X\r\n\u00DCn\u00EF \u2713d");
    EXPECT_FALSE(om.xyl[3].cc_boldf) << "inserted characters take the text's style";

    Set_Sel_Empty(om, 1);
    Type(u'\u05D0'); // alef
    Type(u'\u05D1'); // bet
    EXPECT_EQ(Str().substr(0, 2), u"\u05D1\u05D0") << "Hebrew is stored in display order";
    EXPECT_EQ(Sel_Lo(), 1);

    a_om_rec& full = Edit(std::u16string(MAX_NXYL - 2, u'x'));
    Set_Sel_Empty(full, 1);
    errors = 0;
    Type_All(u"yz");
    EXPECT_EQ(full.nxyl, MAX_NXYL);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(full.xyl[1].cc_char, u'y');
}

// catches: a click that finds no character or splits a pair; word and line selection that
// cross white runs or hard breaks
TEST_F(Text_Edit_Test, clicks_find_characters_words_and_lines) {
    a_om_rec& om = Edit(u"ab \U0001F600\rcd ef");
    int32_t lo = 0, hi = 0;
    Word_Around(om, 2, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3);
    Word_Around(om, 8, lo, hi);
    EXPECT_EQ(lo, 7);
    EXPECT_EQ(hi, 9);
    Hard_Line_Around(om, 2, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 7);
    Hard_Line_Around(om, 9, lo, hi);
    EXPECT_EQ(lo, 7);
    EXPECT_EQ(hi, om.nxyl);
    // c (7), the pair's first half (4) and its second half, which stands for the pair.
    for (const auto& [cx, expect] : {std::pair{7, 7}, std::pair{4, 4}, std::pair{5, 4}}) {
        const a_xyl_char& c = om.xyl[cx];
        EXPECT_EQ(Find_Closest_Char(om, MakePoint(c.mm_x, c.mm_y)), expect) << cx;
    }
}
