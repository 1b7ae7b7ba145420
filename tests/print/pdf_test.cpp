// PDF files: read back through pdftoppm, the discs of a 2-up sheet sit where the layout says,
// a landscape sheet is turned onto the fed paper a quarter counter-clockwise, and a file that
// cannot be written, or a job that is cancelled, leaves the old file alone.
#include "tests/print/print_fixture.h"
#include "tests/print/pdf_page.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layouts/catalog.h"
#include "platform/qt/qt_page_device.h"
#include "print/print_job.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace {

namespace fs = std::filesystem;

a_template Catalog_Layout(const char* sort) {
    a_template t{};
    for (uint32_t i = 1; i <= NTEMPLATES; ++i) {
        a_ctemplate row;
        if (Get_CTemplate(i, row) && std::strncmp(row.sort, sort, sizeof row.sort) == 0) {
            EXPECT_EQ(Expand_Template(row, t), EXPAND_OK);
            return t;
        }
    }
    ADD_FAILURE() << "no layout " << sort;
    return t;
}

class Print_Pdf : public Print_Test_Base {
  protected:
    fs::path dir;
    std::unique_ptr<a_page_device> pdf;

    void SetUp() override {
        Print_Test_Base::SetUp();
        qt::Qt_Print_Support_Init();
        dir = fs::path(TAMRIN_BINARY_DIR) / "print-test";
        fs::create_directories(dir);
    }
    void Use_Pdf(const fs::path& path) {
        pdf = qt::Qt_Pdf_Device(path.string());
        Print_Set_Device(pdf.get());
        a_print_options o = g_print.options;
        o.dpi = 300;
        Print_Set_Options(o);
    }
    // The smallest box holding every red pixel, in pixels.
    static QRect Red_Extent(const QImage& img) {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qRed(p) > 128 && qGreen(p) < 128 && qBlue(p) < 128) box |= QRect(x, y, 1, 1);
            }
        return box;
    }
    // Each edge of box (pixels at ten per millimetre) within 0.2 mm of the millimetres given.
    static void Expect_Edges(const QRect& box, float left, float top, float right, float bottom) {
        EXPECT_NEAR(box.left() / 10.0, left, 0.2);
        EXPECT_NEAR(box.top() / 10.0, top, 0.2);
        EXPECT_NEAR((box.right() + 1) / 10.0, right, 0.2);
        EXPECT_NEAR((box.bottom() + 1) / 10.0, bottom, 0.2);
    }
};

// catches: discs of a PDF page misplaced (wrong resolution, origin or bleed) beyond 0.2 mm
TEST_F(Print_Pdf, discs_sit_where_the_layout_says) {
    const fs::path path = dir / "two_up.pdf";
    Use_Pdf(path);
    const a_template t = Catalog_Layout("AVERY05691DI");
    ASSERT_EQ(t.nunits, 2u);
    Open(t);
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const QImage page = Pdf_First_Page(path);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width() / 10.0, 215.9, 0.2);
    for (uint32_t ux = 1; ux <= 2; ++ux) {
        SCOPED_TRACE(ux);
        const a_unit& u = t.unit(ux);
        const float mid = (u.bbox.top + u.bbox.bottom) / 2;
        // Each disc alone: 62 mm above and below its centre.
        const int top = int(mid * 10) - 620;
        QRect box = Red_Extent(page.copy(0, top, page.width(), 1240));
        box.translate(0, top);
        Expect_Edges(box, u.bbox.left - u.bleed.left, u.bbox.top - u.bleed.top, u.bbox.right + u.bleed.right,
                     u.bbox.bottom + u.bleed.bottom);
    }
}

// catches: a landscape sheet turned clockwise (or not at all) onto the fed paper, against its layout
TEST_F(Print_Pdf, landscape_sheets_turn_counter_clockwise) {
    const fs::path path = dir / "landscape.pdf";
    Use_Pdf(path);
    const a_template t = Catalog_Layout("NEATOHANDICD");
    ASSERT_TRUE(Has_Flag(t.tflags, IS_LANDSCAPE));
    Open(t);
    for (uint32_t ux = 2; ux <= t.nunits; ++ux)
        g_doc.unit(ux).printf = false;
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const QImage page = Pdf_First_Page(path);
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height()); // the paper as fed
    // The first card, top left of the layout, lies bottom left on the fed sheet.
    const a_unit& u = t.unit(1);
    const float H = t.papersize.y;
    const float l = u.bbox.left - u.bleed.left, tp = u.bbox.top - u.bleed.top;
    const float r = u.bbox.right + u.bleed.right, b = u.bbox.bottom + u.bleed.bottom;
    Expect_Edges(Red_Extent(page), tp, H - r, b, H - l);
}

// catches: an unwritable PDF path found only after rendering, or a cancelled job replacing the old file
TEST_F(Print_Pdf, bad_paths_and_cancelled_jobs_leave_files_alone) {
    a_test_template s(100.0f, 150.0f);
    s.Add(UNIT_RECT, {10, 20, 60, 50});
    Open(s.t);
    Use_Pdf(dir / "no such folder" / "x.pdf");
    EXPECT_EQ(Print1_Doc(), PRINT_NO_DEVICE);
    EXPECT_EQ(alerts, std::vector<int16_t>{MSG_SAVE_FAILED});

    const fs::path path = dir / "kept.pdf";
    std::ofstream(path) << "old";
    Use_Pdf(path);
    alerts.clear();
    cancel_after = 0;
    EXPECT_EQ(Print1_Doc(), PRINT_CANCELLED);
    EXPECT_EQ(alerts, std::vector<int16_t>{MSG_PRINT_CANCELLED});
    std::stringstream kept;
    kept << std::ifstream(path).rdbuf();
    EXPECT_EQ(kept.str(), "old");
}

} // namespace
