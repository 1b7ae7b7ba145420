// tamrin-cli image: reads a picture through the program's import path (world and mask) and
// writes it through the export path, in the format of the output name's suffix.
#include "app/cli/cli_command.h"

#include "imaging/image_file.h"
#include "platform/fail.h"
#include "platform/image_codec.h"
#include "platform/input_file.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"

#include <cerrno>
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

const char* const NAME = "image";

const char* Read_Error_Text(int16_t err) {
    if (err == SCAN_TOO_WIDE) return SCAN_TOO_WIDE_TEXT;
    if (err == SCAN_TOO_LARGE) return SCAN_TOO_LARGE_TEXT;
    if (err == SCAN_NO_MEMORY) return SCAN_NO_MEMORY_TEXT;
    if (err == SCAN_NO_IMPORTER) return "Sorry, this file is not a picture the program can read.";
    return "Sorry, could not read the file.  It may be damaged.";
}

// An 8-bit picture (IFF) seen through its palette, as a new 32-bit world.
a_gworld_ptr Palette_To_32(const a_picture_scan_rec& scan) {
    a_gworld_ptr out;
    if (New_GWorld(scan.body->bounds, 32, nullptr, out) != noErr) return nullptr;
    const PixMap& in = scan.body->fore->pix;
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

bool Parse_Args(const std::vector<std::string>& args, std::string& in, std::string& out, int32_t& dpi,
                std::string& error) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--dpi") {
            if (!Cli_Take_Value(args, i, "dots per inch, 1 to 65535", value, error) ||
                !Cli_Parse_Int("--dpi", value, 1, 65535, dpi, error))
                return false;
        } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
            error = "unknown option " + Cli_Quoted(args[i]);
            return false;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() != 2) {
        error = "give the picture to read and the file to write (INPUT OUTPUT)";
        return false;
    }
    in = names[0];
    out = names[1];
    return true;
}

// Reads the input picture; on failure says why (the file, or what the reader found).
int16_t Read_Input(const std::string& in, a_picture_scan_rec& scan) {
    a_input_file file;
    int sys_error = 0;
    const uint64_t limit = CODEC_MAX_FILE_BYTES;
    const a_input_file_result opened = Open_Input_File(in, limit, file, &sys_error);
    if (opened != INPUT_OK) {
        Cli_Fail(NAME, in + " " + Input_File_Problem(opened, sys_error, limit));
        return SCAN_NO_IMPORTER;
    }
    a_file_format in_format = FMT_JPEG;
    const int16_t err =
        File_GetInfo(in) == "ILBM" ? Scan_ILBM(in_format, scan, in) : Scan_Quicktime(scan, in);
    if (err != 0) Cli_Fail(NAME, in + ": " + Read_Error_Text(err));
    return err;
}

} // namespace

int Cli_Image(const std::vector<std::string>& args) {
    std::string in, out, error;
    int32_t dpi = k_default_dpi;
    if (!Parse_Args(args, in, out, dpi, error)) return Cli_Usage_Error(NAME, error);
    a_file_format format = Export_Format_For_Name(out);
    if (format == FMT_COUNT)
        return Cli_Usage_Error(NAME, "unknown picture format for " + Cli_Quoted(out) +
                                         " (use .bmp, .jpg, .tif, .pict, .psd or .png)");
    a_image_session session;
    a_picture_scan_rec scan;
    if (Read_Input(in, scan) != 0) return CLI_FAILED;
    if (scan.damaged) {
        const std::string said = Codec_Decode_Warning();
        std::fprintf(stderr, "tamrin-cli image: %s: %s%s\n", in.c_str(), SCAN_DAMAGED_TEXT,
                     said.empty() ? "" : (" (" + said + ")").c_str());
    }
    a_gworld_rec* world = scan.body->fore;
    a_gworld_ptr converted;
    if (Get_GWorld_PixelSize(world) != 32) {
        converted = Palette_To_32(scan);
        world = converted.get();
    }
    const int32_t result = world ? Export_World(format, dpi, out, world) : SCAN_NO_MEMORY;
    const int saved_errno = errno;
    const Rect bounds = scan.body->bounds;
    const bool mask = scan.body->mask != nullptr;
    converted.reset();
    Dispose_Scan(scan);
    if (result != 0) {
        errno = saved_errno;
        return Cli_Fail(NAME, result == SCAN_NO_MEMORY ? std::string(SCAN_NO_MEMORY_TEXT)
                                                       : Cli_Write_Failure(out, result));
    }
    std::printf("width %d height %d mask %s\n", Rect_Width(bounds), Rect_Height(bounds), mask ? "yes" : "no");
    return CLI_OK;
}

} // namespace tamrin::app::cli
