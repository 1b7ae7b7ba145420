#pragma once
// Pixel maps in the chunk container: each map is a chunk of its own (version 2 written,
// versions 1 and 2 read), rows of a subset of the map, big-endian, with no padding.

#include "files/chunk.h"
#include "platform/pixmap.h"

namespace tamrin::files {

// The largest map a reader creates (pixels); a body describing more is a defect.
constexpr int64_t CHUNK_MAX_PIXELS = int64_t(4095) * 4095;

// Writes `pix` as a version-2 chunk holding the rows of `subset` (cut to the map's bounds).
// A null map writes nothing; so does a depth other than 1, 8, 16 or 32 (an internal error) or a
// call while another chunk is open.
void Chunk_WritePix(a_chunk_label label, int32_t id, const platform::PixMap& pix, const Rect& subset);

// `pix` becomes a null map; when the chunk is found and its body describes a map we can hold,
// `pix` is created over the stored bounds, cleared, and filled from the stored rows. A damaged
// body (unknown version or depth, empty or oversized bounds, a subset outside them, rows the body
// does not hold) leaves `pix` null and records a defect. The caller disposes of `pix`.
void Chunk_ReadPix(a_chunk_label label, int32_t id, platform::PixMap& pix);

// The steps of Chunk_ReadPix, for readers that create their own map (worlds): find the chunk
// and check its header (false: absent, or a defect recorded), the colour table a reader gives
// a map of that depth, and the rows (into a cleared map over hdr.bounds of hdr.depth).
struct a_chunk_pix_header {
    int16_t version;
    int16_t depth;
    Rect bounds;
    Rect subset;
};
bool Chunk_Read_Pix_Header(a_chunk_label label, int32_t id, a_chunk_pix_header& hdr);
platform::CTabHandle Chunk_Pix_Table(int16_t depth);
void Chunk_Read_Pix_Rows(const a_chunk_pix_header& hdr, platform::PixMap& pix);

} // namespace tamrin::files
