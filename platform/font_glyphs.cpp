/*
 * Measures and renders single code units through the face Font_Face_For picks. Font_Char_Width
 * reads unscaled advances, scales them itself and caches the results in g_widths. Font_Glyph sets
 * the pixel size on the shared face and loads the outline unhinted. It then applies made-up bold,
 * made-up italic and rotation, in that order, and renders 8-bit coverage into the face's glyph
 * slot. Sizes above MAX_GLYPH_PIXELS are clamped before any key or scale is formed.
 */
#include "platform/font_glyphs.h"

#include <unordered_map>

#include "platform/font_faces.h"
#include "platform/numbers.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace tamrin::platform {

namespace {

// When the advance cache reaches this many entries it is emptied whole before the next insert.
constexpr size_t WIDTH_CACHE_LIMIT = 1u << 20;
// The slant of a made-up italic: x moves by 0.2126 of y (16.16).
constexpr FT_Fixed SYNTH_SHEAR = 0x0366A;

std::unordered_map<uint64_t, int32_t> g_widths;

int32_t Clamp_Size(int32_t size) {
    return size > MAX_GLYPH_PIXELS ? MAX_GLYPH_PIXELS : size;
}

// Made-up bold widens the outline and the advance by a 24th of the size.
int32_t Synth_Bold_Pixels(int32_t size) {
    // Rounds size/24 to the nearest pixel: size 11 gives 0, 12 gives 1, 36 gives 2.
    return (size + 12) / 24;
}

bool Set_Size(FT_Face face, int32_t size) {
    if (face->size && face->size->metrics.x_ppem == size && face->size->metrics.y_ppem == size) return true;
    return FT_Set_Pixel_Sizes(face, FT_UInt(size), FT_UInt(size)) == 0;
}

uint64_t Width_Key(const a_fontspec& spec, int32_t size, char16_t code) {
    // The low 16 bits of the font index go at bit 40, the two style bits at 32 and the clamped
    // size (at most 6000, so it fits) at 16. The code unit fills the low 16 bits. The angle is
    // left out because advances ignore it.
    return (uint64_t(uint32_t(spec.fontID) & 0xFFFF) << 40) | (uint64_t(spec.effects & 3) << 32) |
           (uint64_t(uint32_t(size) & 0xFFFF) << 16) | code;
}

} // namespace

bool Is_Glyph_Avail(int32_t fontx, char16_t code) {
    const a_face_choice c = Font_Face_For(fontx, 0);
    return c.face && FT_Get_Char_Index(c.face, code) != 0;
}

int32_t Font_Char_Width(const a_fontspec& spec, char16_t code) {
    if (spec.size < 1) return 0;
    const int32_t size = Clamp_Size(spec.size);
    const uint64_t key = Width_Key(spec, size, code);
    const auto found = g_widths.find(key);
    if (found != g_widths.end()) return found->second;
    const a_face_choice c = Font_Face_For(spec.fontID, spec.effects);
    if (!c.face) return 0;
    FT_Fixed units = 0;
    if (FT_Get_Advance(c.face, FT_Get_Char_Index(c.face, code), FT_LOAD_NO_SCALE, &units) != 0) units = 0;
    // FT_LOAD_NO_SCALE gives font units, so the scaling happens here: 1229 units in a 2048-unit em
    // at size 20 give 12.002, rounded to 12. A failed advance counts as 0 and is cached like any
    // other width.
    int32_t w = Round(double(units) * size / c.face->units_per_EM);
    if (c.synth_bold) w += Synth_Bold_Pixels(size);
    if (g_widths.size() >= WIDTH_CACHE_LIMIT) g_widths.clear();
    g_widths.emplace(key, w);
    return w;
}

bool Font_Ascent_Descent(const a_fontspec& spec, int32_t& ascent, int32_t& descent) {
    ascent = descent = 0;
    const a_face_choice c = Font_Face_For(spec.fontID, spec.effects);
    if (!c.face) return false;
    const double scale = double(Clamp_Size(spec.size)) / c.face->units_per_EM;
    ascent = Round(c.face->ascender * scale);
    descent = Round(-c.face->descender * scale);
    return true;
}

bool Font_Glyph(const a_fontspec& spec, char16_t code, a_glyph_coverage& out) {
    out = a_glyph_coverage{};
    if (spec.size < 1) return false;
    const int32_t size = Clamp_Size(spec.size);
    const a_face_choice c = Font_Face_For(spec.fontID, spec.effects);
    if (!c.face || !Set_Size(c.face, size)) return false;
    if (FT_Load_Glyph(c.face, FT_Get_Char_Index(c.face, code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot slot = c.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (c.synth_bold) {
        const FT_Pos s = FT_Pos(Synth_Bold_Pixels(size)) * 64;
        FT_Outline_EmboldenXY(&slot->outline, s, s);
    }
    if (c.synth_italic) {
        // Maps x to x + shear·y with y up, so points above the baseline move right and points
        // below move left.
        FT_Matrix shear{0x10000, SYNTH_SHEAR, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (spec.angle % 3600 != 0) {
        // The sine and cosine table (× 16384) widened to 16.16; y points up in the outline.
        const FT_Fixed co = FT_Fixed(IntCos(spec.angle)) * 4, si = FT_Fixed(IntSin(spec.angle)) * 4;
        FT_Matrix rot{co, -si, si, co};
        FT_Outline_Transform(&slot->outline, &rot);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& b = slot->bitmap;
    // Only top-down gray bitmaps fit a_glyph_coverage; a negative pitch means rows stored
    // bottom-up.
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.pitch < 0) return false;
    out.left = slot->bitmap_left;
    // FreeType measures bitmap_top upward from the baseline; the coverage record measures
    // downward.
    out.top = -slot->bitmap_top;
    out.width = int32_t(b.width);
    out.height = int32_t(b.rows);
    out.pitch = b.pitch;
    // Points into the face's glyph slot, which the next glyph load on that face overwrites.
    out.bits = b.buffer;
    return true;
}

void Font_Width_Cache_Clear() {
    g_widths.clear();
}

} // namespace tamrin::platform
