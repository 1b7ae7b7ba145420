// Typing in the layout list, and the arithmetic of the layout's picture.
#include <gtest/gtest.h>

#include "layouts/chooser_search.h"
#include "layouts/echo_layout.h"

using namespace tamrin;
using namespace tamrin::layouts;

namespace {

a_chooser_list List(std::initializer_list<const char16_t*> names) {
    a_chooser_list l;
    int32_t k = 1;
    for (const char16_t* n : names)
        l.items.push_back({n, k++});
    l.hix = 1;
    return l;
}

} // namespace

TEST(Chooser_Search, finds_by_beginning_then_by_inside_ignoring_case) {
    // catches: a search that is case-sensitive, prefers a name merely containing the text over
    // one beginning with it, or selects something for a text nothing contains
    const a_chooser_list l =
        List({u"Plain paper (A4)", u"Plain paper DVD Wrap (A4)", u"DVD Box", u"Ärger Etiketten"});
    const struct {
        const char16_t* typed;
        int32_t want;
    } cases[] = {
        {u"dvd", 3},      // begins: item 3 wins over item 2, which only contains it
        {u"dvd wrap", 2}, // no name begins with it; item 2 contains it
        {u"PLAIN", 1},    // capitals match small letters
        {u"ärger", 4},    // Latin-1 letters fold too
        {u"zebra", 0},    // nothing
        {u"", 0},         // an empty search selects nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chooser_Find_Text(l, c.typed), c.want)
            << std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed));
}

TEST(Chooser_Search, letters_typed_quickly_gather_and_a_pause_starts_again) {
    // catches: each letter searched alone (so "dv" jumps to the first name with a "v"), a pause
    // that never clears the search, or control keys added to the search text
    const a_chooser_list l = List({u"Avery", u"Desmat", u"DVD Box"});
    a_list_search s;
    EXPECT_EQ(Chooser_Type(s, l, u'd', 100), 2);
    EXPECT_EQ(Chooser_Type(s, l, u'v', 110), 3);
    EXPECT_EQ(Chooser_Type(s, l, 0x0D, 111), 0);
    EXPECT_EQ(s.typed, u"dv");
    EXPECT_EQ(Chooser_Type(s, l, u'a', 110 + SEARCH_PAUSE_TICKS), 1);
    EXPECT_EQ(s.typed, u"a");
}

TEST(Echo_Layout, box_makes_room_for_title_measures_and_kind_lines) {
    // catches: the sheet box drawn over the measurement labels, the title or the kind lines,
    // small discs in thumbnails not inset, or a huge window giving a box above 1000 pixels
    a_template sheet{};
    sheet.nunits = 1;
    sheet.units[0].kind = UNIT_RECT;
    a_template ring = sheet;
    ring.units[0].kind = UNIT_MINICD_RING;
    const Rect b = MakeRect(0, 0, 600, 500);
    const struct {
        const a_template* t;
        bool meas, thumb;
        size_t lines;
        Rect want;
    } cases[] = {
        {&sheet, true, false, 0, MakeRect(80, 61, 588, 488)},
        {&sheet, false, false, 0, MakeRect(30, 38, 570, 488)},
        {&sheet, true, false, 2, MakeRect(80, 61, 588, 446)},  // 2 × 14 + 2 + 12 more at the bottom
        {&ring, false, true, 0, MakeRect(105, 113, 495, 413)}, // a sixth of 450 (the smaller side) all round
    };
    for (const auto& c : cases) {
        const Rect r = Echo_Layout_Box(b, *c.t, c.meas, c.thumb, c.lines);
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.right, c.want.right);
        EXPECT_EQ(r.bottom, c.want.bottom);
    }
    const Rect big = Echo_Layout_Box(MakeRect(0, 0, 3000, 2000), sheet, false, false, 0);
    EXPECT_EQ(big.right - big.left, 1000);
    EXPECT_EQ(big.bottom - big.top, 1000);
}

TEST(Echo_Layout, kind_groups_letters_and_offset_labels) {
    // catches: kinds counted over the whole sheet instead of runs, more than ten summary lines,
    // letters past Y, or offsets not rounded to tenths with their inches
    a_template t{};
    t.nunits = 14;
    for (uint32_t i = 0; i < 14; ++i)
        t.units[i].kind = i < 2 ? UNIT_CD : (i == 2 ? UNIT_JEWEL_LID1 : (i % 2 ? UNIT_RECT : UNIT_CD));
    const std::vector<a_kind_group> g = Echo_Kind_Groups(t);
    ASSERT_EQ(g.size(), MAX_ECHO_KINDS);
    EXPECT_EQ(g[0].kind, UNIT_CD);
    EXPECT_EQ(g[0].count, 2u);
    EXPECT_EQ(g[1].kind, UNIT_JEWEL_LID1);
    EXPECT_EQ(Echo_Unit_Letter(1), u"A");
    EXPECT_EQ(Echo_Unit_Letter(25), u"Y");
    EXPECT_EQ(Echo_Unit_Letter(26), u"26");
    EXPECT_EQ(Echo_Offset_Text(50.8f), "50.8 mm (2.00 in)");
    EXPECT_EQ(Echo_Offset_Text(13.46f), "13.5 mm (0.53 in)");
}
