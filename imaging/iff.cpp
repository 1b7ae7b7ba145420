#include "imaging/iff.h"

// The chunk walk of an IFF form: header, colour map, body, pad bytes.

#include "platform/byte_order.h"

#include <algorithm>
#include <cstring>

using namespace tamrin::platform;

namespace tamrin::imaging {

bool Iff_Expand_Body(const uint8_t* body, size_t len, a_iff_picture& pic,
                     const a_iff_progress& progress); // iff_body.cpp

namespace {

bool Is_Type(const uint8_t* p, const char* four) {
    return std::memcmp(p, four, 4) == 0;
}

int16_t Read_Bmhd(const uint8_t* p, uint32_t len, a_iff_picture& pic) {
    if (len < 20) return ILBM_BAD_BMHD;
    a_byte_reader r(p, 20);
    a_iff_bmhd& h = pic.bmhd;
    h.width = r.Read_U16BE();
    h.height = r.Read_U16BE();
    h.x = r.Read_S16BE();
    h.y = r.Read_S16BE();
    h.planes = r.Read_U8();
    h.masking = r.Read_U8();
    h.compression = r.Read_U8();
    h.pad = r.Read_U8();
    h.transparent = r.Read_U16BE();
    h.x_aspect = r.Read_U8();
    h.y_aspect = r.Read_U8();
    h.page_width = r.Read_S16BE();
    h.page_height = r.Read_S16BE();
    if (h.planes > 8) return ILBM_TOO_MANY_PLANES;
    pic.width = h.width;
    pic.height = h.height;
    return ILBM_OK;
}

// A colour map of more than 256 entries keeps the first 256.
void Read_Cmap(const uint8_t* p, uint32_t len, a_iff_picture& pic) {
    std::memset(pic.ctable, 0, sizeof pic.ctable);
    int32_t n = int32_t(std::min<uint32_t>(len / 3, 256));
    for (int32_t i = 0; i < n; ++i) {
        pic.ctable[i][0] = p[3 * i + 2];
        pic.ctable[i][1] = p[3 * i + 1];
        pic.ctable[i][2] = p[3 * i];
        pic.ctable[i][3] = 0;
    }
    pic.ncolors = n;
}

int16_t Check_Size(const a_iff_picture& pic) {
    if (pic.width <= 0 || pic.height <= 0) return ILBM_BAD_BODY;
    int32_t max_w = pic.pbm ? ILBM_MAX_WIDTH : ILBM_MAX_PLANAR_WIDTH;
    if (pic.width > max_w || pic.height > ILBM_MAX_HEIGHT ||
        int64_t(pic.width) * pic.height > ILBM_MAX_PIXELS)
        return ILBM_TOO_LARGE;
    return ILBM_OK;
}

} // namespace

int16_t Iff_Decode(const uint8_t* data, size_t len, a_iff_picture& pic, const a_iff_progress& progress) {
    pic = a_iff_picture{};
    std::memset(pic.ctable, 0, sizeof pic.ctable);
    if (!data || len < 12 || !Is_Type(data, "FORM")) return ILBM_NO_HEADER;
    if (Is_Type(data + 8, "PBM "))
        pic.pbm = true;
    else if (!Is_Type(data + 8, "ILBM"))
        return ILBM_NOT_ILBM;
    if (progress) progress(-1, -1);

    // The form's own length is trusted only as far as the data reaches.
    int64_t remaining = int64_t(Get_U32BE(data + 4)) - 4;
    size_t pos = 12;
    bool have_bmhd = false, have_body = false;
    while (remaining > 0) {
        if (len - pos < 8) return ILBM_BAD_CHUNK;
        const uint8_t* head = data + pos;
        uint32_t clen = Get_U32BE(head + 4);
        pos += 8;
        if (clen > len - pos) return Is_Type(head, "BODY") ? ILBM_BODY_READ : ILBM_BAD_CHUNK;
        const uint8_t* body = data + pos;
        if (Is_Type(head, "BMHD")) {
            // Once the body is decoded its size is fixed: a later header is ignored.
            if (!have_body) {
                if (int16_t err = Read_Bmhd(body, clen, pic)) return err;
                have_bmhd = true;
            }
        } else if (Is_Type(head, "CMAP")) {
            Read_Cmap(body, clen, pic);
        } else if (Is_Type(head, "BODY")) {
            if (!have_bmhd || have_body) return ILBM_BAD_BODY;
            if (int16_t err = Check_Size(pic)) return err;
            if (!Iff_Expand_Body(body, clen, pic, progress)) return ILBM_BAD_BODY;
            have_body = true;
        }
        // "CRNG" and every other chunk are skipped; an odd length is followed by a pad byte.
        uint64_t step = uint64_t(clen) + (clen & 1);
        pos += size_t(std::min<uint64_t>(step, len - pos));
        remaining -= int64_t(8 + step);
    }
    if (!have_body) return ILBM_BAD_BODY;
    if (progress) progress(-2, -2);
    return ILBM_OK;
}

} // namespace tamrin::imaging
