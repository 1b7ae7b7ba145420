#pragma once
// Offscreen worlds and masked worlds in the chunk container, as pixel-map chunks.

#include "files/chunk.h"
#include "platform/gworld_owner.h"

namespace tamrin::files {

// Writes the world's map as Chunk_WritePix does; no world writes nothing.
void Chunk_WriteWorld(a_chunk_label label, int32_t id, platform::a_gworld_rec* world, const Rect& subset);
// out_world becomes empty, then, when the chunk is found and sound, a new world of the stored
// depth over the stored bounds, filled from the rows; out_bounds receives the stored bounds
// ((0,0,0,0) without a world).
void Chunk_ReadWorld(a_chunk_label label, int32_t id, platform::a_gworld_ptr& out_world, Rect& out_bounds);

// The fore world under labelf, then the mask world under labelm, both holding mw.bounds.
void Chunk_WriteMW(a_chunk_label labelf, a_chunk_label labelm, int32_t id,
                   const platform::a_masked_gworld& mw);
// Reads both worlds; mw.bounds receives the fore world's stored bounds. A fore world that is
// not 32-bit, or a mask that is not 8-bit over the same bounds, is a defect: the masked world
// is then null (or holds no mask when the mask chunk is absent).
void Chunk_ReadMW(a_chunk_label labelf, a_chunk_label labelm, int32_t id,
                  platform::a_masked_gworld_owner& mw);

} // namespace tamrin::files
