#include "content/hit_test.h"

#include <cstring>

#include "content/photo.h"

using namespace tamrin::effects;

namespace tamrin::content {

int32_t Obj_Find(const a_oj_master& m, Point cell, a_obj_part& part) {
    part = NO_PART;
    int32_t best = NULL_OMX;
    int64_t best_score = 0, depth = 0;
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, g_oj.curr_kindset, false, false);) {
        depth += 100;
        const a_oj_item& it = m.at(omx);
        bool hit = false;
        if (it.kind == TEXT_BLOCK) {
            hit = it.om && Obj_Text_Op(&a_text_ops::is_inside, false, *it.om, cell);
        } else {
            hit = PH_Is_Inside(m, omx, cell);
        }
        if (!hit) continue;
        const Rect b = Obj_BBox(m, omx);
        const int64_t score = int64_t{Rect_Width(b)} * Rect_Height(b) + depth;
        if (best == NULL_OMX || score < best_score) {
            best = omx;
            best_score = score;
            part = DRAG_PART; // the text module tells a text's content part apart
        }
    }
    return best;
}

std::string Calc_Hover_PStatus(a_oj_master& m, int32_t omx) {
    if (omx < 1 || omx > m.nlist) return "";
    a_oj_item& it = m.at(omx);
    if (it.kind == TEXT_BLOCK) return "Text object";
    if (it.kind == PAINT_BLOCK) return "Paint layer";
    if (!it.ph) return "";
    a_ph_rec& ph = *it.ph;
    std::string s;
    switch (ph.spec.source.kind) {
    case SOURCE_EXTFILE: {
        char name[256];
        PToCStr(ph.spec.source.path.name, name, sizeof name);
        const char* slash = std::strrchr(name, '/');
        s = slash ? slash + 1 : name;
        break;
    }
    case SOURCE_CLIPBOARD:
        s = "Clipboard";
        break;
    case SOURCE_COLLAGE:
        s = "Collage";
        break;
    case SOURCE_EMPTYSLOT:
        return "Empty";
    default:
        break;
    }
    int32_t w = 0, h = 0;
    if (!PH_Source_Size(ph, w, h)) return s + " (MISSING)";
    return s + "  " + std::to_string(w) + " x " + std::to_string(h);
}

} // namespace tamrin::content
