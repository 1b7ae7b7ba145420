#pragma once
// A template unit made ready for drawing: grown by its bleed, moved by the printer's nudge and
// the small-paper shift, sized to the disc printer's media; then mapped into device units.

#include "layouts/template.h"
#include "layouts/unit_shape.h"

namespace tamrin::layouts {

// out starts as a copy of in. Without bleedf the result's bleeds are 0. Reads the nudge, the
// media sizes, the small-paper settings and the document's paper width from ctx.
void Calc_Adjusted_Unit(const a_shape_context& ctx, bool bleedf, bool nudgef, a_adjustf adjustf,
                        a_direct_print_kind dkind, const a_unit& in, a_unit& out);

// The unit through the current mapping (coord_mapping.h); measurements and bleeds are scaled by
// multx. With an empty mapping stack the internal-error hook is told and iunit is empty.
void Map_Unit(const a_unit& xunit, a_iunit& iunit);

} // namespace tamrin::layouts
