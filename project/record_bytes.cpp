#include "project/record_bytes.h"

#include <algorithm>

using namespace tamrin::platform;

namespace tamrin::project {

void Write_Rect(a_byte_writer& w, const Rect& r) {
    for (int16_t v : {r.top, r.left, r.bottom, r.right})
        w.Write_S16BE(v);
}

Rect Read_Rect(a_byte_reader& r) {
    Rect out{};
    for (int16_t* v : {&out.top, &out.left, &out.bottom, &out.right})
        *v = r.Read_S16BE();
    return out;
}

void Write_Point(a_byte_writer& w, Point p) {
    w.Write_S16BE(p.v);
    w.Write_S16BE(p.h);
}

Point Read_Point(a_byte_reader& r) {
    Point p{};
    p.v = r.Read_S16BE();
    p.h = r.Read_S16BE();
    return p;
}

void Write_Pixel(a_byte_writer& w, a_win_pixel32 p) {
    for (uint8_t v : {p.r, p.g, p.b, p.a})
        w.Write_U8(v);
}

a_win_pixel32 Read_Pixel(a_byte_reader& r) {
    a_win_pixel32 p{};
    p.r = r.Read_U8();
    p.g = r.Read_U8();
    p.b = r.Read_U8();
    p.a = r.Read_U8();
    return p;
}

void Write_Codec(a_byte_writer& w, uint32_t codec) {
    for (int shift = 0; shift < 32; shift += 8)
        w.Write_U8(uint8_t(codec >> shift));
}

uint32_t Read_Codec(a_byte_reader& r) {
    uint32_t codec = 0;
    for (int shift = 0; shift < 32; shift += 8)
        codec |= uint32_t(r.Read_U8()) << shift;
    return codec;
}

void Write_UField(a_byte_writer& w, const std::u16string& s, size_t nunits) {
    const size_t n = std::min(s.size(), nunits - 1);
    for (size_t i = 0; i < n; ++i)
        w.Write_U16BE(s[i]);
    w.Write_Zeros((nunits - n) * 2);
}

std::u16string Read_UField(a_byte_reader& r, size_t nunits, bool detect_swapped) {
    std::u16string raw(nunits, u'\0');
    for (char16_t& c : raw)
        c = char16_t(r.Read_U16BE());
    const auto reversed = [&](size_t i) { return i < nunits && (raw[i] & 0xFF) == 0 && (raw[i] >> 8) != 0; };
    if (detect_swapped && reversed(0) && reversed(1) && reversed(2)) {
        for (char16_t& c : raw)
            c = char16_t((c >> 8) | (c << 8));
    }
    raw.resize(nunits - 1); // the last unit always ends the text
    return raw.substr(0, raw.find(u'\0'));
}

} // namespace tamrin::project
