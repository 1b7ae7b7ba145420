// Fuzz target: the chunk container reader over arbitrary bytes. The first byte picks which
// chunk to look for; every typed reader and the pixel-map and world readers run on the rest.

#include "files/chunk.h"
#include "files/chunk_pixmap.h"
#include "files/chunk_values.h"
#include "files/chunk_world.h"
#include "platform/pixmap_owner.h"
#include "platform/platform_init.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        Platform_Init(a_platform_inputs{});
        return true;
    }();
    (void)ready;
    if (size < 1) return 0;
    const char* labels[] = {"PIXM", "VALS", "HNDL", "MASF"};
    a_chunk_label label = Chunk_Label(labels[data[0] & 3]);
    std::vector<uint8_t> mem(data + 1, data + size);
    Chunk_Init_Memory(&mem, 0);

    {
        a_pixmap_owner pix;
        Chunk_ReadPix(label, 1, *pix);
        a_masked_gworld_owner mw;
        Chunk_ReadMW(Chunk_Label("MASF"), Chunk_Label("MASM"), 1, mw);
    }

    if (Chunk_Find(label, 2)) {
        bool b;
        int16_t i16;
        int32_t i32;
        float f;
        a_frect fr;
        Rect r;
        Str63 s63;
        Str255 s255;
        uint16_t u[64];
        std::vector<uint8_t> block;
        Chunk_ReadBoolean(b);
        Chunk_ReadInt16(i16);
        Chunk_ReadInt32(i32);
        Chunk_ReadReal(f);
        Chunk_ReadFRect(fr);
        Chunk_ReadRect(r);
        Chunk_ReadPString(s63, sizeof s63);
        Chunk_ReadPath(s255, sizeof s255);
        Chunk_ReadUString(u, sizeof u);
        Chunk_ReadHandle(block);
    }
    Chunk_Reset();
    return 0;
}
