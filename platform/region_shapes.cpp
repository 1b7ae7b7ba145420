// Regions of shapes: ovals, rounded rectangles, polygons (even-odd, sampled at pixel centres)
// and arcs.

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/draw_internal.h"
#include "platform/region.h"
#include "platform/region_build.h"

namespace tamrin::platform {

namespace {
// Columns cut off on each side of row k (0 = top) of the ellipse inscribed in a w × h box,
// sampling pixel centres; −1 when the row holds no pixel. Rows k and h − 1 − k agree.
int32_t Oval_Row_Inset(int32_t w, int32_t h, int32_t k) {
    int32_t kk = std::min(k, h - 1 - k);
    double ry = h / 2.0, rx = w / 2.0;
    double yc = (kk + 0.5) - ry;
    double t = 1.0 - (yc * yc) / (ry * ry);
    if (t <= 0) return -1;
    double dx = rx * std::sqrt(t);
    // Pixel x (box-relative) is inside when |x + 0.5 − rx| < dx.
    int32_t first = int32_t(std::ceil(rx - dx - 0.5 + 1e-9));
    first = std::max(first, 0);
    if (2 * first >= w) return -1;
    return first;
}

void Build_Rounded(RgnHandle rgn, const Rect& r, int32_t ow, int32_t oh) {
    SetEmptyRgn(rgn);
    int32_t w = Rect_Width(r), h = Rect_Height(r);
    if (w <= 0 || h <= 0) return;
    ow = std::min(ow, w);
    oh = std::min(oh, h);
    a_rgn_builder b(*rgn);
    for (int32_t k = 0; k < h; ++k) {
        int32_t from_edge = std::min(k, h - 1 - k);
        int32_t inset = 0;
        if (ow > 0 && oh > 0 && from_edge < oh / 2 + (oh & 1)) {
            // The corner row k of the small ellipse: rows of its upper half map to the top
            // corners, rows of its lower half to the bottom corners.
            int32_t ck = k < h - 1 - k ? from_edge : oh - 1 - from_edge;
            inset = Oval_Row_Inset(ow, oh, ck);
            if (inset < 0) continue;
        }
        int32_t xs[2] = {r.left + inset, r.right - inset};
        b.Add_Band(r.top + k, r.top + k + 1, xs, 2);
    }
    b.Finish();
}
} // namespace

void OvalRgn(RgnHandle rgn, const Rect& r) {
    Build_Rounded(rgn, r, Rect_Width(r), Rect_Height(r));
}

void RoundRectRgn(RgnHandle rgn, const Rect& r, int32_t ovalWidth, int32_t ovalHeight) {
    Build_Rounded(rgn, r, std::max(ovalWidth, 0), std::max(ovalHeight, 0));
}

namespace {
// An edge from (x0, y0) down to (x0 + dx, y0 + dy), dy > 0; it crosses the centres of rows
// y0 .. y0 + dy − 1.
struct a_scan_edge {
    int64_t x0, y0, dx, dy;
    int32_t ymax() const { return int32_t(y0 + dy); }
    // The first column whose pixel centre lies at or right of the crossing at row y's centre:
    // ceil(x − 0.5) with x = x0 + (y + 0.5 − y0) × dx ÷ dy, in exact integer arithmetic (a
    // centre lying exactly on the edge must not depend on rounding).
    int32_t Column(int32_t y) const {
        int64_t n = 2 * x0 * dy + (2 * (y - y0) + 1) * dx - dy, d = 2 * dy;
        return int32_t(n / d + ((n % d) > 0 ? 1 : 0));
    }
};
} // namespace

// Scan conversion with an active edge list: each row looks only at the edges crossing it, and
// pairs its crossings by the even-odd rule; a pair covers the pixels whose centres lie in
// [first crossing, second crossing).
OSErr Edges_To_Rgn(RgnHandle rgn, const Point* from, const Point* to, int32_t nedges) {
    SetEmptyRgn(rgn);
    std::vector<a_scan_edge> edges;
    try {
        for (int32_t i = 0; i < nedges; ++i) {
            Point a = from[i], b = to[i];
            if (a.v == b.v) continue; // horizontal edges cross no row centre
            if (a.v > b.v) std::swap(a, b);
            edges.push_back({a.h, a.v, int64_t(b.h) - a.h, int64_t(b.v) - a.v});
        }
        std::sort(edges.begin(), edges.end(),
                  [](const a_scan_edge& a, const a_scan_edge& b) { return a.y0 < b.y0; });
        a_rgn_builder b(*rgn);
        std::vector<const a_scan_edge*> active;
        std::vector<int32_t> cols, xs;
        size_t next = 0;
        int32_t y = edges.empty() ? 0 : int32_t(edges[0].y0);
        while (next < edges.size() || !active.empty()) {
            if (active.empty()) y = std::max(y, int32_t(edges[next].y0)); // skip empty rows
            while (next < edges.size() && edges[next].y0 <= y)
                active.push_back(&edges[next++]);
            std::erase_if(active, [y](const a_scan_edge* e) { return e->ymax() <= y; });
            if (active.empty()) continue;
            cols.clear();
            for (const a_scan_edge* e : active)
                cols.push_back(e->Column(y));
            std::sort(cols.begin(), cols.end());
            xs.clear();
            for (size_t k = 0; k + 1 < cols.size(); k += 2)
                if (cols[k + 1] > cols[k]) xs.insert(xs.end(), {cols[k], cols[k + 1]});
            b.Add_Band(y, y + 1, xs);
            ++y;
        }
        b.Finish();
    } catch (const std::bad_alloc&) {
        SetEmptyRgn(rgn);
        return memFullErr;
    }
    return noErr;
}

OSErr PolygonRgn(RgnHandle rgn, const Point* pts, int32_t npts) {
    SetEmptyRgn(rgn);
    if (npts < 3) return noErr;
    std::vector<Point> to(pts + 1, pts + npts);
    to.push_back(pts[0]); // a polygon is closed
    return Edges_To_Rgn(rgn, pts, to.data(), npts);
}

void ArcRgn(RgnHandle rgn, const Rect& r, int32_t startAngle, int32_t arcAngle) {
    OvalRgn(rgn, r);
    if (arcAngle == 0) {
        SetEmptyRgn(rgn);
        return;
    }
    if (arcAngle >= 360 || arcAngle <= -360) return;
    if (arcAngle < 0) {
        startAngle += arcAngle;
        arcAngle = -arcAngle;
    }
    double start = std::fmod(double(startAngle), 360.0);
    if (start < 0) start += 360.0;
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double hw = Rect_Width(r) / 2.0, hh = Rect_Height(r) / 2.0;
    a_region oval = *rgn;
    a_rgn_builder b(*rgn);
    std::vector<int32_t> xs;
    for (const a_rgn_band& band : oval.bands)
        for (int32_t y = band.top; y < band.bottom; ++y) {
            xs.clear();
            for (uint32_t i = 0; i < band.count; i += 2)
                for (int32_t x = oval.xs[band.first + i]; x < oval.xs[band.first + i + 1]; ++x) {
                    // Angle of the pixel centre against the box: 0 at the top, clockwise.
                    double nx = (x + 0.5 - cx) / hw, ny = (y + 0.5 - cy) / hh;
                    double a = std::atan2(nx, -ny) * 180.0 / M_PI;
                    double rel = std::fmod(a - start + 720.0, 360.0);
                    if (rel < arcAngle) xs.insert(xs.end(), {x, x + 1});
                }
            b.Add_Band(y, y + 1, xs);
        }
    b.Finish();
}

} // namespace tamrin::platform
