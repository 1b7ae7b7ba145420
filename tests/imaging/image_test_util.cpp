#include "image_test_util.h"

#include <fstream>
#include <iterator>

namespace tamrin::imaging {

std::vector<uint8_t> Read_File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Write_File_Bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> Pattern_Jpeg() {
    std::vector<uint8_t> px(64 * 64 * 4), jpeg;
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t(i * 7);
    const platform::a_codec_image image{px.data(), 64 * 4, 64, 64, false};
    if (platform::Codec_Encode(platform::Codec_Code("JPEG"), image, 72, 90, jpeg) != platform::CODEC_OK)
        jpeg.clear();
    return jpeg;
}

} // namespace tamrin::imaging
