#pragma once
// The inner loops of the turned sampler: runs of destination pixels whose four source neighbours
// all lie inside the readable rectangle, so no sample needs an edge repeat. Shared by the row walk
// (effect_resample_turn.cpp) and the vector kernels (effect_resample_turn_*.cpp).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamrin::effects {

namespace resample {

// One job's sources as the runs see them. Positions are 16.16 and relative: u = 0 is the centre of
// the readable rectangle's left column, v = 0 that of its top row.
struct a_turn_maps {
    const uint8_t* colour; // the 32-bit source's pixel at the readable rectangle's top left, or nullptr
    const uint8_t* mask;   // the same pixel of the 8-bit source, or nullptr
    int64_t colour_rb, mask_rb;
    int64_t stepx, stepy; // source step per destination column
    // Byte offsets of the whole readable rectangle fit 31 bits and the mask source has readable
    // bytes after its last row (the gather kernels need both).
    bool gather_ok;
};

// Samples n ≥ 8 pixels of one destination row, the first at (u, v); every sample has
// 0 ≤ u < (readable width − 1) × 65536 and likewise v, so both fit 31 bits. Writes n colour
// pixels to colour_out and n mask values to mask_out (for the sources that are present).
using a_run_fn = void (*)(const a_turn_maps& mp, int64_t u, int64_t v, int32_t n, uint8_t* colour_out,
                          uint8_t* mask_out);

// One source row of a tile's footprint: readable-relative row and first and last column read.
struct a_fetch_row {
    int32_t row, first, last;
};

// The footprint of a destination tile whose corner samples (top left, top right, bottom left)
// lie at u[k], v[k], clipped to the readable width × height; replaces out.
void Plan_Tile_Fetch(int32_t width, int32_t height, const int64_t u[3], const int64_t v[3],
                     std::vector<a_fetch_row>& out);
// Asks the processor to bring the rows' colour and mask bytes into the cache.
void Fetch_Rows(const a_turn_maps& mp, const a_fetch_row* rows, size_t count);

// The one value the mask source holds over every footprint row, or −1 (no mask, or values
// differ). Samples that read only that value come out as that value.
int32_t Uniform_Mask(const a_turn_maps& mp, const std::vector<a_fetch_row>& rows);

// The runs in portable code (any processor).
a_run_fn Portable_Run(bool colour, bool mask);
// The runs with AVX2 gathers, defined only where the vector code is built (effects/effect_isa.h).
// Call only where Effect_Avx2_Usable() and mp.gather_ok hold.
a_run_fn Avx2_Run(bool colour, bool mask);

} // namespace resample

} // namespace tamrin::effects
