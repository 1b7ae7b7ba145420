#pragma once
// The page device: a printer, a PDF file or a recording, behind one interface that speaks our
// records only. A job is Begin_Job → Open_Doc → pages (Open_Page … Close_Page) → Close_Doc →
// End_Job; Abort may come at any point after Begin_Job and throws away what was sent.
//
// Coordinates are device dots at Resolution() dots per inch, in the orientation of the
// layout: for a landscape job the device turns the page a quarter counter-clockwise onto the
// paper as fed (a point (x, y) lands at (y, fed height − x) of the fed sheet), so the caller
// never turns anything itself.

#include <cstdint>
#include <string>

#include "platform/pixmap.h"
#include "platform/types.h"

namespace tamrin::platform {

struct a_page_colour {
    uint8_t r, g, b;
};

enum a_page_text_align : uint8_t { PAGE_TEXT_LEFT, PAGE_TEXT_CENTRE, PAGE_TEXT_RIGHT };

// What a job asks of the device.
struct a_page_job {
    std::string name;       // the job's document name
    bool ask = false;       // show the print dialog first
    bool landscape = false; // the layout lies across the fed paper
    a_fpoint paper_mm{};    // the paper as fed; A4 and US Letter choose those sizes
    int16_t copies = 1;     // 1..999
    int16_t dpi = 300;      // drawing resolution asked for (a device without a choice keeps its own)
};

enum a_page_result : uint8_t {
    PAGE_OK,
    PAGE_CANCELLED,  // the user cancelled the print dialog: no message
    PAGE_NO_PRINTER, // no printer is installed or selected
    PAGE_NO_FILE,    // the output file cannot be written
    PAGE_FAILED      // the device refused to start or went away
};

// Where the sheet lies on the open device, in dots of the drawing coordinates: paper is the
// whole physical sheet (its top-left corner the paper's corner), page the printable part.
struct a_page_geometry {
    int16_t resolution = 0;
    Rect paper{};
    Rect page{};
};

class a_page_device {
  public:
    virtual ~a_page_device() = default;

    // Chooses the system's default printer without asking when none is chosen yet; true when
    // a printer (or a file) is chosen afterwards.
    virtual bool Is_Available() = 0;
    // The printer-settings dialog on the chosen printer; its settings stay for later jobs.
    // False when cancelled or without a printer.
    virtual bool Setup() = 0;
    // Prepares a job: orientation, paper, copies, the print dialog when asked; opens the device.
    virtual a_page_result Begin_Job(const a_page_job& job) = 0;
    virtual a_page_geometry Geometry() = 0;
    // How many times the caller sends the page: 1 when the device makes the copies itself.
    virtual int16_t Repetitions() = 0;
    virtual a_page_result Open_Doc() = 0;
    virtual a_page_result Open_Page() = 0;

    // Drawing on the open page. Blt draws src_rect of a 32-bit map scaled into dest, without
    // blending, clipped to the ellipse inscribed in clip_oval when it is given.
    virtual void Blt(const PixMap& src, const Rect& src_rect, const Rect& dest, const Rect* clip_oval) = 0;
    // Paints colour wherever a bit of the 1-bit map is set; the map's bounds are dots.
    virtual void Stencil(const PixMap& bits, a_page_colour colour) = 0;
    virtual void Fill_Rect(const Rect& r, a_page_colour colour) = 0;
    // A line of text in the interface's font, size_dots high (em), its baseline at origin.v and
    // its start, centre or end at origin.h.
    virtual void Text(const std::string& utf8, int32_t size_dots, Point origin, a_page_text_align align,
                      a_page_colour colour) = 0;

    // PAGE_FAILED or PAGE_NO_FILE when the page or the document could not be finished.
    virtual a_page_result Close_Page() = 0;
    virtual a_page_result Close_Doc() = 0;
    // Throws the job away: nothing of it is printed or written.
    virtual void Abort() = 0;
    // Releases the device after a job (after Abort too).
    virtual void End_Job() = 0;
};

// A device rectangle of a landscape page (width fed_height_dots) on the fed sheet: turned a
// quarter counter-clockwise.
Rect Page_Turn_Rect(const Rect& r, int32_t fed_height_dots);

} // namespace tamrin::platform
