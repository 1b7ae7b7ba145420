#include "platform/image_codec.h"

// The codec's global state and the calls that forward to the installed implementation.

#include <cstring>

namespace tamrin::platform {

namespace {

struct a_codec_state {
    const a_image_codec* codec;
    a_codec_limits limits;
};

a_codec_state g_codec = {nullptr, {0, 0, 0}};

const a_codec_info NO_INFO = {0, 0, 32, {{0, 0, 0, 0}}};

} // namespace

a_codec_code Codec_Code(const char* four) {
    a_codec_code c{{0, 0, 0, 0}};
    for (int i = 0; i < 4 && four[i]; ++i)
        c.c[i] = four[i];
    return c;
}

bool Codec_Code_Equal(a_codec_code a, a_codec_code b) {
    return std::memcmp(a.c, b.c, 4) == 0;
}

void Codec_Init(const a_image_codec& codec, const a_codec_limits& limits) {
    g_codec.codec = &codec;
    g_codec.limits = limits;
    codec.Apply_Limits(limits);
}

void Codec_Reset() {
    if (g_codec.codec) Codec_Init(*g_codec.codec, g_codec.limits);
}

void Codec_Shutdown() {
    g_codec.codec = nullptr;
    g_codec.limits = a_codec_limits{0, 0, 0};
}

bool Codec_Available() {
    return g_codec.codec != nullptr;
}

a_codec_limits Codec_Limits() {
    return g_codec.limits;
}

int16_t Codec_Probe_File(const std::string& path, a_codec_info& info) {
    info = NO_INFO;
    if (!g_codec.codec) return CODEC_NO_IMPORTER;
    return g_codec.codec->Probe_File(path, info);
}

int16_t Codec_Probe_Data(const uint8_t* data, size_t len, a_codec_code hint, a_codec_info& info) {
    info = NO_INFO;
    if (!g_codec.codec) return CODEC_NO_IMPORTER;
    return g_codec.codec->Probe_Data(data, len, hint, info);
}

int16_t Codec_Decode_File(const std::string& path, const a_codec_pixels& dst) {
    if (!g_codec.codec) return CODEC_NO_IMPORTER;
    return g_codec.codec->Decode_File(path, dst);
}

int16_t Codec_Decode_Data(const uint8_t* data, size_t len, a_codec_code hint, const a_codec_pixels& dst) {
    if (!g_codec.codec) return CODEC_NO_IMPORTER;
    return g_codec.codec->Decode_Data(data, len, hint, dst);
}

std::string Codec_Decode_Warning() {
    return g_codec.codec ? g_codec.codec->Decode_Warning() : std::string();
}

int16_t Codec_Encode(a_codec_code code, const a_codec_image& src, int32_t dpi, int32_t quality,
                     std::vector<uint8_t>& out) {
    out.clear();
    if (!g_codec.codec) return CODEC_NO_EXPORTER;
    return g_codec.codec->Encode(code, src, dpi, quality, out);
}

} // namespace tamrin::platform
