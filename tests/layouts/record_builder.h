#pragma once
// Small catalog records for tests.

#include <cstring>
#include <initializer_list>
#include <string>

#include "layouts/record/catalog_record.h"

namespace tamrin::layouts {

inline a_cunit Group(int kind, uint32_t nx, uint32_t ny, float left, float top, float width, float height,
                     float pitchx, float pitchy, uint32_t uflags = 0) {
    a_cunit u{};
    u.kind = static_cast<uint8_t>(kind);
    u.uflags = uflags;
    u.nx = nx;
    u.ny = ny;
    u.bboxleft = left;
    u.bboxtop = top;
    u.bboxwidth = width;
    u.bboxheight = height;
    u.pitchx = pitchx;
    u.pitchy = pitchy;
    return u;
}

inline a_cunit With_Bleed(a_cunit u, float l, float t, float r, float b) {
    u.bleedleft = l;
    u.bleedtop = t;
    u.bleedright = r;
    u.bleedbottom = b;
    return u;
}

inline a_ctemplate Record(const std::string& sort, const std::string& label, uint32_t tflags,
                          std::initializer_list<a_cunit> groups, a_fpoint paper = {210, 297}) {
    a_ctemplate t{};
    std::memcpy(t.sort, sort.data(), std::min<size_t>(sort.size(), SORTKEY_LEN));
    std::memcpy(t.label, label.data(), std::min<size_t>(label.size(), LABEL_LEN));
    t.platforms = Flag_Bit(PLATFORM_MAC) | Flag_Bit(PLATFORM_WIN);
    t.tflags = tflags;
    t.papersize = paper;
    for (const a_cunit& g : groups)
        t.units[t.nunits++] = g;
    return t;
}

} // namespace tamrin::layouts
