#include "imaging/image_file.h"

// Scan_ILBM: the file is read whole (bounded by the largest picture the reader accepts) and
// decoded by Iff_Decode; the pixels go into a new 8-bit world.

#include "platform/input_file.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

// Largest IFF file read: the largest accepted picture with nine uncompressed planes, plus room
// for headers and colour maps.
constexpr int64_t k_max_file_bytes = ILBM_MAX_PIXELS * 9 / 8 + (1 << 20);

// The file must be a regular file of at most k_max_file_bytes (a FIFO never blocks the open).
int16_t Read_Whole(const std::string& path, std::string& bytes) {
    const a_input_file_result r = Read_Input_File(path, uint64_t(k_max_file_bytes), bytes);
    if (r == INPUT_TOO_LARGE) return ILBM_TOO_LARGE;
    return r == INPUT_OK ? ILBM_OK : ILBM_NO_OPEN;
}

} // namespace

int16_t Scan_ILBM(a_file_format& format, a_picture_scan_rec& scan, const std::string& path,
                  const a_iff_progress& progress) {
    Clear_Scan(scan);
    format = FMT_ILBM;
    std::string bytes;
    if (int16_t err = Read_Whole(path, bytes)) return err;
    auto pic = std::make_unique<a_iff_picture>();
    if (int16_t err =
            Iff_Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), *pic, progress))
        return err;
    bytes = {};

    Rect bounds = MakeRect(0, 0, pic->width, pic->height);
    a_gworld_ptr world;
    if (New_GWorld(bounds, 8, nullptr, world) != noErr) return SCAN_NO_MEMORY;
    for (int32_t y = 0; y < pic->height; ++y)
        std::memcpy(PixMap_Row(world->pix, y), pic->pixels.data() + size_t(y) * size_t(pic->width),
                    size_t(pic->width));
    for (int i = 0; i < 256; ++i)
        scan.ctable[i] =
            Make_Pixel32(pic->ctable[i][2], pic->ctable[i][1], pic->ctable[i][0], pic->ctable[i][3]);
    scan.body->bounds = bounds;
    Set_MW_Fore(scan.body, std::move(world));
    return ILBM_OK;
}

} // namespace tamrin::imaging
