#pragma once
// The four cached pixel layers of a unit: the composite, the composite without the object being
// edited, the paint layer itself and the outer mask. Each is a 32-bit world and an 8-bit
// coverage mask over the unit's paintbounds, present only while needed.

#include <cstdint>

#include "platform/gworld_owner.h"

namespace tamrin::document {

enum a_static_layer { TOTAL_LAYER, MINUS_LAYER, PAINT1_LAYER, OUTERMASK_LAYER, NSTATICLAYERS };

struct a_cached_gworld {
    uint32_t curr_seq = 0; // up to date when equal to targ_seq; raising targ_seq marks it stale
    uint32_t targ_seq = 0;
    Rect bounds{};
    platform::a_gworld_ptr world;
    platform::a_gworld_ptr mask;
};

struct a_doc_unit;

// Creates layer lx over the unit's paintbounds (world erased to white named "Doc world", mask
// clear named "Doc mask") unless it exists, or removes it. Memory that cannot be had goes to
// the out-of-memory hook; the layer is then absent and the answer false.
bool Sync_Existence(bool targ_exist, a_doc_unit& up, a_static_layer lx);
void Dispose_Static_Layers(a_doc_unit& up);

// A deep copy of src's paint layer into dst (sequence numbers, world and mask), scaled to
// dst's paintbounds when the two canvases differ, so that neither unit shares pixels with the
// other. A source without a paint layer leaves dst without one.
void Copy_Paint_Layer(const a_doc_unit& src, a_doc_unit& dst);

} // namespace tamrin::document
