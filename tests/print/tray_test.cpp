// Every disc-printer tray of the catalog shows its disc on screen and prints it: the ring is
// covered by the design, the hub and the corners are not.
#include "tests/print/print_fixture.h"

#include "layouts/catalog.h"
#include "print/print_job.h"
#include "render/unit_render.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

class Print_Trays : public Print_Test_Base {};

uint8_t Coverage(a_gworld_rec* mask, Point p) {
    return PixMap_Row(mask->pix, p.v)[p.h - mask->pix.bounds.left];
}

// catches: a disc-printer tray whose disc renders empty or uncut (media sizes of zero, no hub or corners cut)
TEST_F(Print_Trays, every_tray_shows_and_prints_its_disc) {
    int trays = 0;
    for (uint32_t i = 1; i <= NTEMPLATES; ++i) {
        a_ctemplate row;
        a_template t{};
        ASSERT_TRUE(Get_CTemplate(i, row));
        if (!Has_Flag(row.tflags, IS_CDPRINTER) || Expand_Template(row, t) != EXPAND_OK) continue;
        SCOPED_TRACE(t.label);
        ++trays;
        Use_Device(a_page_recorder_setup{}, 100);
        Open(t);
        render::Render_Set_Shape(Job_Shape_Context(t));
        a_doc_unit& up = g_doc.unit(1);
        // On screen: the design on the ring, the grey pasteboard over hub and corners.
        a_gworld_rec* screen = render::Unit_Merge_Check(t, 1, up, up.paintbounds);
        a_gworld_rec* mask = up.layers[OUTERMASK_LAYER].mask.get();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(mask, nullptr);
        const Rect b = up.paintbounds;
        const Point centre = MakePoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        const Point ring = MakePoint(centre.h + Rect_Width(b) / 4, centre.v);
        EXPECT_EQ(Coverage(mask, ring), 0);
        EXPECT_EQ(Coverage(mask, centre), render::SCREEN_OUTER_COVERAGE);
        EXPECT_EQ(Coverage(mask, MakePoint(b.left + 1, b.top + 1)), render::SCREEN_OUTER_COVERAGE);
        // On the page: red on the ring, paper white at the hub and the corners.
        ASSERT_EQ(Print1_Doc(), PRINT_DONE);
        const auto blts = device->Calls_Of(PAGE_CALL_BLT);
        ASSERT_EQ(blts.size(), 1u);
        const Rect d = blts[0].rect;
        const Point c = MakePoint((d.left + d.right) / 2, (d.top + d.bottom) / 2);
        EXPECT_TRUE(Is_Red(0, c.h + Rect_Width(d) / 4, c.v));
        EXPECT_FALSE(Is_Red(0, c.h, c.v));
        EXPECT_FALSE(Is_Red(0, d.left + 1, d.top + 1));
        Doc_Dispose();
    }
    EXPECT_GE(trays, 9); // the catalog's own trays at least
}

} // namespace
