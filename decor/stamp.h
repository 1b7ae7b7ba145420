#pragma once
// Stamps and patterns for the paint tools: loading a stamp, pattern or symbol picture with
// its mask, the warp settings of the stamp ring and their commands, warping (size, rotation,
// stretch, darkness, colour shift, skew, bend, flips) within a memory limit, and the stamp
// cache gsc that holds the picture the current fill paints with.

#include <cstdint>

#include "art/art_key.h"
#include "platform/gworld_owner.h"
#include "platform/pixel.h"

namespace tamrin::decor {

enum a_stamp_set : int16_t {
    STAMP_STAMPSET = 1,   // art class 8
    PATTERN_STAMPSET = 4, // art class 10
    SYMBOL_STAMPSET = 8,  // art class 11
    BRUSH_STAMPSET = 9,   // the brush, prepared by the paint layer
};
constexpr int16_t ART_CLASS_STAMP = 8;
constexpr int16_t ART_CLASS_STAMP_PREVIEW = 9;
constexpr int16_t ART_CLASS_PATTERN = 10;
constexpr int16_t ART_CLASS_SYMBOL = 11;

inline constexpr const char* WARP_TOO_LARGE_TEXT =
    "Not enough memory to create something that large.  The item will be limited in size.";

// The stamp ring's settings (slider values): size index 1..19, rotation −180..180 degrees,
// stretch −50..50, darkness (50 unchanged), colour shift −128..128, skews −100..100,
// bends −50..50.
struct a_warp_settings {
    BOOL8 flipx, flipy;
    int16_t size, rotate, stretch, darkness, colorshift, skewx, skewy, bendx, bendy;
};
a_warp_settings Warp_Defaults();
bool Is_Warp_Null(const a_warp_settings& w);
bool Equal_Warp(const a_warp_settings& a, const a_warp_settings& b);
// Size index 1..19 to percent (33 .. 300); indexes outside are held to the ends.
int32_t SliderToScaling(int32_t index);

// The warp commands: flips toggle; Rotate 90 clockwise adds −90 (counter-clockwise +90),
// wrapped into −180..180; Plus2 / Minus2 step the size within 1..19; moving one distortion
// (0 skew x, 1 skew y, 2 bend x, 3 bend y) to value resets the other three.
void Stamp_FlipX(a_warp_settings& w);
void Stamp_FlipY(a_warp_settings& w);
void Stamp_RotateCW(a_warp_settings& w);
void Stamp_RotateCCW(a_warp_settings& w);
void Stamp_Plus2(a_warp_settings& w);
void Stamp_Minus2(a_warp_settings& w);
void Warp_Set_Distortion(a_warp_settings& w, int32_t which, int16_t value);
// Both flips off; size, rotation and stretch back to their defaults (the paint opacity
// slider is the paint panel's to reset).
void Warp_Slider_Default(a_warp_settings& w);

// The user's own stamp lifted from the paint layer: a 32-bit world, its 8-bit coverage mask,
// a sequence number raised on every change.
struct a_custom_stamp {
    platform::a_gworld_ptr world;
    platform::a_gworld_ptr mask;
    uint32_t seq = 0;
    bool inuse = false;
};

// The key of stamp, pattern or symbol id (1-based position among (class, 0, …)). Another set
// is an internal error; false also when id is not in the list.
bool StampID_To_Key(int16_t set, int32_t id, art::a_keyset& key);
// The art picture of key as a new 32-bit world; nullptr when absent.
platform::a_gworld_ptr Stamp_Load_Picture32(const art::a_keyset& key);
// A 1-bit map over pix's bounds with a bit for every non-white pixel; nullptr on failure.
platform::a_gworld_ptr Stamp_To_Mask1(platform::a_gworld_rec* pix);
// New worlds holding stamp set/id as a 32-bit picture and its mask: the custom stamp
// (STAMP_STAMPSET, 0) is copied with its 8-bit mask, art pictures get a 1-bit mask. False,
// with both nullptr, when the picture cannot be had.
bool Stamp_Get(int16_t set, int32_t id, const a_custom_stamp* custom, platform::a_gworld_ptr& pix,
               platform::a_gworld_ptr& mask);

// Warps src (32-bit) and its mask (1- or 8-bit) into new worlds out_pix (32-bit) and out_mask
// (1-bit). limit_bytes bounds the result: a step whose size estimate would pass it is left
// out and the final size shrinks by 9/10 steps (32-bit pixels plus mask counted as 5 bytes a
// pixel, each side at most 4,095). Answers whether the result was limited.
bool Warp_GenStamp2(bool flipx, bool flipy, int32_t scaling, int32_t rotation, int32_t aspect,
                    int32_t darkness, int32_t colorshift, int32_t skewx, int32_t skewy, int32_t bendx,
                    int32_t bendy, platform::a_gworld_rec* src_pix, platform::a_gworld_rec* src_mask,
                    platform::a_gworld_ptr& out_pix, platform::a_gworld_ptr& out_mask, int64_t limit_bytes);
// The size estimates of the limit: a skew or bend grows one side by |max(w, h) × amount div
// 100|, a rotation gives the turned rectangle's bounding box.
Point Rect_Skew_Size(Point size, int32_t amount, bool along_x);
Point Rect_Rotate_Size(Point size, int32_t angle);

// What the current tool fills with.
enum a_fill_kind : uint8_t { FILL_BRUSH, FILL_STAMP, FILL_PATTERN };

// Builds the brush picture (32-bit, in colour) and its 1-bit mask for a brush shape; the paint
// layer provides it.
using a_brush_builder = bool (*)(int32_t shape, platform::a_win_pixel32 colour, platform::a_gworld_ptr& pix,
                                 platform::a_gworld_ptr& mask);

struct a_fill_request {
    a_fill_kind kind;
    int32_t stamp_id;   // the stamp bar's selection (0: the custom stamp)
    int32_t pattern_id; // the pattern bar's selection
    int32_t brush_shape;
    platform::a_win_pixel32 fill_colour;
    a_warp_settings warp;
    const a_custom_stamp* custom;
    a_brush_builder brush;
};

struct a_stamp_cache {
    int16_t stamp_set; // 0 nothing, or an a_stamp_set
    int32_t stamp_id;
    uint32_t stamp_seq;
    platform::a_win_pixel32 stamp_color;
    a_warp_settings warp;
    platform::a_gworld_ptr stamp;  // 32-bit
    platform::a_gworld_ptr stampM; // 1-bit, or 8-bit for an unwarped custom stamp
    int64_t custom_limit;          // bytes a warped stamp may take
    bool size_message_shown;
    void (*notice)(const char* text); // shows a message to the user; may be null
};

// The stamp cache. Written only by the procedures of this header.
extern a_stamp_cache gsc;

// Starts with an empty 8 × 8 picture and mask. notice shows the size message (once a run).
void Stamp_Cache_Init(int64_t custom_limit, void (*notice)(const char* text));
void Stamp_Cache_Reset();
void Stamp_Cache_Shutdown();

bool Is_Warp_Changed(const a_fill_request& req);
// The prepared picture and mask for the request, rebuilt first when stale. The worlds belong
// to the cache and stay valid until the next call.
void Get_Fill_Stamp(const a_fill_request& req, platform::a_gworld_rec*& stamp, platform::a_gworld_rec*& mask);

// Bar cells: a stamp scaled to fit (its preview item when there is one; cell 0 the custom
// stamp through its coverage), a pattern tiled over the cell.
void Stamp_DrawElement(int32_t id, const a_custom_stamp* custom, const Rect& destrect);
void Pattern_DrawElement(int32_t id, const Rect& destrect);

} // namespace tamrin::decor
