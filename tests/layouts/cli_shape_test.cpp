// The shape and preview commands of the real tamrin-cli, read back through the image codec.
#ifdef TAMRIN_CLI

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "shape_fixture.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::layouts;

namespace {

struct a_run {
    int code;
    std::string out;
};

a_run Cli(const std::string& args) {
    a_run r{-1, {}};
    const std::string command = std::string(TAMRIN_CLI) + " " + args + " 2>&1";
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            r.out += buf;
        const int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
}

struct a_picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> px; // b, g, r, a
    uint8_t Grey(int32_t h, int32_t v) const { return px[size_t(v * width + h) * 4 + 1]; }
};

bool Read_Png(const std::string& path, a_picture& pic) {
    a_codec_info info;
    if (Codec_Probe_File(path, info) != CODEC_OK) return false;
    pic.width = info.width;
    pic.height = info.height;
    pic.px.assign(size_t(info.width) * info.height * 4, 0);
    return Codec_Decode_File(path, {pic.px.data(), info.width * 4, info.width, info.height}) == CODEC_OK;
}

class Cli_Shape : public Shape_Test {
  protected:
    void SetUp() override {
        Shape_Test::SetUp();
        Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        dir = std::filesystem::temp_directory_path() / ("tamrin_shapes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Codec_Shutdown();
        Shape_Test::TearDown();
    }
    std::filesystem::path dir;
};

} // namespace

TEST_F(Cli_Shape, disc_unit_is_label_around_an_open_hub) {
    // catches: the hub or the outside painted as label, the picture not at the unit's own grid
    const std::string out = (dir / "cd.png").string();
    const a_run r = Cli("shape -AAA_CD00A4_ --unit 2 " + out);
    ASSERT_EQ(r.code, 0) << r.out;
    a_picture pic;
    ASSERT_TRUE(Read_Png(out, pic));
    EXPECT_EQ(pic.width, 1200);
    EXPECT_EQ(pic.height, 1200);
    EXPECT_EQ(pic.Grey(600, 600), 0);         // the hub
    EXPECT_EQ(pic.Grey(600 + 450, 600), 255); // three quarters of the radius
    EXPECT_EQ(pic.Grey(5, 5), 0);             // outside the disc
}

TEST_F(Cli_Shape, outline_is_drawn_over_the_shape) {
    // catches: --outline ignored
    const std::string plain = (dir / "plain.png").string(), lined = (dir / "lined.png").string();
    ASSERT_EQ(Cli("shape -AAA_JB00A4_ --unit 1 " + plain).code, 0);
    ASSERT_EQ(Cli("shape -AAA_JB00A4_ --unit 1 " + lined + " --outline").code, 0);
    a_picture a, b;
    ASSERT_TRUE(Read_Png(plain, a));
    ASSERT_TRUE(Read_Png(lined, b));
    EXPECT_EQ(a.Grey(a.width / 2, a.height / 2), 255);
    EXPECT_NE(b.Grey(b.width / 2, b.height / 2), 255); // the booklet's middle fold
}

TEST_F(Cli_Shape, sheet_preview_fits_the_width) {
    // catches: the width option ignored, a preview that does not keep the sheet's proportions
    const std::string out = (dir / "sheet.png").string();
    const a_run r = Cli("layout -AAA_CD00A4_ --preview " + out + " --width 300");
    ASSERT_EQ(r.code, 0) << r.out;
    a_picture pic;
    ASSERT_TRUE(Read_Png(out, pic));
    EXPECT_EQ(pic.width, 300);
    EXPECT_EQ(pic.height, 424); // 300 × 297 ÷ 210
    EXPECT_EQ(pic.Grey(3, 3), 255);
}

TEST_F(Cli_Shape, bad_arguments_are_refused) {
    // catches: a unit number beyond the layout, a width without a preview, or a missing layout
    // accepted or crashing
    const std::string out = (dir / "x.png").string();
    struct {
        std::string args;
        int code;
    } cases[] = {
        {"shape -AAA_CD00A4_ --unit 3 " + out, 1},
        {"shape -AAA_CD00A4_ --unit 0 " + out, 2},
        {"shape -AAA_CD00A4_ " + out, 2},
        {"shape NO_SUCH_KEY --unit 1 " + out, 1},
        {"shape -AAA_CD00A4_ --unit 1 " + (dir / "x.xyz").string(), 2},
        {"layout -AAA_CD00A4_ --width 300", 2},
        {"layout -AAA_CD00A4_ --preview " + out + " --width 0", 2},
        {"layout -AAA_CD00A4_ --preview " + out + " --width 99999", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cli(c.args).code, c.code) << c.args;
    EXPECT_FALSE(std::filesystem::exists(out));
}

#endif
