#pragma once
// The coordinate-mapping stack that all millimetre-to-pixel drawing uses, and the fitting of
// a millimetre box into a pixel box (a_coord_mapping is in template.h).
//
// Global record: the stack (at most MAX_CSTACK mappings, empty after Mapping_Stack_Init and
// Mapping_Stack_Reset). A fifth push, a pop of an empty stack or mapping with an empty stack
// goes to the internal-error hook and changes nothing (mapping then answers the origin).

#include "layouts/template.h"
#include "platform/types.h"

namespace tamrin::layouts {

inline constexpr int MAX_CSTACK = 4;

void Mapping_Stack_Init();
void Mapping_Stack_Reset();
void Mapping_Stack_Shutdown();
int Mapping_Stack_Depth();

bool Push_Mapping(const a_coord_mapping& mapping);
bool Pop_Mapping();
// The current (top) mapping, or nullptr when the stack is empty.
const a_coord_mapping* Current_Mapping();

// pixel = round((mm − fdec) × mult + origin), clamped to −32768..32767 (NaN gives 0).
Point Map_FPoint_With(const a_coord_mapping& mapping, a_fpoint src);
void Map_FPoint(a_fpoint src, Point& dst);
// Maps the top-left and bottom-right corners.
void Map_FRect(const a_frect& src, Rect& dst);
// Scale only: dst = round(src × mult) per coordinate.
void Apply_Mapping_Point(const a_coord_mapping& mapping, Point src, Point& dst);
void Apply_Mapping_Rect(const a_coord_mapping& mapping, const Rect& src, Rect& dst);

// The largest proportional mapping of fsource into dest, centred in it; netbox is fsource
// mapped. A source without a positive finite width and height gives the empty mapping (all
// zero, netbox empty), so that nothing is drawn through it.
void Calc_Fit_Mapping(const a_frect& fsource, const Rect& dest, a_coord_mapping& mapping);
bool Push_Fit_Mapping(const a_frect& fsource, const Rect& dest);
bool Is_Empty_Mapping(const a_coord_mapping& mapping);

// Equal scale, offset and origin (netbox is not compared).
bool Equal_CMapping(const a_coord_mapping& a, const a_coord_mapping& b);

} // namespace tamrin::layouts
