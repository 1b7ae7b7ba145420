#include "files/chunk_pixmap.h"

#include "files/chunk_values.h"
#include "platform/byte_order.h"
#include "platform/fail.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tamrin::platform;

namespace tamrin::files {

namespace {

bool Storable_Depth(int32_t depth) {
    return depth == 1 || depth == 8 || depth == 16 || depth == 32;
}

// Bytes of one version-2 row record of w pixels.
int64_t Record_Bytes(int32_t w, int32_t depth) {
    return depth == 1 ? (int64_t(w) + 7) / 8 : int64_t(w) * (depth / 8);
}

// Bytes of one version-1 row: whole 16-bit words.
int64_t V1_Row_Bytes(int32_t w, int32_t depth) {
    return ((int64_t(w) * depth + 15) / 8) & ~int64_t(1);
}

uint8_t* Pixel_At(const PixMap& pix, int32_t row, int32_t col, int32_t bytes) {
    return PixMap_Row(pix, row) + int64_t(col - pix.bounds.left) * bytes;
}

void Fill_Record(const PixMap& pix, int32_t row, const Rect& sub, uint8_t* out) {
    const int32_t depth = pix.pixelSize, w = Rect_Width(sub);
    if (depth == 1) {
        std::memset(out, 0, size_t(Record_Bytes(w, 1)));
        const uint8_t* in = PixMap_Row(pix, row);
        for (int32_t i = 0; i < w; ++i) {
            int32_t c = sub.left + i - pix.bounds.left;
            if (in[c >> 3] & (0x80 >> (c & 7))) out[i >> 3] |= uint8_t(0x80 >> (i & 7));
        }
    } else if (depth == 8) {
        std::memcpy(out, Pixel_At(pix, row, sub.left, 1), size_t(w));
    } else if (depth == 16) {
        const uint8_t* in = Pixel_At(pix, row, sub.left, 2);
        for (int32_t i = 0; i < w; ++i)
            Put_U16BE(out + 2 * i, Get_U16LE(in + 2 * i));
    } else {
        const uint8_t* in = Pixel_At(pix, row, sub.left, 4);
        for (int32_t i = 0; i < w; ++i, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
}

void Store_Record(PixMap& pix, int32_t row, const Rect& sub, const uint8_t* in) {
    const int32_t depth = pix.pixelSize, w = Rect_Width(sub);
    if (depth == 1) {
        uint8_t* out = PixMap_Row(pix, row);
        for (int32_t i = 0; i < w; ++i) {
            int32_t c = sub.left + i - pix.bounds.left;
            if (in[i >> 3] & (0x80 >> (i & 7))) out[c >> 3] |= uint8_t(0x80 >> (c & 7));
        }
    } else if (depth == 8) {
        std::memcpy(Pixel_At(pix, row, sub.left, 1), in, size_t(w));
    } else if (depth == 16) {
        uint8_t* out = Pixel_At(pix, row, sub.left, 2);
        for (int32_t i = 0; i < w; ++i)
            Put_U16LE(out + 2 * i, Get_U16BE(in + 2 * i));
    } else {
        uint8_t* out = Pixel_At(pix, row, sub.left, 4);
        for (int32_t i = 0; i < w; ++i, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
}

CTabHandle Table_For(int32_t depth) {
    return depth == 8 ? gray_ctable : depth == 1 ? mono_ctable : nullptr;
}

// Checks a stored header against what we can hold and what the body still holds.
bool Sane_Header(const Rect& bounds, const Rect& sub, int32_t depth, int64_t row_record) {
    if (!Storable_Depth(depth) || EmptyRect(bounds)) return false;
    if (int64_t(Rect_Width(bounds)) * Rect_Height(bounds) > CHUNK_MAX_PIXELS) return false;
    if (EmptyRect(sub)) return true;
    if (sub.top < bounds.top || sub.left < bounds.left || sub.bottom > bounds.bottom ||
        sub.right > bounds.right)
        return false;
    return row_record * Rect_Height(sub) <= Chunk_Remaining();
}

void Read_Rows_V2(PixMap& pix, const Rect& sub) {
    if (EmptyRect(sub)) return;
    std::vector<uint8_t> record(size_t(Record_Bytes(Rect_Width(sub), pix.pixelSize)));
    for (int32_t row = sub.top; row < sub.bottom; ++row) {
        Chunk_ReadRaw(record.data(), int32_t(record.size()));
        Store_Record(pix, row, sub, record.data());
    }
}

// Version-1 rows are the whole width, copied unchanged (as much as both rows hold); 8-bit
// values 0 and 255 trade places.
void Read_Rows_V1(PixMap& pix) {
    const int32_t depth = pix.pixelSize;
    std::vector<uint8_t> record(size_t(V1_Row_Bytes(PixMap_Width(pix), depth)));
    const size_t keep = std::min<size_t>(record.size(), size_t(PixMap_RowBytes(pix)));
    for (int32_t row = pix.bounds.top; row < pix.bounds.bottom; ++row) {
        Chunk_ReadRaw(record.data(), int32_t(record.size()));
        uint8_t* out = PixMap_Row(pix, row);
        std::memcpy(out, record.data(), keep);
        if (depth == 8)
            for (size_t i = 0; i < keep; ++i)
                if (out[i] == 0 || out[i] == 255) out[i] = uint8_t(255 - out[i]);
    }
}

} // namespace

void Chunk_WritePix(a_chunk_label label, int32_t id, const PixMap& pix, const Rect& subset) {
    if (Is_Null_PixMap(pix)) return;
    if (!Storable_Depth(pix.pixelSize)) {
        Internal_Error("Chunk_WritePix");
        return;
    }
    if (g_chunk.writing) {
        g_chunk.err = CHUNK_STATE_ERR;
        return;
    }
    Rect sub;
    SectRect(subset, pix.bounds, sub); // (0,0,0,0) when nothing of the subset is inside
    Chunk_WriteStart(label, id);
    Chunk_WriteInt16(2);
    Chunk_WriteInt16(0);
    Chunk_WriteRect(pix.bounds);
    Chunk_WriteRect(sub);
    Chunk_WriteInt16(pix.pixelSize);
    if (!EmptyRect(sub)) {
        std::vector<uint8_t> record(size_t(Record_Bytes(Rect_Width(sub), pix.pixelSize)));
        for (int32_t row = sub.top; row < sub.bottom; ++row) {
            Fill_Record(pix, row, sub, record.data());
            Chunk_WriteRaw(record.data(), int32_t(record.size()));
        }
    }
    Chunk_WriteStop();
}

bool Chunk_Read_Pix_Header(a_chunk_label label, int32_t id, a_chunk_pix_header& hdr) {
    hdr = a_chunk_pix_header{0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}};
    if (!Chunk_Find(label, id)) return false;
    int16_t compression = 0;
    Chunk_ReadInt16(hdr.version);
    if (g_chunk.len < (hdr.version == 2 ? 22 : 14)) {
        Chunk_Defect();
        return false;
    }
    Chunk_ReadInt16(compression);
    Chunk_ReadRect(hdr.bounds);
    if (hdr.version == 2) {
        Chunk_ReadRect(hdr.subset);
        Chunk_ReadInt16(hdr.depth);
    } else if (hdr.version == 1) {
        Chunk_ReadInt16(hdr.depth);
        hdr.subset = hdr.bounds;
    } else {
        Chunk_Defect();
        return false;
    }
    int64_t record = hdr.version == 2 ? Record_Bytes(Rect_Width(hdr.subset), hdr.depth)
                                      : V1_Row_Bytes(Rect_Width(hdr.bounds), hdr.depth);
    if (!Sane_Header(hdr.bounds, hdr.subset, hdr.depth, record)) {
        Chunk_Defect();
        return false;
    }
    return true;
}

CTabHandle Chunk_Pix_Table(int16_t depth) {
    return Table_For(depth);
}

void Chunk_Read_Pix_Rows(const a_chunk_pix_header& hdr, PixMap& pix) {
    if (hdr.version == 2)
        Read_Rows_V2(pix, hdr.subset);
    else
        Read_Rows_V1(pix);
}

void Chunk_ReadPix(a_chunk_label label, int32_t id, PixMap& pix) {
    Null_PixMap(pix);
    pix.pmOwnsPixels = false;
    a_chunk_pix_header hdr;
    if (!Chunk_Read_Pix_Header(label, id, hdr)) return;
    if (New_PixMap(pix, hdr.bounds, hdr.depth, Table_For(hdr.depth)) != noErr) {
        Null_PixMap(pix);
        Chunk_Defect();
        return;
    }
    Chunk_Read_Pix_Rows(hdr, pix);
}

} // namespace tamrin::files
