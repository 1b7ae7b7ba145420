#include "imaging/image_file.h"

// File kinds by name, and the scan record.

#include <cctype>
#include <cstring>

using namespace tamrin::platform;

namespace tamrin::imaging {

const char* const FINDER_TYPES[FMT_COUNT] = {"KORA", "PICT", "BMP ", ".BMP", "ILBM", "GIFf",
                                             "GIFf", "JPEG", "TIFF", "8BPS", ".TXT", "PNGf"};
const char* const FILE_SUFFIXES[FMT_COUNT] = {".CD4", ".PCT", ".BMP", ".BMP", ".LBM", ".GIF",
                                              ".GIF", ".JPG", ".TIF", ".PSD", ".TXT", ".PNG"};

namespace {

bool Ends_With(const std::string& name, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (name.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(uint8_t(name[name.size() - n + i])) != suffix[i]) return false;
    return true;
}

struct a_suffix_row {
    const char* suffix;
    const char* type;
};

const a_suffix_row k_type_by_suffix[] = {
    {".BMP", "BMP "}, {".LBM", "ILBM"},  {".GIF", "GIFf"},  {".JPG", "JPEG"}, {".JPEG", "JPEG"},
    {".JPE", "JPEG"}, {".JFIF", "JPEG"}, {".TIFF", "TIFF"}, {".TIF", "TIFF"}, {".CD4", "KORA"},
};

struct a_export_row {
    const char* suffix;
    a_file_format format;
};

const a_export_row k_export_by_suffix[] = {
    {".BMP", FMT_BMP},   {".JPG", FMT_JPEG}, {".JPEG", FMT_JPEG}, {".TIF", FMT_TIFF}, {".TIFF", FMT_TIFF},
    {".PICT", FMT_PICT}, {".PCT", FMT_PICT}, {".PSD", FMT_PSD},   {".PNG", FMT_PNG},
};

} // namespace

std::string File_GetInfo(const std::string& name) {
    if (name.size() > 4)
        for (const a_suffix_row& row : k_type_by_suffix)
            if (Ends_With(name, row.suffix)) return row.type;
    return "????";
}

a_file_format Export_Format_For_Name(const std::string& name) {
    for (const a_export_row& row : k_export_by_suffix)
        if (name.size() > std::strlen(row.suffix) && Ends_With(name, row.suffix)) return row.format;
    return FMT_COUNT;
}

void Clear_Scan(a_picture_scan_rec& scan) {
    scan = a_picture_scan_rec{};
}

void Dispose_Scan(a_picture_scan_rec& scan) {
    Clear_Scan(scan);
}

} // namespace tamrin::imaging
