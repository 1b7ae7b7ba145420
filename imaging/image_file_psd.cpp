#include "imaging/image_file_writers.h"

// PSD: a flat RGB picture of 8 bits per channel, with one image resource (the resolution),
// no layers, and the merged image stored raw, one plane per channel.

#include "platform/byte_order.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Encode_PSD(const PixMap& pix, int32_t dpi, std::vector<uint8_t>& out) {
    const int32_t width = PixMap_Width(pix), height = PixMap_Height(pix);
    a_byte_writer w;
    w.Write_Bytes(reinterpret_cast<const uint8_t*>("8BPS"), 4);
    w.Write_U16BE(1); // version
    w.Write_Zeros(6);
    w.Write_U16BE(3); // channels
    w.Write_U32BE(uint32_t(height));
    w.Write_U32BE(uint32_t(width));
    w.Write_U16BE(8); // bits per channel
    w.Write_U16BE(3); // colour mode: RGB
    w.Write_U32BE(0); // colour mode data

    w.Write_U32BE(28); // image resources: one block of 12 + 16 bytes
    w.Write_Bytes(reinterpret_cast<const uint8_t*>("8BIM"), 4);
    w.Write_U16BE(0x03ED); // resolution information
    w.Write_U16BE(0);      // empty name, padded to even
    w.Write_U32BE(16);
    for (int axis = 0; axis < 2; ++axis) {
        w.Write_U32BE(uint32_t(dpi) << 16); // 16.16 fixed, pixels per inch
        w.Write_U16BE(1);                   // resolution shown in pixels per inch
        w.Write_U16BE(1);                   // size shown in inches
    }

    w.Write_U32BE(0);                                  // layer and mask information
    w.Write_U16BE(0);                                  // image data: raw
    static const int k_byte_of_channel[3] = {2, 1, 0}; // red, green, blue in a b, g, r, a pixel
    for (int c = 0; c < 3; ++c)
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* p = PixMap_Row(pix, pix.bounds.top + y) + k_byte_of_channel[c];
            for (int32_t x = 0; x < width; ++x, p += 4)
                w.Write_U8(*p);
        }
    out = w.Take();
}

} // namespace tamrin::imaging
