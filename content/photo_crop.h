#pragma once
// The arithmetic of the "Trim away parts of a photo" dialog: its size on the screen, the scale
// of the picture in it, the four edge handles, and dragging the crop edges in source pixels.
// The window itself belongs to the interface.

#include "platform/numbers.h"
#include "platform/types.h"

namespace tamrin::content {

inline constexpr int32_t CROP_MIN_SIDE = 10; // an edge stays this far from the opposite one
inline constexpr int32_t CROP_BAR = 12;      // thickness of an edge handle
inline constexpr int32_t CROP_REACH = 24;    // how far a handle reaches beyond the corners

struct a_crop_layout {
    Rect dialog;           // the dialog's area, from (0, 0)
    Rect area;             // where the picture may go
    a_reduction reduction; // screen pixels per source pixel, num ÷ den
    Rect pix;              // the picture on the screen, centred in area
    Rect ok, cancel;       // the buttons at the lower right
};
a_crop_layout Crop_Layout(int32_t screen_w, int32_t screen_h, int32_t pw, int32_t ph);

// Source rectangle to screen: times the reduction, plus the picture's origin.
Rect Crop_To_Screen(const Rect& crop, const a_crop_layout& l);

enum a_crop_edge : uint8_t { CROP_LEFT = 1, CROP_RIGHT = 2, CROP_TOP = 4, CROP_BOTTOM = 8 };
// The handle bars of a crop on the screen: left, right, top, bottom.
void Crop_Handles(const Rect& crop_s, Rect handles[4]);
// The edges whose handles hold p (two where bars cross); 0 when none.
uint8_t Crop_Edges_At(const Rect& crop_s, Point p);

// The crop after dragging edges by (dh, dv) screen pixels from start, in source pixels, held
// inside picture and CROP_MIN_SIDE from the opposite edge (a picture narrower than that keeps
// its whole width).
Rect Crop_Drag(const Rect& start, uint8_t edges, int32_t dh, int32_t dv, a_reduction r, const Rect& picture);

// The crop the dialog starts with: the subset, or the whole picture when the subset is empty
// or reaches outside it.
Rect Crop_Start(const Rect& subset, const Rect& picture);

} // namespace tamrin::content
