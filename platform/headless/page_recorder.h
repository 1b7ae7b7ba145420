#pragma once
// The recording page device of tests: every call is logged with its arguments, and every page
// is also drawn into a raster of the whole physical sheet as fed (a landscape page turned a
// quarter counter-clockwise, as a printer turns it), at the resolution the test chooses. Texts
// are logged only. Failures of each step can be set up beforehand.

#include <string>
#include <vector>

#include "platform/page_device.h"
#include "platform/pixel.h"

namespace tamrin::platform::headless {

enum a_page_call_kind : uint8_t {
    PAGE_CALL_BEGIN_JOB,
    PAGE_CALL_OPEN_DOC,
    PAGE_CALL_OPEN_PAGE,
    PAGE_CALL_BLT,
    PAGE_CALL_STENCIL,
    PAGE_CALL_FILL,
    PAGE_CALL_TEXT,
    PAGE_CALL_CLOSE_PAGE,
    PAGE_CALL_CLOSE_DOC,
    PAGE_CALL_ABORT,
    PAGE_CALL_END_JOB,
    PAGE_CALL_SETUP
};

struct a_page_call {
    a_page_call_kind kind = PAGE_CALL_BEGIN_JOB;
    Rect rect{}; // Blt: dest; Stencil: the map's bounds; Fill: the rectangle
    Rect src{};  // Blt: the source rectangle
    bool clipped = false;
    Rect clip{}; // Blt: the clip oval's box
    a_page_colour colour{};
    std::string text; // Text; Begin_Job: the job's name
    int32_t size = 0; // Text: size in dots
    Point origin{};   // Text
    a_page_text_align align = PAGE_TEXT_LEFT;
};

struct a_page_recorder_setup {
    bool printer = true;        // a printer is installed
    bool cancel_dialog = false; // the print dialog answers Cancel
    bool fail_begin = false;    // the device cannot be opened
    bool fail_open_doc = false;
    bool fail_open_page = false;
    bool fail_close_page = false;
    int16_t resolution = 0;  // 0: the resolution the job asks for
    int16_t repetitions = 1; // pages the caller must send per copy asked
    Point offset{};          // the printable area's corner on the paper, dots
    bool raster = true;      // draw the pages (off: the calls are only logged)
};

// A finished page: the physical sheet as fed, one pixel per dot, white where nothing was drawn.
// Its own storage, so that a page may be wider than a pixel map's row can be.
struct a_page_raster {
    int32_t width = 0, height = 0;
    std::vector<a_win_pixel32> pixels; // row by row

    a_win_pixel32 At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

class a_page_recorder : public a_page_device {
  public:
    explicit a_page_recorder(const a_page_recorder_setup& setup = {}) : setup_(setup) {}

    const std::vector<a_page_call>& Calls() const { return calls_; }
    std::vector<a_page_call> Calls_Of(a_page_call_kind kind) const;
    const a_page_job& Job() const { return job_; }
    // The finished pages.
    const std::vector<a_page_raster>& Pages() const { return pages_; }
    bool Page_Open() const { return page_open_; }

    bool Is_Available() override { return setup_.printer; }
    bool Setup() override;
    a_page_result Begin_Job(const a_page_job& job) override;
    a_page_geometry Geometry() override { return geometry_; }
    int16_t Repetitions() override { return setup_.repetitions; }
    a_page_result Open_Doc() override;
    a_page_result Open_Page() override;
    void Blt(const PixMap& src, const Rect& src_rect, const Rect& dest, const Rect* clip_oval) override;
    void Stencil(const PixMap& bits, a_page_colour colour) override;
    void Fill_Rect(const Rect& r, a_page_colour colour) override;
    void Text(const std::string& utf8, int32_t size_dots, Point origin, a_page_text_align align,
              a_page_colour colour) override;
    a_page_result Close_Page() override;
    a_page_result Close_Doc() override;
    void Abort() override;
    void End_Job() override;

  private:
    // Writes one pixel given in drawing coordinates onto the raster of the fed sheet.
    void Put(int32_t x, int32_t y, a_page_colour c);

    a_page_recorder_setup setup_;
    a_page_job job_;
    a_page_geometry geometry_;
    std::vector<a_page_call> calls_;
    std::vector<a_page_raster> pages_;
    a_page_raster raster_;
    int32_t fed_height_ = 0; // dots
    bool page_open_ = false;
};

} // namespace tamrin::platform::headless
