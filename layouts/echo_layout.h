#pragma once
// The arithmetic of a layout's picture in the chooser and the recent-layout boxes: the kind
// summary lines, the box the sheet is fitted into, the measurement labels and the unit letters.
// Drawing belongs to the interface.

#include <cstdint>
#include <string>
#include <vector>

#include "layouts/template.h"
#include "platform/types.h"

namespace tamrin::layouts {

constexpr size_t MAX_ECHO_KINDS = 10;

struct a_kind_group {
    uint8_t kind;   // a_unit_kind
    uint32_t count; // consecutive units of that kind
};

// Consecutive units of equal kind grouped, in unit order; at most MAX_ECHO_KINDS groups.
std::vector<a_kind_group> Echo_Kind_Groups(const a_template& t);

// The box the sheet is fitted into within bounds: room on the left for the measurement
// labels, room above for the title, below for nlines summary lines; thumbnails of small discs
// inset by a sixth; never wider or taller than 1000 pixels.
Rect Echo_Layout_Box(const Rect& bounds, const a_template& t, bool showmeas, bool is_thumb, size_t nlines);

// A unit's offset from the sheet's edge in millimetres rounded to tenths, with its value in
// inches: "12.5 mm (0.49 in)".
std::string Echo_Offset_Text(float mm);

// The letter of unit ux in previews: A .. Y for 1 .. 25, then the number itself.
std::u16string Echo_Unit_Letter(uint32_t ux);

} // namespace tamrin::layouts
