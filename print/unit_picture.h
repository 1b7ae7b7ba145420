#pragma once
// The printed picture of a unit: its master's print rendering at the size of the unit's place
// on the page in dots, turned and mirrored as the master's template unit says, kept for the
// clones that follow on the same page (g_print.unitcache) or, when it is larger than one world
// can hold, made and placed tile by tile.

#include "layouts/template.h"
#include "platform/gworld_owner.h"

namespace tamrin::print {

// How a picture is turned on output: transposed first, then mirrored across its width (flipx)
// and its height (flipy). A quarter turn counter-clockwise is a transposition and a mirror
// across the height.
struct a_unit_turn {
    bool swap = false;
    bool flipx = false;
    bool flipy = false;
};
// The turn of a unit by its flags (UNIT_ROTATE90, UNIT_ROTATE180, UNIT_ROTATE270, then
// UNIT_FLIPX and UNIT_FLIPY).
a_unit_turn Unit_Turn(uint32_t uflags);
// The rectangle of the unturned picture whose pixels make part out of the turned picture of
// out_w × out_h.
Rect Turn_Source(const a_unit_turn& turn, const Rect& out, int32_t out_w, int32_t out_h);
// Turns the rendered source part in place: afterwards world holds part out of the output,
// over bounds of out's size. noErr or memFullErr.
OSErr Turn_Picture(const a_unit_turn& turn, platform::a_gworld_ptr& world, const Rect& out);

// The largest side of a picture made in one world; larger pictures are made in tiles.
inline constexpr int32_t MAX_PICTURE_SIDE = 4095;
inline constexpr int32_t PICTURE_TILE = 2048;

// Renders part out of master unit masterx's picture turned to out_w × out_h dots; nullptr
// when a world cannot be made (the out-of-memory hook has been told).
platform::a_gworld_ptr Render_Picture_Part(const layouts::a_template& t, uint32_t masterx, int32_t out_w,
                                           int32_t out_h, const Rect& out);

// Keeps master masterx's whole picture at out_w × out_h in g_print.unitcache (nothing when it
// already holds it). False when it cannot be made.
bool UnitCache_Init(const layouts::a_template& t, uint32_t masterx, int32_t out_w, int32_t out_h);
void UnitCache_Stop();

// Places master masterx's picture into box on the open page, clipped to the ellipse inscribed
// in clip_oval when given: from the cache when the picture fits one world, else tile by tile
// (the job's events are pumped between tiles). False when the job is to stop.
bool Place_Unit_Picture(const layouts::a_template& t, uint32_t masterx, const Rect& box,
                        const Rect* clip_oval);

} // namespace tamrin::print
