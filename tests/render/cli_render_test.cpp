// The render command of the real tamrin-cli, read back through the image codec.
#ifdef TAMRIN_CLI

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;

namespace {

int Cli(const std::string& args) {
    const std::string command = std::string(TAMRIN_CLI) + " render " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct a_picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> px; // b, g, r, a
    const uint8_t* At(int32_t h, int32_t v) const { return &px[size_t(v * width + h) * 4]; }
};

bool Read_Png(const std::string& path, a_picture& pic) {
    a_codec_info info;
    if (Codec_Probe_File(path, info) != CODEC_OK) return false;
    pic.width = info.width;
    pic.height = info.height;
    pic.px.assign(size_t(info.width) * info.height * 4, 0);
    return Codec_Decode_File(path, {pic.px.data(), info.width * 4, info.width, info.height}) == CODEC_OK;
}

class Cli_Render : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    void SetUp() override {
        Pixels_Init(nullptr);
        Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        dir = std::filesystem::temp_directory_path() / ("tamrin_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Codec_Shutdown();
        Pixels_Shutdown();
    }
};

} // namespace

TEST_F(Cli_Render, disc_with_a_symbol_on_screen_and_at_print) {
    // catches: the command writing no picture, the symbol missing, or the wrong mask per target
    const std::string args = "--layout -AAA_CD00A4_ --symbol 11,0,8,0@300,600,1500 ";
    const std::string screen = (dir / "screen.png").string(), print = (dir / "print.png").string();
    ASSERT_EQ(Cli(args + screen), 0);
    ASSERT_EQ(Cli(args + "--print " + print), 0);
    a_picture s, p;
    ASSERT_TRUE(Read_Png(screen, s));
    ASSERT_TRUE(Read_Png(print, p));
    ASSERT_EQ(s.width, 1200);
    ASSERT_EQ(p.height, 1200);
    // Outside the disc: the gray pasteboard over white on screen, white paper in print.
    EXPECT_NEAR(s.At(3, 3)[2], (165 * 225 + 255 * 30) / 255, 2);
    EXPECT_EQ(p.At(3, 3)[2], 255);
    EXPECT_EQ(p.At(3, 3)[1], 255);
    // Alpha: transparent around the printed disc, faint pasteboard on screen, opaque on the disc.
    EXPECT_EQ(p.At(3, 3)[3], 0);
    EXPECT_EQ(s.At(3, 3)[3], 255 - 225);
    EXPECT_EQ(p.At(300, 600)[3], 255);
    // The hub hole: pasteboard on screen, the (white) canvas on a sheet print.
    EXPECT_LT(s.At(600, 600)[2], 200);
    EXPECT_EQ(p.At(600, 600)[2], 255);
    // The first symbol colour (red 0xC0, green and blue 0x20) is present in both.
    auto count = [](const a_picture& pic) {
        int n = 0;
        for (int32_t v = 500; v < 700; ++v)
            for (int32_t h = 150; h < 450; ++h) {
                const uint8_t* q = pic.At(h, v);
                n += q[2] == 0xC0 && q[1] == 0x20 && q[0] == 0x20;
            }
        return n;
    };
    EXPECT_GT(count(s), 100);
    EXPECT_GT(count(p), 100);
}

TEST_F(Cli_Render, refuses_bad_arguments_and_missing_art) {
    // catches: a malformed symbol or unknown canvas rendering something anyway
    const std::string out = (dir / "x.png").string();
    struct {
        const char* args;
        int code;
    } const cases[] = {
        {"--symbol 11,0,1@5,5", 2},      // a key of three numbers
        {"--symbol 11,0,1,0@5", 2},      // no vertical position
        {"--symbol 11,0,1,0@5,5,10", 2}, // size below the smallest
        {"--canvas 2,0,3,1", 1},         // no such canvas
        {"--unit 300", 2},
        {"--unit 2", 1}, // a clone
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli(std::string("--layout -AAA_CD00A4_ ") + c.args + " " + out), c.code) << c.args;
    EXPECT_EQ(Cli("--layout NO_SUCH_LAYOUT " + out), 1);
    EXPECT_EQ(Cli("--layout -AAA_CD00A4_ " + (dir / "x.jpg").string()), 2); // PNG only
    EXPECT_FALSE(std::filesystem::exists(out));
}

#endif
