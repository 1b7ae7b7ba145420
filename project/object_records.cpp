/*
 * Turns photo records and object tables into big-endian bytes and back. Write_Object_Table writes
 * version 2: a count, then each entry's flags, kind and record. Read_Object_Table empties the
 * table, checks the version and count, and passes each entry to Read_Entry. Read_Entry uses
 * OM_Read or Read_Text_400S for text and Read_Photo_Record for every kind but paint. Version-1
 * texts are rewritten into the current layout first, so both forms go through one reader. The
 * first defect ends the read.
 */
#include "project/object_records.h"

#include "content/text_bytes.h"
#include "content/text_rec.h"
#include "project/project_file.h"
#include "project/record_bytes.h"

using namespace tamrin::platform;
using namespace tamrin::content;
using namespace tamrin::effects;

namespace tamrin::project {

namespace {

// The nineteen numbers of a spec, in their stored order.
constexpr int16_t a_spec::*k_spec_numbers[] = {
    &a_spec::angle,       &a_spec::scalingh,     &a_spec::scalingv,     &a_spec::darkness,
    &a_spec::opacity,     &a_spec::corner,       &a_spec::feather,      &a_spec::edge_kind,
    &a_spec::edge_border, &a_spec::edge_outline, &a_spec::edge_scallop, &a_spec::edge_rough,
    &a_spec::color_sat,   &a_spec::color_hue,    &a_spec::color_dist,   &a_spec::shad_dx,
    &a_spec::shad_dy,     &a_spec::shad_opacity, &a_spec::shad_radius};
// Writer and reader both walk these member tables, so their order is the stored order. Each flag
// takes one byte, 1 or 0.
constexpr BOOL8 a_spec::*k_spec_flags[] = {&a_spec::flipx,    &a_spec::flipy, &a_spec::invert,
                                           &a_spec::wtransp,  &a_spec::shadf, &a_spec::constrainf,
                                           &a_spec::is_symbol};

void Write_Source(a_byte_writer& w, const a_source_desc& s) {
    w.Write_U16BE(s.sid);
    w.Write_U8(s.kind);
    // Only database and external-file sources carry data after the kind. For an external file, six
    // zero bytes sit where Read_Source skips six, then the name follows as a length byte and that
    // many bytes.
    if (s.kind == SOURCE_DATABASE) {
        for (int16_t v : {s.key.a, s.key.b, s.key.c, s.key.d})
            w.Write_S16BE(v);
    } else if (s.kind == SOURCE_EXTFILE) {
        w.Write_S16BE(0);
        w.Write_S32BE(0);
        w.Write_U8(s.path.name[0]);
        w.Write_Bytes(s.path.name + 1, s.path.name[0]);
    }
}

void Read_Source(a_byte_reader& r, a_source_desc& s) {
    // Reset first, so fields that the stored kind does not carry keep their defaults.
    s = a_source_desc{};
    s.sid = r.Read_U16BE();
    s.kind = a_source_kind(r.Read_U8());
    if (s.kind == SOURCE_DATABASE) {
        for (int16_t* v : {&s.key.a, &s.key.b, &s.key.c, &s.key.d})
            *v = r.Read_S16BE();
    } else if (s.kind == SOURCE_EXTFILE) {
        r.Skip(6); // volume and folder: meaningless here
        const uint8_t n = r.Read_U8();
        s.path.name[0] = n;
        r.Read_Bytes(s.path.name + 1, n);
    }
}

// Bytes of a text record between its version word and its character count, and of an old
// character: code, three old nudges (dropped), position, rotation and category.
constexpr size_t OM_FIXED_BYTES = 94;
constexpr size_t XYL_400S_BYTES = 15;

// A version-1 text: the record without its version word, characters of 15 bytes without their
// block's version word. It is rewritten into the current form and read by OM_Read, so that
// both forms meet the same checks; the old layout results are kept.
bool Read_Text_400S(a_byte_reader& r, a_om_content& om) {
    // The fixed part and the four-byte count are peeked before skipping, so they can be copied
    // unchanged into the rewritten record.
    const uint8_t* fixed = r.Peek(OM_FIXED_BYTES + 4);
    if (!fixed || !r.Skip(OM_FIXED_BYTES)) return false;
    const int32_t n = r.Read_S32BE();
    // Each old character takes 15 bytes and two more bytes follow them, so n = 10 needs 152 bytes
    // left.
    if (n < 0 || n > MAX_NXYL || r.Remaining() < size_t(n) * XYL_400S_BYTES + 2) return false;
    a_byte_writer w;
    w.Write_S16BE(OM_VERSION);
    w.Write_Bytes(fixed, OM_FIXED_BYTES + 4);
    w.Write_S16BE(XYL_VERSION);
    std::vector<int16_t> old(size_t(n) * 3);
    std::vector<uint8_t> cats(static_cast<size_t>(n));
    for (int32_t cx = 0; cx < n; ++cx) {
        w.Write_U16BE(r.Read_U16BE());
        // The rewritten character keeps only its code and the rest of it is zeros; the old
        // position, rotation and category are set aside and put back after OM_Read.
        w.Write_Zeros(XYL_STORED_BYTES - 2);
        r.Skip(6);
        for (int k = 0; k < 3; ++k)
            old[size_t(cx) * 3 + k] = r.Read_S16BE();
        cats[size_t(cx)] = r.Read_U8();
    }
    // The two bytes after the characters are copied unchanged.
    w.Write_U16BE(r.Read_U16BE());
    a_byte_reader current(w.Bytes());
    if (r.Failed() || OM_Read(current, om) != noErr) return false;
    // om.xyl is numbered from 1 and the saved vectors from 0, so character cx takes entry cx - 1.
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        om.xyl[cx].mm_x = old[size_t(cx - 1) * 3];
        om.xyl[cx].mm_y = old[size_t(cx - 1) * 3 + 1];
        om.xyl[cx].mm_t = old[size_t(cx - 1) * 3 + 2];
        om.xyl[cx].mm_cat = cats[size_t(cx - 1)];
    }
    return true;
}

} // namespace

