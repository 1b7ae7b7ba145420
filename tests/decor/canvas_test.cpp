#include <string>

#include "decor/canvas.h"
#include "decor/canvas_render.h"
#include "canvas_fixture.h"
#include "layouts/record/layout_ids.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::decor;

namespace {

a_keyset Key(int a, int b, int c, int d) {
    return a_keyset{int16_t(a), int16_t(b), int16_t(c), int16_t(d)};
}

Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

class Canvas_Keys : public Canvas_Test {};

} // namespace

TEST(Canvas_Family, every_unit_kind_has_the_family_of_its_name) {
    // catches: a kind number that drifts from the layout records' order, giving a unit the
    // canvases of another family
    const std::vector<std::pair<int, std::vector<std::string>>> families = {
        {0, {"UNIT_CIRCLE", "UNIT_CD", "UNIT_CD_CORE", "UNIT_MINICD_RING", "UNIT_MINICD_HOCKEY"}},
        {2, {"UNIT_JEWEL_SLIMLINE", "UNIT_JEWEL_BASE"}},
        {3, {"UNIT_DVDBOX_WRAP", "UNIT_BETACAM_FACE"}},
        {4, {"UNIT_DVDBOX_INSERT"}},
        {5, {"UNIT_VISITING2", "UNIT_MINICD_LID2", "UNIT_JEWEL_LID2"}},
        {6,
         {"UNIT_EMPTY", "UNIT_JEWEL_LID3", "UNIT_JEWEL_SPINE", "UNIT_SUPER_BASE", "UNIT_SUPER_DVD_BASE",
          "UNIT_SUPER_INSERT2", "UNIT_DVDBOX_INSERT2", "UNIT_AUDIO_SPINE", "UNIT_DAT_JCARD",
          "UNIT_BETACAM_SPINE", "UNIT_BETACAM_INSERT", "UNIT_UMATIC_SPINE", "UNIT_UMATIC_INSERT",
          "UNIT_MINIDV_SPINE", "UNIT_DVCAM_SPINE", "UNIT_DVCPRO_SPINE", "UNIT_HI8_JCARD", "UNIT_MD_SPINE",
          "UNIT_8MM_SPINE"}},
    };
    ASSERT_EQ(NCANVAS_KINDS, NUNITKINDS);
    int listed = 0;
    for (const auto& [family, names] : families)
        for (const std::string& name : names) {
            const int kind = Find_Unit_Kind_Id(name);
            ASSERT_GE(kind, 0) << name;
            EXPECT_EQ(Unit_To_Canv_Prefix(kind), family) << name;
            ++listed;
        }
    // Every other kind is family 1.
    int ones = 0;
    for (int kind = 0; kind < NUNITKINDS; ++kind)
        ones += Unit_To_Canv_Prefix(kind) == 1;
    EXPECT_EQ(ones + listed, NUNITKINDS);
    EXPECT_EQ(Find_Unit_Kind_Id("UNIT_MINICD_HOCKEY"), CANV_KIND_MINICD_HOCKEY);
    EXPECT_EQ(Find_Unit_Kind_Id("UNIT_MINICD_RECT"), CANV_KIND_MINICD_RECT);
    EXPECT_EQ(Unit_To_Canv_Prefix(NUNITKINDS), -1);
    EXPECT_EQ(Unit_To_Canv_Prefix(-1), -1);
}

