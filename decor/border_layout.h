#pragma once
// Laying out and drawing a border around a frame: how many corner, side and filler pieces fit
// each direction, how the fillers spread over the gaps between sides, and the clockwise walk
// that copies every piece through its mask into the current target.

#include <cstdint>

#include "platform/gworld.h"
#include "platform/types.h"

namespace tamrin::decor {

// The pieces along one direction of a frame.
struct a_border_fit {
    int32_t ncorn;
    int32_t nside;
    int32_t nsliv;
    int32_t used; // pixels the pieces cover
};

// Corners first, then whole sides while they fit, then whole fillers while they fit. A side
// narrower than one pixel adds nothing (never loops).
a_border_fit Border_Fit(int32_t framesize, int32_t corner_a, int32_t corner_b, int32_t side, int32_t sliv);

// Fillers in gap ix (0-based) of the nside + 1 gaps around nside sides.
int32_t Calc_NSliv(int32_t ix, int32_t nside, int32_t nsliv);

// Loads border targid and fits it to a frame of framesize (h: width, v: height). False when
// the border cannot be loaded.
bool Border_CalcSize2(int16_t targid, Point framesize, a_border_fit& across, a_border_fit& down);
// The size the pieces of border targid cover in a frame of framesize (0, 0 when none).
Point Border_CalcSize(int16_t targid, Point framesize);

// Draws border targid around the inside of frame in the current target, centred in the frame
// when centerf. When coverage (an 8-bit world) is given, every piece's mask is also written
// there at full coverage.
void Border_Draw(const Rect& frame, int16_t targid, bool centerf, platform::a_gworld_rec* coverage);

// One cell of the border bar: white, showing the border's top-left corner.
void Border_DrawElement(int16_t id, const Rect& destrect);

} // namespace tamrin::decor
