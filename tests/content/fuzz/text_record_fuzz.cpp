// Fuzz target of the text record's stored form (project files and the clipboard): the bytes are
// read and validated; a record that is accepted is laid out and rendered small, so that any
// count, index or parameter that got past the validation shows up as a crash or a hang.
#include "content/text_bytes.h"
#include "content/text_layout.h"
#include "content/text_render.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/font_list.h"
#include "platform/pixmap.h"

#include <cstdint>
#include <vector>

using namespace tamrin;
using namespace tamrin::content;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = false;
    if (!started) {
        started = true;
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        platform::Fonts_Init(platform::a_font_inputs{});
        Text_Init(a_text_inputs{});
    }
    const std::vector<uint8_t> bytes(data, data + size);
    a_om_ptr om = OM_From_Clip_Bytes(bytes, platform::Count_Fonts(), uint32_t(platform::Default_FontX()));
    if (!om) return 0;
    a_text_unit unit;
    unit.paintbounds = MakeRect(0, 0, 600, 600);
    unit.cells_per_point = 2.0f;
    const a_text_unit_scope scope(unit);
    OM_Recalc(1, *om);
    a_rendered_text out;
    OM_Render(a_text_mapping{0.25f, 0.25f}, *om, Rect{}, out);
    return 0;
}
