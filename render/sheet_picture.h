#pragma once
// The picture of the open project's sheet: the paper, every unit where it prints (moved by the
// medium's nudge, without bleed) with its rendered content, a coloured frame round each unit,
// faint outlines where the units would lie without the nudge (only with checkboxes, on screen:
// a picture of the sheet kept in a file must not depend on this printer's alignment), and a marker on each
// unit drawn by the caller (print checkbox or number disc). The same drawing serves the on-screen preview and
// pictures of the sheet.

#include <cstdint>
#include <functional>

#include "document/doc.h"
#include "layouts/unit_shape.h"
#include "render/preview_cache.h"

namespace tamrin::render {

struct a_sheet_look {
    bool showck = false;  // print checkboxes (with the numbers in them)
    bool showid = false;  // number discs (when there are no checkboxes)
    bool showhi = false;  // the current unit stands out
    bool is_thumb = true; // one-disc layouts of a disc printer show the disc alone
    int16_t framet = 0;   // frame thickness in pixels, 0: no frames
};

// What the marker procedure is told: the unit, whether it is drawn as the current one, its
// box in the target, and which marker the look asks for.
struct a_unit_marker {
    uint32_t ux;
    bool current;
    Rect box;
    bool checkbox; // false: a number disc
};
using a_marker_paint = std::function<void(const a_unit_marker& m)>;

// The open project's shape context: the print settings of g_render with its template.
layouts::a_shape_context Sheet_Shape_Context();
// The unit as the sheet shows it (nudged, no bleed), in millimetres.
layouts::a_unit Preview_Unit(const layouts::a_shape_context& ctx, const layouts::a_template& t, uint32_t ux,
                             bool nudgef);
// Its box through mapping, in the target's pixels.
Rect Preview_Unit_Box(const layouts::a_shape_context& ctx, const layouts::a_template& t,
                      const layouts::a_coord_mapping& mapping, uint32_t ux);
// The first unit (in number order) whose shape, holes included, holds pt under mapping; 0 for
// none. A press in a disc's hub hole hits the disc.
uint32_t PrintPreview_Find2(const layouts::a_shape_context& ctx, const layouts::a_template& t,
                            const layouts::a_coord_mapping& mapping, Point pt);

// Draws the open project's sheet into the current target under mapping. Clones show their
// master's content through cache. marker may be empty (no markers).
void PrintPreview_Paint2(const a_sheet_look& look, const layouts::a_coord_mapping& mapping,
                         a_preview_cache& cache, const a_marker_paint& marker);

// A new picture of the open project's sheet, width pixels wide and as high as the sheet's
// proportions ask (at most height_limit): the units with their content and thin frames, no
// markers. nullptr without an open project or a world.
platform::a_gworld_ptr Sheet_Thumbnail(int32_t width, int32_t height_limit);

} // namespace tamrin::render
