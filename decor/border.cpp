#include "decor/border.h"

#include <utility>

#include "art/pixt_cache.h"
#include "imaging/transform.h"
#include "platform/color.h"
#include "platform/fail.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::art;

namespace tamrin::decor {

a_bord_rec g_bord;

namespace {

uint32_t Pixel_At(const PixMap& pix, int32_t x, int32_t y) {
    const uint8_t* row = PixMap_Row(pix, pix.bounds.top + y);
    return reinterpret_cast<const a_win_pixel32*>(row)[x].raw & 0x00FFFFFFu;
}

// The far edge of a piece starting at `from` along row 0 (across) or column 0 (down): the
// first marker pixel whose neighbour in row 1 (column 1) is a marker too. 0 when the walk
// leaves the marker run or the picture first.
int32_t Walk(const PixMap& pix, uint32_t marker, int32_t from, bool across) {
    const int32_t w = PixMap_Width(pix), h = PixMap_Height(pix);
    const int32_t end = across ? w : h;
    if ((across ? h : w) < 2) return 0;
    for (int32_t i = from; i < end; ++i) {
        const uint32_t on_line = across ? Pixel_At(pix, i, 0) : Pixel_At(pix, 0, i);
        if (on_line != marker) return 0;
        const uint32_t next = across ? Pixel_At(pix, i, 1) : Pixel_At(pix, 1, i);
        if (next == marker) return i;
    }
    return 0;
}

bool Has_Size(const Rect& r) {
    return r.right - r.left >= 1 && r.bottom - r.top >= 1;
}

Rect Piece(int32_t top, int32_t left, int32_t bottom, int32_t right) {
    if (bottom <= top || right <= left) return Rect{0, 0, 0, 0};
    return MakeRect(left, top, right, bottom);
}

uint16_t Border_Class(const PixMap& pix) {
    const int32_t w = PixMap_Width(pix), y = PixMap_Height(pix) - 1;
    if (w < 2) return 2;
    auto px16 = [&](int32_t x) {
        a_win_pixel32 p;
        p.raw = Pixel_At(pix, x, y);
        return RGB32_To_RGB16(p);
    };
    if (px16(0) != 0x7FFF || px16(1) != 0x7C1F) return 2;
    for (int32_t x = 2; x <= 5 && x < w; ++x)
        if (px16(x) == 0) return uint16_t(x - 1);
    return 2;
}

// A new 32-bit map holding piece r of pix; false when it cannot be had.
bool Cut(const PixMap& pix, const Rect& r, a_pixmap_owner& out) {
    const Rect b = MakeRect(0, 0, Rect_Width(r), Rect_Height(r));
    if (New_PixMap(out, b, 32, nullptr) != noErr) return false;
    for (int32_t y = 0; y < b.bottom; ++y) {
        const uint8_t* s = PixMap_Row(pix, pix.bounds.top + r.top + y) + 4 * r.left;
        uint8_t* d = PixMap_Row(*out, y);
        for (int32_t i = 0; i < 4 * b.right; ++i)
            d[i] = s[i];
    }
    return true;
}

bool Turned(const PixMap& piece, int32_t quarter_turns_cw, a_pixmap_owner& out) {
    a_pixmap_owner copy;
    if (PixMap_Copy(piece, *copy) != noErr) return false;
    if (quarter_turns_cw == 0) {
        out = std::move(copy);
        return true;
    }
    if (PixMap_Rotate_Nearest(-900 * quarter_turns_cw, *copy, *out) != noErr) return false;
    // A turned map starts at the origin like the piece, so placement needs only its size.
    OffsetRect(out->bounds, -out->bounds.left, -out->bounds.top);
    return true;
}

bool Mirrored(const PixMap& piece, bool across, a_pixmap_owner& out) {
    if (PixMap_Copy(piece, *out) != noErr) return false;
    if (across)
        PixMap_FlipX(*out);
    else
        PixMap_FlipY(*out);
    return true;
}

// The four orientations of a piece: turned like a side, or as the class says for corners.
bool Orient(const PixMap& piece, bool corner, uint16_t bclass, a_pixmap_owner (&set)[4]) {
    bool ok = true;
    for (int32_t k = 0; k < 4 && ok; ++k) {
        if (!corner || bclass == 2)
            ok = Turned(piece, k, set[k]);
        else if (bclass >= 3 || k == 0)
            ok = Turned(piece, 0, set[k]);
        else if (k == 1)
            ok = Mirrored(piece, true, set[k]);
        else if (k == 2)
            ok = Turned(piece, 2, set[k]);
        else
            ok = Mirrored(piece, false, set[k]);
    }
    return ok;
}

bool Masks(a_pixmap_owner (&pix)[4], a_pixmap_owner (&mask)[4]) {
    for (int32_t k = 0; k < 4; ++k) {
        if (New_PixMap(mask[k], pix[k]->bounds, 1, nullptr) != noErr) return false;
        PixMap32_To_1(*pix[k], *mask[k]);
    }
    return true;
}

bool Make_Set(const PixMap& pix, const Rect& r, bool corner, uint16_t bclass, a_pixmap_owner (&set)[4],
              a_pixmap_owner (&mask)[4]) {
    a_pixmap_owner piece;
    if (!Cut(pix, r, piece)) return false;
    return Orient(*piece, corner, bclass, set) && Masks(set, mask);
}

} // namespace

bool Load_Spec_32(const PixMap& pix, a_bord_spec& spec) {
    spec.bclass = 2;
    spec.corn_piece = spec.side_piece = spec.sliv_piece = Rect{0, 0, 0, 0};
    if (pix.pixelSize != 32 || PixMap_Width(pix) < 2 || PixMap_Height(pix) < 2) return false;
    const int32_t w = PixMap_Width(pix), h = PixMap_Height(pix);
    const uint32_t marker = Pixel_At(pix, 0, 0);
    const int32_t r = Walk(pix, marker, 1, true);
    const int32_t b = Walk(pix, marker, 1, false);
    spec.corn_piece = Piece(1, 1, b, r);
    if (r + 1 < w) {
        const int32_t r2 = Walk(pix, marker, r + 1, true);
        spec.side_piece = Piece(1, r + 1, b, r2);
        if (Has_Size(spec.side_piece) && r2 + 1 < w)
            spec.sliv_piece = Piece(1, r2 + 1, b, Walk(pix, marker, r2 + 1, true));
    } else if (b + 1 < h) {
        const int32_t b2 = Walk(pix, marker, b + 1, false);
        spec.side_piece = Piece(b + 1, 1, b2, r);
        if (Has_Size(spec.side_piece) && b2 + 1 < h)
            spec.sliv_piece = Piece(b2 + 1, 1, Walk(pix, marker, b2 + 1, false), r);
    }
    if (!Has_Size(spec.side_piece)) spec.side_piece = spec.corn_piece;
    spec.bclass = Border_Class(pix);
    // Empty pieces would make the layout add zero-width pieces forever.
    return Has_Size(spec.corn_piece) && Has_Size(spec.side_piece);
}

void Border_Init() {
    g_bord = a_bord_rec{};
}

void Border_Unload() {
    g_bord = a_bord_rec{}; // the maps go with the loaded record
}

void Border_Reset() {
    Border_Unload();
}
void Border_Shutdown() {
    Border_Unload();
}

bool Load_Comp(int16_t id) {
    if (id != 0 && g_bord.id == id) return true;
    Border_Unload();
    a_pixt pixt;
    const a_keyset key{ART_CLASS_BORDER, 0, 0, id};
    if (!KPixt_Load(key, pixt)) return false;
    bool ok = Pixt_Lock(pixt);
    a_bord_spec spec{key, 2, {}, {}, {}};
    ok = ok && Load_Spec_32(pixt.pixmap, spec);
    if (!ok) Missing_Key(key.a, key.b, key.c, key.d);
    ok = ok && Make_Set(pixt.pixmap, spec.corn_piece, true, spec.bclass, g_bord.corn_pix, g_bord.corn_pixm);
    ok = ok && Make_Set(pixt.pixmap, spec.side_piece, false, spec.bclass, g_bord.side_pix, g_bord.side_pixm);
    g_bord.has_sliv = ok && !EmptyRect(spec.sliv_piece);
    if (g_bord.has_sliv)
        ok = Make_Set(pixt.pixmap, spec.sliv_piece, false, spec.bclass, g_bord.sliv_pix, g_bord.sliv_pixm);
    Pixt_Unlock(pixt);
    Null_Pixt(pixt);
    if (!ok) {
        Border_Unload();
        return false;
    }
    g_bord.id = id;
    g_bord.bclass = spec.bclass;
    return true;
}

} // namespace tamrin::decor
