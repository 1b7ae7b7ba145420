// Fuzz target of the art database reader: the input is either a whole art file (opened,
// enumerated, every item loaded through the picture cache under a small budget) or, chosen by
// its first byte, one picture item or a bare PackBits or LZW stream. A whole file has its stored
// size set to its real size, so that mutations reach past the header check, unless the input
// starts with 'S' (then it is opened as it is).
#include "art/art_file.h"
#include "art/art_palette.h"
#include "art/art_subset.h"
#include "art/pixt_cache.h"
#include "art/pixt_expand.h"
#include "art/pixt_item.h"
#include "platform/fail.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;

namespace {

void Start() {
    static bool started = false;
    if (started) return;
    started = true;
    a_fail_hooks hooks;
    hooks.missing_key = [](int16_t, int16_t, int16_t, int16_t) {}; // damaged pictures are expected
    hooks.internal_error = [](const char*) { std::abort(); };      // never for any input
    Fail_Init(hooks);
    Pixels_Init(nullptr);
    Codec_Init(Qt_Image_Codec(), a_codec_limits{4096, 4096, 4096 * 4096});
    OP_Init();
    Pixt_Cache_Init(4096);
}

void Whole_File(const uint8_t* data, size_t size, bool fix_size) {
    OP_Init();
    std::vector<uint8_t> file(data, data + size);
    if (fix_size && size >= 12)
        for (int i = 0; i < 4; ++i)
            file[size_t(8 + i)] = uint8_t(size >> (24 - 8 * i));
    if (OP_OpenMemory(std::move(file), "fuzz") != OPEN_OKAY) return;
    a_subset all;
    Subset_Init(all, {WILDCARD, 0, 0, 0});
    a_pixt pictures[3];
    for (int i = 1; i <= Subset_Count(all) && i <= 64; ++i) {
        a_keyset key;
        Subset_GetKey(all, i, key);
        a_subset group;
        Subset_Init(group, {key.a, WILDCARD, 0, 0});
        a_8_to_32_mapping colours;
        Palette_For_Picture(key, colours);
        a_pixt& p = pictures[i % 3];
        if (!KPixt_Load(key, p)) continue;
        Pixt_Purge(p);
        if (Pixt_Lock(p)) {
            volatile uint8_t last = p.pixmap.baseAddr[PixMap_Len(p.pixmap) - 1];
            (void)last;
            Pixt_Unlock(p);
        }
    }
}

void One_Item(const uint8_t* data, size_t size) {
    a_kpixt_header h;
    if (!Pixt_Read_Header(data, size, h)) return;
    std::vector<uint8_t> bits(Pixt_Bits_Len(h));
    Pixt_Expand(data, size, h, bits.data());
}

void Bare_Stream(const uint8_t* data, size_t size, bool lzw) {
    if (size < 2) return;
    size_t out_len = size_t(data[0]) << 8 | data[1];
    std::vector<uint8_t> out(out_len);
    if (lzw)
        Expand_LZW(data + 2, size - 2, out.data(), out_len);
    else
        Expand_RLE(data + 2, size - 2, out.data(), out_len);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Start();
    if (size < 1) return 0;
    switch (data[0]) {
    case 'I':
        One_Item(data + 1, size - 1);
        break;
    case 'R':
        Bare_Stream(data + 1, size - 1, false);
        break;
    case 'L':
        Bare_Stream(data + 1, size - 1, true);
        break;
    case 'S':
        Whole_File(data + 1, size - 1, false);
        break;
    default:
        Whole_File(data, size, true);
        break;
    }
    return 0;
}
