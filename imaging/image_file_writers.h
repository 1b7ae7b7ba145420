#pragma once
// Our own writers of flat RGB pictures (PICT version 2 and PSD), over a 32-bit map; the fourth
// byte of each pixel is not written. Each returns the whole file in `out`.

#include "platform/pixmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::imaging {

void Encode_PICT(const platform::PixMap& pix, int32_t dpi, std::vector<uint8_t>& out);
void Encode_PSD(const platform::PixMap& pix, int32_t dpi, std::vector<uint8_t>& out);

// PackBits (the run-length packing of PICT rows): appends the packing of src to out.
void Pack_Bits(const uint8_t* src, size_t len, std::vector<uint8_t>& out);

// Writes bytes to path through a temporary file in the same folder, flushed and renamed over
// path; on failure the old file is untouched, the temporary removed and errno holds the reason.
// True on success.
bool Image_File_Save_Atomic(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace tamrin::imaging
