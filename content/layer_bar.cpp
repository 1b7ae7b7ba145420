#include "content/layer_bar.h"

namespace tamrin::content {

void LayerBar_Calc(const a_oj_master& m, bool collage_phase, int32_t strip_width, a_layer_bar_desc& desc) {
    const a_kindset ks =
        collage_phase ? Kind_Bit(SLOT_BLOCK)
                      : a_kindset(Kind_Bit(PHOTO_BLOCK) | Kind_Bit(SYMBOL_BLOCK) | Kind_Bit(PAINT_BLOCK));
    desc.lmapping.clear();
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, ks, false, true);)
        desc.lmapping.push_back(omx);
    desc.first_id = FIRST_LAYER_INDEX;
    desc.last_id = FIRST_LAYER_INDEX - 1 + static_cast<int32_t>(desc.lmapping.size());
    desc.ncells_h = strip_width > 5 ? (strip_width - 5) / LAYER_CELL_WIDTH : 0;
}

std::string Layer_Label(int32_t i, bool collage_phase) {
    if (!collage_phase) return std::to_string(i + 1);
    if (i < 26) return std::string(1, char('A' + i));
    return std::string{char('A' + (i / 26) % 26), char('A' + i % 26)};
}

} // namespace tamrin::content
