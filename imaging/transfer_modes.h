#pragma once
// Transfer modes of the copy family. Values are stored in files and tables, so they are fixed.
#include <cstdint>

namespace tamrin::imaging {

using a_transfer_mode = int16_t;

inline constexpr a_transfer_mode srcCopy = 0;
inline constexpr a_transfer_mode srcOr = 1;
inline constexpr a_transfer_mode srcXor = 2;
inline constexpr a_transfer_mode srcBic = 3;
inline constexpr a_transfer_mode notSrcCopy = 4;
inline constexpr a_transfer_mode notSrcOr = 5;
inline constexpr a_transfer_mode notSrcXor = 6;
inline constexpr a_transfer_mode notSrcBic = 7;
inline constexpr a_transfer_mode blend = 32;       // mix at the current drawing state's opacity
inline constexpr a_transfer_mode transparent = 36; // srcCopy that skips white (index 255, 0x7FFF)
inline constexpr a_transfer_mode ditherCopy = 64;  // bicubic when scaled, else srcCopy
inline constexpr a_transfer_mode ALPHA = 256;      // mix each 32-bit pixel by its fourth byte

inline constexpr bool Is_Boolean_Mode(a_transfer_mode mode) {
    return mode >= srcCopy && mode <= notSrcBic;
}

} // namespace tamrin::imaging
