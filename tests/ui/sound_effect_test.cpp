// Sound effects from the art database's WAVE items: played through the host when sounds are on,
// silent (and harmless) for a missing, damaged or unsupported item.
#include "control_fixture.h"
#include "tests/art/art_image.h"

using namespace tamrin;
using namespace tamrin::ui;

using Sound_Effects = a_control_world;

namespace {

// A RIFF/WAVE image with `data` as its data chunk; `format` 1 is PCM.
std::vector<uint8_t> Wave(int format, int channels, int bits, std::vector<uint8_t> data,
                          uint32_t claimed = 0) {
    auto le = [](std::vector<uint8_t>& v, uint32_t x, int n) {
        for (int i = 0; i < n; ++i)
            v.push_back(uint8_t(x >> (8 * i)));
    };
    std::vector<uint8_t> v{'R', 'I', 'F', 'F'};
    le(v, 36 + uint32_t(data.size()), 4);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(v, 16, 4);
    le(v, uint32_t(format), 2);
    le(v, uint32_t(channels), 2);
    le(v, 22050, 4);
    le(v, 22050u * uint32_t(channels * bits / 8), 4);
    le(v, uint32_t(channels * bits / 8), 2);
    le(v, uint32_t(bits), 2);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    le(v, claimed ? claimed : uint32_t(data.size()), 4);
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

art::a_test_item Sound_Item(int16_t n, std::vector<uint8_t> bytes) {
    art::a_test_item it;
    it.key.a = 6;
    it.key.c = n;
    it.bytes = std::move(bytes);
    return it;
}

} // namespace

// catches: sounds played while switched off, a sound 0 that plays, or a missing sound that fails
TEST_F(Sound_Effects, played_when_on_and_present) {
    Sound_Effect(132);
    Sound_Effect(0);
    Sound_Effect(999); // not in the art database: silence
    EXPECT_EQ(Sounds(), std::vector<int16_t>{132});
    EXPECT_FALSE(Sound_Finished());
    host->Sleep_Ms(100);
    EXPECT_TRUE(Sound_Finished());
    bool on = false;
    Sound_Init(&on);
    Sound_Effect(132);
    EXPECT_EQ(Sounds().size(), 1u);
}

// catches: a damaged sound item read past its end or handed to the host
TEST_F(Sound_Effects, damaged_items_are_silence) {
    art::OP_Stop();
    art::OP_Init();
    const std::vector<uint8_t> pcm(200, 0x10);
    ASSERT_EQ(art::OP_OpenMemory(art::Build_Art({
                                     Sound_Item(1, Wave(1, 1, 16, pcm)),
                                     Sound_Item(2, Wave(1, 1, 16, pcm, 100000)), // claims more than it holds
                                     Sound_Item(3, Wave(3, 1, 32, pcm)),         // floating point
                                     Sound_Item(4, {'R', 'I', 'F', 'F'}),        // cut short
                                     Sound_Item(5, Wave(1, 6, 16, pcm)),         // six channels
                                 }),
                                 "sounds"),
              art::OPEN_OKAY);
    for (int16_t n = 1; n <= 5; ++n)
        Sound_Effect(n);
    EXPECT_EQ(Sounds(), std::vector<int16_t>{1});
    EXPECT_EQ(fails.internal_errors, 0);
}
