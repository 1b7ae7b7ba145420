/*
 * Turns image files and pasted pictures into photo entries, and relinks existing photos to other
 * files. Read_BitMap decodes a file into a scan record and alerts on failure. Photo_New_External
 * passes a good scan to Photo_New_External2, which fills the new record, hands the decoded body
 * (and, when embedding, the file's raw bytes) to the cache, and sets a default scaling.
 * Photo_Import_Files repeats this for a batch, Photo_Paste starts from a body that is already
 * decoded, and Photo_Fix2 swaps the source of an existing photo.
 */
#include "content/photo_import.h"

#include <cstring>
#include <memory>
#include <utility>

#include "content/photo.h"
#include "content/photo_scale.h"
#include "platform/input_file.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::effects;

namespace tamrin::content {

namespace {

// The whole image file for embedding; nullptr (with the memory message) when it cannot be had.
std::unique_ptr<a_raw_bytes> Read_Original(const std::string& path) {
    std::string bytes;
    // A failed read answers nullptr with no alert.
    if (Read_Input_File(path, PHOTO_MAX_FILE_BYTES, bytes) != INPUT_OK) return nullptr;
    // nothrow new turns an allocation failure into nullptr and the memory alert instead of an
    // exception.
    std::unique_ptr<a_raw_bytes> raw(new (std::nothrow) a_raw_bytes(bytes.begin(), bytes.end()));
    if (!raw) Obj_Hook(&a_oj_hooks::alert, SCAN_NO_MEMORY_TEXT);
    return raw;
}

bool Set_Path(a_source_desc& source, const std::string& path) {
    // Longer paths are refused rather than cut down to fit the 256-byte name.
    if (path.size() > 255) return false;
    CToPStr(path.c_str(), source.path.name, 256);
    return true;
}

} // namespace

uint32_t Scan_Codec_Word(const a_picture_scan_rec& scan) {
    const char* c = scan.codec;
    // The first codec byte goes in the high byte, so "ILBM" puts 'I' in bits 24–31; the uint8_t
    // casts stop chars above 127 from sign-extending.
    return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
           uint8_t(c[3]);
}

const char* Photo_Import_Message(int16_t result) {
    switch (result) {
    case 0:
        return nullptr;
    case SCAN_NO_MEMORY:
        return SCAN_NO_MEMORY_TEXT;
    case SCAN_TOO_WIDE:
        return SCAN_TOO_WIDE_TEXT;
    case SCAN_TOO_LARGE:
        return SCAN_TOO_LARGE_TEXT;
    // Any other nonzero result gets the generic read-failure text.
    default:
        return READ_FAILED_TEXT;
    }
}

int16_t Read_BitMap(bool alerts, const std::string& path, a_picture_scan_rec& scan) {
    Clear_Scan(scan);
    a_input_file probe;
    int16_t r = 0;
    // Only regular readable files: a FIFO or a device would block or feed the decoder forever.
    if (Open_Input_File(path, PHOTO_MAX_FILE_BYTES, probe) != INPUT_OK) {
        // A failure to open the file is reported like a failed decode.
        r = SCAN_DECODE_FAILED;
    } else if (File_GetInfo(path) == "ILBM") {
        a_file_format format = FMT_ILBM;
        r = Scan_ILBM(format, scan, path);
        if (r == 0) std::memcpy(scan.codec, "ILBM", 4);
    } else {
        r = Scan_Quicktime(scan, path);
    }
    if (r != 0) {
        Dispose_Scan(scan);
        if (alerts) Obj_Hook(&a_oj_hooks::alert, Photo_Import_Message(r));
        // Negative results pass through unchanged; any positive one becomes SCAN_DECODE_FAILED.
        return r < 0 ? r : int16_t{SCAN_DECODE_FAILED};
    }
    // A damaged scan still succeeds, with only a warning.
    if (alerts && scan.damaged) Obj_Hook(&a_oj_hooks::alert, SCAN_DAMAGED_TEXT);
    return 0;
}

int32_t Photo_New_External2(a_oj_master& m, const a_photo_source& src, Point center,
                            a_masked_gworld_owner& body, const Rect& bounds) {
    const int32_t omx = PH_New(m, PHOTO_BLOCK);
    if (omx == 0) {
        // The caller's decoded picture is released as well.
        body.reset();
        return 0;
    }
    a_ph_rec& ph = *m.at(omx).ph;
    ph.spec.source.kind = src.kind;
    if (src.kind == SOURCE_EXTFILE) Set_Path(ph.spec.source, src.path);
    ph.spec.subset = body->bounds;
    ph.codec = src.codec;
    ph.dst_center = center;
    std::unique_ptr<a_raw_bytes> raw =
        src.embed && src.codec != 0 && src.kind == SOURCE_EXTFILE ? Read_Original(src.path) : nullptr;
    // The sizes are read before body goes to Cache_Insert_External; nothing after that call reads
    // body.
    const int32_t pw = Rect_Width(body->bounds), phh = Rect_Height(body->bounds);
    Cache_Insert_External(ph.spec.source, body, std::move(raw));
    ph.spec.scalingh = ph.spec.scalingv =
        Calc_Default_Scaling(pw, phh, Rect_Width(bounds), Rect_Height(bounds));
    Photo_Merge(m, omx, true);
    return omx;
}

int32_t Photo_New_External(a_oj_master& m, bool verbose, const a_photo_source& src, Point center,
                           const Rect& bounds) {
    if (src.path.size() > 255) {
        if (verbose) Obj_Hook(&a_oj_hooks::alert, READ_FAILED_TEXT);
        return 0;
    }
    a_picture_scan_rec scan;
    if (Read_BitMap(verbose, src.path, scan) != 0) return 0;
    // A copy, so the caller's source stays as given; the codec comes from the scan.
    a_photo_source s = src;
    s.kind = SOURCE_EXTFILE;
    s.codec = Scan_Codec_Word(scan);
    const int32_t omx = Photo_New_External2(m, s, center, scan.body, bounds);
    Dispose_Scan(scan);
    if (omx != 0) Obj_Hook(&a_oj_hooks::history, OP_PHOTO_NEW);
    return omx;
}

int32_t Photo_Import_Files(a_oj_master& m, const std::vector<std::string>& paths, bool embed,
                           const Rect& bounds) {
    int32_t made = 0;
    // Files past PHOTO_MAX_FILES, or those left over when the table fills, are skipped, with one
    // limit sound at the end.
    bool skipped = paths.size() > size_t(PHOTO_MAX_FILES);
    for (size_t i = 0; i < paths.size() && i < size_t(PHOTO_MAX_FILES); ++i) {
        if (Is_Table_Full(m)) {
            skipped = true;
            break;
        }
        // Each lands at the centre, or beside the photo on top when that one sits there.
        const Point c = Calc_New_Center(m, m.nlist, bounds);
        a_photo_source src;
        src.path = paths[i];
        src.embed = embed;
        if (Photo_New_External(m, true, src, c, bounds) != 0) ++made;
    }
    if (skipped) Obj_Hook(&a_oj_hooks::sound, OBJ_SND_LIMIT);
    return made;
}

int32_t Photo_Paste(a_oj_master& m, a_source_kind kind, a_masked_gworld_owner& body, const Rect& bounds) {
    // A collage lands exactly at the centre of bounds.
    const Point c = kind == SOURCE_COLLAGE
                        ? MakePoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2)
                        : Calc_New_Center(m, m.nlist, bounds);
    a_photo_source src;
    src.kind = kind;
    const int32_t omx = Photo_New_External2(m, src, c, body, bounds);
    if (omx != 0) Obj_Hook(&a_oj_hooks::history, OP_PHOTO_PASTE);
    return omx;
}

