#include "files/chunk_world.h"

#include "files/chunk_pixmap.h"

using namespace tamrin::platform;

namespace tamrin::files {

void Chunk_WriteWorld(a_chunk_label label, int32_t id, a_gworld_rec* world, const Rect& subset) {
    if (!world) return;
    Chunk_WritePix(label, id, world->pix, subset);
}

void Chunk_ReadWorld(a_chunk_label label, int32_t id, a_gworld_rec*& out_world, Rect& out_bounds) {
    out_world = nullptr;
    out_bounds = Rect{0, 0, 0, 0};
    a_chunk_pix_header hdr;
    if (!Chunk_Read_Pix_Header(label, id, hdr)) return;
    if (New_GWorld(hdr.bounds, hdr.depth, Chunk_Pix_Table(hdr.depth), out_world) != noErr) {
        out_world = nullptr;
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

void Chunk_ReadMW(a_chunk_label labelf, a_chunk_label labelm, int32_t id, a_masked_gworld& mw) {
    Null_MW(mw);
    Chunk_ReadWorld(labelf, id, mw.fore, mw.bounds);
    if (!mw.fore) return;
    Rect mask_bounds;
    Chunk_ReadWorld(labelm, id, mw.mask, mask_bounds);
    bool fore_ok = Get_GWorld_PixelSize(mw.fore) == 32;
    bool mask_ok = !mw.mask || (Get_GWorld_PixelSize(mw.mask) == 8 && EqualRect(mask_bounds, mw.bounds));
    if (!fore_ok || !mask_ok) {
        Chunk_Defect();
        Dispose_MW(mw);
    }
}

} // namespace tamrin::files
