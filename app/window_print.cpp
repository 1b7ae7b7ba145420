#include "app/window_print.h"

#include <filesystem>
#include <memory>

#include "app/print_request.h"
#include "document/doc.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/qt/qt_page_device.h"
#include "print/page.h"
#include "ui/control_procs.h"
#include "ui/edit_view.h"
#include "ui/event_road.h"
#include "ui/print_panel.h"
#include "ui/progress.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::print;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

constexpr int16_t SOUND_LIMIT = 136;
constexpr uint16_t ESCAPE_CHAR = 27;

std::unique_ptr<a_page_device> g_printer;

// The events that arrive while a job runs: Escape or closing a window cancels the job, a
// repaint is remembered for the end of the job; clicks and keys are dropped, as the cancel box
// is modal.
a_print_pump Pump(int32_t done, int32_t total) {
    a_print_pump p;
    Progress_Tick(done, total);
    if (!g_host) return p;
    a_host_event ev;
    while (g_host->Event_Poll(ev)) {
        if ((ev.kind == HOST_EV_CHAR && ev.unicode == ESCAPE_CHAR) || ev.kind == HOST_EV_CLOSE)
            p.cancel = true;
        if (ev.kind == HOST_EV_REPAINT) p.repaint = true;
    }
    return p;
}

bool Confirm(int16_t text) {
    if (!g_host) return false;
    a_host_alert a;
    Get_DLOG_String(a.text, text);
    std::string ok, cancel;
    Get_DLOG_String(ok, 8);
    Get_DLOG_String(cancel, 9);
    a.buttons = {ok.empty() ? "OK" : ok, cancel.empty() ? "Cancel" : cancel};
    a.cancel_button = 1;
    return g_host->Alert(a) == 0;
}

// The PDF file a job without a printer writes: asked with the project's name suggested.
bool Ask_Pdf_Path(std::string& path) {
    if (!g_host) return false;
    a_host_file_request req;
    req.title = "Print to a PDF file";
    const std::filesystem::path project(document::g_doc.doc_path);
    req.name = (project.stem().empty() ? std::string("Untitled") : project.stem().string()) + ".pdf";
    req.filters.push_back({"PDF files", {"pdf"}});
    return g_host->Choose_Save(req, path) && !path.empty();
}

// The system's printer becomes printing's device at the first print command (Qt's print
// support is started only when printing is asked for).
void Ensure_Printer() {
    if (g_printer) return;
    qt::Qt_Print_Support_Init();
    g_printer = qt::Qt_Printer_Device();
    Print_Set_Device(g_printer.get());
}

} // namespace

a_print_hooks Window_Print_Hooks() {
    a_print_hooks h = Program_Print_Hooks();
    h.confirm = Confirm;
    h.progress_open = [] { Progress_Tick(-1, -1); };
    h.pump = Pump;
    h.progress_close = [] { Progress_Tick(-2, -2); };
    h.repaint_all = [] {
        Edit_InvalAll();
        Road_Update();
    };
    h.limit_sound = [] { Sound_Effect(SOUND_LIMIT); };
    h.media_changed = Print_Panel_Changed;
    return h;
}

void Window_Print_Stop() {
    Print_Set_Device(nullptr);
    g_printer.reset();
}

a_print_outcome Window_Print(bool test_page) {
    if (!document::g_doc.doc_open) return PRINT_NOTHING;
    Ensure_Printer();
    if (Is_Printer_Avail()) return test_page ? Print_Test() : Print_Doc();
    // No printer: the job goes into a PDF file, with the program's own device put back after.
    std::string path;
    if (!Ask_Pdf_Path(path)) return PRINT_DECLINED;
    const std::unique_ptr<a_page_device> pdf = qt::Qt_Pdf_Device(path);
    a_page_device* const printer = Print_Set_Device(pdf.get());
    const a_print_outcome r = test_page ? Print_Test() : Print_Doc();
    Print_Set_Device(printer);
    return r;
}

void Window_Print_Setup() {
    Ensure_Printer();
    Print_Setup();
}

void Bind_Print_Commands() {
    Proc_Bind_Action(PROC_PRINT_DOC, [] { Window_Print(false); });
    Proc_Bind_Action(PROC_PRINT_TEST, [] { Window_Print(true); });
    Proc_Bind_Action(PROC_PRINT_SETUP, Window_Print_Setup);
}

} // namespace tamrin::app
