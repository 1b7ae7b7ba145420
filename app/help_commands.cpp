#include "app/help_commands.h"

#include <filesystem>

#include "app/app_alerts.h"
#include "app/window_menus.h"
#include "platform/host.h"

using namespace tamrin::platform;

namespace tamrin::app {

namespace {

constexpr int16_t MSG_NO_HELP_FILES = 50;
std::string manual_folder;

} // namespace

void Help_Init(const std::string& program_folder) {
    manual_folder = (std::filesystem::path(program_folder) / "User Manual").string();
}

void Do_Manual() {
    // The interface speaks English only so far: its manual is the one to look for.
    const std::filesystem::path manual = std::filesystem::path(manual_folder) / "English.pdf";
    std::error_code ec;
    const bool found = !manual_folder.empty() && std::filesystem::is_regular_file(manual, ec);
    if (!found || !g_host || !g_host->Open_Url("file://" + manual.string())) Message_Alert(MSG_NO_HELP_FILES);
}

void Do_About() {
    const a_modal_menus modal(ENABLE_NONE);
    Plain_Alert("Tamrin\nDesigns and prints labels for discs, their cases and their sleeves.",
                "About Tamrin");
}

} // namespace tamrin::app
