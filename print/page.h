#pragma once
// The page-device operations printing is built on, over g_print.device: choosing a printer,
// the job's stages, and drawing placed pictures and marks on the open page. Failures are kept
// in g_print (failure, out_of_memory, abort_printing) and told once, by VP_Stop.

#include <cstdint>
#include <string>

#include "platform/gworld.h"
#include "platform/page_device.h"

namespace tamrin::print {

// Device dots of a length in tenths of a millimetre (truncating).
int32_t MMT_To_Dots(int32_t mmt);

// Chooses the default printer silently when none is chosen; true when one is chosen.
bool Is_Printer_Avail();
// The printer-settings dialog; without a printer message 11.
void Print_Setup();

// A job starts and ends: the cancel and repaint marks are cleared, the cursor set back; after
// the job the whole interface is repainted when a repaint was asked for meanwhile.
void Print_Enter();
void Print_Leave();

// Prepares a job (no printer: message 11; the dialog cancelled: nothing) and shows the cancel
// box. nreps: how many times the page is to be sent. False: nothing was started.
bool VP_Init(bool askjob, bool needland, a_fpoint targ_size, const std::string& name, int16_t& nreps);
bool VP_OpenDoc();
// Starts a page; sets the resolution and where the sheet lies (g_print.paperbox).
bool VP_OpenPage();
// Draws doc_bounds of world scaled into dest on the open page, clipped to the ellipse inscribed
// in clip_oval when given.
void VP_Blt(platform::a_gworld_rec* world, const Rect& doc_bounds, const Rect& dest, const Rect* clip_oval);
// Ends an open page (nothing when none is open).
bool VP_ClosePage();
bool VP_CloseDoc();
// Always after a successful VP_Init: closes the cancel box; a cancelled, failed or starved job
// is thrown away and told (messages 20, 36 or 15, 5); releases the device; Print_Leave.
void VP_Stop();

// Pumps the interface's events between pieces of work, with the progress of the job; true
// when the job is to stop (cancelled, failed or out of memory).
bool Print_Poll();
// Marks the job as failed by the device (told by VP_Stop).
void Print_Fail(platform::a_page_result why);

} // namespace tamrin::print