bool Photo_Fix2(a_oj_master& m, int32_t omx, const std::string& path, bool embed) {
    if (omx < 1 || omx > m.nlist || m.at(omx).kind != PHOTO_BLOCK || !m.at(omx).ph) return false;
    a_picture_scan_rec scan;
    if (path.size() > 255) {
        Obj_Hook(&a_oj_hooks::alert, READ_FAILED_TEXT);
        return false;
    }
    if (Read_BitMap(true, path, scan) != 0) return false;
    a_ph_rec& ph = *m.at(omx).ph;
    // Marks the old box; Photo_Merge without setf marks the new one and leaves the selection as it
    // was.
    Obj_Mark(m, omx);
    ph.spec.subset = scan.body->bounds;
    // Reset first so that nothing of the old source survives beside the new path.
    ph.spec.source = a_source_desc{};
    ph.spec.source.kind = SOURCE_EXTFILE;
    Set_Path(ph.spec.source, path);
    ph.codec = Scan_Codec_Word(scan);
    // Embedded like a newly imported photo, so that the project keeps it if the file moves.
    std::unique_ptr<a_raw_bytes> raw = embed && ph.codec != 0 ? Read_Original(path) : nullptr;
    Cache_Insert_External(ph.spec.source, scan.body, std::move(raw));
    Dispose_Scan(scan);
    Photo_Merge(m, omx, false);
    Obj_Hook(&a_oj_hooks::history, OP_PHOTO_FIXLINK);
    return true;
}

} // namespace tamrin::content
