#pragma once
// Copies through a mask: a 1-bit mask (1 copies the source pixel, 0 keeps the destination) or
// an 8-bit coverage mask (255 source, 0 destination, values between mix). A mask has its own
// rectangle of the source rectangle's size; mask pixels outside the mask map keep the
// destination. Scaled masked copies step source and mask together by nearest neighbour.
#include "imaging/transfer_modes.h"
#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::imaging {

// Between maps. A source of another depth than the destination is converted as srcCopy
// converts it; an 8-bit mask gives a coverage copy.
void Pix_To_PixM(const platform::PixMap& src, const platform::PixMap& mask, platform::PixMap& dst,
                 const Rect& src_rect, const Rect& mask_rect, const Rect& dst_rect);
// Onto a world (nullptr: the current target); the clip's bounding box cuts the copy.
void Pix_To_PortM(const platform::PixMap& src, const platform::PixMap& mask, platform::a_gworld_rec* dst,
                  const Rect& src_rect, const Rect& mask_rect, const Rect& dst_rect,
                  platform::RgnHandle clip);
void Port_To_PortM(platform::a_gworld_rec* src, const platform::PixMap& mask, platform::a_gworld_rec* dst,
                   const Rect& src_rect, const Rect& mask_rect, const Rect& dst_rect,
                   platform::RgnHandle clip);
// Either kind of mask; a null mask (or nullptr) is a plain srcCopy. A clip is honoured in its
// exact shape.
void Pix_To_Port_Deep(const platform::PixMap& src, const platform::PixMap* mask, platform::a_gworld_rec* dst,
                      const Rect& src_rect, const Rect& mask_rect, const Rect& dst_rect,
                      platform::RgnHandle clip);
void Port_To_Port_Deep(platform::a_gworld_rec* src, platform::a_gworld_rec* mask, platform::a_gworld_rec* dst,
                       const Rect& src_rect, const Rect& mask_rect, const Rect& dst_rect,
                       platform::RgnHandle clip);

} // namespace tamrin::imaging
