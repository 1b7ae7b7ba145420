// Rectangles, ovals, rounded rectangles, arcs and regions: frame, paint, erase, invert, fill.

#include "platform/draw_internal.h"

namespace tamrin::platform {

namespace {
enum a_verb { FRAME, PAINT, ERASE, INVERT, FILL };

uint32_t Invert_Mask(int16_t depth) {
    switch (depth) {
    case 1:
        return 1;
    case 8:
        return 0xFF;
    case 16:
        return 0x7FFF;
    default:
        return 0xFFFFFF; // colour channels; the fourth byte stays
    }
}

// Draws shape (which may be modified) with the verb. A frame is the shape minus the shape
// shrunk by the pen size; while a region is being accumulated a frame records the shape.
void Draw_Shape(RgnHandle shape, a_verb verb, const Pattern* pat = nullptr) {
    a_shadow_rec* s = Current_Shadow();
    a_gworld_rec* w = Current_Target();
    if (!s) return;
    if (verb == FRAME && s->rgn_rec) {
        Rgn_Recorder_Add_Shape(s->rgn_rec.get(), shape);
        return;
    }
    if (s->rgn_rec || s->poly_rec || !w) return;
    switch (verb) {
    case FRAME: {
        if (s->pen_hidden > 0) return;
        a_region inner = *shape;
        InsetRgn(&inner, s->pen_size.h, s->pen_size.v);
        DiffRgn(shape, &inner, shape);
        Draw_Rgn_With(shape, s->pen_pat, s->pen_mode, Fore_Pixel_Value(), Back_Pixel_Value());
        break;
    }
    case PAINT:
        if (s->pen_hidden > 0) return;
        Draw_Rgn_With(shape, s->pen_pat, s->pen_mode, Fore_Pixel_Value(), Back_Pixel_Value());
        break;
    case ERASE:
        Draw_Rgn_With(shape, s->back_pat, patCopy, Fore_Pixel_Value(), Back_Pixel_Value());
        break;
    case INVERT:
        Draw_Rgn_With(shape, PAT_BLACK, patXor, Invert_Mask(w->pix.pixelSize), 0);
        break;
    case FILL:
        Draw_Rgn_With(shape, *pat, patCopy, Fore_Pixel_Value(), Back_Pixel_Value());
        break;
    }
}

void Rect_Verb(const Rect& r, a_verb verb, const Pattern* pat = nullptr) {
    a_region rgn;
    RectRgn(&rgn, r);
    Draw_Shape(&rgn, verb, pat);
}

void Oval_Verb(const Rect& r, a_verb verb, const Pattern* pat = nullptr) {
    a_region rgn;
    OvalRgn(&rgn, r);
    Draw_Shape(&rgn, verb, pat);
}

void Round_Verb(const Rect& r, int32_t ow, int32_t oh, a_verb verb, const Pattern* pat = nullptr) {
    a_region rgn;
    RoundRectRgn(&rgn, r, ow, oh);
    Draw_Shape(&rgn, verb, pat);
}

void Arc_Verb(const Rect& r, int32_t start, int32_t arc, a_verb verb, const Pattern* pat = nullptr) {
    a_region rgn;
    if (verb == FRAME) {
        a_shadow_rec* s = Current_Shadow();
        if (!s || s->rgn_rec) return; // arcs add nothing to a region
        a_region oval, inner, wedge;
        OvalRgn(&oval, r);
        inner = oval;
        InsetRgn(&inner, s->pen_size.h, s->pen_size.v);
        DiffRgn(&oval, &inner, &oval);
        ArcRgn(&wedge, r, start, arc);
        SectRgn(&oval, &wedge, &rgn);
        Draw_Shape(&rgn, PAINT);
        return;
    }
    ArcRgn(&rgn, r, start, arc);
    Draw_Shape(&rgn, verb, pat);
}

void Rgn_Verb(RgnHandle src, a_verb verb, const Pattern* pat = nullptr) {
    if (!src) return;
    a_region rgn = *src;
    Draw_Shape(&rgn, verb, pat);
}
} // namespace

void FrameRect(const Rect& r) {
    Rect_Verb(r, FRAME);
}
void PaintRect(const Rect& r) {
    Rect_Verb(r, PAINT);
}
void EraseRect(const Rect& r) {
    Rect_Verb(r, ERASE);
}
void InvertRect(const Rect& r) {
    Rect_Verb(r, INVERT);
}
void FillRect(const Rect& r, const Pattern& pat) {
    Rect_Verb(r, FILL, &pat);
}

void FrameOval(const Rect& r) {
    Oval_Verb(r, FRAME);
}
void PaintOval(const Rect& r) {
    Oval_Verb(r, PAINT);
}
void EraseOval(const Rect& r) {
    Oval_Verb(r, ERASE);
}
void InvertOval(const Rect& r) {
    Oval_Verb(r, INVERT);
}
void FillOval(const Rect& r, const Pattern& pat) {
    Oval_Verb(r, FILL, &pat);
}

void FrameRoundRect(const Rect& r, int32_t ow, int32_t oh) {
    Round_Verb(r, ow, oh, FRAME);
}
void PaintRoundRect(const Rect& r, int32_t ow, int32_t oh) {
    Round_Verb(r, ow, oh, PAINT);
}
void EraseRoundRect(const Rect& r, int32_t ow, int32_t oh) {
    Round_Verb(r, ow, oh, ERASE);
}
void InvertRoundRect(const Rect& r, int32_t ow, int32_t oh) {
    Round_Verb(r, ow, oh, INVERT);
}
void FillRoundRect(const Rect& r, int32_t ow, int32_t oh, const Pattern& pat) {
    Round_Verb(r, ow, oh, FILL, &pat);
}

void FrameArc(const Rect& r, int32_t s, int32_t a) {
    Arc_Verb(r, s, a, FRAME);
}
void PaintArc(const Rect& r, int32_t s, int32_t a) {
    Arc_Verb(r, s, a, PAINT);
}
void EraseArc(const Rect& r, int32_t s, int32_t a) {
    Arc_Verb(r, s, a, ERASE);
}
void InvertArc(const Rect& r, int32_t s, int32_t a) {
    Arc_Verb(r, s, a, INVERT);
}
void FillArc(const Rect& r, int32_t s, int32_t a, const Pattern& pat) {
    Arc_Verb(r, s, a, FILL, &pat);
}

void FrameRgn(RgnHandle rgn) {
    Rgn_Verb(rgn, FRAME);
}
void PaintRgn(RgnHandle rgn) {
    Rgn_Verb(rgn, PAINT);
}
void EraseRgn(RgnHandle rgn) {
    Rgn_Verb(rgn, ERASE);
}
void InvertRgn(RgnHandle rgn) {
    Rgn_Verb(rgn, INVERT);
}
void FillRgn(RgnHandle rgn, const Pattern& pat) {
    Rgn_Verb(rgn, FILL, &pat);
}

} // namespace tamrin::platform
