#include "files/chunk_world.h"

#include "files/chunk_pixmap.h"

#include <utility>

using namespace tamrin::platform;

namespace tamrin::files {

void Chunk_WriteWorld(a_chunk_label label, int32_t id, a_gworld_rec* world, const Rect& subset) {
    if (!world) return;
    Chunk_WritePix(label, id, world->pix, subset);
}

void Chunk_ReadWorld(a_chunk_label label, int32_t id, a_gworld_ptr& out_world, Rect& out_bounds) {
    out_world.reset();
    out_bounds = Rect{0, 0, 0, 0};
    a_chunk_pix_header hdr;
    if (!Chunk_Read_Pix_Header(label, id, hdr)) return;
    if (New_GWorld(hdr.bounds, hdr.depth, Chunk_Pix_Table(hdr.depth), out_world) != noErr) {
        Chunk_Defect();
        return;
    }
    Chunk_Read_Pix_Rows(hdr, out_world->pix);
    out_bounds = hdr.bounds;
}

void Chunk_WriteMW(a_chunk_label labelf, a_chunk_label labelm, int32_t id, const a_masked_gworld& mw) {
    Chunk_WriteWorld(labelf, id, mw.fore, mw.bounds);
    Chunk_WriteWorld(labelm, id, mw.mask, mw.bounds);
}

void Chunk_ReadMW(a_chunk_label labelf, a_chunk_label labelm, int32_t id, a_masked_gworld_owner& mw) {
    mw.reset();
    a_gworld_ptr fore, mask;
    Rect bounds, mask_bounds;
    Chunk_ReadWorld(labelf, id, fore, bounds);
    if (!fore) return;
    Chunk_ReadWorld(labelm, id, mask, mask_bounds);
    const bool fore_ok = Get_GWorld_PixelSize(fore.get()) == 32;
    const bool mask_ok = !mask || (Get_GWorld_PixelSize(mask.get()) == 8 && EqualRect(mask_bounds, bounds));
    if (!fore_ok || !mask_ok) {
        Chunk_Defect();
        return;
    }
    mw->bounds = bounds;
    Set_MW_Fore(mw, std::move(fore));
    Set_MW_Mask(mw, std::move(mask));
}

} // namespace tamrin::files
