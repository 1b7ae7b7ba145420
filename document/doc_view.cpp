#include "document/doc.h"

namespace tamrin::document {

namespace {

constexpr int SOUND_CENTER = 172;

} // namespace

void Doc_Scroll(int32_t deltax, int32_t deltay) {
    const a_doc_hooks& hooks = Doc_Hooks();
    if ((deltax == 0 && deltay == 0) || !hooks.view_focus || !hooks.set_edit_focus) return;
    const Point focus = hooks.view_focus();
    hooks.set_edit_focus(MakePoint(focus.h + deltax, focus.v + deltay));
}

void Doc_Center(Point targ) {
    const a_doc_hooks& hooks = Doc_Hooks();
    if (hooks.sound) hooks.sound(SOUND_CENTER);
    if (hooks.set_edit_focus) hooks.set_edit_focus(targ);
    if (hooks.center_pointer) hooks.center_pointer();
}

} // namespace tamrin::document