void Write_Photo_Record(a_byte_writer& w, const a_ph_rec& ph) {
    w.Write_S16BE(PH_VERSION);
    Write_Source(w, ph.spec.source);
    for (auto field : k_spec_numbers)
        w.Write_S16BE(ph.spec.*field);
    for (auto flag : k_spec_flags)
        w.Write_U8(ph.spec.*flag ? 1 : 0);
    for (a_win_pixel32 p : {ph.spec.symbol_color, ph.spec.edge_bord_color, ph.spec.edge_outl_color})
        Write_Pixel(w, p);
    Write_Rect(w, ph.spec.subset);
    // A fixed check word, which Read_Photo_Record compares to detect a damaged record.
    w.Write_U16BE(CHECKSUM);
    Write_Codec(w, ph.codec);
    Write_Point(w, ph.dst_center);
    Write_Rect(w, ph.dst_box);
}

bool Read_Photo_Record(a_byte_reader& r, a_ph_rec& ph, bool with_version) {
    Null_Spec(ph.spec);
    // Version-1 tables store photo records without the version word, so with_version is false for
    // them.
    if (with_version && r.Read_S16BE() != PH_VERSION) return false;
    Read_Source(r, ph.spec.source);
    for (auto field : k_spec_numbers)
        ph.spec.*field = r.Read_S16BE();
    for (auto flag : k_spec_flags)
        ph.spec.*flag = r.Read_U8() != 0;
    for (a_win_pixel32* p : {&ph.spec.symbol_color, &ph.spec.edge_bord_color, &ph.spec.edge_outl_color})
        *p = Read_Pixel(r);
    ph.spec.subset = Read_Rect(r);
    ph.spec.hintx = 0;
    // The rest is read even when the check word is wrong; a wrong word or a cut-short read fails
    // the record at the end.
    const bool checked = r.Read_U16BE() == CHECKSUM;
    ph.codec = Read_Codec(r);
    ph.dst_center = Read_Point(r);
    ph.dst_box = Read_Rect(r);
    return checked && !r.Failed();
}

