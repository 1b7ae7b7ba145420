// Border pictures from the art database: any 32-bit picture is cut into pieces, turned, laid
// out and drawn around a frame without reading outside a map or looping.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "art/art_file.h"
#include "art/art_image.h"
#include "decor/border.h"
#include "decor/border_layout.h"
#include "art/pixt_cache.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/port_guard.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::decor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs shorter than the four header bytes (picture width, picture height, frame width, frame
    // height) are ignored.
    if (size < 4) return 0;
    // Width falls in 1..64 and height in 1..32; for example, data[0] = 130 gives 130 % 64 = 2, so
    // w = 3.
    const int w = 1 + data[0] % 64, h = 1 + data[1] % 32;
    const int frame_w = data[2], frame_h = data[3];
    // Pixels start as 0xFF, and the bytes after the header overwrite them from the start; bytes
    // past w*h*4 are dropped.
    std::vector<uint8_t> pixels(size_t(w) * h * 4, 0xFF);
    for (size_t i = 4; i < size && i - 4 < pixels.size(); ++i)
        pixels[i - 4] = data[i];
    static a_fail_record fails;
    Pixels_Init(nullptr);
    Draw_Init(a_draw_inputs{});
    fails.Install();
    OP_Init();
    Pixt_Cache_Init(PIXT_START_BUDGET);
    Border_Init();
    // Row bytes are w*4, which matches the 32-bit depth given for the picture.
    OP_OpenMemory(Build_Art({{a_keyset{7, 0, 0, 1}, Build_Pixt(w * 4, w, h, 0, 32, pixels)}}), "fuzz");
    a_gworld_ptr world, cov;
    const Rect frame = MakeRect(0, 0, frame_w, frame_h);
    New_GWorld(MakeRect(0, 0, 256, 256), 32, nullptr, world);
    New_GWorld(MakeRect(0, 0, 256, 256), 8, gray_ctable, cov);
    {
        const a_port_guard port(world);
        // The high bit of data[0] sets this flag and also feeds the width: 0x80 gives w = 1.
        Border_Draw(frame, 1, (data[0] & 0x80) != 0, cov.get());
        Border_DrawElement(1, MakeRect(0, 0, 90, 90));
    }
    // Tears down the set-up in reverse order, so each input starts from fresh state.
    Border_Shutdown();
    Pixt_Cache_Shutdown();
    OP_Stop();
    Draw_Reset();
    Fail_Reset();
    Pixels_Shutdown();
    return 0;
}
