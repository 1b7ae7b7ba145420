#pragma once
// The one place where a text record from outside (a project file, the clipboard, an import) is
// made safe to lay out and draw: counts, the end marker, enumerations, font indices and every
// parameter within its control's range. Layout results and overflow marks are cleared, since
// they are recomputed.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// What a validation had to repair (a set; 0 when the record was sound).
inline constexpr uint32_t REPAIRED_COUNT = 1u << 0; // nxyl or the end marker
inline constexpr uint32_t REPAIRED_ENUM = 1u << 1;  // layout, justification or a flag
inline constexpr uint32_t REPAIRED_FONT = 1u << 2;  // the text's or a character's font index
inline constexpr uint32_t REPAIRED_RANGE = 1u << 3; // a parameter outside its control's range
inline constexpr uint32_t REPAIRED_CHAR = 1u << 4;  // an end marker or NUL inside the text

// nfonts: the font list's length. A text font outside 1..nfonts becomes base_fontx; a
// character font outside 0..nfonts becomes 0 (the text's font).
uint32_t OM_Validate(a_om_content& om, int32_t nfonts, uint32_t base_fontx);

} // namespace tamrin::content
