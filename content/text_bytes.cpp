#include "content/text_bytes.h"

#include "content/text_validate.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

// The record's 25 parameters in their stored order.
constexpr int16_t a_om_content::*k_params[] = {
    &a_om_content::size,         &a_om_content::lineangle,       &a_om_content::polarangle,
    &a_om_content::radius,       &a_om_content::hspacing,        &a_om_content::vspacing,
    &a_om_content::stretch_h,    &a_om_content::stretch_v,       &a_om_content::skew_h,
    &a_om_content::skew_v,       &a_om_content::glow_radius,     &a_om_content::glow_opacity,
    &a_om_content::glow_style,   &a_om_content::shad_dx,         &a_om_content::shad_dy,
    &a_om_content::shad_opacity, &a_om_content::shad_radius,     &a_om_content::outl_radius,
    &a_om_content::spoke_outerd, &a_om_content::spoke_thickness, &a_om_content::spoke_totangle,
    &a_om_content::spoke_twist,  &a_om_content::contour_margin,  &a_om_content::targwidth,
    &a_om_content::opacity};

void Write_Pixel(a_byte_writer& w, a_win_pixel32 p) {
    w.Write_U8(p.r);
    w.Write_U8(p.g);
    w.Write_U8(p.b);
    w.Write_U8(p.a);
}

a_win_pixel32 Read_Pixel(a_byte_reader& r) {
    a_win_pixel32 p;
    p.r = r.Read_U8();
    p.g = r.Read_U8();
    p.b = r.Read_U8();
    p.a = r.Read_U8();
    return p;
}

void Write_Rect(a_byte_writer& w, const Rect& b) {
    for (int16_t v : {b.top, b.left, b.bottom, b.right})
        w.Write_S16BE(v);
}

void Write_Point(a_byte_writer& w, Point p) {
    w.Write_S16BE(p.v);
    w.Write_S16BE(p.h);
}

Point Read_Point(a_byte_reader& r) {
    Point p;
    p.v = r.Read_S16BE();
    p.h = r.Read_S16BE();
    return p;
}

} // namespace

void XYL_Write(a_byte_writer& w, const a_xyl_char& c) {
    w.Write_U16BE(c.cc_char);
    w.Write_U32BE(c.cc_fontx);
    Write_Pixel(w, c.cc_color);
    for (int16_t v : {c.cc_nudgex, c.cc_nudgey, c.cc_nudget, c.cc_size})
        w.Write_S16BE(v);
    for (BOOL8 f : {c.cc_boldf, c.cc_italf, c.cc_undf, c.cc_pad})
        w.Write_U8(f);
    w.Write_Zeros(13);
}

void XYL_Read(a_byte_reader& r, a_xyl_char& c) {
    c = a_xyl_char{};
    c.cc_char = r.Read_U16BE();
    c.cc_fontx = r.Read_U32BE();
    c.cc_color = Read_Pixel(r);
    for (int16_t* v : {&c.cc_nudgex, &c.cc_nudgey, &c.cc_nudget, &c.cc_size})
        *v = r.Read_S16BE();
    for (BOOL8* f : {&c.cc_boldf, &c.cc_italf, &c.cc_undf, &c.cc_pad})
        *f = r.Read_U8();
    r.Skip(13);
}

namespace {

void Empty_Text(a_om_content& om) {
    om = a_om_content{};
    Set_XYL_Defaults(om.xyl[1]);
    om.xyl[1].cc_char = CHAR_EOS;
    om.xyl[1].mm_cat = CC_EOS;
    om.nxyl = 1;
}

} // namespace

void OM_Write(a_byte_writer& w, const a_om_content& om) {
    w.Write_S16BE(OM_VERSION);
    Write_Rect(w, om.bbox);
    Write_Point(w, om.anchor);
    Write_Point(w, om.rotcenter);
    for (BOOL8 f : {om.boldf, om.italf, om.outlf, om.glowf, om.shadf, om.undf})
        w.Write_U8(f);
    w.Write_U8(om.layout);
    w.Write_U8(om.justify);
    w.Write_U32BE(om.fontx);
    for (auto field : k_params)
        w.Write_S16BE(om.*field);
    for (a_win_pixel32 p : {om.base_color, om.glow_color, om.shad_color, om.outl_color})
        Write_Pixel(w, p);
    w.Write_S32BE(om.nxyl);
    w.Write_S16BE(XYL_VERSION);
    for (int32_t cx = 1; cx <= om.nxyl && cx <= MAX_NXYL; ++cx)
        XYL_Write(w, om.xyl[cx]);
    w.Write_U16BE(OM_CHECK_WORD);
}

OSErr OM_Read(a_byte_reader& r, a_om_content& om) {
    Empty_Text(om);
    if (r.Read_S16BE() != OM_VERSION) return paramErr;
    for (int16_t* v : {&om.bbox.top, &om.bbox.left, &om.bbox.bottom, &om.bbox.right})
        *v = r.Read_S16BE();
    om.anchor = Read_Point(r);
    om.rotcenter = Read_Point(r);
    for (BOOL8* f : {&om.boldf, &om.italf, &om.outlf, &om.glowf, &om.shadf, &om.undf})
        *f = r.Read_U8();
    om.layout = r.Read_U8();
    om.justify = r.Read_U8();
    om.fontx = r.Read_U32BE();
    for (auto field : k_params)
        om.*field = r.Read_S16BE();
    for (a_win_pixel32* p : {&om.base_color, &om.glow_color, &om.shad_color, &om.outl_color})
        *p = Read_Pixel(r);
    const int32_t n = r.Read_S32BE();
    if (r.Failed() || n < 0 || n > MAX_NXYL || r.Read_S16BE() != XYL_VERSION ||
        r.Remaining() < size_t(n) * XYL_STORED_BYTES + 2) {
        Empty_Text(om);
        return paramErr;
    }
    for (int32_t cx = 1; cx <= n; ++cx)
        XYL_Read(r, om.xyl[cx]);
    if (n > 0) om.nxyl = n; // no characters at all: the empty text's end marker stays
    if (r.Read_U16BE() != OM_CHECK_WORD || r.Failed()) {
        Empty_Text(om);
        return paramErr;
    }
    return noErr;
}

a_om_ptr OM_From_Clip_Bytes(const std::vector<uint8_t>& bytes, int32_t nfonts, uint32_t base_fontx) {
    a_om_ptr om = New_OM_Rec();
    a_byte_reader r(bytes);
    if (OM_Read(r, *om) != noErr || !r.At_End()) return nullptr;
    OM_Validate(*om, nfonts, base_fontx);
    return om;
}

} // namespace tamrin::content
