#pragma once
// Copies through a mask: a 1-bit mask (1 copies the source pixel, 0 keeps the destination) or
// an 8-bit coverage mask (255 source, 0 destination, values between mix). A mask has its own
// rectangle of the source rectangle's size; mask pixels outside the mask map keep the
// destination. Scaled masked copies step source and mask together by nearest neighbour.
#include "imaging/transfer_modes.h"
#include "platform/gworld.h"
#include "platform/region.h"

// Between maps. A source of another depth than the destination is converted as srcCopy
// converts it; an 8-bit mask gives a coverage copy.
void Pix_To_PixM(const PixMap& src, const PixMap& mask, PixMap& dst, const Rect& src_rect,
                 const Rect& mask_rect, const Rect& dst_rect);
// Onto a world (nullptr: the current target); the clip's bounding box cuts the copy.
void Pix_To_PortM(const PixMap& src, const PixMap& mask, a_gworld_rec* dst, const Rect& src_rect,
                  const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip);
void Port_To_PortM(a_gworld_rec* src, const PixMap& mask, a_gworld_rec* dst, const Rect& src_rect,
                   const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip);
// Either kind of mask; a null mask (or nullptr) is a plain srcCopy. A clip is honoured in its
// exact shape.
void Pix_To_Port_Deep(const PixMap& src, const PixMap* mask, a_gworld_rec* dst, const Rect& src_rect,
                      const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip);
void Port_To_Port_Deep(a_gworld_rec* src, a_gworld_rec* mask, a_gworld_rec* dst, const Rect& src_rect,
                       const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip);
