#include "tools/art_generator/art_verify.h"

#include "art/art_file.h"
#include "art/art_subset.h"
#include "art/pixt_item.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"

#include <cstring>
#include <memory>

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;

namespace tamrin::tools::art_generator {

namespace {

bool Is_Picture_Class(int16_t a) {
    return a != 3 && a != 4 && a != 6;
}

// The bars enumerate groups: each canvas family must start with its white canvas, and every
// class the bars count must have items.
void Verify_Groups(std::vector<std::string>& errors) {
    for (int16_t fam = 0; fam <= 6; ++fam) {
        a_subset sub;
        Subset_Init(sub, a_keyset{2, fam, WILDCARD, 0});
        a_keyset first;
        if (Subset_Count(sub) < 9 || !Subset_GetKey(sub, 1, first) || first.c != 1 || first.d != 1)
            errors.push_back("canvas family " + std::to_string(fam) +
                             " does not start with its white canvas or has too few canvases");
    }
    const struct {
        int16_t cls;
        int least;
    } groups[] = {{7, 20}, {8, 80}, {10, 40}, {11, 200}};
    for (const auto& g : groups) {
        a_subset sub;
        Subset_Init(sub, g.cls == 7 ? a_keyset{7, 0, 0, WILDCARD} : a_keyset{g.cls, 0, WILDCARD, 0});
        if (Subset_Count(sub) < g.least)
            errors.push_back("art class " + std::to_string(g.cls) + " has too few items");
    }
}

} // namespace

std::vector<std::string> Verify_Art_File(const Bytes& file, const ArtFileWriter& expected) {
    std::vector<std::string> errors;
    // JPEG pictures decode through the program's image codec.
    Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
    OP_Init();
    if (OP_OpenMemory(file, "Tamrin.ART4") != OPEN_OKAY) {
        errors.push_back("the program's reader refuses the file");
        Codec_Shutdown();
        return errors;
    }
    for (const auto& [key, bytes] : expected.items()) {
        const a_keyset k{key.a, key.b, key.c, key.d};
        uint32_t len = 0;
        uint8_t* item = OP_Lock(k, &len);
        if (!item) {
            errors.push_back("key " + key.text() + " is not found");
            continue;
        }
        if (len != bytes.size() || std::memcmp(item, bytes.data(), len) != 0)
            errors.push_back("key " + key.text() + " reads back different bytes");
        if (Is_Picture_Class(key.a)) {
            a_kpixt_header h;
            if (!Pixt_Read_Header(item, len, h)) {
                errors.push_back("picture " + key.text() + " fails the header checks");
            } else {
                std::unique_ptr<uint8_t[]> bits(new uint8_t[Pixt_Bits_Len(h)]);
                if (!Pixt_Expand(item, len, h, bits.get()))
                    errors.push_back("picture " + key.text() + " does not expand");
            }
        }
        OP_Unlock(item);
    }
    Verify_Groups(errors);
    OP_Stop();
    Codec_Shutdown();
    return errors;
}

} // namespace tamrin::tools::art_generator
