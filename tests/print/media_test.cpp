// Print media: the defaults of every disc kind, slot indexes from outside, nudges and their
// limits, the print-adjust sizes, and the texts of the print panel.
#include "tests/print/print_fixture.h"

#include <string>

#include "print/nudge.h"
#include "print/print_adjust.h"
#include "print/print_job.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace {

class Print_Media : public Print_Test_Base {};

// catches: a disc kind starting with empty media sizes (its disc shrinks to nothing) or wrong slot defaults
TEST_F(Print_Media, every_disc_kind_starts_with_real_sizes) {
    struct a_row {
        a_direct_print_kind kind;
        int16_t sizes[3][3]; // inner, outer, side of slots 0..2
    };
    const a_row rows[] = {
        {CD_DIRECT, {{180, 1180, 0}, {410, 1180, 0}, {450, 1180, 0}}},
        {MINICD_DIRECT, {{180, 780, 0}, {220, 780, 0}, {240, 780, 0}}},
        {HOCKEY_DIRECT, {{180, 780, 590}, {180, 790, 560}, {180, 790, 620}}},
        {RECT_DIRECT, {{180, 850, 590}, {180, 840, 590}, {180, 850, 590}}},
    };
    const a_print_media_set set = Media_Defaults(English_Media_Names());
    for (const a_row& r : rows) {
        EXPECT_EQ(set.kinds[r.kind].listx, 0);
        for (int s = 0; s < NMEDIA; ++s) {
            const a_print_media_spec& spec = set.kinds[r.kind].list[s];
            for (int a = 0; a < 3; ++a)
                EXPECT_EQ(spec.adj[a], r.sizes[s][a]) << int(r.kind) << " slot " << s << " adj " << a;
            EXPECT_EQ(spec.adj[VESTA_DENSITY], 5);
            EXPECT_EQ(spec.adj[VESTA_QUALITY], 3);
        }
    }
    EXPECT_EQ(std::u16string(set.kinds[CD_DIRECT].list[1].label), u"Standard");
}

// catches: a damaged slot index from the preferences or a project reading and writing beyond the three slots
TEST_F(Print_Media, slot_indexes_from_outside_stay_in_range) {
    a_print_media_set set = Media_Defaults(English_Media_Names());
    set.kinds[CD_DIRECT].listx = 7;
    set.kinds[HOCKEY_DIRECT].listx = 2;
    Media_Validate(set);
    EXPECT_EQ(set.kinds[CD_DIRECT].listx, 0);
    EXPECT_EQ(set.kinds[HOCKEY_DIRECT].listx, 2);
    EXPECT_EQ(Media_Slot(-1), 0);
    EXPECT_EQ(Media_Slot(3), 0);

    a_test_template tray(122.0f, 122.0f, Flag_Bit(IS_CDPRINTER));
    tray.Add(UNIT_CD, {2, 2, 118, 118}, {}, 0, 15.0f);
    // A project naming slot 9 reads and writes slot 0.
    a_print_media_spec spec = Get_Media_Specs(tray.t, 9);
    EXPECT_EQ(spec.adj[INNER_ADJ], 180);
    spec.adj[INNER_ADJ] = 200;
    Set_Media_Specs(tray.t, 9, spec);
    EXPECT_EQ(g_print.media.kinds[CD_DIRECT].list[0].adj[INNER_ADJ], 200);
    EXPECT_EQ(Media_Shape_Context(tray.t, 9).adj[INNER_ADJ], 200);
}

// catches: nudges accepted beyond 80 mm, refused within it, or refused without the limit sound
TEST_F(Print_Media, nudges_stop_at_80_mm) {
    a_test_template s(210.0f, 297.0f);
    s.Add(UNIT_RECT, {10, 20, 60, 50});
    Open(s.t);
    EXPECT_EQ(Nudge(s.t, false), 5);
    EXPECT_EQ(Nudge(s.t, true), 25);
    ASSERT_TRUE(Set_Nudge(s.t, g_doc.doc_mediax, 795, 0));
    EXPECT_TRUE(Print_Nudge(NUDGE_RIGHT, false)); // 80 mm
    EXPECT_FALSE(Print_Nudge(NUDGE_RIGHT, false));
    EXPECT_EQ(limit_sounds, 1);
    EXPECT_EQ(Get_Media_Specs(s.t, g_doc.doc_mediax).nudge.h, 800);
    EXPECT_TRUE(Print_Nudge(NUDGE_RESET, false));
    EXPECT_EQ(Get_Media_Specs(s.t, g_doc.doc_mediax).nudge.h, 0);

    a_test_template tray(122.0f, 122.0f, Flag_Bit(IS_CDPRINTER));
    tray.Add(UNIT_CD, {2, 2, 118, 118}, {}, 0, 15.0f);
    EXPECT_EQ(Nudge(tray.t, false), 1);
    EXPECT_EQ(Nudge(tray.t, true), 10);
}

// catches: print-adjust sliders writing wrong sizes, or the card disc's hole taken from the width slider
TEST_F(Print_Media, print_adjust_sizes_go_to_the_chosen_medium) {
    a_test_template card(89.0f, 63.0f, Flag_Bit(IS_CDPRINTER));
    card.Add(UNIT_MINICD_RECT, {2, 2, 87, 61}, {}, 0, 15.0f);
    Open(card.t);
    Print_SelectMedia_Doc(2);
    EXPECT_EQ(g_doc.doc_mediax, 2);
    EXPECT_EQ(Media_Current_Slot(RECT_DIRECT), 2);
    a_print_adjust v = Load_Print_Adjust();
    EXPECT_EQ(v.outer, 850);
    EXPECT_EQ(v.side, 590);
    v.inner = 999;
    v.outer = 820;
    v.side = 600;
    Delta_Print_Adjust(v);
    const a_print_media_spec& spec = g_print.media.kinds[RECT_DIRECT].list[2];
    EXPECT_EQ(spec.adj[INNER_ADJ], 180);
    EXPECT_EQ(spec.adj[OUTER_ADJ], 820);
    EXPECT_EQ(spec.adj[SIDE_ADJ], 600);
    EXPECT_EQ(Outer_Adjust_Range(CD_DIRECT).max, 1200);
    EXPECT_EQ(Outer_Adjust_Range(RECT_DIRECT).def, 780);
}

// catches: measure and nudge texts with a wrong sign, rounding or decimal places
TEST(Print_Texts, lengths_and_nudges_read_as_the_panel_shows_them) {
    EXPECT_EQ(Nudge_Label(true, 15, '.'), "X: +1.5 mm");
    EXPECT_EQ(Nudge_Label(false, 0, '.'), "Y: 0 mm");
    EXPECT_EQ(Nudge_Label(false, -20, ','), "Y: -2 mm");
    EXPECT_EQ(To_MM_Str(1200, '.'), "120 mm");
    EXPECT_EQ(To_MM_Str(1205, ','), "120,5 mm");
    EXPECT_EQ(To_MM_Str(5, '.'), "0.5 mm");
    EXPECT_EQ(To_IN_Str(1200, '.'), "4.72 in");
    EXPECT_EQ(To_IN_Str(1016, '.'), "4 in");
    EXPECT_EQ(To_IN_Str(254, '.'), "1 in");
    EXPECT_EQ(To_IN_Str(127, '.'), "0.50 in");
}

} // namespace
