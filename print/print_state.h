#pragma once
// The printing state g_print: the page device in use and the open job (resolution, where the
// sheet lies, whether a page is open, cancel and failure marks), the print media, the options
// the interface sets, and the hooks through which printing reaches the interface.
//
// Print_Init(in) / Print_Reset() (back to what Print_Init set) / Print_Shutdown().

#include <cstdint>
#include <functional>

#include "platform/gworld_owner.h"
#include "layouts/template_name.h"
#include "platform/page_device.h"
#include "print/media.h"

namespace tamrin::print {

// Messages of list 400 printing shows.
enum : int16_t {
    MSG_OUT_OF_MEMORY = 5,
    MSG_NO_PRINTER = 11,
    MSG_SAVE_FAILED = 15,
    MSG_PRINT_CANCELLED = 20,
    MSG_PRINTER_GONE = 36,
    MSG_NOTHING_TO_PRINT = 48,
    MSG_EXPORT_FAILED = 49
};
// Texts of list 200.
enum : int16_t { TEXT_PRINTING = 130, TEXT_LETTER_DVD_WRAP = 256, TEXT_MEDIA_NAMES = 399 };

// What the interface's event pump saw while a job runs.
struct a_print_pump {
    bool cancel = false;  // the cancel button (or Escape) was pressed
    bool repaint = false; // a window asked to be repainted
};

struct a_print_hooks {
    std::function<void(int16_t msg, int32_t param)> alert; // message msg of list 400 (^0 = param)
    std::function<bool(int16_t text)> confirm;             // text of list 200 with OK and Cancel: true for OK
    std::function<void()> cursor_reset;                    // the arrow again as a job starts
    std::function<void()> progress_open;                   // the cancel box ("Printing in progress...")
    std::function<a_print_pump(int32_t done, int32_t total)> pump; // progress and the interface's events
    std::function<void()> progress_close;
    std::function<void()> repaint_all;   // after a job during which a repaint was asked for
    std::function<void()> limit_sound;   // a refusal at a limit
    std::function<void()> media_changed; // the print panel and the sheet preview show the media again
};

struct a_print_options {
    int16_t dpi = 300;            // the drawing resolution asked of the device
    int16_t copies = 1;           // 1..999
    bool laserjet_toggle = false; // the printer centres narrow paper in a letter-wide slot
    bool command_line = false;    // printing asked from the command line: no print dialog
};

struct a_print_inputs {
    platform::a_page_device* device = nullptr; // owned by the caller; nullptr: no printing service
    a_print_hooks hooks;
    a_print_media_set media{};
    a_print_options options;
    layouts::a_layout_texts layout_texts = layouts::English_Layout_Texts(); // for layout names
};

// The master unit whose picture is kept for its clones on the page (0: none), the picture and
// its size in dots (0, 0, height, width).
struct a_unitcache {
    uint32_t masterx = 0;
    Rect bounds{};
    platform::a_gworld_ptr gworld;
};

struct a_print_rec {
    platform::a_page_device* device = nullptr;
    a_print_hooks hooks;
    a_print_media_set media{};
    a_print_options options;
    layouts::a_layout_texts layout_texts;
    // The open job.
    int16_t resolution = 0;   // dots per inch
    Rect paperbox{};          // the whole sheet in device dots; its corner is the paper's corner
    bool in_printing = false; // a page is open
    bool abort_printing = false;
    bool deferred_paint = false;
    bool out_of_memory = false;
    platform::a_page_result failure = platform::PAGE_OK; // the device failed (shown after the job)
    int32_t done = 0, total = 0;                         // units placed and to place (progress)
    a_unitcache unitcache;
};

extern a_print_rec g_print;

void Print_Init(const a_print_inputs& in);
void Print_Reset();
void Print_Shutdown();

// Changes the options (the print panel, the command line); the device for the next jobs.
void Print_Set_Options(const a_print_options& options);
platform::a_page_device* Print_Set_Device(platform::a_page_device* device);
// Puts hooks in place (a print request with its own messages) and answers the ones replaced.
a_print_hooks Print_Set_Hooks(a_print_hooks hooks);

} // namespace tamrin::print
