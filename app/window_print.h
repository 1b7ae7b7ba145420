#pragma once
// Printing from the window: the print panel's and the menus' print, test-page and printer-setup
// commands on the system's printer, or into a PDF file the user names when no printer is
// installed; the cancel box with the job's progress, pumping the interface's events.

#include "print/print_job.h"
#include "print/print_state.h"

namespace tamrin::app {

// The hooks of the window's jobs: the program's messages, the cancel box and the event pump.
print::a_print_hooks Window_Print_Hooks();

// Lets go of the system's printer (printing keeps no device).
void Window_Print_Stop();

// Prints the open project (test_page: its test page) on the printer with the print dialog, or,
// without a printer, into the PDF file the save dialog names. PRINT_DECLINED when no file was
// named.
print::a_print_outcome Window_Print(bool test_page);

// The printer-settings dialog (message 11 without a printer).
void Window_Print_Setup();

// Binds the print panel's print, test-page and setup buttons.
void Bind_Print_Commands();

} // namespace tamrin::app
