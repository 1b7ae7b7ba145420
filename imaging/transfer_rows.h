#pragma once
// The row engine behind every copy: gathers the source pixels a plan names, applies the mask,
// the mode and the depth conversion, and writes the destination row.
#include <cstdint>

#include "imaging/transfer_modes.h"
#include "imaging/transfer_plan.h"
#include "platform/pixmap.h"

namespace tamrin::imaging {

enum a_mask_kind : uint8_t { MASK_NONE, MASK_BITS, MASK_COVERAGE };

// PATH_RAW: the raw values of equal depths (boolean modes, index copies).
// PATH_COLOR: through a 32-bit colour (blue, green, red, fourth byte), for conversions and mixing.
enum a_pixel_path : uint8_t { PATH_RAW, PATH_COLOR };

struct a_transfer_ops {
    a_transfer_mode mode = srcCopy; // a boolean mode, transparent, blend or ALPHA
    a_pixel_path path = PATH_RAW;
    a_mask_kind mask_kind = MASK_NONE;
    uint8_t opacity = 255;                  // blend amount
    uint32_t fore32 = 0, back32 = 0xFFFFFF; // colours painted by 1-bit sources
    uint8_t forex = 255, backx = 0;         // the same as indexes for 8-bit destinations
    const uint32_t* map8 = nullptr;         // 256 colours for 8-bit sources on the colour path
};

// Converts a raw pixel of the given depth to a 32-bit colour (map8 serves 8-bit values) and back.
uint32_t Raw_To_Color(uint32_t raw, int depth, const uint32_t* map8);
uint32_t Color_To_Raw(uint32_t color, int depth);

// White pixels that `transparent` skips: index 255, 0x7FFF, or first three bytes all 255.
bool Is_White_Raw(uint32_t raw, int depth);

void Run_Transfer(const a_transfer_plan& plan, const platform::PixMap& src, platform::PixMap& dst,
                  const platform::PixMap* mask, const a_transfer_ops& ops);

// The row engine without its fast paths (plain row copies, the fused coverage copy, the scaled
// copy): every pixel through gather, mask, mode and write. The fast paths must match it exactly.
void Run_Transfer_General(const a_transfer_plan& plan, const platform::PixMap& src, platform::PixMap& dst,
                          const platform::PixMap* mask, const a_transfer_ops& ops);

} // namespace tamrin::imaging
