#include "app/file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/project_services.h"
#include "app/window_menus.h"
#include "document/doc.h"
#include "document/doc_notify.h"
#include "platform/host.h"
#include "ui/interface_rec.h"
#include "ui/statevar.h"
#include "ui/text_edit_session.h"

using namespace tamrin::platform;
using namespace tamrin::document;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

constexpr const char* PROJECT_SUFFIX = ".CD4";

// Paths are kept whole: the recent list and a later Save must not depend on the folder the
// program was started from.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return ec ? path : whole.lexically_normal().string();
}

bool Ends_With_No_Case(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
               return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b));
           });
}

std::string Fill_Name(const std::string& prompt) {
    std::string text = prompt;
    if (const size_t at = text.find("^0"); at != std::string::npos) text.replace(at, 2, Doc_File_Name());
    return text;
}

// The "save changes?" question of a command that would discard the project: true when the
// command may go on (nothing changed, saved, or the user chose not to save).
bool Ask_To_Save(const char* prompt, const a_file_ui& ui) {
    if (!g_doc.doc_open || !g_doc.doc_changed) return true;
    switch (ui.ask(Fill_Name(prompt), {"Save", "Cancel", "Don't Save"})) {
    case ANSWER_SAVE:
        return Do_File_Save(ui);
    case ANSWER_DONT_SAVE:
        return true;
    default:
        return false;
    }
}

// A text being edited is finished before its project is replaced or closed.
void Finish_Text_Edit() {
    if (g_doc.doc_open && gs.txedit_phase == TXEDIT_EDIT) Edit_OK();
}

// Reads path as the open project; the one open stays when the read fails.
bool Read_Project(const std::string& path, const a_file_ui& ui) {
    Finish_Text_Edit();
    const bool was_open = g_doc.doc_open;
    if (!project::Doc_Read(path, false, ui.services)) return false;
    if (ui.services.add_recent) ui.services.add_recent(path);
    // A project replacing another starts on the sheet preview, as a project opened first does.
    if (was_open) SV_Set_Enum(SV_PHASE, PREVIEW_PHASE);
    SV_Set_Virtual(SV_CONFIG_ALL);
    return true;
}

} // namespace

std::string Doc_File_Name() {
    return std::filesystem::path(g_doc.doc_path).filename().string();
}

a_file_ui Window_File_UI() {
    a_file_ui ui;
    ui.ask = [](const std::string& text, const std::vector<std::string>& buttons) {
        const a_modal_menus modal(ENABLE_NONE);
        a_host_alert box;
        box.text = text;
        box.buttons = buttons;
        box.icon = HOST_ICON_CAUTION;
        if (buttons.size() == 3) {
            box.cancel_button = ANSWER_CANCEL;
            box.ctrl_button = ANSWER_DONT_SAVE;
            box.ctrl_letter = 'D';
        } else {
            box.cancel_button = int(buttons.size()) - 1;
        }
        return g_host ? g_host->Alert(box) : box.cancel_button;
    };
    ui.choose_open = [](std::string& path) {
        const a_modal_menus modal(ENABLE_EDIT);
        a_host_file_request req;
        req.title = "Open Project";
        req.filters = {{"Tamrin projects", {"CD4"}}};
        std::vector<std::string> paths;
        if (!g_host || !g_host->Choose_Open(req, paths) || paths.empty()) return false;
        path = paths.front();
        return true;
    };
    ui.choose_save = [](const std::string& proposed, std::string& path) {
        const a_modal_menus modal(ENABLE_EDIT);
        a_host_file_request req;
        req.title = "Save as";
        req.name = proposed;
        req.filters = {{"Tamrin projects", {"CD4"}}};
        return g_host && g_host->Choose_Save(req, path);
    };
    ui.services = App_Project_Services(false);
    return ui;
}

bool Do_File_Open(const std::string& path, const a_file_ui& ui) {
    if (Ends_With_No_Case(path, ".ART4")) return false;
    // Asked whatever keys are held: the shortcut holds Ctrl, and changes are never dropped
    // without the question.
    if (!Ask_To_Save("Save changes to \"^0\" before opening a new file?", ui)) return false;
    std::string chosen = path;
    if (chosen.empty() && !ui.choose_open(chosen)) return false;
    if (Ends_With_No_Case(chosen, ".ART4")) return false;
    return Read_Project(Absolute(chosen), ui);
}

bool Do_File_Close(const a_file_ui& ui) {
    if (!g_doc.doc_open) return true;
    if (!Ask_To_Save("Save changes to \"^0\" before closing?", ui)) return false;
    Finish_Text_Edit();
    SV_Set_Bool(SV_DOC_OPEN, false); // the interface leaves the project for the project screen
    Doc_Dispose();
    Doc_Notify(&a_doc_listener::history_clear);
    Doc_Name_Changed("");
    return true;
}

bool Do_File_Save(const a_file_ui& ui) {
    if (!g_doc.doc_open) return false;
    if (g_doc.doc_new) return Do_File_SaveAs(ui);
    return project::Doc_Write(g_doc.doc_path, ui.services);
}

bool Do_File_SaveAs(const a_file_ui& ui) {
    if (!g_doc.doc_open) return false;
    std::string proposed = Doc_File_Name();
    if (!Ends_With_No_Case(proposed, PROJECT_SUFFIX)) proposed += PROJECT_SUFFIX;
    std::string path;
    if (!ui.choose_save(proposed, path) || path.empty()) return false;
    if (!Ends_With_No_Case(path, PROJECT_SUFFIX)) path += PROJECT_SUFFIX;
    path = Absolute(path);
    // The writer takes the new path only when the file was written; the title follows it.
    if (!project::Doc_Write(path, ui.services)) return false;
    Doc_Name_Changed(Doc_File_Name());
    return true;
}

bool Do_File_Revert(const a_file_ui& ui) {
    if (!g_doc.doc_open || g_doc.doc_new) return false;
    if (ui.ask(Fill_Name("Revert to previously saved version of \"^0\"?"), {"Revert", "Don't Revert"}) !=
        ANSWER_REVERT)
        return false;
    // Read into a separate project first: an unreadable file leaves the changed one open.
    const std::string path = g_doc.doc_path;
    return Read_Project(path, ui);
}

bool File_Quit_Allowed(const a_file_ui& ui) {
    return Ask_To_Save("Save changes to \"^0\" before quitting?", ui);
}

} // namespace tamrin::app
