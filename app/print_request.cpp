/*
 * Prints a project without the window. A page device is chosen, either a named printer or a PDF
 * file, and a scope object puts the request's device, options and hooks in place of the program's.
 * The scope gives the program's values back on every way out. The document comes from an opener
 * the caller passes in; the request's media slot is then applied, and the project or its test page
 * is printed. Shell_Print is the program's own request: it opens the project file and reports
 * through the program's alerts.
 */
#include "app/print_request.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/app_alerts.h"
#include "app/project_services.h"
#include "document/doc.h"
#include "platform/qt/qt_page_device.h"
#include "print/media.h"
#include "ui/param_text.h"
#include "ui/string_list.h"

using namespace tamrin::print;
using namespace tamrin::document;

namespace tamrin::app {

namespace {

// The first of consecutive string ids, one per media slot: slot s reads TEXT_MEDIA_NAMES + s.
constexpr int16_t TEXT_MEDIA_NAMES = 399; // list 200: "Hub printable", "Standard", "Custom"

// The device, options and hooks of one request in place of the program's, put back on every
// way out (the program's printer choice, options and messages outlive the request).
class a_request_scope {
  public:
    // Each setter returns the value it replaces, so the previous device and hooks are saved as the
    // new ones are installed; the options are copied from g_print before they are overwritten.
    a_request_scope(platform::a_page_device* device, const a_print_options& options, a_print_hooks hooks)
        : device_(Print_Set_Device(device)), options_(g_print.options),
          hooks_(Print_Set_Hooks(std::move(hooks))) {
        Print_Set_Options(options);
    }
    // Puts back the device, the options and the hooks that were saved when the scope was made.
    ~a_request_scope() {
        Print_Set_Device(device_);
        Print_Set_Options(options_);
        Print_Set_Hooks(std::move(hooks_));
    }
    // Copying is deleted so the saved values are put back exactly once.
    a_request_scope(const a_request_scope&) = delete;
    a_request_scope& operator=(const a_request_scope&) = delete;

  private:
    platform::a_page_device* device_;
    a_print_options options_;
    a_print_hooks hooks_;
};

} // namespace

bool Open_Project_Document(const std::string& path, std::string& error) {
    std::string why;
    if (Open_Project_File(path, true, why)) return true;
    // The reason gets the path in front of it, e.g. "cannot read a.tam: damaged (…)".
    error = "cannot read " + path + ": " + why;
    return false;
}

a_media_names Media_Names() {
    a_media_names names;
    for (int s = 0; s < NMEDIA; ++s)
        ui::Get_DLOG_UString(names.names[s], int16_t(TEXT_MEDIA_NAMES + s));
    return names;
}

a_print_request_result Run_Print_Request(const a_print_request& r, const a_document_opener& open,
                                         const a_print_hooks& hooks) {
    platform::qt::Qt_Print_Support_Init();
    // An empty pdf sends the job to the named printer, or to the system's default printer when the
    // name is empty.
    const std::unique_ptr<platform::a_page_device> device =
        r.pdf.empty() ? platform::qt::Qt_Printer_Device(r.printer) : platform::qt::Qt_Pdf_Device(r.pdf);
    // The options start from the program's and take only the request's dpi and copies, marked as a
    // command-line job.
    a_print_options options = g_print.options;
    options.dpi = r.dpi;
    options.copies = r.copies;
    options.command_line = true;
    // The scope is declared after device, so it is destroyed first and puts the previous device
    // back before the unique_ptr frees this one.
    const a_request_scope scope(device.get(), options, hooks);

    a_print_request_result result;
    result.opened = open(result.error);
    // When the document cannot be opened nothing is printed, and outcome stays PRINT_NOTHING.
    if (!result.opened) return result;
    // A media value of -1 keeps the project's own slot.
    if (r.media >= 0) g_doc.doc_mediax = Media_Slot(r.media);
    result.outcome = r.test_page ? Print_Doc2(g_doc.doc_template, TEST_PURPOSE, false) : Print1_Doc();
    return result;
}

a_print_hooks Program_Print_Hooks() {
    a_print_hooks hooks;
    hooks.alert = [](int16_t msg, int32_t param) {
        // The number is stored as the parameter text before the numbered alert that shows it.
        ui::Param_Text(std::to_string(param));
        Message_Alert(msg);
    };
    return hooks;
}

bool Shell_Print(const std::string& project, const std::string& pdf) {
    a_print_request r;
    r.project = project;
    r.pdf = pdf;
    const a_print_hooks hooks = Program_Print_Hooks();
    const a_print_request_result done = Run_Print_Request(
        r, [&](std::string& error) { return Open_Project_Document(project, error); }, hooks);
    if (!done.opened) std::fprintf(stderr, "tamrin: %s\n", done.error.c_str());
    // True only when the project opened and the job ended in PRINT_DONE.
    return done.opened && done.outcome == PRINT_DONE;
}

} // namespace tamrin::app
