#pragma once
// Pixel geometry shared by every module: 16-bit points and rectangles (right and bottom
// exclusive), millimetre points and rectangles, 8-bit Pascal strings and result codes. They live
// directly in namespace tamrin, so every module uses them unqualified.

#include <cstdint>

namespace tamrin {

using BOOL8 = uint8_t; // a flag stored in one byte of a record

// Result codes of fallible procedures (0 = no error).
using OSErr = int16_t;
constexpr OSErr noErr = 0;
constexpr OSErr paramErr = -50;    // an argument the operation cannot hold (size, depth)
constexpr OSErr memFullErr = -108; // memory could not be had

// v is the row, h the column; y grows downward.
struct Point {
    int16_t v;
    int16_t h;
};

// A pixel (row, col) lies inside when top <= row < bottom and left <= col < right.
struct Rect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};

// Sheet geometry in millimetres.
struct a_fpoint {
    float x;
    float y;
};

struct a_frect {
    float left;
    float top;
    float right;
    float bottom;
};

// 8-bit strings: byte 0 holds the length, the characters follow.
using Str255 = unsigned char[256];
using Str63 = unsigned char[64];

// UTF-16 strings: a_shortustr holds up to 127 code units and a terminating zero; uStr255 a
// count (0..256) and the code units.
using a_shortustr = char16_t[128];
struct uStr255 {
    int16_t count;
    char16_t s[256];
};

// Rectangle and point helpers. Arguments are ints so that sums can be formed before they are
// narrowed; results are stored in the 16-bit fields (values outside -32768..32767 are clamped).
int16_t Clamp16(int32_t v);
void SetPt(Point& p, int32_t h, int32_t v);
Point MakePoint(int32_t h, int32_t v);
void SetRect(Rect& r, int32_t left, int32_t top, int32_t right, int32_t bottom);
Rect MakeRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
void OffsetRect(Rect& r, int32_t dh, int32_t dv);
// Positive dh/dv shrink the rectangle on both sides, negative ones grow it.
void InsetRect(Rect& r, int32_t dh, int32_t dv);
// dst = a ∩ b; an empty result is (0,0,0,0) and answers false. dst may alias a or b.
bool SectRect(const Rect& a, const Rect& b, Rect& dst);
// dst = the smallest rectangle holding a and b; empty inputs are ignored. dst may alias.
void UnionRect(const Rect& a, const Rect& b, Rect& dst);
bool EmptyRect(const Rect& r);
bool EqualRect(const Rect& a, const Rect& b);
bool PtInRect(Point p, const Rect& r);
// The rectangle spanned by two points, whatever their order.
void Pt2Rect(Point a, Point b, Rect& dst);
int32_t Rect_Width(const Rect& r);
int32_t Rect_Height(const Rect& r);
Point Rect_TopLeft(const Rect& r);
Point Rect_BotRight(const Rect& r);

// Pascal strings: copy a C string in (truncated to the capacity), and out.
void CToPStr(const char* src, unsigned char* dst, int32_t capacity);
void PToCStr(const unsigned char* src, char* dst, int32_t dst_size);

} // namespace tamrin
