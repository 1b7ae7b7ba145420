/*
 * Draws a master unit's print picture turned and mirrored as its template flags say. Unit_Turn
 * reduces the flags to one transpose followed by mirrors. Turn_Source maps each wanted part of the
 * output back to the unturned picture, so Render_Picture_Part renders only that part, and
 * Turn_Picture then turns it into place. Place_Unit_Picture blits a whole picture kept in
 * g_print.unitcache when both sides fit one world, otherwise it renders and blits tiles, polling
 * the job after each blit. A world that cannot be made sets g_print.out_of_memory and stops the
 * job.
 */
#include "print/unit_picture.h"

#include <algorithm>
#include <utility>

#include "document/doc.h"
#include "platform/pixel.h"
#include "print/page.h"
#include "print/print_state.h"
#include "render/unit_render.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::print {

namespace {

// A quarter turn counter-clockwise after what turn already does (clockwise with cw).
void Quarter_Turn(a_unit_turn& turn, bool cw) {
    // Transposing a mirrored picture mirrors the transposed one across the other axis.
    turn.swap = !turn.swap;
    // The mirrors are swapped before one is toggled so they stay on the right axes after the
    // transpose. From no turn, counter-clockwise gives swap and flipy, and clockwise gives swap
    // and flipx.
    std::swap(turn.flipx, turn.flipy);
    if (cw)
        turn.flipx = !turn.flipx;
    else
        turn.flipy = !turn.flipy;
}

// A new world over out's size holding world transposed.
OSErr Transpose(a_gworld_ptr& world, const Rect& out) {
    a_gworld_ptr t;
    // The new world is left unfilled because the loop writes source pixel (x, y) at row x, column
    // y of it. On failure world keeps its old picture.
    const OSErr err = New_GWorld(out, 32, nullptr, t, PIXMAP_UNFILLED);
    if (err != noErr) return err;
    const PixMap& src = world->pix;
    const int32_t w = PixMap_Width(src), h = PixMap_Height(src);
    for (int32_t y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const a_win_pixel32*>(PixMap_Row(src, src.bounds.top + y));
        for (int32_t x = 0; x < w; ++x)
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(t->pix, out.top + x))[y] = row[x];
    }
    world = std::move(t);
    return noErr;
}

bool Fits_One_World(int32_t w, int32_t h) {
    return w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE;
}

// A world could not be made: the job stops with the out-of-memory message.
bool Starved() {
    // Returns false so a caller can write return Starved() and stop the job in one step.
    g_print.out_of_memory = true;
    return false;
}

} // namespace

a_unit_turn Unit_Turn(uint32_t uflags) {
    a_unit_turn turn;
    // The flags compose in this order, so 90 and 180 together give swap and flipx, the same
    // clockwise quarter turn as 270 alone.
    if (Has_Flag(uflags, UNIT_ROTATE90)) Quarter_Turn(turn, false);
    if (Has_Flag(uflags, UNIT_ROTATE180)) {
        turn.flipx = !turn.flipx;
        turn.flipy = !turn.flipy;
    }
    if (Has_Flag(uflags, UNIT_ROTATE270)) Quarter_Turn(turn, true);
    if (Has_Flag(uflags, UNIT_FLIPX)) turn.flipx = !turn.flipx;
    if (Has_Flag(uflags, UNIT_FLIPY)) turn.flipy = !turn.flipy;
    return turn;
}

Rect Turn_Source(const a_unit_turn& turn, const Rect& out, int32_t out_w, int32_t out_h) {
    Rect r = out;
    // The output mirrors are undone first and the transpose last, since Turn_Picture transposes
    // first. Example: flipx on a 100-wide output maps the part from left 0 to right 30 onto left
    // 70 to right 100 of the source.
    if (turn.flipx) r = MakeRect(out_w - out.right, r.top, out_w - out.left, r.bottom);
    if (turn.flipy) r = MakeRect(r.left, out_h - r.bottom, r.right, out_h - r.top);
    if (turn.swap) r = MakeRect(r.top, r.left, r.bottom, r.right);
    return r;
}

