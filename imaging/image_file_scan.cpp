#include "imaging/image_file.h"

// Reading pictures through the platform codec: probe, make the 32-bit world, decode into it,
// derive the mask.

#include "platform/image_codec.h"

#include <cstring>
#include <functional>
#include <utility>

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

// The decode step of one source (a file or a block of data).
struct a_scan_source {
    std::function<int16_t(a_codec_info&)> probe;
    std::function<int16_t(const a_codec_pixels&)> decode;
};

int16_t Scan_Quicktime2(a_picture_scan_rec& scan, const a_scan_source& src) {
    if (!Codec_Available()) return SCAN_NO_SERVICE;
    a_codec_info info;
    int16_t err = src.probe(info);
    if (err == CODEC_NO_IMPORTER) return SCAN_NO_IMPORTER;
    if (err == CODEC_NO_BOUNDS) return SCAN_NO_BOUNDS;
    if (info.width > SCAN_MAX_WIDTH) return SCAN_TOO_WIDE;
    if (err == CODEC_TOO_LARGE) return SCAN_TOO_LARGE;
    if (err != CODEC_OK) return SCAN_DECODE_FAILED;

    Rect bounds = MakeRect(0, 0, info.width, info.height);
    a_gworld_ptr world;
    if (New_GWorld(bounds, 32, nullptr, world) != noErr) return SCAN_NO_MEMORY;
    std::memcpy(scan.codec, info.code.c, 4);

    PixMap& pix = world->pix;
    a_codec_pixels dst{pix.baseAddr, PixMap_RowBytes(pix), info.width, info.height};
    const int16_t decoded = src.decode(dst);
    scan.damaged = decoded == CODEC_DAMAGED;
    if (decoded != CODEC_OK && decoded != CODEC_DAMAGED) {
        std::memset(scan.codec, 0, 4);
        return SCAN_DECODE_FAILED;
    }
    a_gworld_ptr mask;
    GWorld_To_Mask(world.get(), mask);
    scan.body->bounds = bounds;
    Set_MW_Fore(scan.body, std::move(world));
    Set_MW_Mask(scan.body, std::move(mask));
    return 0;
}

} // namespace

int16_t Scan_Quicktime(a_picture_scan_rec& scan, const std::string& path) {
    Clear_Scan(scan);
    a_scan_source src{[&](a_codec_info& info) { return Codec_Probe_File(path, info); },
                      [&](const a_codec_pixels& dst) { return Codec_Decode_File(path, dst); }};
    return Scan_Quicktime2(scan, src);
}

bool Scan_Quicktime_Hdl(const char codec[4], const uint8_t* data, size_t len, a_picture_scan_rec& scan) {
    Clear_Scan(scan);
    a_codec_code hint{{codec[0], codec[1], codec[2], codec[3]}};
    a_scan_source src{[&](a_codec_info& info) { return Codec_Probe_Data(data, len, hint, info); },
                      [&](const a_codec_pixels& dst) { return Codec_Decode_Data(data, len, hint, dst); }};
    return Scan_Quicktime2(scan, src) == 0;
}

void GWorld_To_Mask(a_gworld_rec* src, a_gworld_ptr& mask) {
    mask.reset();
    if (!src || Get_GWorld_PixelSize(src) != 32) return;
    if (New_GWorld(src->pix.bounds, 8, gray_ctable, mask) != noErr) return;
    bool some_transp = false, some_opaque = false;
    Pix32_To_Alpha(src->pix, mask->pix, some_transp, some_opaque);
    if (some_transp) {
        // Fully transparent pixels show white, as on the white page the picture is drawn on,
        // wherever the mask is not used (a stored colour there would show as it was, often black).
        const PixMap& pix = src->pix;
        for (int32_t row = pix.bounds.top; row < pix.bounds.bottom; ++row) {
            uint8_t* p = PixMap_Row(pix, row);
            for (int32_t i = 0; i < PixMap_Width(pix); ++i, p += 4)
                if (p[3] == 0) std::memset(p, 255, 4);
        }
    }
    if (!some_transp || !some_opaque) mask.reset();
}

} // namespace tamrin::imaging
