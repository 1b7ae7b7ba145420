#include "imaging/image_file.h"

// Export_World: the world is encoded in memory, then saved over the target atomically.

#include "imaging/image_file_writers.h"
#include "platform/fail.h"
#include "platform/image_codec.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

// JPEG quality: 768 on the codec scale of 0..1023.
constexpr int32_t k_jpeg_quality = 768 * 100 / 1023;

bool Write_All(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

const char* Codec_Code_For(a_file_format format) {
    switch (format) {
    case FMT_BMP:
        return "BMPf";
    case FMT_JPEG:
        return "JPEG";
    case FMT_TIFF:
        return "TIFF";
    case FMT_PNG:
        return "PNGf";
    default:
        return nullptr;
    }
}

} // namespace

bool Image_File_Save_Atomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    std::string pattern = ((folder.empty() ? std::filesystem::path(".") : folder) /
                           ("." + target.filename().string() + ".XXXXXX"))
                              .string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    // The new file gets the old one's permissions, or those a newly created file would get
    // (the temporary file starts private to its owner).
    struct stat old_st;
    mode_t mode;
    if (stat(path.c_str(), &old_st) == 0) {
        mode = old_st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode) == 0 && Write_All(fd, bytes) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(pattern.c_str());
        errno = error; // the reason of the failure, not of the clean-up
    }
    return ok;
}

int32_t Export_World(a_file_format format, int32_t dpi, const std::string& path, a_gworld_rec* world) {
    if (!world || Get_GWorld_PixelSize(world) != 32 || Is_Null_PixMap(world->pix)) return paramErr;
    const PixMap& pix = world->pix;
    std::vector<uint8_t> bytes;
    if (format == FMT_PICT) {
        Encode_PICT(pix, dpi, bytes);
    } else if (format == FMT_PSD) {
        Encode_PSD(pix, dpi, bytes);
    } else if (const char* code = Codec_Code_For(format)) {
        a_codec_image src{pix.baseAddr, PixMap_RowBytes(pix), PixMap_Width(pix), PixMap_Height(pix), false};
        if (int16_t err = Codec_Encode(Codec_Code(code), src, dpi, k_jpeg_quality, bytes)) return err;
    } else {
        Internal_Error("Export_World");
        return CODEC_NO_EXPORTER;
    }
    return Image_File_Save_Atomic(path, bytes) ? 0 : EXPORT_SAVE_FAILED;
}

} // namespace tamrin::imaging
