#pragma once
// The text module's part in rendering: the unit texts are laid out for (its cells and cells
// per point), and the drawing of a text for the draw_text hook of g_render.

#include <cstdint>

#include "content/text_cache.h"
#include "document/doc.h"
#include "render/outer_mask.h"

namespace tamrin::render {

// The unit ux of t as the text module sees it: paintbounds, cells per point, kind.
content::a_text_unit Render_Text_Unit(const layouts::a_template& t, uint32_t ux,
                                      const document::a_doc_unit& up);
// Draws om as the hook is asked (what g_render.draw_text is set to).
void Render_Text_Block(content::a_om_rec& om, const a_text_draw& how);

} // namespace tamrin::render