OSErr Turn_Picture(const a_unit_turn& turn, a_gworld_ptr& world, const Rect& out) {
    if (turn.swap) {
        const OSErr err = Transpose(world, out);
        if (err != noErr) return err;
    }
    if (turn.flipx) PixMap_FlipX(world->pix);
    if (turn.flipy) PixMap_FlipY(world->pix);
    return noErr;
}

a_gworld_ptr Render_Picture_Part(const a_template& t, uint32_t masterx, int32_t out_w, int32_t out_h,
                                 const Rect& out) {
    const a_unit_turn turn = Unit_Turn(t.unit(masterx).uflags);
    // When the turn transposes, the unturned picture is out_h wide and out_w high.
    const Rect total = turn.swap ? MakeRect(0, 0, out_h, out_w) : MakeRect(0, 0, out_w, out_h);
    a_gworld_ptr world = render::Render_Unit_Print(t, masterx, g_doc.unit(masterx), total,
                                                   Turn_Source(turn, out, out_w, out_h));
    if (world && Turn_Picture(turn, world, out) != noErr) world.reset();
    return world;
}

bool UnitCache_Init(const a_template& t, uint32_t masterx, int32_t out_w, int32_t out_h) {
    a_unitcache& c = g_print.unitcache;
    const Rect size = MakeRect(0, 0, out_w, out_h);
    // The cache is kept only on a matching master, size and live picture; otherwise it is emptied
    // first. masterx and bounds are set only after a render that worked, so a failure leaves it
    // empty with masterx 0.
    if (c.masterx == masterx && c.gworld && EqualRect(c.bounds, size)) return true;
    UnitCache_Stop();
    c.gworld = Render_Picture_Part(t, masterx, out_w, out_h, size);
    if (!c.gworld) return false;
    c.masterx = masterx;
    c.bounds = size;
    return true;
}

void UnitCache_Stop() {
    g_print.unitcache.gworld.reset();
    g_print.unitcache.masterx = 0;
    g_print.unitcache.bounds = Rect{};
}

bool Place_Unit_Picture(const a_template& t, uint32_t masterx, const Rect& box, const Rect* clip_oval) {
    const int32_t w = Rect_Width(box), h = Rect_Height(box);
    if (w <= 0 || h <= 0) return true;
    if (Fits_One_World(w, h)) {
        // Clones of the master that follow are placed from the same picture.
        const a_unitcache& c = g_print.unitcache;
        // Any picture cached for this master is reused, and VP_Blt maps its own bounds onto box.
        const bool same = c.masterx == masterx && c.gworld;
        if (!same && !UnitCache_Init(t, masterx, w, h)) return Starved();
        VP_Blt(c.gworld.get(), Get_GWorld_Bounds(c.gworld.get()), box, clip_oval);
        return !Print_Poll();
    }
    // Tiled pictures bypass the cache. Example: w = 5000 gives tiles at left 0, 2048 and 4096, the
    // last 904 wide. Each tile is rendered in output coordinates and moved by box's corner.
    UnitCache_Stop();
    for (int32_t top = 0; top < h; top += PICTURE_TILE) {
        for (int32_t left = 0; left < w; left += PICTURE_TILE) {
            const Rect out =
                MakeRect(left, top, std::min(w, left + PICTURE_TILE), std::min(h, top + PICTURE_TILE));
            a_gworld_ptr tile = Render_Picture_Part(t, masterx, w, h, out);
            if (!tile) return Starved();
            Rect dest = out;
            OffsetRect(dest, box.left, box.top);
            VP_Blt(tile.get(), Get_GWorld_Bounds(tile.get()), dest, clip_oval);
            // A true Print_Poll means the job is to stop, so the remaining tiles are not made.
            if (Print_Poll()) return false;
        }
    }
    return true;
}

} // namespace tamrin::print
