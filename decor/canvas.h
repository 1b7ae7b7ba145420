#pragma once
// Canvases: a unit's background choice (a picture of the unit's canvas family, or a plain
// colour) with its adjustments, the families of the unit kinds, the enumeration of the
// canvases a unit is offered, the full-size picture of a canvas with its fallbacks between
// families, and the canvas commands that change a choice.

#include <cstdint>

#include "art/art_key.h"
#include "platform/gworld_owner.h"
#include "platform/types.h"

namespace tamrin::decor {

constexpr int16_t ART_CLASS_CANVAS = 2;
constexpr int16_t DEFAULT_CANVAS = 1;
constexpr int32_t NCANVAS_FAMILIES = 7; // families 0..6; only 0..5 have fallbacks

// The stored unit kind numbers that the picture crop treats specially (a unit kind is the
// fixed number the layout records store, 0..NCANVAS_KINDS − 1).
constexpr int32_t NCANVAS_KINDS = 67;
constexpr int32_t CANV_KIND_MINICD_HOCKEY = 10;
constexpr int32_t CANV_KIND_MINICD_RECT = 11;

// Slider ranges and defaults of the canvas adjustments.
constexpr int16_t CANV_DARKNESS_DEFAULT = 50;
constexpr int16_t CANV_COLOR_SAT_DEFAULT = 50;
constexpr int16_t CANV_COLOR_DIST_MAX = 72;

inline constexpr const char* CANVAS_MISSING_TEXT =
    "The original background for this painting cannot be found, so a white one will be used "
    "instead.";

// A unit's canvas choice. Plain fields only, so that two choices compare field by field.
struct a_canvas_spec {
    art::a_keyset canvas_key;  // the chosen canvas (class-2 key)
    uint16_t canvas_nrot;      // quarter turns clockwise, 0..3
    int16_t canvas_angle;      // stored, not used in rendering
    int16_t canvas_darkness;   // 50 = unchanged
    int16_t canvas_scaling;    // stored, not used in rendering
    int16_t canvas_fuzz_in;    // 0..10: softness of the unit's inner edge
    int16_t canvas_fuzz_out;   // 0..10: softness of the unit's outer edge
    int16_t canvas_color_sat;  // 0..100, 50 neutral
    int16_t canvas_color_hue;  // 0..359
    int16_t canvas_color_dist; // 0..72
    BOOL8 canvas_flipx;
    BOOL8 canvas_flipy;
    BOOL8 canvas_invert;
};

// A unit's canvas and its rendered copy, which the record owns (Dispose_Cached_Canvas drops
// it early).
struct a_cached_canvas {
    a_canvas_spec cv{};
    a_canvas_spec cached_cv{};
    Rect cached_bounds{};
    platform::a_gworld_ptr cached_world;
};

// The canvas family of a unit kind; −1 for a kind number outside the table.
int16_t Unit_To_Canv_Prefix(int32_t kind);

void Init_CV(a_canvas_spec& cv);
bool Equal_CV(const a_canvas_spec& a, const a_canvas_spec& b);
bool Is_CanvKey_White(const art::a_keyset& key);
bool Is_Canvas_Uncolored(const a_canvas_spec& cv);
bool Is_No_Canvas(const a_canvas_spec& cv);
void Dispose_Cached_Canvas(a_cached_canvas& canv);

// The class-1 picture of a class-2 canvas key, falling back between families along
// 0 → 1 → 2 → 5 → 3 and 4 → 3 while the item is absent. A white key needs no picture (true,
// fullkey is the key with class 1). False when no family of the chain has the item; a family
// outside 0..5 (6 included) has no fallback and must have its own picture.
bool Find_Full_Canvas(const art::a_keyset& minikey, art::a_keyset& fullkey);

// The canvases offered for a unit kind are the keys (2, family, …) in key order; canvx is
// 1-based. CanvX_To_Key answers false (and the white key of the family) outside the list.
int32_t Canvas_Count(int32_t kind);
bool CanvX_To_Key(int32_t kind, int32_t canvx, art::a_keyset& key);
// The position of key with the kind's family put into it; 1 when it is not offered.
int32_t Key_To_CanvX(int32_t kind, const art::a_keyset& key);

// On reading a project: a canvas whose full-size picture cannot be found becomes canvas 1
// of the kind's family. True when it was replaced (the caller shows CANVAS_MISSING_TEXT).
bool Canvas_Verify(int32_t kind, a_canvas_spec& cv);

// The canvas commands' changes to a choice. Canvas_Select with keep_adjustments (the Option
// key) keeps darkness, colouring and fuzz; otherwise the choice starts from Init_CV.
void Canvas_Select(a_canvas_spec& cv, const art::a_keyset& key, bool keep_adjustments);
void Canvas_Rotate_CW(a_canvas_spec& cv);
void Canvas_Rotate_CCW(a_canvas_spec& cv);
void Canvas_FlipX(a_canvas_spec& cv);
void Canvas_FlipY(a_canvas_spec& cv);
void Canvas_Invert(a_canvas_spec& cv);

// The six canvas sliders: darkness, fuzz in, fuzz out, saturation, hue, distance.
struct a_canvas_sliders {
    int16_t darkness, fuzz_in, fuzz_out, color_sat, color_hue, color_dist;
};
void Sliders_To_CV(const a_canvas_sliders& sliders, a_canvas_spec& cv);
a_canvas_sliders CV_To_Sliders(const a_canvas_spec& cv);

} // namespace tamrin::decor
