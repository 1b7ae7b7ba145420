#include "platform/types.h"

#include <algorithm>
#include <cstring>

namespace tamrin {

int16_t Clamp16(int32_t v) {
    return int16_t(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

void SetPt(Point& p, int32_t h, int32_t v) {
    p.h = Clamp16(h);
    p.v = Clamp16(v);
}

Point MakePoint(int32_t h, int32_t v) {
    Point p;
    SetPt(p, h, v);
    return p;
}

void SetRect(Rect& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    r.left = Clamp16(left);
    r.top = Clamp16(top);
    r.right = Clamp16(right);
    r.bottom = Clamp16(bottom);
}

Rect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Rect r;
    SetRect(r, left, top, right, bottom);
    return r;
}

void OffsetRect(Rect& r, int32_t dh, int32_t dv) {
    SetRect(r, r.left + dh, r.top + dv, r.right + dh, r.bottom + dv);
}

void InsetRect(Rect& r, int32_t dh, int32_t dv) {
    SetRect(r, r.left + dh, r.top + dv, r.right - dh, r.bottom - dv);
}

bool EmptyRect(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

bool SectRect(const Rect& a, const Rect& b, Rect& dst) {
    Rect s = MakeRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
    if (EmptyRect(s)) {
        dst = Rect{0, 0, 0, 0};
        return false;
    }
    dst = s;
    return true;
}

void UnionRect(const Rect& a, const Rect& b, Rect& dst) {
    if (EmptyRect(a)) {
        dst = b;
        return;
    }
    if (EmptyRect(b)) {
        dst = a;
        return;
    }
    dst = MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom));
}

bool EqualRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

bool PtInRect(Point p, const Rect& r) {
    return p.v >= r.top && p.v < r.bottom && p.h >= r.left && p.h < r.right;
}

void Pt2Rect(Point a, Point b, Rect& dst) {
    dst = MakeRect(std::min(a.h, b.h), std::min(a.v, b.v), std::max(a.h, b.h), std::max(a.v, b.v));
}

int32_t Rect_Width(const Rect& r) {
    return int32_t(r.right) - r.left;
}
int32_t Rect_Height(const Rect& r) {
    return int32_t(r.bottom) - r.top;
}
Point Rect_TopLeft(const Rect& r) {
    return Point{r.top, r.left};
}
Point Rect_BotRight(const Rect& r) {
    return Point{r.bottom, r.right};
}

void CToPStr(const char* src, unsigned char* dst, int32_t capacity) {
    size_t n = src ? std::strlen(src) : 0;
    size_t cap = size_t(std::clamp<int32_t>(capacity, 0, 255));
    n = std::min(n, cap);
    dst[0] = uint8_t(n);
    if (n) std::memcpy(dst + 1, src, n);
}

void PToCStr(const unsigned char* src, char* dst, int32_t dst_size) {
    if (dst_size <= 0) return;
    size_t n = std::min<size_t>(src[0], size_t(dst_size - 1));
    std::memcpy(dst, src + 1, n);
    dst[n] = 0;
}

} // namespace tamrin
