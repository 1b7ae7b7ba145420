// Fuzz target: the IFF ILBM/PBM reader over arbitrary bytes.

#include "imaging/iff.h"

#include <cstddef>
#include <cstdint>

using namespace tamrin;
using namespace tamrin::imaging;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    a_iff_picture pic;
    if (Iff_Decode(data, size, pic) == ILBM_OK) {
        // A decoded picture holds exactly its rows.
        if (pic.pixels.size() != size_t(pic.width) * size_t(pic.height)) __builtin_trap();
        if (pic.ncolors > 256) __builtin_trap();
    }
    return 0;
}
