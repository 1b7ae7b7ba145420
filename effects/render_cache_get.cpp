// Getting pixels from the render cache: finding or making the rendered object for a spec,
// the base pictures from the art database, and the missing-picture pattern.
#include <cstring>

#include "art/art_palette.h"
#include "art/art_file.h"
#include "effects/effect_worlds.h"
#include "effects/effects.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "platform/draw.h"
#include "platform/fail.h"

using namespace tamrin::platform;
using namespace tamrin::art;

namespace tamrin::effects {

namespace {

void Null_Result(a_cache_result& c) {
    Null_MW(c.body);
    Null_MW(c.shad);
    c.union_rect = Rect{0, 0, 0, 0};
    c.raw = nullptr;
    c.generation = g_cache.generation;
}

// The art picture of key in a new world of its own depth and table; bounds only (no world)
// when pixels_wanted is false. False when the picture cannot be loaded.
bool Load_Database_Base(const a_keyset& key, bool pixels_wanted, a_masked_gworld& base) {
    Null_MW(base);
    a_pixt pixt;
    if (!KPixt_Load(key, pixt)) return false;
    base.bounds = pixt.pixmap.bounds;
    if (!pixels_wanted) return true;
    if (!Pixt_Lock(pixt)) return false;
    if (New_GWorld(base.bounds, pixt.pixmap.pixelSize, pixt.pixmap.pmTable, base.fore) != noErr) {
        Out_Of_Memory("Pixt_To_GWorld", PixMap_Size(pixt.pixmap));
    } else {
        Copy_Rect_Same(pixt.pixmap, base.fore->pix, base.bounds);
    }
    Pixt_Unlock(pixt);
    Null_Pixt(pixt);
    if (base.fore && key.a == ART_CLASS_CANVAS_PICTURE && base.fore->pix.pixelSize == 8) {
        a_gworld_rec* c32 = Canvas8_To_32(key, base.fore);
        Dispose_GWorld(base.fore);
        base.fore = c32;
    }
    return base.fore != nullptr;
}

void Missing_Base(const Rect& subset, bool pixels_wanted, a_masked_gworld& base) {
    Null_MW(base);
    base.bounds = subset;
    if (!pixels_wanted || EmptyRect(subset)) return;
    base.fore = New_Colour_World("Missing_Base", subset);
    if (!base.fore || !Push_GWorld(base.fore)) return;
    Fill_Missing_Pattern(subset);
    Pop_GWorld();
}

// The base picture of spec; owned says whether the caller must dispose it.
bool Build_Base(a_cache_purpose purpose, const a_spec& spec, a_masked_gworld& base, bool& owned) {
    const bool pixels = purpose != FOR_SIZING;
    Null_MW(base);
    owned = true;
    if (spec.source.kind == SOURCE_DATABASE) {
        if (OP_Exists(spec.source.key) && Load_Database_Base(spec.source.key, pixels, base)) return true;
        Dispose_MW(base);
        Missing_Base(spec.subset, pixels, base);
        return true;
    }
    owned = false;
    int32_t ix;
    if (!Find_Basis(spec.source.sid, ix)) {
        Internal_Error("Cache_Get2: no source picture for the id");
        return false;
    }
    base = g_cache.list[static_cast<size_t>(ix)].c.body;
    return true;
}

void Stamp(int32_t ix) {
    a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
    if (!it.basis) it.lru = ++g_cache.lru;
}

} // namespace

bool Cache_Get2(a_cache_purpose purpose, a_spec& spec, a_cache_result& c) {
    if (const int32_t ix = Cache_Find(true, purpose, spec); ix != 0) {
        Stamp(ix);
        c = g_cache.list[static_cast<size_t>(ix)].c;
        c.generation = g_cache.generation;
        return true;
    }
    Null_Result(c);
    a_masked_gworld base;
    bool owned = false;
    if (!Build_Base(purpose, spec, base, owned)) return false;
    Apply_Effects(purpose, spec, base, c.body, c.shad);
    if (owned) Dispose_MW(base);
    UnionRect(c.body.bounds, c.shad.bounds, c.union_rect);
    if (purpose != FOR_SIZING) {
        const int64_t size = MW_Size(c.body) + MW_Size(c.shad);
        const int32_t ix = Find_Unused(size);
        spec.hintx = ix;
        a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
        it.size = size;
        it.spec = spec;
        it.c = c;
        it.discardable = true;
        it.basis = false;
        it.purpose = purpose;
        Stamp(ix);
    }
    c.generation = g_cache.generation;
    return true;
}

bool Cache_Get(a_cache_purpose purpose, a_spec& spec, a_cache_result& c) {
    Null_Result(c);
    if (purpose == FOR_SAVING) {
        if (spec.source.kind == SOURCE_DATABASE) {
            // Database pictures have no basis entry: answer their bounds (status texts).
            a_masked_gworld base;
            if (OP_Exists(spec.source.key) && Load_Database_Base(spec.source.key, false, base))
                c.union_rect = base.bounds;
            else
                c.union_rect = spec.subset;
            return true;
        }
        int32_t ix;
        if (!Find_Basis(spec.source.sid, ix)) {
            Internal_Error("Cache_Get: no source picture for the id");
            return false;
        }
        c = g_cache.list[static_cast<size_t>(ix)].c;
        c.generation = g_cache.generation;
        return true;
    }
    if (purpose == FOR_PRINTING) {
        a_spec copy = spec;
        return Cache_Get2(purpose, copy, c);
    }
    return Cache_Get2(purpose, spec, c);
}

void Fill_Missing_Pattern(const Rect& dest) {
    SetBackColor(255, 255, 255);
    EraseRect(dest);
    RgnHandle saved = NewRgn();
    GetClip(saved);
    ClipRect(dest);
    SetForeColor(242, 87, 185);
    const a_missing_text_ops& t = g_cache.text;
    if (t.measure && t.draw) {
        const int32_t width = t.measure("MISSING");
        const int32_t step = t.measure(" (MISSING)") + 12;
        int32_t row = 0;
        for (int32_t y = dest.top; y <= dest.bottom; y += 20, ++row)
            for (int32_t x = dest.left + 5; x < dest.right; x += step)
                t.draw("MISSING", row % 2 == 0 ? x + width / 2 : x, y + 12);
    }
    SetClip(saved);
    DisposeRgn(saved);
    PenNormal();
    FrameRect(dest);
}

a_gworld_rec* Canvas8_To_32(const a_keyset& key, a_gworld_rec* canv8) {
    if (!canv8 || canv8->pix.pixelSize != 8) return nullptr;
    const Rect b = canv8->pix.bounds;
    a_gworld_rec* out = New_Colour_World("Canvas8_To_32", b);
    if (!out) return nullptr;
    a_8_to_32_mapping colours;
    Palette_For_Picture(key, colours);
    for (int32_t v = b.top; v < b.bottom; ++v) {
        const uint8_t* s = Effect_Row(canv8->pix, v);
        a_win_pixel32* d = reinterpret_cast<a_win_pixel32*>(Effect_Row(out->pix, v));
        for (int32_t x = 0; x < Rect_Width(b); ++x)
            d[x] = colours.c[s[x]];
    }
    return out;
}

} // namespace tamrin::effects
