/*
 * Encodes a document record and its tables into project bytes, in the layout the reader expects. A
 * four-byte preamble is written directly, then the chunk container is opened after it and receives
 * the preview, template, font table, optional medium, each unit, and finally each picture. Most
 * records are built in a byte writer and stored as one chunk. Errors are not checked per call; the
 * container's error is returned once at the end.
 */
#include "project/project_write.h"

#include <algorithm>

#include "content/unit_content.h"
#include "files/chunk.h"
#include "files/chunk_values.h"
#include "files/chunk_world.h"
#include "project/object_records.h"
#include "project/record_bytes.h"

using namespace tamrin::platform;
using namespace tamrin::files;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::project {

namespace {

// The writer's whole buffer becomes the body of chunk (label, id).
void Put_Chunk(const char* label, int32_t id, const a_byte_writer& w) {
    Chunk_WriteStart(Chunk_Label(label), id);
    Chunk_WriteRaw(w.Bytes().data(), int32_t(w.Size()));
    Chunk_WriteStop();
}

void Write_FRect(a_byte_writer& w, const a_frect& r) {
    for (float v : {r.left, r.top, r.right, r.bottom})
        w.Write_F32BE(v);
}

void Write_Template(const a_template& t) {
    a_byte_writer w;
    w.Write_S16BE(TEMPLATE_VERSION_3);
    // The zero 16-bit and 32-bit values fill the six bytes that Read_Template skips.
    w.Write_S16BE(0);
    w.Write_U32BE(0);
    w.Write_Bytes(reinterpret_cast<const uint8_t*>(t.label), LABEL_LEN);
    w.Write_U32BE(t.tflags);
    w.Write_F32BE(t.papersize.x);
    w.Write_F32BE(t.papersize.y);
    w.Write_U32BE(t.nunits);
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        const a_unit& u = t.unit(ux);
        w.Write_U8(u.kind);
        w.Write_U32BE(u.uflags);
        w.Write_S16BE(u.viewangle);
        Write_FRect(w, u.bbox);
        Write_FRect(w, u.bleed);
        for (float m : u.meas)
            w.Write_F32BE(m);
    }
    Put_Chunk("TMPL", 1, w);
}

void Write_Fonts(const std::vector<a_stored_font>& fonts) {
    a_byte_writer w;
    w.Write_S16BE(FONT_VERSION);
    w.Write_U32BE(uint32_t(fonts.size()));
    for (const a_stored_font& f : fonts) {
        w.Write_U32BE(f.index);
        Write_UField(w, f.name, FONT_NAME_UNITS);
    }
    Put_Chunk("FONT", 1, w);
}

void Write_Media(const a_stored_media& m) {
    a_byte_writer w;
    w.Write_S16BE(DIRE_VERSION);
    Write_UField(w, m.label, 64);
    w.Write_S16BE(m.nudge_h);
    w.Write_S16BE(m.nudge_v);
    for (int16_t a : m.adj)
        w.Write_S16BE(a);
    Put_Chunk("DIRE", 1, w);
}

void Write_Unit_Header(uint32_t ux, const a_doc_unit& up) {
    // A unit with no content writes a value-initialised canvas; the field order here must match
    // Read_Unit_Header exactly, ending with CHECKSUM.
    decor::a_canvas_spec cv{};
    if (up.content) cv = up.content->canv.cv;
    a_byte_writer w;
    w.Write_S16BE(UNIT_VERSION);
    Write_Rect(w, up.paintbounds);
    w.Write_U8(up.clonef ? 1 : 0);
    w.Write_U8(up.printf ? 1 : 0);
    w.Write_U32BE(up.groupx);
    for (Point p : {up.symmetry_center, up.ruler_origin, up.edit_focus})
        Write_Point(w, p);
    for (int16_t v : {cv.canvas_key.a, cv.canvas_key.b, cv.canvas_key.c, cv.canvas_key.d})
        w.Write_S16BE(v);
    w.Write_U16BE(cv.canvas_nrot);
    for (int16_t v : {cv.canvas_angle, cv.canvas_darkness, cv.canvas_scaling, cv.canvas_fuzz_in,
                      cv.canvas_fuzz_out, cv.canvas_color_sat, cv.canvas_color_hue, cv.canvas_color_dist})
        w.Write_S16BE(v);
    for (BOOL8 f : {cv.canvas_flipx, cv.canvas_flipy, cv.canvas_invert})
        w.Write_U8(f ? 1 : 0);
    w.Write_U16BE(CHECKSUM);
    Put_Chunk("UNIT", int32_t(ux), w);
}

void Write_Unit(uint32_t ux, const a_doc_unit& up) {
    Write_Unit_Header(ux, up);
    // Clone units and units without content get only their header.
    if (up.clonef || !up.content) return;
    a_byte_writer w;
    Write_Object_Table(w, up.content->oj);
    Put_Chunk("OBJT", int32_t(ux), w);
    const a_cached_gworld& paint = up.layers[PAINT1_LAYER];
    // Paint is written only when it is in use and both maps exist, and both maps are then written
    // over the mask's used area.
    if (!up.paintinuse || !paint.world || !paint.mask) return;
    const Rect used = Used_Area(paint.mask.get());
    Chunk_WriteWorld(Chunk_Label("PAI1"), int32_t(ux), paint.world.get(), used);
    Chunk_WriteWorld(Chunk_Label("MSK1"), int32_t(ux), paint.mask.get(), used);
}

void Write_Image(const a_stored_image& im) {
    // A pasted entry with no picture pointer writes no chunk at all.
    if (im.kind == IMAGE_PASTED) {
        if (im.mw) Chunk_WriteMW(Chunk_Label("CLIP"), Chunk_Label("CLIM"), im.id, *im.mw);
        return;
    }
    a_byte_writer w;
    w.Write_S16BE(EMBD_VERSION);
    Write_Codec(w, im.codec);
    // An embedded entry with no bytes still writes its chunk, with a length of 0.
    w.Write_S32BE(int32_t(im.bytes.size()));
    w.Write_Bytes(im.bytes.data(), im.bytes.size());
    Put_Chunk("EMBD", im.id, w);
}

} // namespace

