/*
 * Gives the project file reader the program's media lookups and sheet thumbnail. Unless quiet, it
 * also adds the numbered message alerts and the recent-projects list. Open_Project_File reads a
 * project with these services and turns the defect set it gets back into a short reason.
 */
#include "app/project_services.h"

#include <algorithm>

#include "app/app_alerts.h"
#include "app/app_prefs.h"
#include "document/doc.h"
#include "print/media.h"
#include "render/sheet_picture.h"

using namespace tamrin::project;
using namespace tamrin::document;

namespace tamrin::app {

namespace {

std::optional<a_stored_media> Current_Media() {
    const print::a_print_media_spec spec = print::Get_Media_Specs(g_doc.doc_template, g_doc.doc_mediax);
    a_stored_media m{};
    // The label ends at the first NUL, or after MEDIA_LABEL_LEN characters when there is none.
    m.label.assign(spec.label, std::find(spec.label, spec.label + print::MEDIA_LABEL_LEN, u'\0'));
    m.nudge_h = spec.nudge.h;
    m.nudge_v = spec.nudge.v;
    // At most five adjustment values are stored, fewer when NMEDIA_ADJ is smaller.
    std::copy(spec.adj, spec.adj + std::min<int>(5, print::NMEDIA_ADJ), m.adj);
    return m;
}

// The slot of the project's layout whose label is the stored one; the user's own media are
// never overwritten by a file.
int16_t Media_Slot_Of(const layouts::a_template& t, const a_stored_media& m) {
    // The first slot whose label matches wins; -1 when no slot of this layout matches.
    for (int16_t slot = 0; slot < print::NMEDIA; ++slot) {
        const print::a_print_media_spec spec = print::Get_Media_Specs(t, slot);
        const std::u16string label(spec.label,
                                   std::find(spec.label, spec.label + print::MEDIA_LABEL_LEN, u'\0'));
        if (label == m.label) return slot;
    }
    return -1;
}

} // namespace

a_project_services App_Project_Services(bool quiet) {
    a_project_services s = Default_Project_Services();
    s.media = Current_Media;
    s.media_index = Media_Slot_Of;
    s.sheet_picture = [] { return render::Sheet_Thumbnail(PREVIEW_WIDTH, PREVIEW_HEIGHT); };
    if (!quiet) {
        s.message = [](int16_t n) { Message_Alert(n); };
        s.add_recent = App_Recent_Project;
    }
    return s;
}

bool Open_Project_File(const std::string& path, bool quiet, std::string& why, a_defect_set* defects) {
    a_defect_set d = 0;
    const bool ok = Doc_Read(path, false, App_Project_Services(quiet), &d);
    // why is filled even when the read succeeds; a file that could not be opened overrides every
    // other defect in the reason.
    why = Has_Defect(d, DEFECT_FILE_OPEN) ? "the file cannot be opened" : "damaged (" + Defect_Names(d) + ")";
    // The defect set is written out only when the caller asked for it.
    if (defects) *defects = d;
    return ok;
}

} // namespace tamrin::app
