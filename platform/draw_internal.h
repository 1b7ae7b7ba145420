#pragma once
// Procedures shared by the drawing model's own files (not for other folders).

#include "platform/draw.h"

namespace tamrin::platform {

// Region accumulation in progress: outline edges (from lines and frames) and whole shapes
// whose outlines were framed; CloseRgn combines them by the even-odd rule.
struct a_rgn_recorder {
    std::vector<Point> edge_from; // edge k runs from edge_from[k] to edge_to[k]
    std::vector<Point> edge_to;
    a_region shapes; // XOR of framed shapes
};
// Records a straight outline edge / a framed shape into the open accumulation.
void Rgn_Recorder_Add_Edge(a_rgn_recorder* rec, Point a, Point b);
void Rgn_Recorder_Add_Shape(a_rgn_recorder* rec, RgnHandle shape);

// The even-odd region of a set of edges sampled at pixel centres.
OSErr Edges_To_Rgn(RgnHandle rgn, const Point* from, const Point* to, int32_t nedges);
// The region a line from a to b covers with a pen of size pen (h = width, v = height).
void Line_To_Rgn(RgnHandle rgn, Point a, Point b, Point pen);
// The default drawing state of a new world.
void Shadow_Defaults(a_shadow_rec& s);
// The pixel value of a colour at a depth (8-bit: the index given).
uint32_t Color_Value(a_win_color c, uint8_t index8, int16_t depth);

} // namespace tamrin::platform
