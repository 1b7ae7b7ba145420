#pragma once
// Turning a laid-out text into pixels: anti-aliased letters in one grey, then either a flat
// body colour or body, outline and glow through the distance field, then the shadow. Results
// are masked worlds in target pixels (cells × the mapping's scale, origin at the unit's
// top-left corner).

#include <cstdint>

#include "content/text_cache.h"
#include "content/text_rec.h"
#include "content/text_scale.h"

namespace tamrin::content {

// A net character at the mapping's scale: position and font size.
void Apply_Mapping_To_Char(a_net_char& net, const a_text_mapping& mapping);
// Renders om (laid out) into out.text and out.shad (disposed first). limit: the target pixels
// that will be shown (empty: all); letters too far outside it to reach it are not drawn.
// Answers memFullErr or paramErr when a world cannot be made (out then holds nothing); a text
// with nothing to draw gives empty worlds and noErr.
OSErr OM_Render(const a_text_mapping& mapping, a_om_rec& om, const Rect& limit, a_rendered_text& out);

} // namespace tamrin::content
