#pragma once
// Cut outlines of units: dashed or solid lines, circles, fillets, rounded rectangles, the
// cassette face and the business-card disc, fold lines and the disc crosshair, drawn with the
// drawing model into the current target in device coordinates.
//
// Outline primitives set the pen to dashthick × dashthick and leave it so. Dash primitives keep
// the fore colour they found (Dashed_Line also the back colour). Radii and steps of 0 or less
// draw nothing rather than divide by them; every stepping ends.

#include "layouts/unit_shape.h"
#include "platform/gworld.h"

namespace tamrin::layouts {

// Integer trigonometry of outlines: r × sin and r × cos (32-bit, truncating), arc cosine of
// v ÷ 16384 in tenths of a degree (|v| clamped to 16384), integer square root (n < 1 gives n).
int32_t Mul_Sin(int32_t r, int32_t tenths);
int32_t Mul_Cos(int32_t r, int32_t tenths);
int32_t Int_ACos(int32_t v);
int32_t Int_Sqrt(int32_t n);

// Dash primitives.
void Dashed_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t unit);
void Frame_Rect_Dashed(bool opaque, const Rect& r, int32_t dash);
void Frame_Circle_Dashed(bool opaque, Point center, int32_t radius, int32_t dash);
void Draw_Crosshair(int32_t x, int32_t y, int32_t dashlen);

// Outline primitives, each beginning with (linekind, dashthick, dashlen).
void Outline_Shape_Line(a_line_kind lk, int16_t thick, int16_t dashlen, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2);
void Outline_Shape_Rect(a_line_kind lk, int16_t thick, int16_t dashlen, const Rect& r);
void Outline_Shape_Circle(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t diameter);
void Outline_Shape_Oval(a_line_kind lk, int16_t thick, const Rect& bbox);
void Outline_Shape_Fillet(a_line_kind lk, int16_t thick, int16_t dashlen, int32_t p1x, int32_t p1y,
                          int32_t p2x, int32_t p2y, int32_t p3x, int32_t p3y);
void Outline_Shape_RoundRect(a_line_kind lk, int16_t thick, int16_t dashlen, const Rect& box, int32_t radius);
// The cassette window is centred horizontally, holey below the top of the box, holeh × holev in size.
void Outline_Shape_Audio(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t width,
                         int32_t height, int32_t holey, int32_t holeh, int32_t holev);
void Outline_Shape_Hockey(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t radius,
                          int32_t side);

// The pen pattern of dashed ovals.
extern const platform::Pattern marq_pattern;

// Outline of an integer unit: do_outside the edge and holes, do_inside the fold lines.
void Outline_Shape2(bool is_test, bool do_outside, bool do_inside, a_line_kind lk, int16_t thick,
                    int16_t dashlen, a_bleed_display bleed_flag, const a_iunit& iunit);
// Outline of unit ux of ctx.doc_template under the current mapping (adjusted with the
// context's nudge and media); answers the unit's device box in used_bbox. A unit number out of
// range, or no template, draws nothing and answers an empty box.
void Outline_Shape(const a_shape_context& ctx, uint32_t ux, bool is_test, a_line_kind lk, int16_t thick,
                   int16_t dashlen, bool crosshair, a_bleed_display bleed_flag, Rect& used_bbox);

} // namespace tamrin::layouts
