#include "app/screenshot.h"

#include <cstdio>
#include <vector>

#include "platform/image_codec.h"

using namespace tamrin::platform;

namespace tamrin::app {

bool Write_Screenshot(const a_host_buffer& buffer, const std::string& path) {
    if (!buffer.base || buffer.width <= 0 || buffer.height <= 0) return false;
    a_codec_image img{buffer.base, buffer.rowbytes, buffer.width, buffer.height, false};
    std::vector<uint8_t> bytes;
    if (Codec_Encode(Codec_Code("PNGf"), img, 72, 100, bytes) != CODEC_OK) return false;
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) {
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace tamrin::app
