// tamrin-cli art on the program's own database: found without naming it, and a contact sheet
// whose cells carry their keys.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"

using namespace tamrin::platform;
namespace fs = std::filesystem;

namespace {

// Standard output of a tamrin-cli run and its exit code.
std::pair<int, std::string> Run_Cli(const std::string& args) {
    std::string out;
    FILE* p = ::popen((std::string(TAMRIN_CLI) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return {-1, out};
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

} // namespace

TEST(Cli_Art, sheet_of_the_installed_database_shows_every_key) {
    // catches: the art commands not finding the database beside the tool (as render does), or
    // a contact sheet whose cells cannot be told apart (no key under a cell)
    const auto [list_code, list] = Run_Cli("art list --class 11");
    ASSERT_EQ(list_code, 0);
    size_t items = 0;
    for (char c : list)
        items += c == '\n';
    ASSERT_GT(items, 0u);
    const fs::path out = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "cli-art-sheet.png";
    fs::create_directories(out.parent_path());
    ASSERT_EQ(Run_Cli("art sheet 11 " + out.string()).first, 0);

    Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
    a_codec_info info;
    ASSERT_EQ(Codec_Probe_File(out.string(), info), CODEC_OK);
    std::vector<uint8_t> px(size_t(info.width) * size_t(info.height) * 4);
    ASSERT_EQ(Codec_Decode_File(out.string(), {px.data(), info.width * 4, info.width, info.height}),
              CODEC_OK);
    Codec_Shutdown();
    const int cell = 128, label = 14, rows = int((items + 7) / 8);
    ASSERT_EQ(info.width, 8 * cell);
    ASSERT_EQ(info.height, rows * (cell + label));
    // Dark key pixels in the strip under each cell that holds an item, none under empty cells.
    for (size_t i = 0; i < size_t(rows) * 8; ++i) {
        const int x0 = int(i % 8) * cell, y0 = int(i / 8) * (cell + label) + cell;
        int dark = 0;
        for (int y = y0; y < y0 + label; ++y)
            for (int x = x0; x < x0 + cell; ++x)
                dark += px[(size_t(y) * size_t(info.width) + size_t(x)) * 4] < 0x40;
        if (i < items)
            EXPECT_GT(dark, 20) << "cell " << i;
        else
            EXPECT_EQ(dark, 0) << "cell " << i;
    }
}
