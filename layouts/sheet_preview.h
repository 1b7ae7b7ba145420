#pragma once
// Fitting a sheet (or a lone disc) into a preview box, and drawing the preview of a layout:
// the paper and every unit's cut outline.

#include "layouts/template.h"
#include "layouts/unit_shape.h"
#include "platform/gworld.h"

namespace tamrin::layouts {

// The paper (0, 0, w, h), turned when the layout is landscape.
void Calc_Paper_Rect(const a_template& t, a_frect& fbox);
// Layouts previewed as the disc alone: IS_SHOWNOPAPER, or a one-unit disc-printer thumbnail.
bool Is_Skipping_Paper_Display(const a_template& t, bool is_thumb);
// Layout chooser and designer previews.
void PaperEcho_Calc_Mapping(const a_shape_context& ctx, const a_template& t, const Rect& avail,
                            a_coord_mapping& mapping, a_frect& fused);
// The open project's sheet preview (ctx carries its media and nudge).
void PrintPreview_Calc_Mapping(const a_shape_context& ctx, const a_template& t, const Rect& avail,
                               bool is_thumb, a_coord_mapping& mapping, a_frect& fused);

// The height a preview of the given width needs to show the layout at its proportions
// (1..limit); 0 when the layout has nothing to show (no paper or unit size).
int32_t Sheet_Preview_Height(const a_shape_context& ctx, const a_template& t, int32_t width, int32_t limit);
// Draws the preview into world (any depth): grey surround, white paper, each unit's outline
// in black (disc crosshairs included). Nothing but the surround when the layout has no size.
void Draw_Sheet_Preview(const a_shape_context& ctx, const a_template& t, platform::a_gworld_rec* world);

} // namespace tamrin::layouts