TEST(Canvas_Crop, the_part_of_the_picture_for_every_family) {
    // catches: a wrong choice between the cover rule and a family's fixed part, a part not
    // centred (or not inset from the right for family 4), or a crop that leaves the picture
    struct Case {
        const char* what;
        int kind, full_family, own_family;
        Rect p, dest, want;
    } cases[] = {
        {"own family covers: exact size takes all", UNIT_CD, 0, 0, R(0, 0, 640, 640), R(0, 0, 1280, 1280),
         R(0, 0, 640, 640)},
        {"family-1 picture on a disc covers the unit", UNIT_CD, 1, 0, R(0, 0, 1280, 870), R(0, 0, 800, 800),
         R(205, 0, 1075, 870)},
        {"own family, wider unit: full width, centred rows", UNIT_RECT, 1, 1, R(0, 0, 640, 640),
         R(0, 0, 1280, 640), R(0, 160, 640, 480)},
        {"disc borrows family 2: 640 x 640 centred", UNIT_CD, 2, 0, R(0, 0, 810, 640), R(0, 0, 1280, 1280),
         R(85, 0, 725, 640)},
        {"hockey borrows: height follows the unit", UNIT_MINICD_HOCKEY, 2, 0, R(0, 0, 810, 640),
         R(0, 0, 800, 590), R(85, 84, 725, 556)},
        {"mini rect borrows: height follows the unit", UNIT_MINICD_RECT, 2, 1, R(0, 0, 810, 640),
         R(0, 0, 400, 400), R(85, 0, 725, 640)},
        {"family 2 borrows family 5: 810 x 640", UNIT_JEWEL_SLIMLINE, 5, 2, R(0, 0, 1280, 870),
         R(0, 0, 1500, 1200), R(235, 115, 1045, 755)},
        {"family 3 borrows family 5: 1280 x 640 from the centre", UNIT_DVDBOX_WRAP, 5, 3, R(0, 0, 1280, 870),
         R(0, 0, 2000, 1000), R(0, 115, 1280, 755)},
        {"family 4 borrows family 3: inset 12 from the right", UNIT_DVDBOX_INSERT, 3, 4, R(0, 0, 1280, 870),
         R(0, 0, 584, 870), R(684, 0, 1268, 870)},
        {"family 5 own picture covers", UNIT_JEWEL_LID2, 5, 5, R(0, 0, 1280, 870), R(0, 0, 1280, 870),
         R(0, 0, 1280, 870)},
        {"a 1270-wide borrowed picture covers", UNIT_DVDBOX_WRAP, 5, 3, R(0, 0, 1270, 635),
         R(0, 0, 2540, 1270), R(0, 0, 1270, 635)},
        {"a turned picture keeps its own origin", UNIT_CD, 0, 0, R(-100, -50, 540, 590), R(0, 0, 640, 640),
         R(-100, -50, 540, 590)},
        // Mends: the part never reads outside the borrowed picture.
        {"family 4 borrows a short family-3 picture", UNIT_DVDBOX_INSERT, 3, 4, R(0, 0, 1280, 640),
         R(0, 0, 584, 870), R(684, 0, 1268, 640)},
        {"family-4 inset wider than the picture", UNIT_DVDBOX_INSERT, 4, 4, R(0, 0, 596, 870),
         R(0, 0, 1192, 1700), R(0, 10, 584, 860)},
        {"fixed part larger than the picture", UNIT_DVDBOX_WRAP, 5, 3, R(0, 0, 1000, 600),
         R(0, 0, 2000, 1000), R(0, 0, 1000, 600)},
        // Mend: a family-6 unit paired with another family's key uses the cover rule.
        {"family 6 with a borrowed picture covers", UNIT_JEWEL_SPINE, 3, 3, R(0, 0, 1280, 870),
         R(0, 0, 1280, 435), R(0, 217, 1280, 652)},
    };
    for (const Case& c : cases) {
        const Rect got =
            Canvas_Source_Rect(c.kind, int16_t(c.full_family), int16_t(c.own_family), c.p, c.dest);
        EXPECT_TRUE(EqualRect(got, c.want))
            << c.what << ": got " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
}

TEST_F(Canvas_Keys, full_picture_falls_back_along_the_family_chain) {
    // catches: a fallback chain that skips a family, loops, or borrows for a family outside 0..5
    const a_win_pixel32 w = Make_Pixel32(255, 255, 255);
    Open_Items({{Key(1, 3, 2, 0), Solid32(2, 2, w)},
                {Key(1, 2, 4, 0), Solid32(2, 2, w)},
                {Key(1, 5, 4, 0), Solid32(2, 2, w)},
                {Key(1, 6, 2, 0), Solid32(2, 2, w)}});
    struct Case {
        a_keyset mini;
        bool found;
        int family;
    } cases[] = {
        {Key(2, 0, 2, 0), true, 3},                              // 0 → 1 → 2 → 5 → 3
        {Key(2, 4, 2, 0), true, 3},                              // 4 → 3
        {Key(2, 0, 4, 0), true, 2},                              // stops at the first family that has it
        {Key(2, 1, 4, 0), true, 2},  {Key(2, 5, 4, 0), true, 5}, // its own family first
        {Key(2, 3, 4, 0), false, 0},                             // family 3 ends the chain
        {Key(2, 6, 2, 0), true, 6},                              // family 6 has its own picture
        {Key(2, 6, 4, 0), false, 0},                             // and no fallback
        {Key(2, 0, 9, 0), false, 0}, {Key(2, 6, 1, 1), true, 6}, // white needs no picture
    };
    for (const Case& c : cases) {
        a_keyset full;
        EXPECT_EQ(Find_Full_Canvas(c.mini, full), c.found) << c.mini.b << "/" << c.mini.c;
        EXPECT_EQ(full.a, 1);
        if (c.found) {
            EXPECT_EQ(full.b, c.family) << c.mini.b << "/" << c.mini.c;
        }
    }
}

TEST_F(Canvas_Keys, bar_keys_positions_and_verification) {
    // catches: canvas indexes counted from 0, a key of another family answering its own
    // position, or a missing canvas left in a project instead of the white one
    const a_win_pixel32 w = Make_Pixel32(255, 255, 255);
    Open_Items({{Key(2, 0, 1, 1), Solid32(2, 2, w)},
                {Key(2, 0, 2, 0), Solid32(2, 2, w)},
                {Key(2, 0, 3, 0), Solid32(2, 2, w)},
                {Key(2, 1, 1, 1), Solid32(2, 2, w)},
                {Key(2, 1, 3, 0), Solid32(2, 2, w)},
                {Key(1, 0, 2, 0), Solid32(2, 2, w)},
                {Key(1, 1, 3, 0), Solid32(2, 2, w)}});
    EXPECT_EQ(Canvas_Count(UNIT_CD), 3);
    a_keyset key;
    ASSERT_TRUE(CanvX_To_Key(UNIT_CD, DEFAULT_CANVAS, key));
    EXPECT_TRUE(Equal_Keys(key, Key(2, 0, 1, 1)));
    EXPECT_TRUE(Is_CanvKey_White(key));
    ASSERT_TRUE(CanvX_To_Key(UNIT_CD, 3, key));
    EXPECT_TRUE(Equal_Keys(key, Key(2, 0, 3, 0)));
    EXPECT_FALSE(CanvX_To_Key(UNIT_CD, 4, key));
    EXPECT_TRUE(Equal_Keys(key, Key(2, 0, 1, 1)));
    EXPECT_EQ(Key_To_CanvX(UNIT_CD, Key(2, 1, 3, 0)), 3); // the kind's family is put in
    EXPECT_EQ(Key_To_CanvX(UNIT_RECT, Key(2, 0, 3, 0)), 2);
    EXPECT_EQ(Key_To_CanvX(UNIT_RECT, Key(2, 0, 2, 0)), 1); // not offered for family 1

    // A new disc unit: canvas 1 of family 0 with the default adjustments.
    a_canvas_spec cv;
    Init_CV(cv);
    CanvX_To_Key(UNIT_CD, DEFAULT_CANVAS, cv.canvas_key);
    EXPECT_TRUE(Is_No_Canvas(cv));
    EXPECT_EQ(cv.canvas_darkness, 50);
    EXPECT_EQ(cv.canvas_color_sat, 50);

    cv.canvas_key = Key(2, 0, 3, 0); // family 0 falls back to family 1's picture
    EXPECT_FALSE(Canvas_Verify(UNIT_CD, cv));
    cv.canvas_key = Key(2, 0, 7, 0);
    cv.canvas_darkness = 20;
    EXPECT_TRUE(Canvas_Verify(UNIT_CD, cv));
    EXPECT_TRUE(Equal_Keys(cv.canvas_key, Key(2, 0, 1, 1)));
    EXPECT_EQ(cv.canvas_darkness, 20);
}

TEST(Canvas_Commands, rotation_wraps_and_select_keeps_adjustments_only_with_option) {
    // catches: a quarter-turn count that leaves 0..3, or adjustments lost (or kept) on the
    // wrong side of the Option key
    a_canvas_spec cv;
    Init_CV(cv);
    Canvas_Rotate_CCW(cv);
    EXPECT_EQ(cv.canvas_nrot, 3);
    Canvas_Rotate_CW(cv);
    EXPECT_EQ(cv.canvas_nrot, 0);
    cv.canvas_nrot = 3;
    Canvas_Rotate_CW(cv);
    EXPECT_EQ(cv.canvas_nrot, 0);

    cv.canvas_darkness = 30;
    cv.canvas_color_hue = 200;
    cv.canvas_fuzz_in = 4;
    cv.canvas_flipx = 1;
    Canvas_Select(cv, Key(2, 0, 5, 0), true);
    EXPECT_EQ(cv.canvas_darkness, 30);
    EXPECT_EQ(cv.canvas_color_hue, 200);
    EXPECT_EQ(cv.canvas_fuzz_in, 4);
    EXPECT_EQ(cv.canvas_key.c, 5);
    Canvas_Select(cv, Key(2, 0, 6, 0), false);
    EXPECT_EQ(cv.canvas_darkness, 50);
    EXPECT_EQ(cv.canvas_color_hue, 0);
    EXPECT_EQ(cv.canvas_fuzz_in, 0);
    EXPECT_EQ(cv.canvas_flipx, 0);
    EXPECT_EQ(cv.canvas_key.c, 6);
    EXPECT_TRUE(Is_Canvas_Uncolored(cv));

    Sliders_To_CV(a_canvas_sliders{10, 2, 3, 60, 300, 72}, cv);
    EXPECT_EQ(cv.canvas_fuzz_out, 3);
    EXPECT_EQ(cv.canvas_color_hue, 300);
    EXPECT_FALSE(Is_Canvas_Uncolored(cv));
    const a_canvas_sliders back = CV_To_Sliders(cv);
    EXPECT_EQ(back.darkness, 10);
    EXPECT_EQ(back.fuzz_in, 2);
    EXPECT_EQ(back.color_sat, 60);
    EXPECT_EQ(back.color_dist, 72);
}
