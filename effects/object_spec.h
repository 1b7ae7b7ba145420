#pragma once
// Object specs: where a picture-like object's pixels come from and every adjustment applied
// to them. Specs are compared field by field (Equal_Spec) to find rendered objects in the
// render cache; values read from files pass Clamp_Spec before the effects see them.

#include "art/art_key.h"
#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::effects {

enum a_source_kind : uint8_t {
    SOURCE_NULL = 0,
    SOURCE_DATABASE = 1,  // the art item named by key
    SOURCE_EXTFILE = 2,   // an image file named by path, held as a basis entry
    SOURCE_CLIPBOARD = 3, // a pasted picture held as a basis entry
    SOURCE_EMPTYSLOT = 4, // an empty collage slot
    SOURCE_COLLAGE = 5,   // a collage composite held as a basis entry
};
inline constexpr int SOURCE_KIND_MAX = SOURCE_COLLAGE;

// Where a file lies on the platform: volume, folder id and the file's full path name.
struct a_file_path {
    int16_t vol;
    int32_t dirid;
    Str255 name;
};

struct a_source_desc {
    uint16_t sid; // id of the basis entry holding the pixels; 0 = none (database sources)
    a_source_kind kind;
    art::a_keyset key; // SOURCE_DATABASE only
    a_file_path path;  // SOURCE_EXTFILE only
};

enum a_photo_edge : int16_t {
    PHOTOEDGE_NONE = 0,
    PHOTOEDGE_SOLID = 1,
    PHOTOEDGE_SCALLOP = 2,
    PHOTOEDGE_ROUGH = 3,
};

// Sizes in thousandths, angles in tenths of a degree (counter-clockwise), strengths in
// percent; the ranges are those of the editing controls (see Clamp_Spec).
struct a_spec {
    a_source_desc source;
    int16_t angle;
    int16_t scalingh;
    int16_t scalingv;
    int16_t darkness; // 0 black, 50 unchanged, 100 white
    int16_t opacity;
    int16_t corner;
    int16_t feather;
    int16_t edge_kind; // a_photo_edge
    int16_t edge_border;
    int16_t edge_outline;
    int16_t edge_scallop;
    int16_t edge_rough;
    int16_t color_sat;
    int16_t color_hue;
    int16_t color_dist; // 72nds of the way towards color_hue
    int16_t shad_dx;
    int16_t shad_dy;
    int16_t shad_opacity;
    int16_t shad_radius;
    BOOL8 flipx;
    BOOL8 flipy;
    BOOL8 invert;
    BOOL8 wtransp;
    BOOL8 shadf;
    BOOL8 constrainf;
    BOOL8 is_symbol;
    platform::a_win_pixel32 symbol_color;
    platform::a_win_pixel32 edge_bord_color;
    platform::a_win_pixel32 edge_outl_color;
    Rect subset;   // the part of the source used, source coordinates; empty = all
    int32_t hintx; // cache entry that last matched; a lookup hint only
};

// Defaults of the editing controls (the photo sliders, edge grid and constrain toggle).
struct a_spec_range {
    int16_t min, max, def;
};
inline constexpr a_spec_range SPEC_ANGLE{-1800, 1800, 0};
inline constexpr a_spec_range SPEC_SCALING{50, 6000, 1000};
inline constexpr a_spec_range SPEC_DARKNESS{0, 100, 50};
inline constexpr a_spec_range SPEC_OPACITY{6, 100, 100};
inline constexpr a_spec_range SPEC_CORNER{0, 100, 0};
inline constexpr a_spec_range SPEC_FEATHER{0, 40, 0};
inline constexpr a_spec_range SPEC_EDGE_KIND{0, 3, 0};
inline constexpr a_spec_range SPEC_EDGE_BORDER{0, 40, 8};
inline constexpr a_spec_range SPEC_EDGE_OUTLINE{0, 40, 1};
inline constexpr a_spec_range SPEC_EDGE_SCALLOP{10, 90, 60};
inline constexpr a_spec_range SPEC_EDGE_ROUGH{1, 20, 10};
inline constexpr a_spec_range SPEC_COLOR_SAT{0, 100, 50};
inline constexpr a_spec_range SPEC_COLOR_HUE{0, 359, 0};
inline constexpr a_spec_range SPEC_COLOR_DIST{0, 72, 0};
inline constexpr a_spec_range SPEC_SHAD_OFFSET{-40, 40, 4};
inline constexpr a_spec_range SPEC_SHAD_OPACITY{6, 100, 75};
inline constexpr a_spec_range SPEC_SHAD_RADIUS{0, 8, 2};

// Every field zero, FALSE or empty, then the control defaults; the edge colours are those
// the colour bars show now (the interface passes them; white border and black outline when
// omitted).
void Null_Spec(a_spec& spec);
void Null_Spec(a_spec& spec, platform::a_win_pixel32 edge_bord_color,
               platform::a_win_pixel32 edge_outl_color);

// Zeroes every byte of the source descriptor its kind does not use.
void Clean_Spec(a_spec& spec);

bool Equal_Source(const a_source_desc& s1, const a_source_desc& s2);
// Compares the fields that change the rendered object; never constrainf, hintx, the fourth
// byte of colours, or fields made irrelevant by the edge kind or a cleared flag. An edge
// kind outside 0..3 compares as PHOTOEDGE_NONE.
bool Equal_Spec(bool subsetf, const a_spec& s1, const a_spec& s2);

// Brings every value a stored spec may carry into its control range (the sizes only into
// 1..32767, because fitting commands go beyond the sliders): an unknown edge kind becomes
// PHOTOEDGE_NONE, an unknown source kind SOURCE_NULL. Answers true when something changed.
// Called where specs are read from files.
bool Clamp_Spec(a_spec& spec);

// The limits the effects hold every spec to, wide enough for specs converted to printer
// resolution: pixel widths and offsets within ±EFFECT_PIXEL_LIMIT, at most EFFECT_BLUR_LIMIT
// blur passes, percentages within 0..100, the edge kind as in Clamp_Spec, sizes ≥ 1.
inline constexpr int16_t EFFECT_PIXEL_LIMIT = 1000;
inline constexpr int16_t EFFECT_BLUR_LIMIT = 64;
bool Clamp_Effect_Spec(a_spec& spec);

// out.h = (in.h × scalingh + 500) div 1000, the same vertically with scalingv.
void Apply_Scaling_Pt(int32_t scalingh, int32_t scalingv, Point in, Point& out);

} // namespace tamrin::effects
