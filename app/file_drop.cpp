#include "app/file_drop.h"

#include <algorithm>
#include <cctype>

#include "app/file_commands.h"
#include "document/doc.h"
#include "ui/interface_rec.h"
#include "ui/photo_commands.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"

namespace tamrin::app {

namespace {

constexpr int16_t SOUND_NOTHING = 136;

bool Has_Suffix(const std::string& path, const char* suffix) {
    std::string tail(suffix);
    if (path.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), path.end() - std::ptrdiff_t(tail.size()),
                      [](char a, char b) { return std::toupper(uint8_t(a)) == std::toupper(uint8_t(b)); });
}

bool Is_Project(const std::string& p) {
    return Has_Suffix(p, ".CD4");
}

std::vector<std::string> Pictures(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& p : paths)
        if (!Is_Project(p) && !Has_Suffix(p, ".ART4")) out.push_back(p);
    return out;
}

} // namespace

a_drop_action Drop_Action(const std::vector<std::string>& paths, bool doc_open) {
    if (std::any_of(paths.begin(), paths.end(), Is_Project)) return DROP_OPEN_PROJECT;
    if (doc_open && !Pictures(paths).empty()) return DROP_IMPORT_PHOTOS;
    return DROP_NOTHING;
}

void Files_Dropped(const std::vector<std::string>& paths) {
    switch (Drop_Action(paths, document::g_doc.doc_open)) {
    case DROP_OPEN_PROJECT:
        Do_File_Open(*std::find_if(paths.begin(), paths.end(), Is_Project), Window_File_UI());
        return;
    case DROP_IMPORT_PHOTOS:
        // Photos are placed and edited in the photo phase.
        ui::SV_Set_Enum(ui::SV_PHASE, ui::PHOTO_PHASE);
        ui::Photo_Import_Paths(Pictures(paths)); // a file that cannot be imported is told by the import
        return;
    default:
        ui::Sound_Effect(SOUND_NOTHING);
    }
}

} // namespace tamrin::app
