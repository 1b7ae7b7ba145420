#include "tools/art_generator/pixt_item.h"

#include "tools/art_generator/pixel_codecs.h"

namespace tamrin::tools::art_generator {

namespace {

bool Header(Bytes& out, int rowbytes, int width, int height, uint8_t flags, int depth) {
    if (width < 1 || height < 1 || width > 32767 || height > 32767 || rowbytes >= 16384) return false;
    Put16(out, uint16_t(rowbytes));
    Put16(out, uint16_t(width));
    Put16(out, uint16_t(height));
    out.push_back(flags);
    out.push_back(uint8_t(depth));
    return true;
}

} // namespace

Bytes Pixt_Item(const Raster& r, Encoding enc, uint8_t flags) {
    Bytes out;
    const size_t need = size_t(r.rowbytes()) * size_t(r.height);
    if (r.bits.size() != need || (r.depth != 8 && r.depth != 16 && r.depth != 32) || enc == Encoding::JPEG)
        return {};
    flags &= uint8_t(~(FLAG_PACKBITS | FLAG_LZW | FLAG_JPEG));
    if (enc == Encoding::PackBits) flags |= FLAG_PACKBITS;
    if (enc == Encoding::LZW) flags |= FLAG_LZW;
    if (!Header(out, r.rowbytes(), r.width, r.height, flags, r.depth)) return {};
    switch (enc) {
    case Encoding::None:
        out.insert(out.end(), r.bits.begin(), r.bits.end());
        break;
    case Encoding::PackBits: {
        const uint32_t n = uint32_t(need);
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(n >> (8 * i))); // least significant byte first
        Bytes s = PackBits_Encode(r.bits);
        out.insert(out.end(), s.begin(), s.end());
        break;
    }
    case Encoding::LZW: {
        Put32(out, uint32_t(need));
        Bytes s = LZW_Encode(r.bits);
        out.insert(out.end(), s.begin(), s.end());
        break;
    }
    case Encoding::JPEG:
        break;
    }
    return out;
}

Bytes Pixt_Item_JPEG(int width, int height, const Bytes& jpeg, uint8_t flags) {
    Bytes out;
    flags &= uint8_t(~(FLAG_PACKBITS | FLAG_LZW));
    if (jpeg.empty() || !Header(out, width * 4, width, height, uint8_t(flags | FLAG_JPEG), 32)) return {};
    out.insert(out.end(), jpeg.begin(), jpeg.end());
    return out;
}

Bytes Palette_Item(const std::vector<uint32_t>& rgb) {
    if (rgb.size() != 256) return {};
    Bytes out;
    for (int i = 0; i < 256; ++i) {
        const uint32_t c = rgb[size_t(i == 0 ? 255 : i == 255 ? 0 : i)];
        out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
    return out;
}

} // namespace tamrin::tools::art_generator
