#include <gtest/gtest.h>

#include <vector>

#include "platform/image_codec.h"

using namespace tamrin::platform;

namespace {

// A codec that answers every call with success and counts the calls that reach it.
class a_counting_codec final : public a_image_codec {
  public:
    mutable int calls = 0;
    mutable int64_t applied_pixels = 0;
    void Apply_Limits(const a_codec_limits& limits) const override { applied_pixels = limits.max_pixels; }
    int16_t Probe_File(const std::string&, a_codec_info& info) const override { return Answer(info); }
    int16_t Probe_Data(const uint8_t*, size_t, a_codec_code, a_codec_info& info) const override {
        return Answer(info);
    }
    int16_t Decode_File(const std::string&, const a_codec_pixels&) const override {
        return ++calls, CODEC_OK;
    }
    int16_t Decode_Data(const uint8_t*, size_t, a_codec_code, const a_codec_pixels&) const override {
        return ++calls, CODEC_OK;
    }
    int16_t Encode(a_codec_code, const a_codec_image&, int32_t, int32_t,
                   std::vector<uint8_t>& out) const override {
        out.assign(3, 7);
        return ++calls, CODEC_OK;
    }

  private:
    int16_t Answer(a_codec_info& info) const {
        ++calls;
        info = a_codec_info{5, 4, 8, Codec_Code("PNGf")};
        return CODEC_OK;
    }
};

TEST(Image_Codec, calls_reach_the_installed_codec_only_between_init_and_shutdown) {
    // catches: a call reaching a codec after Codec_Shutdown (an implementation that may be gone),
    // a refusal that leaves stale picture facts or encoded bytes behind, or a reset that forgets
    // to give the codec its limits again
    a_counting_codec codec;
    const a_codec_limits limits{100, 100, 777};
    Codec_Init(codec, limits);
    EXPECT_TRUE(Codec_Available());
    EXPECT_EQ(codec.applied_pixels, 777);
    a_codec_info info{};
    uint8_t px[4] = {};
    std::vector<uint8_t> out;
    EXPECT_EQ(Codec_Probe_File("any", info), CODEC_OK);
    EXPECT_EQ(info.width, 5);
    EXPECT_EQ(Codec_Encode(Codec_Code("PNGf"), a_codec_image{px, 4, 1, 1, false}, 72, 0, out), CODEC_OK);
    EXPECT_EQ(out.size(), 3u);
    codec.applied_pixels = 0;
    Codec_Reset();
    EXPECT_EQ(codec.applied_pixels, 777);
    EXPECT_EQ(Codec_Limits().max_width, 100);

    Codec_Shutdown();
    const int reached = codec.calls;
    EXPECT_FALSE(Codec_Available());
    EXPECT_EQ(Codec_Probe_File("any", info), CODEC_NO_IMPORTER);
    EXPECT_EQ(info.width, 0);
    EXPECT_FALSE(Codec_Code_Equal(info.code, Codec_Code("PNGf")));
    EXPECT_EQ(Codec_Probe_Data(px, 4, Codec_Code("PNGf"), info), CODEC_NO_IMPORTER);
    EXPECT_EQ(Codec_Decode_Data(px, 4, Codec_Code("PNGf"), a_codec_pixels{px, 4, 1, 1}), CODEC_NO_IMPORTER);
    EXPECT_EQ(Codec_Encode(Codec_Code("PNGf"), a_codec_image{px, 4, 1, 1, false}, 72, 0, out),
              CODEC_NO_EXPORTER);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(codec.calls, reached);
    Codec_Reset(); // stays shut down
    EXPECT_FALSE(Codec_Available());
}

} // namespace
