#pragma once
// Printing a project without the window: the program's /P, /IF and /OF, and tamrin-cli print.
// Both take their document through one opener; the program's opener reads the project file.

#include <cstdint>
#include <functional>
#include <string>

#include "print/print_job.h"
#include "print/print_state.h"

namespace tamrin::app {

struct a_print_request {
    std::string project; // the project file (for messages; the opener reads it)
    std::string pdf;     // write this PDF file; empty: print on a printer
    std::string printer; // the printer's name; empty: the system's default
    int16_t copies = 1;  // 1..999
    bool test_page = false;
    int16_t media = -1; // the media slot 0..2; -1: the project's own
    int16_t dpi = 300;  // the drawing resolution asked of the device
};

// Makes the request's document the open project (g_doc); false with the reason in error.
using a_document_opener = std::function<bool(std::string& error)>;

// The program's opener: reads the project file at path as the open project (no message: error
// says why it could not).
bool Open_Project_Document(const std::string& path, std::string& error);

struct a_print_request_result {
    bool opened = false; // the document could be opened (else error says why)
    std::string error;
    print::a_print_outcome outcome = print::PRINT_NOTHING;
};

// Prints request r: the PDF file or the printer, the document opened through open, the media
// slot applied, the project or its test page printed from the command line (no print dialog).
// Printing must be started (Print_Init with the user's media); the request's device, options
// and hooks stand in for the caller's until it ends. The caller has set up the document,
// content and rendering modules; the document stays open.
a_print_request_result Run_Print_Request(const a_print_request& r, const a_document_opener& open,
                                         const print::a_print_hooks& hooks);

// What printing tells the program's user: messages of list 400 in the program's alert boxes.
print::a_print_hooks Program_Print_Hooks();

// The program's own print request from its command line (/P FILE, or /IF FILE with /OF OUT.pdf):
// the project with its own settings on the default printer, or into the PDF file. Messages
// are the program's alerts; a project that cannot be opened is told on standard error. False
// when nothing was printed.
bool Shell_Print(const std::string& project, const std::string& pdf);

// The names of the three media slots in the user's language.
print::a_media_names Media_Names();

} // namespace tamrin::app
