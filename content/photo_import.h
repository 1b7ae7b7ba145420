#pragma once
// Photos from image files and pasted pictures: reading a file through the image-import path
// (one accurate message per failure), creating the photo with its pixels handed to the render
// cache, and giving a photo a new file (replace and relink). Cells throughout; bounds is the
// unit's paintbounds.

#include <string>

#include "content/object_table.h"
#include "content/photo_rec.h"
#include "imaging/image_file.h"

namespace tamrin::content {

inline constexpr const char* READ_FAILED_TEXT = "Sorry, could not read the file.";
// Image files larger than this are not read (the codec's own file limit).
inline constexpr uint64_t PHOTO_MAX_FILE_BYTES = 256ull * 1024 * 1024;
// At most this many files are taken from one import.
inline constexpr int32_t PHOTO_MAX_FILES = 50;

// The format code a read reported, as one word (0 when none).
uint32_t Scan_Codec_Word(const imaging::a_picture_scan_rec& scan);
// The one message for a failed read (result of the image readers); nullptr for success.
const char* Photo_Import_Message(int16_t result);

// Reads an image file (IFF pictures by our own reader, all others through the codec) into
// scan. 0 or a reader's negative result; with alerts the failure's message goes to the alert
// hook, and a damaged but readable file gets its warning.
int16_t Read_BitMap(bool alerts, const std::string& path, imaging::a_picture_scan_rec& scan);

// What a new photo is made from.
struct a_photo_source {
    effects::a_source_kind kind = effects::SOURCE_EXTFILE;
    std::string path;   // SOURCE_EXTFILE
    uint32_t codec = 0; // the format code; 0 for pasted pictures
    bool embed = false; // keep the whole image file with the photo (the "Embed Photos" option)
};

// A new photo of body (taken over: handed to the render cache, or disposed when the table is
// full) at center, sized by Calc_Default_Scaling, made the only selection. 0 when full.
int32_t Photo_New_External2(a_oj_master& m, const a_photo_source& src, Point center,
                            platform::a_masked_gworld_owner& body, const Rect& bounds);
// Reads path and makes the photo at center; 0 when the file cannot be read or the table is full.
int32_t Photo_New_External(a_oj_master& m, bool verbose, const a_photo_source& src, Point center,
                           const Rect& bounds);
// Imports the files one after another, each at the default centre against the entry on top;
// the files beyond the table's room or beyond PHOTO_MAX_FILES are skipped with the limit sound.
// Answers how many photos were made.
int32_t Photo_Import_Files(a_oj_master& m, const std::vector<std::string>& paths, bool embed,
                           const Rect& bounds);

// A pasted picture (SOURCE_CLIPBOARD) or a finished collage (SOURCE_COLLAGE): a new photo at
// the default centre (a collage at the unit's centre). body is taken over.
int32_t Photo_Paste(a_oj_master& m, effects::a_source_kind kind, platform::a_masked_gworld_owner& body,
                    const Rect& bounds);

// Gives photo omx the picture of a new file, keeping size, angle and adjustments; the box
// follows the new picture. Only a regular readable file is taken. False when refused.
bool Photo_Fix2(a_oj_master& m, int32_t omx, const std::string& path, bool embed);

} // namespace tamrin::content
