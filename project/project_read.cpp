/*
 * Decodes a project's bytes, chunk by chunk, into a fresh document record and its tables. After
 * the four-byte preamble is checked, the chunk container is opened on the bytes and read in a
 * fixed order: template, font table, optional medium, then each unit's header, object table and
 * paint layer, then the pictures the photos name. Each reader returns a defect set, and the first
 * nonzero one ends the read; the container is stopped on every path that opened it. The preview
 * functions open the same container only to find or read the preview chunk.
 */
#include "project/project_read.h"

#include <algorithm>
#include <cstring>

#include "content/unit_content.h"
#include "files/chunk.h"
#include "files/chunk_pixmap.h"
#include "files/chunk_values.h"
#include "files/chunk_world.h"
#include "layouts/template.h"
#include "project/object_records.h"
#include "project/record_bytes.h"

using namespace tamrin::platform;
using namespace tamrin::files;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::content;

namespace tamrin::project {

namespace {

// Size of one unit's record in the template body; the count is checked against it before any unit
// is read, so a count the body cannot hold fails at once.
constexpr size_t UNIT_SPEC_BYTES = 55;
// Four bytes of index plus 128 two-byte code units, 260 bytes in all, so n = 2 needs 520 bytes
// left.
constexpr size_t FONT_ENTRY_BYTES = 4 + FONT_NAME_UNITS * 2;

// The body of chunk (label, id); false when it is absent (or empty).
bool Read_Body(const char* label, int32_t id, std::vector<uint8_t>& body) {
    body.clear();
    if (!Chunk_Find(Chunk_Label(label), id)) return false;
    // A negative remaining size is read as 0 bytes.
    body.resize(size_t(std::max<int64_t>(0, Chunk_Remaining())));
    Chunk_ReadRaw(body.data(), int32_t(body.size()));
    return true;
}

a_frect Read_FRect(a_byte_reader& r) {
    a_frect f{};
    for (float* v : {&f.left, &f.top, &f.right, &f.bottom})
        *v = r.Read_F32BE();
    return f;
}

bool Paper_Ok(float mm) {
    return mm >= 50.0f && mm <= 1000.0f;
}

a_defect_set Read_Template(a_template& t) {
    std::vector<uint8_t> body;
    if (!Read_Body("TMPL", 1, body)) return Defect_Bit(DEFECT_TMPL_MISSING);
    a_byte_reader r(body);
    if (r.Read_S16BE() != TEMPLATE_VERSION_3) return Defect_Bit(DEFECT_TMPL_VERSION);
    // The six bytes that Write_Template fills with a zero 16-bit value and a zero 32-bit value.
    r.Skip(6);
    r.Read_Bytes(reinterpret_cast<uint8_t*>(t.label), LABEL_LEN); // a full field has no terminator
    t.tflags = r.Read_U32BE();
    t.papersize.x = r.Read_F32BE();
    t.papersize.y = r.Read_F32BE();
    const uint32_t n = r.Read_U32BE();
    // Example: n = 3 needs at least 165 bytes after the count; n = 0 and n above MAXNUNITS are
    // refused, and any short read before this point shows as Failed.
    if (r.Failed() || n < 1 || n > MAXNUNITS || r.Remaining() < n * UNIT_SPEC_BYTES)
        return Defect_Bit(DEFECT_BAD_COUNT);
    t.nunits = n;
    for (uint32_t ux = 1; ux <= n; ++ux) {
        a_unit& u = t.units[ux - 1];
        u.kind = r.Read_U8();
        u.uflags = r.Read_U32BE();
        u.viewangle = r.Read_S16BE();
        u.bbox = Read_FRect(r);
        u.bleed = Read_FRect(r);
        for (float& m : u.meas)
            m = r.Read_F32BE();
    }
    // Each paper side must lie between 50 and 1000 inclusive; a failure reports the
    // template-version defect.
    if (!Paper_Ok(t.papersize.x) || !Paper_Ok(t.papersize.y)) return Defect_Bit(DEFECT_TMPL_VERSION);
    // Units of unknown kinds or without a finite positive size cannot be laid out.
    return Is_Template_Usable(t) ? 0 : Defect_Bit(DEFECT_BAD_COUNT);
}

a_defect_set Read_Fonts(std::vector<a_stored_font>& fonts) {
    std::vector<uint8_t> body;
    if (!Read_Body("FONT", 1, body)) return Defect_Bit(DEFECT_FONTTABLE_MISSING);
    a_byte_reader r(body);
    if (r.Read_S16BE() != FONT_VERSION) return Defect_Bit(DEFECT_FONTTABLE_VERSION);
    const uint32_t n = r.Read_U32BE();
    if (r.Failed() || n > MAXNFONTS || r.Remaining() < n * FONT_ENTRY_BYTES)
        return Defect_Bit(DEFECT_BAD_COUNT);
    for (uint32_t i = 0; i < n; ++i) {
        a_stored_font f;
        f.index = r.Read_U32BE();
        f.name = Read_UField(r, FONT_NAME_UNITS, true);
        fonts.push_back(std::move(f));
    }
    return 0;
}

// The medium is optional: a missing chunk or another version reads as none.
void Read_Media(std::optional<a_stored_media>& media) {
    std::vector<uint8_t> body;
    if (!Read_Body("DIRE", 1, body)) return;
    a_byte_reader r(body);
    if (r.Read_S16BE() != DIRE_VERSION) return;
    a_stored_media m{};
    m.label = Read_UField(r, 64);
    m.nudge_h = r.Read_S16BE();
    m.nudge_v = r.Read_S16BE();
    for (int16_t& a : m.adj)
        a = r.Read_S16BE();
    // A short body leaves media unset; a partial record is never stored.
    if (!r.Failed()) media = m;
}

int16_t Clamp16(int16_t v, int16_t lo, int16_t hi) {
    return std::clamp(v, lo, hi);
}

// The canvas values the renderer divides or indexes by, held to their controls' ranges.
void Clamp_Canvas(decor::a_canvas_spec& cv) {
    // Masking keeps the rotation count in 0..3, so 5 becomes 1.
    cv.canvas_nrot &= 3;
    cv.canvas_darkness = Clamp16(cv.canvas_darkness, 0, 100);
    cv.canvas_fuzz_in = Clamp16(cv.canvas_fuzz_in, 0, 10);
    cv.canvas_fuzz_out = Clamp16(cv.canvas_fuzz_out, 0, 10);
    cv.canvas_color_sat = Clamp16(cv.canvas_color_sat, 0, 100);
    cv.canvas_color_hue = Clamp16(cv.canvas_color_hue, 0, 359);
    cv.canvas_color_dist = Clamp16(cv.canvas_color_dist, 0, 72);
}

a_defect_set Read_Unit_Header(uint32_t ux, const a_unit& spec, a_doc_unit& up, decor::a_canvas_spec& cv) {
    std::vector<uint8_t> body;
    if (!Read_Body("UNIT", int32_t(ux), body)) return Defect_Bit(DEFECT_UHDR_MISSING);
    a_byte_reader r(body);
    if (r.Read_S16BE() != UNIT_VERSION) return Defect_Bit(DEFECT_UHDR_VERSION);
    const Rect stored = Read_Rect(r);
    up.clonef = r.Read_U8() != 0;
    up.printf = r.Read_U8() != 0;
    up.groupx = r.Read_U32BE();
    up.symmetry_center = Read_Point(r);
    up.ruler_origin = Read_Point(r);
    up.edit_focus = Read_Point(r);
    for (int16_t* v : {&cv.canvas_key.a, &cv.canvas_key.b, &cv.canvas_key.c, &cv.canvas_key.d})
        *v = r.Read_S16BE();
    cv.canvas_nrot = r.Read_U16BE();
    for (int16_t* v :
         {&cv.canvas_angle, &cv.canvas_darkness, &cv.canvas_scaling, &cv.canvas_fuzz_in, &cv.canvas_fuzz_out,
          &cv.canvas_color_sat, &cv.canvas_color_hue, &cv.canvas_color_dist})
        *v = r.Read_S16BE();
    for (BOOL8* f : {&cv.canvas_flipx, &cv.canvas_flipy, &cv.canvas_invert})
        *f = r.Read_U8() != 0;
    // The constant that closes the header must match; a short read anywhere before it is reported
    // first, as a count defect.
    const uint16_t check = r.Read_U16BE();
    if (r.Failed()) return Defect_Bit(DEFECT_BAD_COUNT);
    if (check != CHECKSUM) return Defect_Bit(DEFECT_CHECKSUM);
    Clamp_Canvas(cv);
    // The grid comes from the template; a header that claims another is damaged.
    Calc_Unit_Bounds(spec, up.paintbounds);
    return EqualRect(stored, up.paintbounds) ? 0 : Defect_Bit(DEFECT_BAD_COUNT);
}

bool World_Fits(a_gworld_rec* w, int16_t depth, const Rect& bounds) {
    return w && w->pix.pixelSize == depth && EqualRect(Get_GWorld_Bounds(w), bounds);
}

// The paint layer, present exactly when "PAI1" is: both maps over the unit's whole grid.
a_defect_set Read_Paint(uint32_t ux, a_doc_unit& up) {
    // No PAI1 chunk means no paint layer and no defect; once PAI1 is present, MSK1 must be present
    // too.
    if (!Chunk_Find(Chunk_Label("PAI1"), int32_t(ux))) return 0;
    a_gworld_ptr world, mask;
    Rect wb{}, mb{};
    Chunk_ReadWorld(Chunk_Label("PAI1"), int32_t(ux), world, wb);
    // The paint world must be 32 bits deep and the mask 8, and both must have exactly the unit's
    // paintbounds; otherwise the layer stays empty.
    if (!World_Fits(world.get(), 32, up.paintbounds)) return Defect_Bit(DEFECT_BAD_COUNT);
    Chunk_ReadWorld(Chunk_Label("MSK1"), int32_t(ux), mask, mb);
    if (!World_Fits(mask.get(), 8, up.paintbounds)) return Defect_Bit(DEFECT_BAD_COUNT);
    a_cached_gworld& layer = up.layers[PAINT1_LAYER];
    layer.bounds = up.paintbounds;
    layer.world = std::move(world);
    layer.mask = std::move(mask);
    // The layer is installed only after both maps passed, so a failure leaves the unit without
    // paint.
    up.paintinuse = true;
    return 0;
}

a_defect_set Read_Unit(uint32_t ux, const a_unit& spec, a_doc_unit& up) {
    decor::a_canvas_spec cv{};
    a_defect_set d = Read_Unit_Header(ux, spec, up, cv);
    // A clone unit stops after its header and gets no content, object table or paint.
    if (d || up.clonef) return d;
    // The content is created before OBJT is read, so a missing or bad table still leaves it on the
    // unit, to be disposed of with the document record.
    up.content = New_Unit_Content(spec.kind);
    up.content->canv.cv = cv;
    std::vector<uint8_t> body;
    if (!Read_Body("OBJT", int32_t(ux), body)) return Defect_Bit(DEFECT_OBJTABLE_MISSING);
    d = Read_Object_Table(body, up.content->oj);
    return d ? d : Read_Paint(ux, up);
}

// The kind matters: an id held as pasted does not count as embedded, and the reverse.
bool Has_Image(const a_project_tables& t, uint16_t id, a_image_kind kind) {
    const a_stored_image* im = Find_Image(t, id);
    return im && im->kind == kind;
}

a_defect_set Read_Embedded_Image(uint16_t id, a_project_tables& t) {
    if (!Chunk_Find(Chunk_Label("EMBD"), id)) return 0; // only linked: repaired by its path
    int16_t version = 0;
    Chunk_ReadInt16(version);
    if (version != EMBD_VERSION) return Defect_Bit(DEFECT_EMBED_VERSION);
    uint8_t code[4];
    Chunk_ReadRaw(code, 4);
    a_stored_image& im = t.images.emplace_back();
    im.kind = IMAGE_EMBEDDED;
    im.id = id;
    // The four code bytes are packed with code[3] as the high byte.
    im.codec = uint32_t(code[3]) << 24 | uint32_t(code[2]) << 16 | uint32_t(code[1]) << 8 | code[0];
    Chunk_ReadHandle(im.bytes);
    // The entry is already in the table when its handle is read, and a container error afterwards
    // still reports a defect.
    return g_chunk.err == CHUNK_NO_ERR ? 0 : Defect_Bit(DEFECT_BAD_COUNT);
}

void Read_Pasted_Image(uint16_t id, a_project_tables& t) {
    a_masked_gworld_owner owner;
    Chunk_ReadMW(Chunk_Label("CLIP"), Chunk_Label("CLIM"), id, owner);
    if (!owner->fore) return; // absent or damaged: the photo shows as missing
    a_stored_image& im = t.images.emplace_back();
    im.kind = IMAGE_PASTED;
    im.id = id;
    im.owned = std::move(owner);
    im.mw = &im.owned.get();
}

// The pictures, once per stored photo id, in the order the photos are met.
a_defect_set Read_Images(const a_doc_rec& doc, a_project_tables& t) {
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux) {
        const a_doc_unit& up = doc.unit(ux);
        if (!up.content) continue;
        const a_oj_master& m = up.content->oj;
        for (int32_t omx = 1; omx <= m.nlist; ++omx) {
            const a_oj_item& it = m.at(omx);
            if (it.kind != PHOTO_BLOCK || !it.ph) continue;
            const effects::a_source_desc& s = it.ph->spec.source;
            if (s.sid == 0) continue;
            // Each id is read once per kind, because a later photo with the same id and kind finds
            // it through Has_Image.
            if (s.kind == effects::SOURCE_EXTFILE && !Has_Image(t, s.sid, IMAGE_EMBEDDED)) {
                // A defect from an embedded image ends the scan; pasted pictures never return one.
                if (const a_defect_set d = Read_Embedded_Image(s.sid, t)) return d;
            } else if ((s.kind == effects::SOURCE_CLIPBOARD || s.kind == effects::SOURCE_COLLAGE) &&
                       !Has_Image(t, s.sid, IMAGE_PASTED)) {
                Read_Pasted_Image(s.sid, t);
            }
        }
    }
    return 0;
}

bool Preamble_Ok(const std::vector<uint8_t>& bytes, a_defect_set& d) {
    if (bytes.size() < size_t(TAMRIN_PREAMBLE_LEN)) {
        d |= Defect_Bit(DEFECT_FILE_VERSION);
        return false;
    }
    // Both values are big-endian 16-bit, and a wrong signature and a wrong version are both
    // recorded before returning.
    if ((bytes[0] << 8 | bytes[1]) != KORA_SIGNATURE) d |= Defect_Bit(DEFECT_FILE_SIGNATURE);
    if ((bytes[2] << 8 | bytes[3]) != V4_PREAMBLE_VERSION) d |= Defect_Bit(DEFECT_FILE_VERSION);
    return d == 0;
}

a_defect_set Decode_Units(a_doc_rec& doc) {
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux) {
        // Each slot gets a new unit before it is read, so a failure leaves the units read so far
        // plus one partly read, and later slots are not touched.
        doc.doc_units[ux - 1] = std::make_unique<a_doc_unit>();
        if (const a_defect_set d = Read_Unit(ux, doc.doc_template.unit(ux), doc.unit(ux))) return d;
    }
    return 0;
}

} // namespace

