#pragma once
// The effects pipeline: turns a source picture (a masked world) into the rendered object a
// spec describes — symbol colouring, size, mirror and rotation, white knock-out, darkness,
// hue shift, negative, edges, opacity and drop shadow, in that order. Each stage makes new
// worlds from the previous ones and disposes the intermediate; the input is never changed.
// Worlds answered are new and owned by the caller. A world that cannot be had goes to the
// out-of-memory hook and leaves that part of the result null.

#include <cstdint>

#include "effects/object_spec.h"
#include "effects/render_cache.h"
#include "platform/gworld_owner.h"

namespace tamrin::effects {

inline constexpr int32_t KNOCKOUT_TOLERANCE = 5;
inline constexpr uint8_t KNOCKOUT_EDGE = 80;
inline constexpr uint8_t ROTATION_EDGE = 127;
inline constexpr int32_t SIZE_MIN_PIXELS = 2;
inline constexpr int32_t SIZE_MAX_PIXELS = 4000;
inline constexpr int32_t SCALING_STEP = 100;
inline constexpr int32_t SCALING_FLOOR = 50; // shrinking never takes a size below this
inline constexpr int32_t SCALING_RAISE_LIMIT = 3000;
inline constexpr int32_t SCALING_SHRINK_LIMIT = 300;
inline constexpr int32_t WORLD_MAX_PIXELS = 4095; // the widest 32-bit world

// spec is held to the effect limits (Clamp_Effect_Spec) on a copy first, its crop to in's
// bounds (a crop outside the picture means the whole picture), and both sizes are
// lowered while the finished object (borders, shadow and rotation included) would be larger
// than WORLD_MAX_PIXELS in either direction. For FOR_SIZING only
// the bounds of body and shad are computed. shad is null unless the object has both a shadow
// and a mask of its own.
void Apply_Effects(a_cache_purpose purpose, const a_spec& spec, const platform::a_masked_gworld& in,
                   platform::a_masked_gworld_owner& body, platform::a_masked_gworld_owner& shad);

bool Is_Edge_Used(const a_spec& spec);
bool Is_Angle_Even(int32_t angle);

// The stages. "in" is read only; "out" receives new worlds (bounds only when in has none).
void Colorize_Symbol(platform::a_win_pixel32 symbol_color, const platform::a_masked_gworld& in,
                     platform::a_masked_gworld_owner& out);
// The scalings Apply_Basic ends with for a source rectangle (the size clamp): sh and sv are
// read and updated.
void Calc_Basic_Scaling(const a_spec& spec, bool do_rotation, const Rect& src_rect, int32_t& sh, int32_t& sv,
                        Rect& out_bounds);
void Apply_Basic(a_cache_purpose purpose, const a_spec& spec, bool do_rotation,
                 const platform::a_masked_gworld& in, platform::a_masked_gworld_owner& out);
void Apply_Knockout_W(int32_t tolerance, platform::a_gworld_rec* srcw, platform::a_gworld_rec* mskw);
void Apply_Knockout(int32_t tolerance, const platform::PixMap& src, platform::PixMap& msk);
// 32-bit maps: 50 nothing, 0 every byte 0, otherwise blue, green and red through the table.
void Effect_Darkness(platform::PixMap& pix, int32_t val);
void PixMap32_HSV(platform::PixMap& pix, int32_t targ_hue, int32_t targ_dist, int32_t targ_dark,
                  int32_t targ_sat);
// The edge stages and the shadow and rotation below take in's worlds: in is empty afterwards.
void Apply_Edge(const a_spec& spec, platform::a_masked_gworld_owner& in,
                platform::a_masked_gworld_owner& out);
void Apply_Edge_None(const a_spec& spec, platform::a_masked_gworld_owner& in,
                     platform::a_masked_gworld_owner& out);
void Apply_Edge_Some(const a_spec& spec, platform::a_masked_gworld_owner& in,
                     platform::a_masked_gworld_owner& out);
void Calc_Feather_Mask(int32_t corner, int32_t feather, platform::PixMap& mask);
void Calc_Scallop_Mask(int32_t totedge, int32_t scallop, platform::PixMap& mask, const Rect& bounds);
void Calc_Rough_Mask(int32_t totedge, int32_t roughness, platform::PixMap& mask, const Rect& bounds);
// The mask (made over mw's bounds, full, when there is none) scaled to opacity percent.
void Apply_Opacity(int32_t opacity, platform::a_masked_gworld_owner& mw);
void Apply_Shadow(int32_t shad_dx, int32_t shad_dy, int32_t shad_opacity, int32_t shad_radius,
                  platform::a_win_pixel32 shad_color, platform::a_masked_gworld_owner& in,
                  platform::a_masked_gworld_owner& body, platform::a_masked_gworld_owner& shad);
// The rotation of a finished object about its centre.
void Apply_Rotation(a_cache_purpose purpose, int32_t angle, platform::a_masked_gworld_owner& in,
                    platform::a_masked_gworld_owner& out);
// Rotates src_rect of src_w about its centre into a new world (nullptr when src_w is);
// dst_rect receives the rotated bounds moved to (0, 0).
void Rotate_GWorld(int32_t angle, const Rect& src_rect, platform::a_gworld_rec* src_w, Rect& dst_rect,
                   platform::a_gworld_ptr& dst_w);
// Blurs subset of an 8-bit map in place, radius passes of the 1 2 1 kernel; pixels left of
// or above subset count as 0, the last column and row of subset keep their values.
void Blur_PixMap8(platform::PixMap& pix, const Rect& subset, int32_t radius);

} // namespace tamrin::effects
