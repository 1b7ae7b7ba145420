#pragma once
// The scan-line region: a set of pixels stored as bands of rows that share the same sorted,
// disjoint, non-touching column spans [left, right). Right and bottom are exclusive, as for
// Rect. A region is a value: an a_region on the stack for the length of a procedure, an
// a_region_ptr (region_owner.h, made by Make_Region) where a record owns one on the heap. A
// RgnHandle is a borrowed pointer to either. Every operation accepts the same region as source
// and destination.

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"
#include "platform/region_owner.h"
#include "platform/types.h"

namespace tamrin::platform {

struct a_rgn_band {
    int32_t top;    // first row
    int32_t bottom; // row after the last
    uint32_t first; // index of the band's first span edge in a_region::xs
    uint32_t count; // number of span edges (twice the number of spans)
};

struct a_region {
    Rect rgnBBox = {0, 0, 0, 0};   // bounds, (0,0,0,0) when empty
    std::vector<a_rgn_band> bands; // top to bottom, no two adjacent bands alike
    std::vector<int32_t> xs;       // span edges: left0, right0, left1, right1, …
};
using RgnHandle = a_region*;

void SetEmptyRgn(RgnHandle rgn);
void SetRectRgn(RgnHandle rgn, int32_t left, int32_t top, int32_t right, int32_t bottom);
void RectRgn(RgnHandle rgn, const Rect& r);
void CopyRgn(RgnHandle src, RgnHandle dst);

// Shapes. The oval is the ellipse inscribed in r; a rounded rectangle's corners are quarters
// of an ellipse of ovalWidth × ovalHeight (diameters); a polygon is filled by the even-odd
// rule, sampling pixel centres, so a polygon along a rectangle's corners gives that rectangle.
void OvalRgn(RgnHandle rgn, const Rect& r);
void RoundRectRgn(RgnHandle rgn, const Rect& r, int32_t ovalWidth, int32_t ovalHeight);
// Answers memFullErr (region left empty) when the region cannot be built.
OSErr PolygonRgn(RgnHandle rgn, const Point* pts, int32_t npts);
// The wedge of the oval in r between startAngle and startAngle + arcAngle (degrees, 0 at the
// top, clockwise positive; angles are measured against the rectangle, so 45 is its top-right
// corner).
void ArcRgn(RgnHandle rgn, const Rect& r, int32_t startAngle, int32_t arcAngle);

void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst); // a − b
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void OffsetRgn(RgnHandle rgn, int32_t dh, int32_t dv);
// Positive dh/dv shrink the region by that many pixels on each side (a pixel stays when all
// pixels within dh columns and dv rows of it are in the region); negative ones grow it.
void InsetRgn(RgnHandle rgn, int32_t dh, int32_t dv);

bool PtInRgn(Point pt, RgnHandle rgn);
bool RectInRgn(const Rect& r, RgnHandle rgn); // r meets the region
bool EmptyRgn(RgnHandle rgn);
bool EqualRgn(RgnHandle a, RgnHandle b);
Rect GetRegionBounds(RgnHandle rgn);
int32_t Rgn_Span_Count(RgnHandle rgn); // spans summed over bands (a size measure)

// Calls fn(top, bottom, left, right) for every span of every band, top to bottom.
template <class F> void Rgn_For_Each_Span(RgnHandle rgn, F&& fn) {
    for (const a_rgn_band& b : rgn->bands)
        for (uint32_t i = 0; i < b.count; i += 2)
            fn(b.top, b.bottom, rgn->xs[b.first + i], rgn->xs[b.first + i + 1]);
}

// The region's pixels as bits of a 1-bit map: out is created over the region's bounds
// (errors as New_PixMap; an empty region gives a null map).
OSErr Rgn_To_BitMap(RgnHandle rgn, PixMap& out);
// The region of the set bits of a 1-bit map (or the non-zero bytes of an 8-bit map).
void BitMapToRegion(RgnHandle rgn, const PixMap& pix);

} // namespace tamrin::platform
