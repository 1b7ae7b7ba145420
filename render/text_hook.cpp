#include "render/text_hook.h"

#include "content/text_draw.h"
#include "render/text_size.h"

namespace tamrin::render {

content::a_text_unit Render_Text_Unit(const layouts::a_template& t, uint32_t ux,
                                      const document::a_doc_unit& up) {
    const layouts::a_unit& tu = t.unit(ux);
    content::a_text_unit u;
    u.paintbounds = up.paintbounds;
    u.cells_per_point = TextSize_Factor(Rect_Height(up.paintbounds), tu.bbox.bottom - tu.bbox.top);
    u.kind = tu.kind;
    return u;
}

void Render_Text_Block(content::a_om_rec& om, const a_text_draw& how) {
    content::Text_Merge(om, how.port, how.hscale, how.vscale, how.dirty, how.dest);
}

} // namespace tamrin::render
