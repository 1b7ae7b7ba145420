#include "art/pixt_item.h"

#include "art/pixt_expand.h"
#include "platform/byte_order.h"

#include <algorithm>

using namespace tamrin::platform;

namespace tamrin::art {

namespace {

// Most bytes that n LZW codes can produce: the k-th code after a clear yields at most k bytes.
uint64_t LZW_Max_Output(uint64_t in_bytes) {
    uint64_t n = in_bytes * 8 / 9;
    uint64_t ramp = std::min<uint64_t>(n, LZW_TABLE_SIZE);
    return ramp * (ramp + 1) / 2 + (n - ramp) * LZW_TABLE_SIZE;
}

// Whether the data after the header could hold the expanded pixels.
bool Data_Fits(const uint8_t* data, size_t avail, const a_kpixt_header& h) {
    uint64_t need = Pixt_Bits_Len(h);
    switch (Pixt_Encoding(h.flags)) {
    case PIXT_ENC_NONE:
        return avail >= need;
    case PIXT_ENC_JPEG:
        return avail > 0 && Pixt_JPEG_Fits(data, avail, h);
    case PIXT_ENC_PACKBITS:
        // The length alone is stored least significant byte first; every two input bytes
        // give at most 129 output bytes.
        return avail >= 4 && Get_U32LE(data) == need && need <= uint64_t(avail - 4) * 129;
    case PIXT_ENC_LZW:
        return avail >= 4 && Get_U32BE(data) == need && need <= LZW_Max_Output(avail - 4);
    }
    return false;
}

// In-memory order: 16-bit values little-endian (the machine's order), 32-bit pixels blue,
// green, red, alpha from the stored alpha, red, green, blue. Row padding is left as it is.
void Convert_Rows(const a_kpixt_header& h, uint8_t* bits) {
    for (int y = 0; y < h.height; ++y) {
        uint8_t* p = bits + size_t(y) * size_t(h.rowbytes);
        if (h.pixelsize == 16) {
            for (int x = 0; x < h.width; ++x, p += 2)
                std::swap(p[0], p[1]);
        } else if (h.pixelsize == 32) {
            for (int x = 0; x < h.width; ++x, p += 4) {
                uint8_t a = p[0], r = p[1], g = p[2], b = p[3];
                p[0] = b;
                p[1] = g;
                p[2] = r;
                p[3] = a;
            }
        }
    }
}

} // namespace

a_pixt_encoding Pixt_Encoding(uint8_t flags) {
    if (Pixt_Has(flags, PIXT_JPEG)) return PIXT_ENC_JPEG;
    if (Pixt_Has(flags, PIXT_PACKBITS)) return PIXT_ENC_PACKBITS;
    if (Pixt_Has(flags, PIXT_LZW)) return PIXT_ENC_LZW;
    return PIXT_ENC_NONE;
}

const char* Pixt_Encoding_Name(a_pixt_encoding enc) {
    switch (enc) {
    case PIXT_ENC_PACKBITS:
        return "packbits";
    case PIXT_ENC_LZW:
        return "lzw";
    case PIXT_ENC_JPEG:
        return "jpeg";
    case PIXT_ENC_NONE:
        break;
    }
    return "none";
}

bool Pixt_Read_Header(const uint8_t* item, size_t len, a_kpixt_header& h) {
    h = a_kpixt_header{};
    if (!item || len < PIXT_HEADER_SIZE) return false;
    h.rowbytes = int16_t(Get_U16BE(item));
    h.width = int16_t(Get_U16BE(item + 2));
    h.height = int16_t(Get_U16BE(item + 4));
    h.flags = item[6];
    h.pixelsize = item[7];
    if (h.width < 1 || h.height < 1) return false;
    if (h.pixelsize != 8 && h.pixelsize != 16 && h.pixelsize != 32) return false;
    a_pixt_encoding enc = Pixt_Encoding(h.flags);
    if (enc == PIXT_ENC_JPEG && h.pixelsize != 32) return false;
    if (h.rowbytes > PIXT_MAX_ROWBYTES || h.rowbytes < int(h.width) * (h.pixelsize / 8)) return false;
    return Data_Fits(item + PIXT_HEADER_SIZE, len - PIXT_HEADER_SIZE, h);
}

size_t Pixt_Bits_Len(const a_kpixt_header& h) {
    if (h.rowbytes <= 0 || h.height <= 0) return 0;
    return size_t(h.rowbytes) * size_t(h.height);
}

bool Pixt_Expand(const uint8_t* item, size_t len, const a_kpixt_header& h, uint8_t* bits) {
    const uint8_t* data = item + PIXT_HEADER_SIZE;
    size_t avail = len - PIXT_HEADER_SIZE;
    size_t need = Pixt_Bits_Len(h);
    switch (Pixt_Encoding(h.flags)) {
    case PIXT_ENC_JPEG:
        return Pixt_Expand_JPEG(data, avail, h, bits);
    case PIXT_ENC_PACKBITS:
        if (!Expand_RLE(data + 4, avail - 4, bits, need)) return false;
        break;
    case PIXT_ENC_LZW:
        if (!Expand_LZW(data + 4, avail - 4, bits, need)) return false;
        break;
    case PIXT_ENC_NONE:
        std::copy(data, data + need, bits);
        break;
    }
    Convert_Rows(h, bits);
    return true;
}

} // namespace tamrin::art
