// JPEG picture data goes through the platform image codec, straight into the picture's rows.
#include "art/pixt_item.h"

#include "platform/image_codec.h"

using namespace tamrin::platform;

namespace tamrin::art {

bool Pixt_JPEG_Fits(const uint8_t* data, size_t len, const a_kpixt_header& h) {
    if (!Codec_Available()) return false;
    a_codec_info info{};
    if (Codec_Probe_Data(data, len, Codec_Code("JPEG"), info) != CODEC_OK) return false;
    return Codec_Code_Equal(info.code, Codec_Code("JPEG")) && info.width == h.width &&
           info.height == h.height;
}

bool Pixt_Expand_JPEG(const uint8_t* data, size_t len, const a_kpixt_header& h, uint8_t* bits) {
    if (!Pixt_JPEG_Fits(data, len, h)) return false;
    a_codec_pixels dst{bits, h.rowbytes, h.width, h.height};
    if (Codec_Decode_Data(data, len, Codec_Code("JPEG"), dst) != CODEC_OK) return false;
    // JPEG has no transparency: the fourth byte is 0 as in every ordinary picture.
    for (int y = 0; y < h.height; ++y) {
        uint8_t* p = bits + size_t(y) * size_t(h.rowbytes);
        for (int x = 0; x < h.width; ++x)
            p[4 * x + 3] = 0;
    }
    return true;
}

} // namespace tamrin::art
