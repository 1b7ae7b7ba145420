#include "layouts/coord_mapping.h"

#include <cmath>

#include "platform/fail.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

a_coord_mapping cstack[MAX_CSTACK];
int ncstack = 0;

int16_t Map_Coord(float v) {
    return Clamp16(Round(double(v)));
}

} // namespace

void Mapping_Stack_Init() {
    ncstack = 0;
}
void Mapping_Stack_Reset() {
    ncstack = 0;
}
void Mapping_Stack_Shutdown() {
    ncstack = 0;
}
int Mapping_Stack_Depth() {
    return ncstack;
}

bool Push_Mapping(const a_coord_mapping& mapping) {
    if (ncstack >= MAX_CSTACK) {
        Internal_Error("Push_Mapping");
        return false;
    }
    cstack[ncstack++] = mapping;
    return true;
}

bool Pop_Mapping() {
    if (ncstack <= 0) {
        Internal_Error("Pop_Mapping");
        return false;
    }
    --ncstack;
    return true;
}

const a_coord_mapping* Current_Mapping() {
    return ncstack > 0 ? &cstack[ncstack - 1] : nullptr;
}

Point Map_FPoint_With(const a_coord_mapping& m, a_fpoint src) {
    Point p;
    p.h = Map_Coord((src.x - m.fdecx) * m.multx + m.originx);
    p.v = Map_Coord((src.y - m.fdecy) * m.multy + m.originy);
    return p;
}

void Map_FPoint(a_fpoint src, Point& dst) {
    const a_coord_mapping* m = Current_Mapping();
    if (!m) {
        Internal_Error("Map_FPoint");
        dst = {0, 0};
        return;
    }
    dst = Map_FPoint_With(*m, src);
}

void Map_FRect(const a_frect& src, Rect& dst) {
    Point tl, br;
    Map_FPoint({src.left, src.top}, tl);
    Map_FPoint({src.right, src.bottom}, br);
    dst = {tl.v, tl.h, br.v, br.h};
}

void Apply_Mapping_Point(const a_coord_mapping& m, Point src, Point& dst) {
    dst.h = Map_Coord(float(src.h) * m.multx);
    dst.v = Map_Coord(float(src.v) * m.multy);
}

void Apply_Mapping_Rect(const a_coord_mapping& m, const Rect& src, Rect& dst) {
    Point tl, br;
    Apply_Mapping_Point(m, Rect_TopLeft(src), tl);
    Apply_Mapping_Point(m, Rect_BotRight(src), br);
    dst = {tl.v, tl.h, br.v, br.h};
}

void Calc_Fit_Mapping(const a_frect& fsource, const Rect& dest, a_coord_mapping& mapping) {
    mapping = {};
    const float fw = fsource.right - fsource.left, fh = fsource.bottom - fsource.top;
    if (!(std::isfinite(fw) && std::isfinite(fh) && std::isfinite(fsource.left) &&
          std::isfinite(fsource.top) && fw > 0.0f && fh > 0.0f))
        return;
    const float scalingh = float(int32_t(dest.right) - dest.left) / fw;
    const float scalingv = float(int32_t(dest.bottom) - dest.top) / fh;
    float mult = scalingh < scalingv ? scalingh : scalingv;
    if (!(mult > 0.0f)) return; // a destination without room
    mapping.fdecx = fsource.left;
    mapping.fdecy = fsource.top;
    mapping.multx = mapping.multy = mult;
    mapping.originx = (float(int32_t(dest.left) + dest.right) - fw * mult) / 2.0f;
    mapping.originy = (float(int32_t(dest.top) + dest.bottom) - fh * mult) / 2.0f;
    const Point tl = Map_FPoint_With(mapping, {fsource.left, fsource.top});
    const Point br = Map_FPoint_With(mapping, {fsource.right, fsource.bottom});
    mapping.netbox = {tl.v, tl.h, br.v, br.h};
}

bool Push_Fit_Mapping(const a_frect& fsource, const Rect& dest) {
    a_coord_mapping m;
    Calc_Fit_Mapping(fsource, dest, m);
    return Push_Mapping(m);
}

bool Is_Empty_Mapping(const a_coord_mapping& m) {
    return m.multx == 0.0f || m.multy == 0.0f;
}

bool Equal_CMapping(const a_coord_mapping& a, const a_coord_mapping& b) {
    return a.multx == b.multx && a.multy == b.multy && a.fdecx == b.fdecx && a.fdecy == b.fdecy &&
           a.originx == b.originx && a.originy == b.originy;
}

} // namespace tamrin::layouts
