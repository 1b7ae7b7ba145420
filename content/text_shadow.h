#pragma once
// A text's shadow: its final coverage (letters with outline and glow) moved by the offset,
// brought to the shadow's opacity, softened and painted in one colour.

#include <cstdint>

#include "content/text_cache.h"
#include "content/text_rec.h"
#include "platform/gworld.h"
#include "platform/gworld_owner.h"

namespace tamrin::content {

struct a_shadow_params {
    int32_t char_density; // coverage of a fully covered letter pixel
    int32_t shad_density; // coverage the shadow gives it
    int32_t dx, dy, radius;
    platform::a_win_pixel32 color;
};

// The shadow parameters of om at the mapping's scale.
a_shadow_params Shadow_Params(int32_t char_density, const a_text_mapping& mapping, const a_om_content& om);
// A new masked world over the shadow's box (the text's box moved by the offset and grown by the
// radius), from the coverage of base (base_used in base's coordinates). Coverage is brought
// from char_density to shad_density and held at 255. memFullErr or paramErr leave shad empty.
OSErr Calc_Text_Shadow(const a_shadow_params& p, const platform::a_masked_gworld& base, const Rect& base_used,
                       platform::a_masked_gworld_owner& shad);

} // namespace tamrin::content
