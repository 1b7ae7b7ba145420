// tamrin-cli image: reads a picture through the program's import path (world and mask) and
// writes it through the export path, in the format of the output name's suffix.
#include "app/cli/cli_command.h"

#include "imaging/image_file.h"
#include "platform/fail.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::imaging;

namespace tamrin::app::cli {

int Cli_Image(const std::vector<std::string>& args);

namespace {

constexpr int32_t k_default_dpi = 300;

struct a_image_session {
    a_image_session() {
        a_fail_hooks hooks;
        hooks.internal_error = [](const char* where) {
            std::fprintf(stderr, "tamrin-cli: internal error in %s\n", where);
        };
        Fail_Init(hooks);
        Pixels_Init(nullptr);
        Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
    }
    ~a_image_session() {
        Codec_Shutdown();
        Pixels_Shutdown();
        Fail_Shutdown();
    }
};

const char* Read_Error_Text(int16_t err) {
    if (err == SCAN_TOO_WIDE) return SCAN_TOO_WIDE_TEXT;
    if (err == SCAN_NO_MEMORY) return SCAN_NO_MEMORY_TEXT;
    return "Sorry, could not read the file.";
}

// An 8-bit picture (IFF) seen through its palette, as a new 32-bit world.
a_gworld_rec* Palette_To_32(const a_picture_scan_rec& scan) {
    a_gworld_rec* out = nullptr;
    if (New_GWorld(scan.body.bounds, 32, nullptr, out) != noErr) return nullptr;
    const PixMap& in = scan.body.fore->pix;
    for (int32_t y = in.bounds.top; y < in.bounds.bottom; ++y) {
        const uint8_t* s = PixMap_Row(in, y);
        a_win_pixel32* d = reinterpret_cast<a_win_pixel32*>(PixMap_Row(out->pix, y));
        for (int32_t x = 0; x < PixMap_Width(in); ++x) {
            d[x] = scan.ctable[s[x]];
            d[x].a = 255;
        }
    }
    return out;
}

bool Parse_Args(const std::vector<std::string>& args, std::string& in, std::string& out, int32_t& dpi) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dpi") {
            if (++i >= args.size()) return false;
            const std::string& v = args[i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), dpi);
            if (ec != std::errc() || end != v.data() + v.size() || dpi < 1 || dpi > 65535) return false;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() != 2) return false;
    in = names[0];
    out = names[1];
    return true;
}

} // namespace

int Cli_Image(const std::vector<std::string>& args) {
    std::string in, out;
    int32_t dpi = k_default_dpi;
    if (!Parse_Args(args, in, out, dpi)) return Cli_Usage("image");
    a_file_format format = Export_Format_For_Name(out);
    if (format == FMT_COUNT) {
        std::fprintf(stderr,
                     "tamrin-cli image: unknown output format for \"%s\" "
                     "(use .bmp, .jpg, .tif, .pict, .psd or .png)\n",
                     out.c_str());
        return CLI_USAGE;
    }
    a_image_session session;
    a_picture_scan_rec scan;
    a_file_format in_format = FMT_JPEG;
    int16_t err = File_GetInfo(in) == "ILBM" ? Scan_ILBM(in_format, scan, in) : Scan_Quicktime(scan, in);
    if (err != 0) {
        std::fprintf(stderr, "tamrin-cli image: %s: %s\n", in.c_str(), Read_Error_Text(err));
        return CLI_FAILED;
    }
    a_gworld_rec* world = scan.body.fore;
    a_gworld_rec* converted = nullptr;
    if (Get_GWorld_PixelSize(world) != 32) world = converted = Palette_To_32(scan);
    int32_t result = world ? Export_World(format, dpi, out, world) : SCAN_NO_MEMORY;
    std::printf("width %d height %d mask %s\n", Rect_Width(scan.body.bounds), Rect_Height(scan.body.bounds),
                scan.body.mask ? "yes" : "no");
    Dispose_GWorld(converted);
    Dispose_Scan(scan);
    if (result != 0) {
        std::fprintf(stderr, "tamrin-cli image: %s: Sorry, the export failed.  Error number %d\n",
                     out.c_str(), int(result));
        return CLI_FAILED;
    }
    return CLI_OK;
}

} // namespace tamrin::app::cli