void Write_Object_Table(a_byte_writer& w, const a_oj_master& m) {
    w.Write_S16BE(OBJT_VERSION);
    w.Write_S32BE(m.nlist);
    for (int32_t omx = 1; omx <= m.nlist; ++omx) {
        const a_oj_item& it = m.at(omx);
        // Only the selected and visible bits are stored, and the reader masks them the same way.
        w.Write_U8(it.flags & (SELECTED_FLAG | VISIBLE_FLAG)); // a pending copy is settled
        w.Write_U8(it.kind);
        if (it.kind == TEXT_BLOCK && it.om) {
            OM_Write(w, *it.om);
        } else if (it.kind != TEXT_BLOCK && it.kind != PAINT_BLOCK && it.ph) {
            Write_Photo_Record(w, *it.ph);
        }
    }
}

namespace {

// One entry's record; DEFECT_CHECKSUM for a damaged record.
a_defect_set Read_Entry(a_byte_reader& r, a_oj_kind kind, bool v2, a_oj_item& it) {
    if (kind == TEXT_BLOCK) {
        a_om_ptr om = New_OM_Rec();
        // A text record goes into a local owner and is kept only when it reads; a photo record is
        // attached before it is read.
        const bool ok = v2 ? OM_Read(r, *om) == noErr : Read_Text_400S(r, *om);
        if (!ok) return Defect_Bit(DEFECT_CHECKSUM);
        it.om = std::move(om);
    } else if (kind != PAINT_BLOCK) {
        it.ph = New_PH_Rec();
        if (!Read_Photo_Record(r, *it.ph, v2)) return Defect_Bit(DEFECT_CHECKSUM);
    }
    return 0;
}

} // namespace

a_defect_set Read_Object_Table(const std::vector<uint8_t>& body, a_oj_master& m) {
    Obj_Master_Dispose(m);
    m.nlist = 0;
    a_byte_reader r(body);
    const int16_t version = r.Read_S16BE();
    if (version != OBJT_VERSION && version != OBJT_VERSION_400S) return Defect_Bit(DEFECT_OBJTABLE_VERSION);
    const int32_t n = r.Read_S32BE();
    // Each entry takes at least its two bytes of flags and kind.
    if (r.Failed() || n < 0 || n > MAX_OJ || r.Remaining() < size_t(n) * 2)
        return Defect_Bit(DEFECT_BAD_COUNT);
    a_defect_set defects = 0;
    // The loop ends at the first defect, so later entries are not read.
    for (int32_t i = 1; i <= n && defects == 0; ++i) {
        const uint8_t flags = r.Read_U8();
        const uint8_t kind = r.Read_U8();
        if (r.Failed() || kind >= NOJKINDS) {
            defects |= Defect_Bit(DEFECT_BAD_COUNT);
            break;
        }
        // Entries are numbered from 1, and each one gets a new object id.
        a_oj_item& it = m.list[++m.nlist];
        it = a_oj_item{NextUniqueID(), uint8_t(flags & (SELECTED_FLAG | VISIBLE_FLAG)), a_oj_kind(kind),
                       nullptr, nullptr};
        // Only version-2 records carry version words and long characters.
        defects |= Read_Entry(r, a_oj_kind(kind), version == OBJT_VERSION, it);
        if (r.Failed()) defects |= Defect_Bit(DEFECT_BAD_COUNT);
    }
    if (defects) Obj_Master_Dispose(m);
    return defects;
}

} // namespace tamrin::project
