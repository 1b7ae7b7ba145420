#pragma once
// The drawing model: pen, colours, patterns, lines, shapes and regions drawn into the current
// target (gworld.h) at any depth (1, 8, 16, 24, 32). Every shape is rasterised as a region
// (region.h) and its spans are painted, so frames, fills and masks cover the same pixels.
// Frames lie inside their rectangle; a line with pen size (w, h) covers, at each point of the
// line, the pen rectangle whose top-left corner is that point. Nothing is drawn without a
// target or while a region or polygon is being accumulated (lines and frames are recorded
// instead); lines, frames and paints are not drawn while the pen is hidden (erase, invert and
// fill still are). Drawing is clipped to the map's bounds and the clip.

#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::platform {

// Pen modes. The source forms 0..6 are accepted as their pattern forms; the bic forms and
// every other value are refused (internal error, the mode is unchanged).
enum : int16_t {
    patCopy = 8, // pattern set bits → fore, clear bits → back
    patOr = 9,   // set bits: destination OR fore
    patXor = 10, // set bits: destination XOR fore (fore white inverts)
    patBic = 11,
    notPatCopy = 12, // clear bits → fore, set bits → back
    notPatOr = 13,   // clear bits: destination OR fore
    notPatXor = 14,  // clear bits: destination XOR fore
    notPatBic = 15,
};

extern const Pattern PAT_BLACK;
extern const Pattern PAT_WHITE;
extern const Pattern PAT_GRAY;
extern const Pattern PAT_LTGRAY;
extern const Pattern PAT_DKGRAY;

// The program's colour table for colour numbers 300 + n (entry n of colors, 0-based); the
// table is the caller's and must outlive its installation. count may be 0.
struct a_draw_inputs {
    const a_win_pixel32* colors = nullptr;
    int32_t ncolors = 0;
};
void Draw_Init(const a_draw_inputs& in);
void Draw_Reset(); // no target, empty port stack, no colour table
void Draw_Shutdown();
void Draw_Set_Color_Table(const a_win_pixel32* colors, int32_t ncolors);

// Colours of the current drawing state. Colour numbers: 0 white, 1 black, 300 + n entry n of
// the colour table (an unknown number is an internal error; the colour is unchanged). In an
// 8-bit world white selects index 255 (PALETTE_WHITE, full coverage in a mask) and black
// index 0; an RGB colour selects the nearest index of the world's table.
void ForeColor(int32_t color);
void BackColor(int32_t color);
void SetForeColor(uint8_t red, uint8_t green, uint8_t blue);
void SetBackColor(uint8_t red, uint8_t green, uint8_t blue);
void SetForeColor24(a_pixel24 c);
void SetBackColor24(a_pixel24 c);
void SetForeColor32(a_win_pixel32 p);
void SetBackColor32(a_win_pixel32 p);
// Selects index 255 − colorx of an 8-bit world (the colour shown by that index elsewhere).
void SetForeColor8(uint8_t colorx);
// Selects index ⌊255 × opacity ÷ 100⌋ (opacity a percentage, clamped to 0..100).
void SetForeOpacity(int32_t opacity);
// The value drawing writes for the fore / back colour at the target's depth.
uint32_t Fore_Pixel_Value();
uint32_t Back_Pixel_Value();

// Pen.
void PenSize(int32_t width, int32_t height);
bool PenMode(int32_t mode);
void PenPat(const Pattern& pat);
void BackPat(const Pattern& pat);
void PenNormal(); // pen 1 × 1, patCopy, black pattern
void HidePen();
void ShowPen();
Point GetPen();
void MoveTo(int32_t h, int32_t v);
void Move(int32_t dh, int32_t dv);
void LineTo(int32_t h, int32_t v);
void Line(int32_t dh, int32_t dv);

// Clip of the current target (a copy of the region is kept; SetClip(nullptr) removes it).
void ClipRect(const Rect& r);
void SetClip(RgnHandle rgn);
void GetClip(RgnHandle rgn); // the clip, or the map's bounds when there is none

// Shapes. Paint uses the pen pattern and mode; Erase fills with the back colour; Invert
// complements every bit of the pixels (colour channels only at 16, 24 and 32 bits); Fill uses
// pat in patCopy mode. Frames use the pen size, pattern and mode.
void FrameRect(const Rect& r);
void PaintRect(const Rect& r);
void EraseRect(const Rect& r);
void InvertRect(const Rect& r);
void FillRect(const Rect& r, const Pattern& pat);
void FrameOval(const Rect& r);
void PaintOval(const Rect& r);
void EraseOval(const Rect& r);
void InvertOval(const Rect& r);
void FillOval(const Rect& r, const Pattern& pat);
void FrameRoundRect(const Rect& r, int32_t ovalWidth, int32_t ovalHeight);
void PaintRoundRect(const Rect& r, int32_t ovalWidth, int32_t ovalHeight);
void EraseRoundRect(const Rect& r, int32_t ovalWidth, int32_t ovalHeight);
void InvertRoundRect(const Rect& r, int32_t ovalWidth, int32_t ovalHeight);
void FillRoundRect(const Rect& r, int32_t ovalWidth, int32_t ovalHeight, const Pattern& pat);
// Angles as ArcRgn (degrees, 0 at the top, clockwise). Frame draws the part of the oval's
// frame inside the wedge.
void FrameArc(const Rect& r, int32_t startAngle, int32_t arcAngle);
void PaintArc(const Rect& r, int32_t startAngle, int32_t arcAngle);
void EraseArc(const Rect& r, int32_t startAngle, int32_t arcAngle);
void InvertArc(const Rect& r, int32_t startAngle, int32_t arcAngle);
void FillArc(const Rect& r, int32_t startAngle, int32_t arcAngle, const Pattern& pat);
// A region's frame is the region minus the region shrunk by the pen size.
void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern& pat);

// Polygons: OpenPoly starts recording MoveTo/LineTo points into a new polygon; ClosePoly
// ends it. The owner disposes of it with KillPoly.
struct a_poly_rec {
    std::vector<Point> points;
    Rect polyBBox = {0, 0, 0, 0};
};
using PolyHandle = a_poly_rec*;
PolyHandle OpenPoly();
void ClosePoly();
void KillPoly(PolyHandle poly);
PolyHandle Poly_From_Points(const Point* pts, int32_t npts);
void OffsetPoly(PolyHandle poly, int32_t dh, int32_t dv);
void PolyRgn(RgnHandle rgn, PolyHandle poly);
void FramePoly(PolyHandle poly); // lines between consecutive points with the pen
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);
void InvertPoly(PolyHandle poly);
void FillPoly(PolyHandle poly, const Pattern& pat);

// Region accumulation: between OpenRgn and CloseRgn, lines (MoveTo/LineTo, Line) and frames
// (FrameRect, FrameOval, FrameRoundRect, FrameRgn, FramePoly) of the current target are
// recorded instead of drawn. CloseRgn gives the area enclosed by the recorded outlines by the
// even-odd rule (a closed path of lines encloses its polygon; a frame adds its shape).
// OpenRgn while one is open, or CloseRgn without one, is an internal error (CloseRgn then
// empties dst).
void OpenRgn();
void CloseRgn(RgnHandle dst);

// The lowest level: paint the pixels of rgn in the current target with the pen pattern and
// mode given (the clip applies). Used by the shape procedures; available to other modules.
void Draw_Rgn_With(RgnHandle rgn, const Pattern& pat, int16_t mode, uint32_t fore, uint32_t back);

} // namespace tamrin::platform
