#pragma once
// The document view of the running program: zoom, focus and origin over gs and the current
// unit, its drawing (pasteboard, composite, cut lines, selection frames) and invalidation.
// Coordinates: screen = window pixels, cells = unit pixels.

#include "platform/types.h"

namespace tamrin::ui {

constexpr Point COLLAGE_SIZE = {1200, 1200};
constexpr Point COLLAGE_FOCUS = {600, 600};

// Reaction of SV_ZOOMFACTOR: view 1 takes the entry of ZOOM_GRID; TRUE when it changed.
bool Recalc_ZoomFactor();
// Reaction of SV_ZOOM_IX: the focus of the new zoom, then the view is invalidated.
void Delta_Zoom(int16_t old_zoom);
Point Calc_Default_Focus(int16_t new_zoomx);
// Sets SV_EDIT_FOCUS when the point differs from the focus.
void Focus_Set(Point new_focus);
// Reaction of SV_EDIT_ORIGIN: the origin from the focus, within its limits.
void Recalc_Edit_Origin();

// Configures the document area (node 1.1) from the current state: the view, the history
// column and the rulers, the fit entry and the view's zoom.
void Config_EditArea();

// Draws screenr ∩ the view through the view's buffer, and shows it.
void Doc_DrawS(const Rect& screenr);
void Doc_Draw(const Rect& cells);
// The paint procedure of the view (the view's buffer is the current target).
void Edit1_PaintAll(const Rect& nbounds);
// The pasteboard around the unit, inside dirtys (screen).
void Draw_PasteBoard(const Rect& dirtys);

void Doc_InvalCells(const Rect& cells);
void Edit_InvalAll();
void Repaint_All();

} // namespace tamrin::ui
