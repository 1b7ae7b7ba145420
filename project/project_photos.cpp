/*
 * Moves photo pictures between a document and the render cache. When writing, Collect_Images
 * records each photo id once, with a copy of its cached file bytes or a borrowed pointer to its
 * pasted picture. After a read, Bind_Photos walks the photos in the same order, loads each stored
 * id's picture once, inserts it into the cache, and gives the new id to every photo that shared
 * the stored one.
 */
#include "project/project_photos.h"

#include <filesystem>
#include <map>

#include "content/photo_import.h"
#include "content/photo_validate.h"
#include "content/unit_content.h"
#include "effects/render_cache.h"
#include "imaging/image_file.h"

using namespace tamrin::platform;
using namespace tamrin::effects;
using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::imaging;

namespace tamrin::project {

namespace {

bool Is_Picture_Source(a_source_kind k) {
    return k == SOURCE_EXTFILE || k == SOURCE_CLIPBOARD || k == SOURCE_COLLAGE;
}

// Every item that is neither text nor paint and has a photo record, whatever its kind; callers
// check for PHOTO_BLOCK where pictures matter.
void For_Each_Photo(const a_doc_rec& doc, const std::function<void(a_oj_item&)>& f) {
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux) {
        const auto& u = doc.doc_units[ux - 1];
        if (!u || !u->content) continue;
        a_oj_master& m = u->content->oj;
        for (int32_t omx = 1; omx <= m.nlist; ++omx)
            if (m.at(omx).kind != TEXT_BLOCK && m.at(omx).kind != PAINT_BLOCK && m.at(omx).ph) f(m.at(omx));
    }
}

// A regular file read as a picture; false for anything else.
bool Read_Regular(const std::string& path, a_picture_scan_rec& scan) {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; Read_BitMap
    // returns 0 on success.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    return Read_BitMap(false, path, scan) == 0;
}

// A linked photo's picture: the stored path, else the same name in the project's folder.
bool Repair_Link(a_ph_rec& ph, const std::string& folder, a_masked_gworld_owner& body) {
    char stored[256];
    PToCStr(ph.spec.source.path.name, stored, sizeof stored);
    a_picture_scan_rec scan;
    Clear_Scan(scan);
    std::string found = stored;
    if (!Read_Regular(found, scan)) {
        const std::string bare = Bare_File_Name(stored);
        // Example: stored "old/disk/a.jpg" with folder "/proj" tries "/proj/a.jpg"; with no bare
        // name or no folder, there is nothing to try.
        found = bare.empty() || folder.empty() ? "" : (std::filesystem::path(folder) / bare).string();
        // A found path over 255 characters is refused because the stored field holds at most 255;
        // the photo's path is rewritten only after the file was read.
        if (found.size() > 255 || !Read_Regular(found, scan)) return false;
        CToPStr(found.c_str(), ph.spec.source.path.name, 256);
    }
    body = std::move(scan.body);
    return body->fore != nullptr;
}

// The picture of one stored id: decoded, taken or found again; null when it cannot be had.
a_masked_gworld_owner Load_Picture(a_ph_rec& ph, a_stored_image* im, const std::string& folder,
                                   std::unique_ptr<a_raw_bytes>& raw) {
    a_masked_gworld_owner body;
    raw.reset();
    // The pasted picture is moved out of the table entry, so a later call for the same entry gets
    // an empty owner.
    if (im && im->kind == IMAGE_PASTED) return std::move(im->owned);
    if (im && !im->bytes.empty()) {
        const char code[4] = {char(im->codec >> 24), char(im->codec >> 16), char(im->codec >> 8),
                              char(im->codec)};
        a_picture_scan_rec scan;
        Clear_Scan(scan);
        // A decode failure returns an empty body, so the photo shows as missing.
        if (!Scan_Quicktime_Hdl(code, im->bytes.data(), im->bytes.size(), scan)) return body;
        body = std::move(scan.body);
        raw = std::make_unique<a_raw_bytes>(std::move(im->bytes)); // the cache entry keeps the file
        return body;
    }
    // With no bytes to decode, only a linked file can be found again; a pasted photo without its
    // picture gets an empty body.
    if (ph.spec.source.kind == SOURCE_EXTFILE) Repair_Link(ph, folder, body);
    return body;
}

} // namespace

void Collect_Images(const a_doc_rec& doc, a_project_tables& t) {
    For_Each_Photo(doc, [&](a_oj_item& it) {
        const a_source_desc& s = it.ph->spec.source;
        int32_t ix = 0;
        // Skipped: items of other kinds, id 0, non-picture sources, ids already collected, and ids
        // with no cache entry (Find_Basis puts the entry's index in ix).
        if (it.kind != PHOTO_BLOCK || s.sid == 0 || !Is_Picture_Source(s.kind) || Find_Image(t, s.sid) ||
            !Find_Basis(s.sid, ix))
            return;
        const a_cache_item& entry = g_cache.list[size_t(ix)];
        a_stored_image& im = t.images.emplace_back();
        im.id = s.sid;
        if (s.kind == SOURCE_EXTFILE) {
            im.kind = IMAGE_EMBEDDED;
            im.codec = it.ph->codec;
            if (entry.raw) im.bytes = *entry.raw;
        } else {
            im.kind = IMAGE_PASTED;
            im.mw = &entry.body.get();
        }
    });
}

std::string Bare_File_Name(const std::string& stored) {
    const size_t cut = stored.find_last_of("\\/:");
    const std::string name = cut == std::string::npos ? stored : stored.substr(cut + 1);
    return name == "." || name == ".." ? std::string() : name;
}

void Bind_Photos(a_doc_rec& doc, a_project_tables& t, const std::string& project_folder) {
    std::map<uint16_t, uint16_t> new_ids; // stored id → id of this run
    For_Each_Photo(doc, [&](a_oj_item& it) {
        a_ph_rec& ph = *it.ph;
        const uint16_t stored = ph.spec.source.sid;
        // The id is cleared first, so a photo whose picture cannot be had keeps 0 and shows as
        // missing.
        ph.spec.source.sid = 0;
        if (it.kind == PHOTO_BLOCK && stored != 0 && Is_Picture_Source(ph.spec.source.kind)) {
            const auto known = new_ids.find(stored);
            if (known != new_ids.end()) {
                // Example: two photos with stored id 7; the first loads and is inserted, and the
                // second reuses the id the first received without loading again.
                ph.spec.source.sid = known->second;
            } else {
                a_stored_image* im = const_cast<a_stored_image*>(Find_Image(t, stored));
                std::unique_ptr<a_raw_bytes> raw;
                a_masked_gworld_owner body = Load_Picture(ph, im, project_folder, raw);
                if (body->fore) {
                    // The id read back after insertion is the one recorded; a failed load records
                    // nothing, so a later photo with the same stored id tries again.
                    Cache_Insert_External(ph.spec.source, body, std::move(raw));
                    new_ids[stored] = ph.spec.source.sid;
                }
            }
        }
        // Every item walked is validated, including those of other kinds and those left without a
        // picture.
        PH_Validate(ph, it.kind);
    });
}

} // namespace tamrin::project
