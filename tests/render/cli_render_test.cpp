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

TEST_F(Cli_Render, rgba_photo_on_a_disc_with_shadow_and_soft_edge) {
    // catches: photos not drawn by the command, transparent pixels shown in their stored colour,
    // the shadow or the soft edge left out
    const std::string png = std::string(TAMRIN_FIXTURES) + "/images/alpha.png"; // 4 x 3
    const std::string with = (dir / "shadow.png").string(), without = (dir / "plain.png").string();
    // 4 × 3 at 30000: 120 × 90 cells about (300, 600).
    const std::string photo = "--layout -AAA_CD00A4_ --photo " + png + "@300,600,30000 --photo-effects ";
    ASSERT_EQ(Cli(photo + "shadow,soft=10 " + with), 0);
    ASSERT_EQ(Cli(photo + "soft=10 " + without), 0);
    a_picture s, p;
    ASSERT_TRUE(Read_Png(with, s));
    ASSERT_TRUE(Read_Png(without, p));
    const uint8_t* clear = s.At(250, 570); // inside the fully transparent source pixel
    EXPECT_GT(clear[2], 240);
    EXPECT_GT(clear[0], 240);
    const uint8_t* body = s.At(320, 620); // opaque (10, 20, 30)
    EXPECT_LT(body[2], 30);
    EXPECT_GT(body[0], body[2]);
    // The soft edge fades the body towards its border; the shadow darkens the canvas beside it.
    const uint8_t edge = s.At(358, 620)[2];
    EXPECT_GT(edge, body[2] + 60);
    EXPECT_LT(edge, 230);
    EXPECT_LT(s.At(361, 600)[2] + 8, p.At(361, 600)[2]);
}

TEST_F(Cli_Render, texts_at_screen_and_print_resolution) {
    // catches: texts missing from either rendering, a print that does not scale them with the
    // resolution, a font that is not installed replaced without a word
    const std::string args =
        "--layout -AAA_CD00A4_ --text 'Title'@600,300,HORZ,24,'No Such Family' --text-effects glow,shadow ";
    const std::string screen = (dir / "screen.png").string(), print = (dir / "print.png").string();
    const std::string err = (dir / "err.txt").string();
    const std::string command = std::string(TAMRIN_CLI) + " render " + args + screen + " >/dev/null 2>" + err;
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(Cli(args + "--dpi 600 " + print), 0);
    std::string message(256, '\0');
    FILE* f = std::fopen(err.c_str(), "r");
    ASSERT_NE(f, nullptr);
    message.resize(std::fread(message.data(), 1, message.size(), f));
    std::fclose(f);
    EXPECT_NE(message.find("\"No Such Family\" is not installed; the text uses \""), std::string::npos)
        << message;
    a_picture s, p;
    ASSERT_TRUE(Read_Png(screen, s));
    ASSERT_TRUE(Read_Png(print, p));
    ASSERT_EQ(p.width, 2764); // 117.0 mm at 600 dpi
    // Dark letters in the box where the text stands, at both scales.
    auto dark = [](const a_picture& pic, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        int32_t n = 0;
        for (int32_t v = y0; v < y1; ++v)
            for (int32_t h = x0; h < x1; ++h)
                n += pic.At(h, v)[2] < 100;
        return n;
    };
    const double k = 2764.0 / 1200.0;
    EXPECT_GT(dark(s, 530, 230, 670, 310), 200);
    EXPECT_GT(dark(p, int32_t(530 * k), int32_t(230 * k), int32_t(670 * k), int32_t(310 * k)), 200 * 5);
    EXPECT_EQ(dark(s, 530, 310, 670, 380), 0);
}

TEST_F(Cli_Render, disc_printer_trays_print_their_disc_at_the_media_size) {
    // catches: the command starting disc printers from media sizes of zero (the disc shrinks to nothing)
    for (const char* tray : {"DPRNT120CD__", "DPRNT085RE__", "DPRNT085HO__"}) {
        SCOPED_TRACE(tray);
        const std::string out = (dir / (std::string(tray) + ".png")).string();
        ASSERT_EQ(Cli(std::string("--layout ") + tray + " --print " + out), 0);
        a_picture p;
        ASSERT_TRUE(Read_Png(out, p));
        const int32_t ch = p.width / 2, cv = p.height / 2;
        EXPECT_EQ(p.At(ch + p.width * 3 / 10, cv)[3], 255); // on the ring: printed
        EXPECT_EQ(p.At(ch, cv)[3], 0);                      // the hub hole
        EXPECT_EQ(p.At(1, 1)[3], 0);                        // the corner beyond the disc's edge
    }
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
        {"--unit 2", 1},                           // a clone
        {"--text Hi@5,5,SIDEWAYS", 2},             // no such layout
        {"--text Hi@5", 2},                        // no vertical position
        {"--text-effects glow", 2},                // effects without a text before them
        {"--text Hi@5,5 --text-effects blink", 2}, // no such effect
        {"--dpi 5", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli(std::string("--layout -AAA_CD00A4_ ") + c.args + " " + out), c.code) << c.args;
    EXPECT_EQ(Cli("--layout NO_SUCH_LAYOUT " + out), 1);
    EXPECT_EQ(Cli("--layout -AAA_CD00A4_ " + (dir / "x.jpg").string()), 2); // PNG only
    EXPECT_FALSE(std::filesystem::exists(out));
}

#endif
