#pragma once
// The outer mask of a unit: what covers the area outside its shape (rounded corners, around
// and inside a disc, a cassette window, outside the laser-labelling ring). On screen a gray
// pasteboard at coverage 225, on paper white at 255.
//
// Global record g_render: the settings rendering reads (the shape context of the print
// adjustments and the laser-labelling coverage). Render_Init(in) / Render_Reset() /
// Render_Shutdown().

#include <functional>

#include "content/object_table.h"
#include "content/photo_rec.h"
#include "document/doc.h"
#include "layouts/unit_shape.h"
#include "platform/region.h"

namespace tamrin::render {

inline constexpr uint8_t PASTEBOARD_GRAY = 165;
inline constexpr uint8_t SCREEN_OUTER_COVERAGE = 225;
inline constexpr uint8_t PRINT_OUTER_COVERAGE = 255;

// How a text is drawn: by the text module, at the scale of the target (target pixels per
// cell), clipped to dirty (target pixels), into dest. EDIT_PORT draws the text being edited.
struct a_text_draw {
    content::a_draw_port port;
    float hscale, vscale;
    Rect dirty;
    platform::a_gworld_rec* dest;
};

struct a_render_settings {
    layouts::a_shape_context shape; // nudges and adjustments (shape.doc_template is set per call)
    int16_t ls_coverage = 3;        // the laser-labelling coverage choice, 1..3 (3: the full ring)
    // Text editing: the unit and the id of the text being edited (0: none). The edited text
    // is left out of the composite kept in MINUS_LAYER and drawn above everything.
    uint32_t edit_ux = 0;
    uint32_t edit_objid = 0;
    std::function<void(content::a_om_rec& om, const a_text_draw& how)> draw_text; // empty: texts not drawn
};

extern a_render_settings g_render;
void Render_Init(const a_render_settings& in);
// The nudges and media sizes of the open project's layout and printer (when a project opens,
// a medium is chosen or its sizes change, and for the length of a print job).
void Render_Set_Shape(const layouts::a_shape_context& shape);
void Render_Reset();
void Render_Shutdown();

bool Has_Outer_Mask(const layouts::a_template& t, uint32_t ux);
bool Is_Unit_Fuzzed(const layouts::a_template& t, uint32_t ux, const document::a_doc_unit& up);

// The unit's region within bounds and its complement, as new regions.
void Calc_Hole_Rgns(bool holes, const layouts::a_unit& funit, const Rect& bounds, platform::a_region_ptr& rgn,
                    platform::a_region_ptr& not_rgn);
// The laser-labelling ring for g_render.ls_coverage (out of range counts as 1).
void Calc_LS_Rgns(const Rect& bounds, platform::a_region_ptr& rgn, platform::a_region_ptr& not_rgn);

// New outer world and coverage mask of the unit drawn over bounds (disposing what they held);
// both null when the unit has no outer mask. With window (a part of bounds), the worlds cover
// only that part.
void Calc_Outer_Mask(bool is_printing, const layouts::a_template& t, uint32_t ux,
                     const document::a_doc_unit& up, const Rect& bounds, platform::a_gworld_ptr& outer_world,
                     platform::a_gworld_ptr& outer_mask, const Rect* window = nullptr);
// Rebuilds the unit's OUTERMASK_LAYER when its seq or bounds are stale.
void Outer_Mask_Check(const layouts::a_template& t, uint32_t ux, document::a_doc_unit& up, const Rect& targr);

} // namespace tamrin::render
