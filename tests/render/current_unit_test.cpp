/*
 * Checks the current unit's composite path in the order the code needs: Doc_New, then
 * Select_Doc_Unit, then Current_Unit_Merge_Check, Current_Unit_UpToDate and All_Units_PostRender,
 * all on the same g_doc.up. The redraw lambda records each area handed over, so the test can count
 * them.
 */
#include "render/current_unit.h"

#include <vector>

#include "layouts/template_list.h"
#include "render/dirty.h"
#include "render_fixture.h"

using namespace tamrin;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;

namespace {

// Hooks for Doc_Init, so the document makes, disposes and copies each unit's content through the
// content module; copying a unit whose content is null gives null.
a_doc_plugins Content_Plugins() {
    a_doc_plugins hooks;
    hooks.new_content = [](a_doc_unit& u, const a_unit& spec) { u.content = New_Unit_Content(spec.kind); };
    hooks.dispose_content = [](a_doc_unit& u) { Dispose_Unit_Content(u.content); };
    hooks.copy_content = [](const a_doc_unit& src, a_doc_unit& dst) {
        dst.content = src.content ? Copy_Unit_Content(*src.content) : nullptr;
    };
    return hooks;
}

} // namespace

TEST_F(Render_Test, current_unit_follows_the_zoom_and_hands_over_the_redraw) {
    // catches: a zoomed-out view composited at full size, or refresh areas handed over twice
    Make_Unit(UNIT_RECT, 100.0f, 50.0f, 0.0f, MakeRect(0, 0, 320, 160));
    Doc_Init(Content_Plugins());
    ASSERT_TRUE(Doc_New(t));
    Select_Doc_Unit(1);
    ASSERT_NE(g_doc.up, nullptr);
    const Rect pb = g_doc.up->paintbounds;
    std::vector<Rect> redrawn;
    auto redraw = [&](const Rect& r) { redrawn.push_back(r); };
    Rect mb;
    // At zoom 1/4 the merged bounds start at the origin and keep a quarter of each side of the
    // paint bounds.
    ASSERT_NE(Current_Unit_Merge_Check(a_view_zoom{1, 4}, mb), nullptr);
    EXPECT_TRUE(EqualRect(mb, MakeRect(0, 0, Rect_Width(pb) / 4, Rect_Height(pb) / 4)));
    Current_Unit_UpToDate(a_view_zoom{2, 1}, redraw); // zoomed in: the full-size composite
    EXPECT_TRUE(EqualRect(g_doc.up->layers[TOTAL_LAYER].bounds, pb));
    ASSERT_EQ(redrawn.size(), 1u);
    // The second call changes nothing, so no area is added; each refresh area is handed over only
    // once.
    Current_Unit_UpToDate(a_view_zoom{2, 1}, redraw); // nothing changed: nothing to redraw
    EXPECT_EQ(redrawn.size(), 1u);
    // After post-render, the unit's render_dirty covers its whole paint bounds.
    All_Units_PostRender();
    EXPECT_TRUE(EqualRect(g_doc.up->render_dirty, pb));
    Doc_Shutdown();
}
