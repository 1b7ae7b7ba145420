#include "content/unit_content.h"

using namespace tamrin::art;
using namespace tamrin::decor;

namespace tamrin::content {

a_unit_content* New_Unit_Content(int32_t kind) {
    auto* c = new a_unit_content;
    Init_CV(c->canv.cv);
    const int16_t family = Unit_To_Canv_Prefix(kind);
    if (family >= 0) c->canv.cv.canvas_key = a_keyset{ART_CLASS_CANVAS, family, 1, 1}; // white
    c->canv.cached_cv = c->canv.cv;
    c->oj.nlist = 0;
    New_OMaster(c->oj);
    return c;
}

void Dispose_Unit_Content(a_unit_content*& c) {
    if (!c) return;
    Obj_Master_Dispose(c->oj);
    Dispose_Cached_Canvas(c->canv);
    delete c;
    c = nullptr;
}

a_unit_content* Copy_Unit_Content(const a_unit_content& src) {
    auto* c = new a_unit_content;
    c->oj.nlist = 0;
    Obj_Master_Copy(c->oj, src.oj);
    c->canv.cv = src.canv.cv;
    c->canv.cached_cv = src.canv.cached_cv;
    return c;
}

bool Unit_Content_Has_Objects(const a_unit_content& c) {
    return Obj_Count(c.oj, KINDSET_OBJECTS | KINDSET_SLOTS, false) > 0;
}

bool Unit_Content_Has_Anything(const a_unit_content& c) {
    return Unit_Content_Has_Objects(c) || !Is_No_Canvas(c.canv.cv);
}

bool Unit_Contents_Equal(const a_unit_content& a, const a_unit_content& b) {
    if (!Equal_CV(a.canv.cv, b.canv.cv) || a.oj.nlist != b.oj.nlist) return false;
    for (int32_t omx = 1; omx <= a.oj.nlist; ++omx)
        if (a.oj.at(omx).kind != b.oj.at(omx).kind) return false;
    return true;
}

} // namespace tamrin::content
