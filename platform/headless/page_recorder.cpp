/*
 * Stands in for a printer: every call is recorded in order as an a_page_call, and when
 * setup_.raster is set, drawing is also painted into a raster per page. Begin_Job fixes the
 * resolution, the fed sheet's height and the page geometry from the paper size and setup_.offset;
 * Open_Page allocates a white raster, the drawing calls paint through Put, and Close_Page moves
 * the raster into pages_. Flags in setup_ make chosen steps fail or cancel.
 */
#include "platform/headless/page_recorder.h"

#include <algorithm>
#include <cmath>

#include "platform/pixel.h"
#include "platform/region.h"

namespace tamrin::platform::headless {

namespace {

int32_t Dots(float mm, int32_t dpi) {
    // Millimetres to dots, rounded: 210 mm at 300 dpi is 2480.3, giving 2480.
    return int32_t(std::lround(double(mm) * dpi / 25.4));
}

bool Bit(const PixMap& bits, int32_t x, int32_t y) {
    const uint8_t* row = PixMap_Row(bits, y);
    const int32_t col = x - bits.bounds.left;
    // 1-bit rows, most significant bit first: column 10 reads byte 1 with mask 0x20; a missing row
    // reads as clear.
    return row && (row[col >> 3] & (0x80 >> (col & 7)));
}

a_page_call Call(a_page_call_kind kind) {
    a_page_call call;
    call.kind = kind;
    return call;
}

} // namespace

std::vector<a_page_call> a_page_recorder::Calls_Of(a_page_call_kind kind) const {
    std::vector<a_page_call> out;
    for (const a_page_call& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

bool a_page_recorder::Setup() {
    calls_.push_back(Call(PAGE_CALL_SETUP));
    // Succeeds only with a printer and no cancelled dialog.
    return setup_.printer && !setup_.cancel_dialog;
}

a_page_result a_page_recorder::Begin_Job(const a_page_job& job) {
    a_page_call call = Call(PAGE_CALL_BEGIN_JOB);
    call.text = job.name;
    calls_.push_back(call);
    job_ = job;
    // The job is recorded before any failure, so tests see the call and its name either way.
    if (!setup_.printer) return PAGE_NO_PRINTER;
    if (job.ask && setup_.cancel_dialog) return PAGE_CANCELLED;
    if (setup_.fail_begin) return PAGE_FAILED;
    // A nonzero resolution in setup_ overrides the job's dpi.
    const int32_t dpi = setup_.resolution ? setup_.resolution : job.dpi;
    const int32_t w = Dots(job.paper_mm.x, dpi), h = Dots(job.paper_mm.y, dpi);
    fed_height_ = h;
    geometry_.resolution = int16_t(dpi);
    // Drawing coordinates start at the printable area's corner; the paper lies around it.
    const int32_t across = job.landscape ? h : w, down = job.landscape ? w : h;
    geometry_.paper =
        MakeRect(-setup_.offset.h, -setup_.offset.v, across - setup_.offset.h, down - setup_.offset.v);
    geometry_.page = MakeRect(0, 0, across - 2 * setup_.offset.h, down - 2 * setup_.offset.v);
    return PAGE_OK;
}

a_page_result a_page_recorder::Open_Doc() {
    calls_.push_back(Call(PAGE_CALL_OPEN_DOC));
    return setup_.fail_open_doc ? PAGE_FAILED : PAGE_OK;
}

a_page_result a_page_recorder::Open_Page() {
    calls_.push_back(Call(PAGE_CALL_OPEN_PAGE));
    if (setup_.fail_open_page) return PAGE_FAILED;
    if (!setup_.raster) return PAGE_OK;
    // The raster is always the fed sheet, paper width by fed height, whichever orientation the job
    // uses.
    raster_.width = Dots(job_.paper_mm.x, geometry_.resolution);
    raster_.height = fed_height_;
    raster_.pixels.assign(size_t(raster_.width) * size_t(raster_.height), Make_Pixel32(255, 255, 255, 255));
    page_open_ = true;
    return PAGE_OK;
}

void a_page_recorder::Put(int32_t x, int32_t y, a_page_colour c) {
    // Drawing coordinates → the paper in the layout's orientation → the fed sheet.
    int32_t px = x - geometry_.paper.left, py = y - geometry_.paper.top;
    // Landscape turns the layout: its x becomes the sheet's y counted from the bottom, e.g. with
    // fed height 3508 the paper's corner (0,0) lands at (0,3507).
    if (job_.landscape) {
        const int32_t turned_x = py;
        py = fed_height_ - 1 - px;
        px = turned_x;
    }
    // Dots off the sheet are dropped.
    if (px < 0 || px >= raster_.width || py < 0 || py >= raster_.height) return;
    raster_.pixels[size_t(py) * size_t(raster_.width) + size_t(px)] = Make_Pixel32(c.r, c.g, c.b, 255);
}

void a_page_recorder::Blt(const PixMap& src, const Rect& src_rect, const Rect& dest, const Rect* clip_oval) {
    a_page_call call = Call(PAGE_CALL_BLT);
    call.rect = dest;
    call.src = src_rect;
    call.clipped = clip_oval != nullptr;
    if (clip_oval) call.clip = *clip_oval;
    calls_.push_back(call);
    const int32_t dw = Rect_Width(dest), dh = Rect_Height(dest);
    // With no page open, an empty destination or a source not 32-bit, the call is only recorded.
    if (!page_open_ || dw <= 0 || dh <= 0 || src.pixelSize != 32) return;
    a_region oval;
    if (clip_oval) OvalRgn(&oval, *clip_oval);
    for (int32_t y = dest.top; y < dest.bottom; ++y) {
        // Nearest source pixel for each dot: no blending, as a printer's copy.
        const int32_t sy = src_rect.top + int32_t(int64_t(y - dest.top) * Rect_Height(src_rect) / dh);
        const uint8_t* row = PixMap_Row(src, sy);
        if (!row) continue;
        for (int32_t x = dest.left; x < dest.right; ++x) {
            if (clip_oval && !PtInRgn(MakePoint(x, y), &oval)) continue;
            const int32_t sx = src_rect.left + int32_t(int64_t(x - dest.left) * Rect_Width(src_rect) / dw);
            // Source columns outside the PixMap are skipped, as are rows PixMap_Row gives no data
            // for.
            if (sx < src.bounds.left || sx >= src.bounds.right) continue;
            const a_win_pixel32 p = reinterpret_cast<const a_win_pixel32*>(row)[sx - src.bounds.left];
            Put(x, y, a_page_colour{p.r, p.g, p.b});
        }
    }
}

void a_page_recorder::Stencil(const PixMap& bits, a_page_colour colour) {
    a_page_call call = Call(PAGE_CALL_STENCIL);
    call.rect = bits.bounds;
    call.colour = colour;
    calls_.push_back(call);
    // Only 1-bit stencils are painted; set bits take the colour and clear bits leave the sheet
    // alone.
    if (!page_open_ || bits.pixelSize != 1) return;
    for (int32_t y = bits.bounds.top; y < bits.bounds.bottom; ++y)
        for (int32_t x = bits.bounds.left; x < bits.bounds.right; ++x)
            if (Bit(bits, x, y)) Put(x, y, colour);
}

void a_page_recorder::Fill_Rect(const Rect& r, a_page_colour colour) {
    a_page_call call = Call(PAGE_CALL_FILL);
    call.rect = r;
    call.colour = colour;
    calls_.push_back(call);
    if (!page_open_) return;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            Put(x, y, colour);
}

void a_page_recorder::Text(const std::string& utf8, int32_t size_dots, Point origin, a_page_text_align align,
                           a_page_colour colour) {
    a_page_call call = Call(PAGE_CALL_TEXT);
    call.text = utf8;
    call.size = size_dots;
    call.origin = origin;
    call.align = align;
    call.colour = colour;
    // Text is recorded but never painted into the raster.
    calls_.push_back(call);
}

a_page_result a_page_recorder::Close_Page() {
    calls_.push_back(Call(PAGE_CALL_CLOSE_PAGE));
    // The raster is stored only when a page was open, and before a configured failure is reported.
    if (page_open_) pages_.push_back(std::move(raster_));
    page_open_ = false;
    return setup_.fail_close_page ? PAGE_FAILED : PAGE_OK;
}

a_page_result a_page_recorder::Close_Doc() {
    calls_.push_back(Call(PAGE_CALL_CLOSE_DOC));
    return PAGE_OK;
}

void a_page_recorder::Abort() {
    calls_.push_back(Call(PAGE_CALL_ABORT));
    // Pages already collected and the current raster are discarded, while the call record stays.
    pages_.clear();
    raster_ = a_page_raster{};
    page_open_ = false;
}

void a_page_recorder::End_Job() {
    calls_.push_back(Call(PAGE_CALL_END_JOB));
}

} // namespace tamrin::platform::headless
