/*
 * Drives g_print.device through one job. VP_Init opens the job and clears the job's marks.
 * VP_OpenDoc, then VP_OpenPage, VP_Blt and VP_ClosePage for each page, then VP_CloseDoc follow,
 * and VP_Stop releases the device. Each stage records a failure in g_print instead of alerting.
 * Print_Poll and VP_Stop read those marks to stop the job and to report it once.
 */
#include "print/page.h"

#include <algorithm>

#include "print/print_state.h"

using namespace tamrin::platform;

namespace tamrin::print {

namespace {

void Alert(int16_t msg, int32_t param = 0) {
    if (g_print.hooks.alert) g_print.hooks.alert(msg, param);
}

// Any one of the three marks stops the job; Print_Poll and VP_Stop both rest on this test.
bool Stopping() {
    return g_print.abort_printing || g_print.out_of_memory || g_print.failure != PAGE_OK;
}

// The message for a device that failed: a file that cannot be written, or a printer.
int16_t Failure_Message(a_page_result why) {
    // Every failure other than PAGE_NO_FILE, PAGE_NO_PRINTER included, is reported as the printer
    // being gone.
    return why == PAGE_NO_FILE ? MSG_SAVE_FAILED : MSG_PRINTER_GONE;
}

} // namespace

int32_t MMT_To_Dots(int32_t mmt) {
    // Widened to 64 bits so that a long length times a high resolution cannot overflow: 1000
    // tenths at 300 dpi gives 300000 / 254 = 1181 dots.
    return int32_t(int64_t(mmt) * g_print.resolution / 254);
}

bool Is_Printer_Avail() {
    return g_print.device && g_print.device->Is_Available();
}

void Print_Setup() {
    if (!Is_Printer_Avail()) {
        Alert(MSG_NO_PRINTER);
        return;
    }
    g_print.device->Setup();
}

void Print_Enter() {
    g_print.deferred_paint = false;
    g_print.abort_printing = false;
    g_print.out_of_memory = false;
    g_print.failure = PAGE_OK;
    if (g_print.hooks.cursor_reset) g_print.hooks.cursor_reset();
}

void Print_Leave() {
    if (g_print.deferred_paint && g_print.hooks.repaint_all) g_print.hooks.repaint_all();
    g_print.deferred_paint = false;
}

void Print_Fail(a_page_result why) {
    // Only the first failure is kept. A PAGE_OK passed in still marks the job as PAGE_FAILED, so
    // Stopping turns true.
    if (g_print.failure == PAGE_OK) g_print.failure = why == PAGE_OK ? PAGE_FAILED : why;
}

bool VP_Init(bool askjob, bool needland, a_fpoint targ_size, const std::string& name, int16_t& nreps) {
    nreps = 1;
    if (!Is_Printer_Avail()) {
        g_print.failure = PAGE_NO_PRINTER;
        Alert(MSG_NO_PRINTER);
        return false;
    }
    Print_Enter();
    a_page_job job;
    job.name = name;
    job.ask = askjob;
    job.landscape = needland;
    job.paper_mm = targ_size;
    job.copies = g_print.options.copies;
    job.dpi = g_print.options.dpi;
    // Device dots are 16-bit coordinates: a long sheet is drawn at a resolution that fits.
    const float longest = std::max(targ_size.x, targ_size.y);
    // A 1000 mm sheet at 1200 dpi would need about 47244 dots, so dpi drops to 32000 × 25.4 / 1000
    // = 812.
    if (longest > 0.0f && job.dpi * double(longest) / 25.4 > 32000.0)
        job.dpi = int16_t(32000.0 * 25.4 / longest);
    const a_page_result r = g_print.device->Begin_Job(job);
    if (r != PAGE_OK) {
        // A cancelled dialog starts nothing and says nothing; a device that cannot be opened says so.
        if (r != PAGE_CANCELLED) g_print.failure = r;
        if (r == PAGE_NO_PRINTER) Alert(MSG_NO_PRINTER);
        if (r == PAGE_FAILED || r == PAGE_NO_FILE) Alert(Failure_Message(r));
        // Print_Leave still runs, so a repaint asked for earlier is done. VP_Stop is not reached
        // on this path, because Print_Doc2 returns at once.
        Print_Leave();
        return false;
    }
    // A device reporting zero or fewer repetitions still sends the page once.
    nreps = std::max<int16_t>(1, g_print.device->Repetitions());
    // From here on MMT_To_Dots uses the device's resolution rather than job.dpi.
    g_print.resolution = g_print.device->Geometry().resolution;
    if (g_print.hooks.progress_open) g_print.hooks.progress_open();
    return true;
}

bool VP_OpenDoc() {
    const a_page_result r = g_print.device->Open_Doc();
    if (r != PAGE_OK) Print_Fail(r);
    return r == PAGE_OK;
}

bool VP_OpenPage() {
    const a_page_result r = g_print.device->Open_Page();
    if (r != PAGE_OK) {
        Print_Fail(r);
        return false;
    }
    const a_page_geometry g = g_print.device->Geometry();
    g_print.resolution = g.resolution;
    g_print.paperbox = g.paper;
    // in_printing gates VP_Blt and VP_ClosePage, so drawing before a page opens, or closing twice,
    // does nothing.
    g_print.in_printing = true;
    return true;
}

void VP_Blt(a_gworld_rec* world, const Rect& doc_bounds, const Rect& dest, const Rect* clip_oval) {
    if (!g_print.in_printing || !world) return;
    g_print.device->Blt(world->pix, doc_bounds, dest, clip_oval);
}

bool VP_ClosePage() {
    if (!g_print.in_printing) return true;
    // Cleared before Close_Page, so a page whose close failed is not closed again.
    g_print.in_printing = false;
    const a_page_result r = g_print.device->Close_Page();
    if (r != PAGE_OK) Print_Fail(r);
    return r == PAGE_OK;
}

bool VP_CloseDoc() {
    const a_page_result r = g_print.device->Close_Doc();
    if (r != PAGE_OK) Print_Fail(r);
    return r == PAGE_OK;
}

void VP_Stop() {
    if (g_print.hooks.progress_close) g_print.hooks.progress_close();
    // Abort runs only for a stopped job. End_Job always follows, so the device is released either
    // way.
    if (Stopping()) g_print.device->Abort();
    g_print.device->End_Job();
    // At most one message is shown, in this order: memory, then device failure, then the user's
    // cancel.
    if (g_print.out_of_memory)
        Alert(MSG_OUT_OF_MEMORY);
    else if (g_print.failure != PAGE_OK)
        Alert(Failure_Message(g_print.failure));
    else if (g_print.abort_printing)
        Alert(MSG_PRINT_CANCELLED);
    g_print.in_printing = false;
    Print_Leave();
}

bool Print_Poll() {
    // Once the job is stopping, the pump is no longer called. A repaint it asks for is put off
    // until Print_Leave.
    if (g_print.hooks.pump && !Stopping()) {
        const a_print_pump p = g_print.hooks.pump(g_print.done, g_print.total);
        if (p.cancel) g_print.abort_printing = true;
        if (p.repaint) g_print.deferred_paint = true;
    }
    return Stopping();
}

} // namespace tamrin::print
