#include <initializer_list>

#include "shape_fixture.h"

using namespace tamrin::layouts;

TEST(Unit_Shape_Table, every_kind_has_its_figure) {
    // catches: a row of the kind-to-shape table shifted or mistyped
    struct a_row {
        a_shape shape;
        std::initializer_list<int> kinds;
    } rows[] = {
        {SHAPE_NOTHING, {UNIT_EMPTY}},
        {SHAPE_CIRCLE, {UNIT_CIRCLE}},
        {SHAPE_OVAL, {UNIT_OVAL}},
        {SHAPE_ROUNDRECT,
         {UNIT_RECT,         UNIT_VISITING,     UNIT_AUDIO_BOX,    UNIT_DAT_FACE,      UNIT_DAT_SPINE,
          UNIT_VHS_FACE,     UNIT_VHS_SPINE,    UNIT_BETACAM_FACE, UNIT_BETACAM_SPINE, UNIT_UMATIC_FACE,
          UNIT_UMATIC_SPINE, UNIT_MINIDV_FACE,  UNIT_MINIDV_SPINE, UNIT_DVCAM_FACE,    UNIT_DVCAM_SPINE,
          UNIT_DVCPRO_FACE,  UNIT_DVCPRO_SPINE, UNIT_STATUS,       UNIT_HI8_FACE,      UNIT_MD_FACEL,
          UNIT_MD_FACE,      UNIT_MD_SPINE,     UNIT_8MM_FACE,     UNIT_8MM_SPINE,     UNIT_LAMINATED,
          UNIT_VIDEOTITLE}},
        {SHAPE_BOOKLET,
         {UNIT_VISITING2, UNIT_CD_WALLET, UNIT_MINICD_LID2, UNIT_JEWEL_LID2, UNIT_SUPER_INSERT2,
          UNIT_DVDBOX_INSERT2, UNIT_DVDBOX_WRAP, UNIT_VHS_WRAP, UNIT_VCD_WRAP}},
        {SHAPE_RING, {UNIT_CD, UNIT_CD_CORE, UNIT_MINICD_RING}},
        {SHAPE_BIZHOCKEY, {UNIT_MINICD_HOCKEY}},
        {SHAPE_BIZRECT, {UNIT_MINICD_RECT}},
        {SHAPE_RECT,
         {UNIT_MINICD_LID1, UNIT_JEWEL_LID1, UNIT_JEWEL_SPINE, UNIT_SUPER_BASE, UNIT_SUPER_DVD_BASE,
          UNIT_DVDBOX_INSERT, UNIT_AUDIO_SPINE, UNIT_FLOPPY, UNIT_XDCAM_FACE}},
        {SHAPE_MULTIPART,
         {UNIT_JEWEL_LID3, UNIT_AUDIO_JCARD, UNIT_DAT_JCARD, UNIT_VHS_THIRD, UNIT_VHS_SLEEVE,
          UNIT_BETACAM_INSERT, UNIT_UMATIC_INSERT, UNIT_MINIDV_INSERT, UNIT_DVCAM_INSERT, UNIT_DVCPRO_INSERT,
          UNIT_HI8_JCARD, UNIT_XDCAM_INSERT}},
        {SHAPE_SLIMLINE, {UNIT_JEWEL_SLIMLINE}},
        {SHAPE_JEWELBASE, {UNIT_JEWEL_BASE}},
        {SHAPE_AUDIOFACE, {UNIT_AUDIO_FACE}},
    };
    int seen = 0;
    for (const a_row& r : rows)
        for (int k : r.kinds) {
            EXPECT_EQ(UNIT_TO_SHAPE[k], r.shape) << Unit_Kind_Id(k);
            ++seen;
        }
    EXPECT_EQ(seen, NUNITKINDS);
    EXPECT_EQ(Unit_Shape(NUNITKINDS), SHAPE_NOTHING);
    EXPECT_EQ(Unit_Shape(-1), SHAPE_NOTHING);
}
