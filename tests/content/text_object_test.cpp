// Texts in a unit's table: creation, duplication, paste, moves and hit tests.
#include "content/text_bytes.h"
#include "content/text_create.h"
#include "content/text_hit.h"
#include "content/text_move.h"
#include "text_fixture.h"

using namespace tamrin;
using namespace tamrin::content;

TEST_F(Text_Test, new_texts_are_placed_by_the_unit_and_nest_in_their_basis) {
    // catches: a duplicate landing on its basis, a radius below the control's range, a
    // straight duplicate anchored outside the unit
    const int32_t omx = Text_New2(m, NO_ANCHOR, nullptr, u"Hello");
    ASSERT_NE(omx, 0);
    a_om_rec& om = *m.list[omx].om;
    EXPECT_EQ(om.rotcenter.h, 500);
    EXPECT_EQ(om.anchor.v, 250);
    EXPECT_EQ(om.radius, 95);
    EXPECT_EQ(om.targwidth, NEW_TEXT_TARGWIDTH);
    EXPECT_TRUE(om.cache.progress & READY_COORD);
    EXPECT_TRUE(m.list[omx].flags & SELECTED_FLAG);
    EXPECT_FALSE(marked.empty()); // its area is marked for rendering
    om.radius = 25;
    om.anchor = MakePoint(100, 950);
    const int32_t dup = OM_Dup(m, om);
    ASSERT_NE(dup, 0);
    EXPECT_EQ(m.list[dup].om->radius, 35);
    EXPECT_EQ(m.list[dup].om->anchor.h, 500);
    EXPECT_EQ(m.list[dup].om->anchor.v, 500);
    EXPECT_EQ(m.list[dup].flags, PENDING_FLAG | VISIBLE_FLAG);
    EXPECT_EQ(OM_To_Str(*m.list[dup].om), u"Hello");
    om.radius = 95;
    EXPECT_EQ(m.list[OM_Dup(m, om)].om->radius, 85);
}

TEST_F(Text_Test, pasted_records_are_checked_before_use) {
    // catches: a pasted text record from another process used with its counts and indices
    // unchecked
    a_om_ptr src = Make(u"abc");
    src->fontx = 999999;
    src->opacity = 0;
    platform::a_byte_writer w;
    OM_Write(w, *src);
    const int32_t omx = Do_Paste_OM(m, w.Take());
    ASSERT_NE(omx, 0);
    EXPECT_EQ(m.list[omx].om->fontx, uint32_t(platform::Default_FontX()));
    EXPECT_EQ(m.list[omx].om->opacity, 6);
    EXPECT_EQ(Do_Paste_OM(m, std::vector<uint8_t>{0x0B, 0xB8}), 0);
    const a_text_scrap scrap = Scrap_Add_OM(*src);
    EXPECT_EQ(scrap.unicode, u"abc");
    EXPECT_EQ(scrap.record.size(), 104 + 4 * XYL_STORED_BYTES);
}

TEST_F(Text_Test, injected_text_is_decoded_and_limited) {
    // catches: the program's own UTF-8 plain text pasted as 8-bit characters (mojibake), more
    // than 3,999 characters kept
    ASSERT_TRUE(Text_Inject_Roman(m, "caf\xC3\xA9"));
    EXPECT_EQ(OM_To_Str(*m.list[m.nlist].om), u"café");
    ASSERT_TRUE(Text_Inject_Roman(m, "caf\xE9"));
    EXPECT_EQ(OM_To_Str(*m.list[m.nlist].om), u"café");
    ASSERT_TRUE(Text_Inject_Roman(m, std::string(5000, 'x')));
    EXPECT_EQ(m.list[m.nlist].om->nxyl, MAX_NXYL);
}

TEST_F(Text_Test, polar_nudges_and_drags) {
    // catches: arrows moving clockwise text against its reading, an outward nudge lost to
    // truncation, the start angle leaving −180..180
    a_om_ptr om = Laid_Out(u"ab", LAYOUT_CIRC_CW);
    Text_Nudge(1, *om, false, 1, 0, 1, 1.0f);
    EXPECT_EQ(om->polarangle, -1);
    Text_Nudge(1, *om, true, 1, 0, 1, 1.0f);
    EXPECT_EQ(om->polarangle, -11);
    Text_Nudge(1, *om, false, 0, -1, 1, 1.0f); // up: outward by 5 cells
    EXPECT_EQ(om->radius, 96);
    scope.reset();
    unit.paintbounds = MakeRect(0, 0, 5000, 5000); // 5 cells are a tenth of a percent here
    scope = std::make_unique<a_text_unit_scope>(unit);
    Text_Nudge(1, *om, false, 0, -1, 1, 1.0f);
    EXPECT_EQ(om->radius, 97);
    om->polarangle = 179;
    Apply_Move_Text(1, *om, true, false, MakePoint(1500, 500), MakePoint(1499, 465)); // 2 degrees
    EXPECT_EQ(om->polarangle, -179);
    EXPECT_EQ(g_text.controls.value[TP_POLARANGLE], -179);
}

TEST_F(Text_Test, straight_moves_and_alignment) {
    // catches: a constrained drag keeping both components, contour text moved sideways,
    // circular text aligned
    a_om_ptr om = Laid_Out(u"ab");
    Apply_Move_Text(1, *om, true, true, MakePoint(0, 0), MakePoint(7, -7));
    EXPECT_EQ(om->anchor.h, 100);
    EXPECT_EQ(om->anchor.v, 93);
    a_om_ptr contour = Laid_Out(u"ab", LAYOUT_CONTOUR);
    Text_AlignTo(1, *contour, MakePoint(300, 400));
    EXPECT_EQ(contour->anchor.h, 100);
    EXPECT_EQ(contour->anchor.v, 400);
    a_om_ptr spiral = Laid_Out(u"ab", LAYOUT_SPIRAL_CCW);
    Text_AlignTo(1, *spiral, MakePoint(300, 400));
    EXPECT_EQ(spiral->anchor.v, 100);
}

TEST_F(Text_Test, the_table_sees_texts_through_their_frame) {
    // catches: a text hit outside its frame, a table copy sharing the rendered cache, a box
    // asked of a text never laid out
    const int32_t omx = Obj_Append(m, TEXT_BLOCK, nullptr, Make(u"ab"));
    ASSERT_NE(omx, 0);
    const Rect box = Obj_BBox(m, omx);
    EXPECT_TRUE(EqualRect(box, MakeRect(85, 68, 142, 130)));
    EXPECT_TRUE(OM_Is_Inside(omx, *m.list[omx].om, MakePoint(110, 95)));
    EXPECT_FALSE(OM_Is_Inside(omx, *m.list[omx].om, MakePoint(110, 130)));
    a_oj_master copy{};
    Obj_Master_Copy(copy, m);
    EXPECT_EQ(copy.list[omx].om->cache.progress, 0);
    EXPECT_NE(copy.list[omx].om, m.list[omx].om);
    Obj_Master_Dispose(copy);
}
