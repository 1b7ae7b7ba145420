#include "ui/sv_reactions.h"

#include "platform/host.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

void SV_Framework_Reactions(a_sv_reactions& r, const bool* doc_open) {
    r.delta[SV_LANGUAGE] = [](const a_sv_old&) { Node_Inval(0); };
    r.recalc[SV_NVIEWS] = [doc_open] {
        const uint16_t n = doc_open && *doc_open ? 1 : 0;
        if (gs.nviews == n) return false;
        gs.nviews = n;
        return true;
    };
    // The navigator's invalidation joins this reaction when the navigator exists.
    r.delta[SV_DOC_OPEN] = [doc_open](const a_sv_old&) {
        if (g_host) g_host->Cursor_Set(a_host_cursor{});
        SV_Set_Enum(SV_PHASE, doc_open && *doc_open ? PREVIEW_PHASE : NODOC_PHASE);
    };
}

} // namespace tamrin::ui
