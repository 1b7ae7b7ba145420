#pragma once
// The layer bar's model: which entries it lists (bottom first: photos, symbols and the paint
// layer; in the collage phase the slots), how many cells fit, and each cell's label.

#include <string>
#include <vector>

#include "content/object_table.h"

namespace tamrin::content {

inline constexpr int32_t FIRST_LAYER_INDEX = 1000;
inline constexpr int32_t LAYER_CELL_WIDTH = 91;

struct a_layer_bar_desc {
    int32_t first_id = FIRST_LAYER_INDEX;
    int32_t last_id = FIRST_LAYER_INDEX - 1; // 999 + number of layers
    int32_t ncells_h = 0;
    std::vector<int32_t> lmapping; // layer k (from 0) → object index
};

void LayerBar_Calc(const a_oj_master& m, bool collage_phase, int32_t strip_width, a_layer_bar_desc& desc);
// "1", "2", … or, in the collage phase, "A" … "Z", "BA", "BB", … for position i from 0.
std::string Layer_Label(int32_t i, bool collage_phase);

} // namespace tamrin::content