Rect Used_Area(const a_gworld_rec* mask) {
    if (!mask) return Rect{};
    const Rect b = Get_GWorld_Bounds(const_cast<a_gworld_rec*>(mask));
    // The edges start inverted so the first set pixel fixes all four; if no pixel is set, bottom
    // never passes top and an empty rectangle is returned.
    int32_t top = b.bottom, left = b.right, bottom = b.top, right = b.left;
    for (int32_t y = b.top; y < b.bottom; ++y) {
        const uint8_t* row = PixMap_Row(mask->pix, y);
        // x counts from 0 within the row while y is the world's own coordinate, so columns are
        // converted back by adding b.left.
        for (int32_t x = 0; x < Rect_Width(b); ++x) {
            if (!row[x]) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
            left = std::min(left, b.left + x);
            right = std::max(right, b.left + x + 1);
        }
    }
    if (bottom <= top) return Rect{};
    // Example: bounds (0,0)-(10,10) with only the pixel at x = 4, y = 3 set gives top 3, left 4,
    // bottom 4, right 5.
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

int16_t Project_Encode(const a_doc_rec& doc, const a_project_tables& t, std::vector<uint8_t>& out) {
    // The signature comes high byte first, followed by a zero byte and the version byte.
    out.assign({uint8_t(KORA_SIGNATURE >> 8), uint8_t(KORA_SIGNATURE), 0, uint8_t(V4_PREAMBLE_VERSION)});
    Chunk_Init_Memory(&out, TAMRIN_PREAMBLE_LEN);
    // With no preview, no PREV chunk is written, and Is_KORA_Bytes then rejects the file.
    if (t.preview) {
        Chunk_WriteWorld(Chunk_Label("PREV"), 1, t.preview.get(), Get_GWorld_Bounds(t.preview.get()));
    }
    Write_Template(doc.doc_template);
    Write_Fonts(t.fonts);
    if (t.media) Write_Media(*t.media);
    // Null unit slots are skipped, so those units have no UNIT chunk.
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux)
        if (doc.doc_units[ux - 1]) Write_Unit(ux, *doc.doc_units[ux - 1]);
    for (const a_stored_image& im : t.images)
        Write_Image(im);
    Chunk_Stop();
    return g_chunk.err;
}

} // namespace tamrin::project
