// Getting pixels from the render cache: finding or making the rendered object for a spec,
// the base pictures from the art database, and the missing-picture pattern.
#include <cstring>
#include <utility>

#include "art/art_palette.h"
#include "art/art_file.h"
#include "effects/effect_worlds.h"
#include "effects/effects.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "platform/clip_guard.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/port_guard.h"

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
bool Load_Database_Base(const a_keyset& key, bool pixels_wanted, a_masked_gworld_owner& base) {
    base.reset();
    a_pixt pixt;
    if (!KPixt_Load(key, pixt)) return false;
    base->bounds = pixt.pixmap.bounds;
    if (!pixels_wanted) return true;
    if (!Pixt_Lock(pixt)) return false;
    a_gworld_ptr fore;
    if (New_GWorld(base->bounds, pixt.pixmap.pixelSize, pixt.pixmap.pmTable, fore) != noErr) {
        Out_Of_Memory("Pixt_To_GWorld", PixMap_Size(pixt.pixmap));
    } else {
        Copy_Rect_Same(pixt.pixmap, fore->pix, base->bounds);
    }
    Pixt_Unlock(pixt);
    Null_Pixt(pixt);
    if (fore && key.a == ART_CLASS_CANVAS_PICTURE && fore->pix.pixelSize == 8)
        fore = Canvas8_To_32(key, fore.get());
    Set_MW_Fore(base, std::move(fore));
    return base->fore != nullptr;
}

void Missing_Base(const Rect& subset, bool pixels_wanted, a_masked_gworld_owner& base) {
    base.reset();
    base->bounds = subset;
    if (!pixels_wanted || EmptyRect(subset)) return;
    Set_MW_Fore(base, New_Colour_World("Missing_Base", subset));
    if (!base->fore) return;
    const a_port_guard port(base->fore);
    if (port.ok()) Fill_Missing_Pattern(subset);
}

// The base picture of spec: made into made (which then owns it), or an entry's.
bool Build_Base(a_cache_purpose purpose, const a_spec& spec, a_masked_gworld& base,
                a_masked_gworld_owner& made) {
    const bool pixels = purpose != FOR_SIZING;
    Null_MW(base);
    made.reset();
    if (spec.source.kind == SOURCE_DATABASE) {
        if (!OP_Exists(spec.source.key) || !Load_Database_Base(spec.source.key, pixels, made))
            Missing_Base(spec.subset, pixels, made);
        base = *made;
        return true;
    }
    int32_t ix;
    if (!Find_Basis(spec.source.sid, ix)) {
        Internal_Error("Cache_Get2: no source picture for the id");
        return false;
    }
    base = *g_cache.list[static_cast<size_t>(ix)].body;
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
        c = Cache_Item_Result(ix);
        return true;
    }
    Null_Result(c);
    a_masked_gworld_owner body, shad;
    {
        a_masked_gworld base;
        a_masked_gworld_owner made;
        if (!Build_Base(purpose, spec, base, made)) return false;
        Apply_Effects(purpose, spec, base, body, shad);
    }
    c.body = *body; // borrowed from here on: the entry below owns the worlds
    c.shad = *shad;
    UnionRect(c.body.bounds, c.shad.bounds, c.union_rect);
    if (purpose != FOR_SIZING) {
        const int64_t size = MW_Size(*body) + MW_Size(*shad);
        const int32_t ix = Find_Unused(size);
        spec.hintx = ix;
        a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
        it.size = size;
        it.spec = spec;
        it.body = std::move(body);
        it.shad = std::move(shad);
        it.union_rect = c.union_rect;
        it.raw.reset();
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
            a_masked_gworld_owner base;
            if (OP_Exists(spec.source.key) && Load_Database_Base(spec.source.key, false, base))
                c.union_rect = base->bounds;
            else
                c.union_rect = spec.subset;
            return true;
        }
        int32_t ix;
        if (!Find_Basis(spec.source.sid, ix)) {
            Internal_Error("Cache_Get: no source picture for the id");
            return false;
        }
        c = Cache_Item_Result(ix);
        return true;
    }
    if (purpose == FOR_PRINTING) {
        a_spec copy = spec;
        return Cache_Get2(purpose, copy, c);
    }
    return Cache_Get2(purpose, spec, c);
}

namespace {

// "MISSING" in rows across dest, every other row shifted by half a word.
void Missing_Words(const Rect& dest) {
    const a_missing_text_ops& t = g_cache.text;
    if (!t.measure || !t.draw) return;
    const int32_t width = t.measure("MISSING");
    const int32_t step = t.measure(" (MISSING)") + 12;
    int32_t row = 0;
    for (int32_t y = dest.top; y <= dest.bottom; y += 20, ++row)
        for (int32_t x = dest.left + 5; x < dest.right; x += step)
            t.draw("MISSING", row % 2 == 0 ? x + width / 2 : x, y + 12);
}

} // namespace

void Fill_Missing_Pattern(const Rect& dest) {
    SetBackColor(255, 255, 255);
    EraseRect(dest);
    {
        const a_clip_guard clip(dest);
        SetForeColor(242, 87, 185);
        Missing_Words(dest);
    }
    PenNormal();
    FrameRect(dest);
}

a_gworld_ptr Canvas8_To_32(const a_keyset& key, a_gworld_rec* canv8) {
    if (!canv8 || canv8->pix.pixelSize != 8) return nullptr;
    const Rect b = canv8->pix.bounds;
    a_gworld_ptr out = New_Colour_World("Canvas8_To_32", b);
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
