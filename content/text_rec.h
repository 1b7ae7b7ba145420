#pragma once
// The text record: a string of up to 3,999 UTF-16 code units, each with its own optional font,
// size, style and nudges, plus the parameters that lay the whole string out on the label and
// draw it. Positions are cells of the unit's grid; angles are tenths of a degree,
// counter-clockwise as seen on the label; polarangle is whole degrees.
//
// a_om_content is what files and the clipboard carry; a_om_rec adds the derived cache (layout
// paths, frame, rendered worlds), which is never stored and owns what it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/object_table.h"
#include "content/text_cache.h"
#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::content {

inline constexpr int32_t MAX_NXYL = 4000; // characters including the end marker
inline constexpr int32_t MAXNLINES = 1000;
inline constexpr int32_t MAX_PENDING_OVERFLOWS = 10;
inline constexpr char16_t CHAR_EOS = 1;
inline constexpr char16_t CHAR_LF = 10;
inline constexpr char16_t CHAR_CR = 13;
inline constexpr char16_t CHAR_SPACE = 32;
inline constexpr Point NO_ANCHOR = {-1000, -1000};
inline constexpr int16_t NEW_TEXT_TARGWIDTH = 300;

enum a_text_layout : uint8_t {
    LAYOUT_HORZ = 0,
    LAYOUT_90 = 1,
    LAYOUT_CIRC_CW = 2,
    LAYOUT_SPIRAL_CW = 3,
    LAYOUT_CONTOUR = 4,
    LAYOUT_VERT = 5,
    LAYOUT_270 = 6,
    LAYOUT_CIRC_CCW = 7,
    LAYOUT_SPIRAL_CCW = 8,
    LAYOUT_SPOKE = 9
};
inline constexpr int NLAYOUTS = 10;
// The largest text size of each layout, points.
inline constexpr int16_t TEXT_LAYOUT_SIZE_LIMITS[NLAYOUTS] = {288, 288, 144, 72, 144, 144, 288, 144, 72, 72};

enum a_horz_just : uint8_t { JUST_LEFT = 0, JUST_CENTER = 1, JUST_RIGHT = 2 };

enum a_char_category : uint8_t {
    CC_REGULAR = 0,
    CC_SPACE = 1,
    CC_HARDBREAK = 2,
    CC_OVERFLOW = 3, // did not fit its layout
    CC_EOS = 4,
    CC_IGNORE = 5 // beyond the line table's capacity
};

// One character. cc_ fields are content (stored); mm_ fields are layout results.
struct a_xyl_char {
    char16_t cc_char;
    uint32_t cc_fontx; // 0: the text's font
    platform::a_win_pixel32 cc_color;
    int16_t cc_nudgex; // pixels along the line
    int16_t cc_nudgey; // pixels across the baseline, positive downward
    int16_t cc_nudget; // extra rotation about the character's centre
    int16_t cc_size;   // percent of the text size; 0 and 100: the text size
    BOOL8 cc_boldf, cc_italf, cc_undf, cc_pad;
    int16_t mm_x, mm_y; // origin (left end of the baseline), cells
    int16_t mm_t;       // rotation
    int16_t mm_width;   // advance, pixels
    int32_t mm_ud;      // distance along the path, pixels
    uint8_t mm_cat;     // a_char_category
    BOOL8 mm_pad;
};

struct a_overflow_rec {
    int32_t id;
    Point pos;
};

struct a_om_content {
    Rect bbox;
    Point anchor;
    Point rotcenter;
    BOOL8 boldf, italf, outlf, glowf, shadf, undf;
    uint8_t layout;  // a_text_layout
    uint8_t justify; // a_horz_just
    uint32_t fontx;
    int16_t size;       // points
    int16_t lineangle;  // straight layouts
    int16_t polarangle; // degrees, −180..180
    int16_t radius;     // radius percentage
    int16_t hspacing, vspacing;
    int16_t stretch_h, stretch_v, skew_h, skew_v; // kept, not drawn
    int16_t glow_radius, glow_opacity, glow_style;
    int16_t shad_dx, shad_dy, shad_opacity, shad_radius;
    int16_t outl_radius;
    int16_t spoke_outerd, spoke_thickness, spoke_totangle, spoke_twist;
    int16_t contour_margin;
    int16_t targwidth;
    int16_t opacity;
    platform::a_win_pixel32 base_color, glow_color, shad_color, outl_color;
    int32_t nxyl;                                        // 1..MAX_NXYL, the end marker at xyl[nxyl]
    a_xyl_char xyl[MAX_NXYL + 1];                        // xyl[1..nxyl]; xyl[0] unused
    uint32_t noverflows;                                 // 0..MAX_PENDING_OVERFLOWS
    a_overflow_rec overflows[MAX_PENDING_OVERFLOWS + 1]; // [1..noverflows]
};

struct a_om_rec : a_om_content {
    a_text_cache cache;
};

// A zeroed record holding only the end marker.
a_om_ptr New_OM_Rec();
// A new record with src's content and an empty cache.
a_om_ptr OM_Copy(const a_om_content& src);
void Set_XYL_Defaults(a_xyl_char& c);
// Replaces the characters by ss (line feeds skipped, at most 3,999 kept) and empties progress.
void UniStr_To_OM(a_om_rec& om, std::u16string_view ss);
// The characters before the end marker, a line feed written after every carriage return.
std::u16string OM_To_Str(const a_om_content& om);

// A layout outside the ten counts as horizontal.
uint8_t Valid_Layout(uint8_t layout);
a_move_class Layout_Move_Class(uint8_t layout);
bool Is_Straight_Layout(uint8_t layout); // horizontal, 90 and 270
bool Is_Circular_Layout(uint8_t layout);
bool Is_Spiral_Layout(uint8_t layout);

} // namespace tamrin::content
