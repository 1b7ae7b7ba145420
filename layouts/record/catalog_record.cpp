#include "layouts/record/catalog_record.h"

#include <cstring>

namespace tamrin::layouts {

uint64_t Group_Unit_Count(const a_cunit& group) {
    const uint64_t nx = group.nx, ny = group.ny;
    if (!Has_Flag(group.uflags, UNIT_SHORTODD)) return nx * ny;
    if (nx == 0) return 0;
    const uint64_t odd_rows = (ny + 1) / 2, even_rows = ny / 2;
    return odd_rows * nx + even_rows * (nx - 1);
}

namespace {

struct a_packer {
    uint8_t* p;
    void U8(uint8_t v) { *p++ = v; }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            *p++ = static_cast<uint8_t>(v >> (8 * i));
    }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    void Bytes(const char* s, int n) {
        std::memcpy(p, s, n);
        p += n;
    }
};

} // namespace

void CTemplate_Bytes(const a_ctemplate& rec, uint8_t out[CTEMPLATE_BYTES]) {
    a_packer w{out};
    w.Bytes(rec.sort, SORTKEY_LEN);
    w.Bytes(rec.label, LABEL_LEN);
    w.U8(rec.platforms);
    w.U32(rec.tflags);
    w.F32(rec.papersize.x);
    w.F32(rec.papersize.y);
    w.U32(rec.nunits);
    for (const a_cunit& u : rec.units) {
        w.U8(u.kind);
        w.U32(u.uflags);
        w.U32(u.nx);
        w.U32(u.ny);
        for (float f : {u.bboxleft, u.bboxtop, u.bboxwidth, u.bboxheight, u.pitchx, u.pitchy, u.bleedleft,
                        u.bleedtop, u.bleedright, u.bleedbottom})
            w.F32(f);
        for (float f : u.meas)
            w.F32(f);
    }
}

bool CTemplate_Less(const a_ctemplate& a, const a_ctemplate& b) {
    uint8_t ba[CTEMPLATE_BYTES], bb[CTEMPLATE_BYTES];
    CTemplate_Bytes(a, ba);
    CTemplate_Bytes(b, bb);
    return std::memcmp(ba, bb, CTEMPLATE_BYTES) < 0;
}

} // namespace tamrin::layouts
