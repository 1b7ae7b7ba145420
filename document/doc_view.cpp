#include "document/doc.h"

#include "document/doc_notify.h"

namespace tamrin::document {

namespace {

constexpr int SOUND_CENTER = 172;

} // namespace

void Doc_Scroll(int32_t deltax, int32_t deltay, const a_doc_view_steps& view) {
    if ((deltax == 0 && deltay == 0) || !view.view_focus || !view.set_edit_focus) return;
    const Point focus = view.view_focus();
    view.set_edit_focus(MakePoint(focus.h + deltax, focus.v + deltay));
}

void Doc_Center(Point targ, const a_doc_view_steps& view) {
    Doc_Notify(&a_doc_listener::sound, SOUND_CENTER);
    if (view.set_edit_focus) view.set_edit_focus(targ);
    if (view.center_pointer) view.center_pointer();
}

} // namespace tamrin::document
