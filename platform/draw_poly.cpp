// Polygons and region accumulation (OpenRgn … CloseRgn).

#include <algorithm>

#include "platform/draw_internal.h"
#include "platform/fail.h"

namespace tamrin::platform {

namespace {
void Update_Poly_Bounds(a_poly_rec& p) {
    if (p.points.empty()) {
        p.polyBBox = Rect{0, 0, 0, 0};
        return;
    }
    int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
    for (Point q : p.points) {
        l = std::min<int32_t>(l, q.h);
        r = std::max<int32_t>(r, q.h);
        t = std::min<int32_t>(t, q.v);
        b = std::max<int32_t>(b, q.v);
    }
    p.polyBBox = MakeRect(l, t, r, b);
}
} // namespace

PolyHandle OpenPoly() {
    a_shadow_rec* s = Current_Shadow();
    auto* p = new a_poly_rec{};
    if (s) s->poly_rec = p;
    return p;
}

void ClosePoly() {
    a_shadow_rec* s = Current_Shadow();
    if (!s || !s->poly_rec) {
        Internal_Error("ClosePoly: no polygon open");
        return;
    }
    Update_Poly_Bounds(*s->poly_rec);
    s->poly_rec = nullptr;
}

void KillPoly(PolyHandle poly) {
    if (!poly) return;
    a_shadow_rec* s = Current_Shadow();
    if (s && s->poly_rec == poly) s->poly_rec = nullptr;
    delete poly;
}

PolyHandle Poly_From_Points(const Point* pts, int32_t npts) {
    auto* p = new a_poly_rec{};
    if (pts && npts > 0) p->points.assign(pts, pts + npts);
    Update_Poly_Bounds(*p);
    return p;
}

void OffsetPoly(PolyHandle poly, int32_t dh, int32_t dv) {
    if (!poly) return;
    for (Point& q : poly->points)
        q = MakePoint(q.h + dh, q.v + dv);
    Update_Poly_Bounds(*poly);
}

void PolyRgn(RgnHandle rgn, PolyHandle poly) {
    if (!poly) {
        SetEmptyRgn(rgn);
        return;
    }
    PolygonRgn(rgn, poly->points.data(), int32_t(poly->points.size()));
}

void FramePoly(PolyHandle poly) {
    if (!poly || poly->points.empty()) return;
    MoveTo(poly->points[0].h, poly->points[0].v);
    for (size_t i = 1; i < poly->points.size(); ++i)
        LineTo(poly->points[i].h, poly->points[i].v);
}

static void Poly_Verb(PolyHandle poly, void (*verb)(RgnHandle)) {
    a_region rgn;
    PolyRgn(&rgn, poly);
    verb(&rgn);
}

void PaintPoly(PolyHandle poly) {
    Poly_Verb(poly, PaintRgn);
}
void ErasePoly(PolyHandle poly) {
    Poly_Verb(poly, EraseRgn);
}
void InvertPoly(PolyHandle poly) {
    Poly_Verb(poly, InvertRgn);
}

void FillPoly(PolyHandle poly, const Pattern& pat) {
    a_region rgn;
    PolyRgn(&rgn, poly);
    FillRgn(&rgn, pat);
}

void a_rgn_recorder_deleter::operator()(a_rgn_recorder* rec) const {
    delete rec;
}

void Rgn_Recorder_Add_Edge(a_rgn_recorder* rec, Point a, Point b) {
    rec->edge_from.push_back(a);
    rec->edge_to.push_back(b);
}

void Rgn_Recorder_Add_Shape(a_rgn_recorder* rec, RgnHandle shape) {
    XorRgn(&rec->shapes, shape, &rec->shapes);
}

void OpenRgn() {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    if (s->rgn_rec) {
        Internal_Error("OpenRgn: already open");
        return;
    }
    s->rgn_rec.reset(new a_rgn_recorder{});
}

void CloseRgn(RgnHandle dst) {
    a_shadow_rec* s = Current_Shadow();
    if (!s || !s->rgn_rec) {
        Internal_Error("CloseRgn: no region open");
        SetEmptyRgn(dst);
        return;
    }
    const auto rec = std::move(s->rgn_rec);
    Edges_To_Rgn(dst, rec->edge_from.data(), rec->edge_to.data(), int32_t(rec->edge_from.size()));
    if (!EmptyRgn(&rec->shapes)) XorRgn(dst, &rec->shapes, dst);
}

} // namespace tamrin::platform
