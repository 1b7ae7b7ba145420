#pragma once
// Helpers the effect stages share: new colour worlds and masks, and rectangle fills, frames
// and copies on pixel maps in the maps' own coordinates (clipped to the map).

#include <cstdint>

#include "platform/gworld_owner.h"

namespace tamrin::imaging {
struct a_matrix;
} // namespace tamrin::imaging

namespace tamrin::effects {

inline constexpr uint8_t MASK_FULL = 255;

inline uint8_t* Effect_Row(const platform::PixMap& pix, int32_t v) {
    return pix.baseAddr + static_cast<intptr_t>(v - pix.bounds.top) * (pix.rowBytes & 0x3FFF);
}

// A new 32-bit world over bounds painted white; nullptr (and the out-of-memory hook) when it
// cannot be had or bounds is empty.
platform::a_gworld_ptr New_Colour_World(const char* label, const Rect& bounds);
// A new 8-bit coverage world over bounds, every value 0 (gray_ctable).
platform::a_gworld_ptr New_Mask_World(const char* label, const Rect& bounds);
// A world over bounds whose pixels are left as the allocator hands them over, for a caller
// that writes every pixel: it skips the fill a new world costs. The bytes after each row's
// pixels and the tail slack of New_PixMap are zero. nullptr when bounds is empty, and nullptr
// after the out-of-memory hook when the memory cannot be had.
platform::a_gworld_ptr New_Unfilled_World(const char* label, const Rect& bounds, int16_t depth,
                                          platform::CTabHandle ctab);
// A world with in's depth and table over bounds: white above 8 bits, zero otherwise.
platform::a_gworld_ptr New_World_Like(const char* label, const Rect& bounds,
                                      const platform::a_gworld_rec* in);
// When mw has no mask: a new mask over mw's bounds painted full.
void Force_Mask_To_Exist(platform::a_masked_gworld_owner& mw);

void Fill8_Rect(platform::PixMap& pix, const Rect& r, uint8_t value);
void Fill32_Rect(platform::PixMap& pix, const Rect& r, platform::a_win_pixel32 value);
// A band of width w along the inside of r.
void Frame8_Rect(platform::PixMap& pix, const Rect& r, int32_t w, uint8_t value);
void Frame32_Rect(platform::PixMap& pix, const Rect& r, int32_t w, platform::a_win_pixel32 value);
// Copies r (map coordinates shared by both maps) from src to dst; same depth.
void Copy_Rect_Same(const platform::PixMap& src, platform::PixMap& dst, const Rect& r);
// Each value of the 8-bit map inside r replaced through table.
void Map8_Rect(platform::PixMap& pix, const Rect& r, const uint8_t table[256]);

enum a_cache_purpose : uint8_t;

// Draws src_rect of src into dst through m (source to destination coordinates): every
// destination pixel whose centre maps inside src_rect gets a sample, others are left alone.
// Mirrors and quarter turns at unit scale copy pixels exactly; other matrices resample
// (bilinear for 32 → 32 and 8 → 8, bicubic through the imaging layer otherwise).
void Draw_Through_Matrix(platform::a_gworld_rec* src, platform::a_gworld_rec* dst, const Rect& src_rect,
                         const imaging::a_matrix& m);
// The edge mask a rotation needs: for a world with colour and no mask, drawn for the printer
// or the screen, a new full mask over in.bounds whose outermost ring is half covered;
// nullptr otherwise.
platform::a_gworld_ptr Rotation_Prep(a_cache_purpose purpose, const platform::a_masked_gworld& in);

} // namespace tamrin::effects
