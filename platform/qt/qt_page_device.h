#pragma once
// The page devices over Qt Print Support: the system's printers (CUPS), and PDF files (a
// vector page with every picture at its exact place, at the resolution the job asks for). No
// Qt type appears in this header.

#include <memory>
#include <string>
#include <vector>

#include "platform/page_device.h"

namespace tamrin::platform::qt {

// Makes sure a Qt application object exists for fonts, printers and PDF files: the program's
// own, or (tools without a window) one on the offscreen platform when no display is there.
void Qt_Print_Support_Init();

// The installed printers and the default one ("" when there is none).
std::vector<std::string> Qt_Printer_Names();
std::string Qt_Default_Printer();

// A printer device: the named printer, or the system's default when name is empty. Dialogs
// need the program's window; without a printer Is_Available is false.
std::unique_ptr<a_page_device> Qt_Printer_Device(const std::string& name = "");
// A PDF device writing path: the file is replaced only when the job ends well; a path that
// cannot be written is told by Begin_Job (PAGE_NO_FILE) before anything is drawn.
std::unique_ptr<a_page_device> Qt_Pdf_Device(const std::string& path);

} // namespace tamrin::platform::qt