a_defect_set Project_Decode(std::vector<uint8_t>& bytes, a_doc_owner& out, a_project_tables& t) {
    a_defect_set d = 0;
    if (!Preamble_Ok(bytes, d)) return d;
    // The container starts after the preamble's four bytes and works on bytes in place.
    Chunk_Init_Memory(&bytes, TAMRIN_PREAMBLE_LEN);
    a_doc_rec& doc = *out.doc;
    d = Read_Template(doc.doc_template);
    if (!d) d = Read_Fonts(t.fonts);
    if (!d) Read_Media(t.media);
    if (!d) d = Decode_Units(doc);
    // Pictures come last because the photo ids to look up are in the object tables just read.
    if (!d) d = Read_Images(doc, t);
    Chunk_Stop();
    return d;
}

bool Is_KORA_Bytes(std::vector<uint8_t>& bytes) {
    a_defect_set d = 0;
    if (!Preamble_Ok(bytes, d)) return false;
    Chunk_Init_Memory(&bytes, TAMRIN_PREAMBLE_LEN);
    // Only chunk PREV with id 1 is looked for; none of its contents are read.
    const bool found = Chunk_Find(Chunk_Label("PREV"), 1);
    Chunk_Stop();
    return found;
}

bool Scan_KORA_Preview(std::vector<uint8_t>& bytes, a_gworld_ptr& preview) {
    preview.reset();
    a_defect_set d = 0;
    if (!Preamble_Ok(bytes, d)) return false;
    Chunk_Init_Memory(&bytes, TAMRIN_PREAMBLE_LEN);
    a_chunk_pix_header hdr{};
    // Only the pixel header is read first, so a preview wider than 140 or taller than 190 (say 141
    // × 100) is never allocated.
    const bool small = Chunk_Read_Pix_Header(Chunk_Label("PREV"), 1, hdr) &&
                       Rect_Width(hdr.bounds) <= PREVIEW_WIDTH && Rect_Height(hdr.bounds) <= PREVIEW_HEIGHT;
    if (small) {
        Rect b{};
        Chunk_ReadWorld(Chunk_Label("PREV"), 1, preview, b);
    }
    Chunk_Stop();
    // True only when a preview world was read; preview is reset on entry, so it never keeps an
    // earlier picture.
    return preview != nullptr;
}

} // namespace tamrin::project
