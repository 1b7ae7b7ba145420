#pragma once
// Print media: for each direct-print kind three media slots (a kind of blank disc or paper),
// each with its name, the printer's alignment nudge and the sizes the disc is printed at.
// The set lives in g_print (print_state.h) from Print_Init; the preferences carry it between
// runs. Sheet layouts (NOT_DIRECT) use the nudge only.

#include <cstdint>
#include <string>

#include "layouts/template.h"
#include "layouts/unit_shape.h"

namespace tamrin::print {

inline constexpr int NMEDIA = 3;
inline constexpr int NDIRECTKINDS = 5; // indexed by layouts::a_direct_print_kind
inline constexpr int NMEDIA_ADJ = 5;
// adj indexes after layouts' INNER_ADJ, OUTER_ADJ, SIDE_ADJ (0..2): the special printer's ink
// density and quality.
enum { VESTA_DENSITY = 3, VESTA_QUALITY = 4 };
inline constexpr int16_t DEFAULT_VESTA_DENSITY = 5;
inline constexpr int16_t DEFAULT_VESTA_QUALITY = 3;
inline constexpr int MEDIA_LABEL_LEN = 64; // 63 UTF-16 code units and a terminating zero

struct a_print_media_spec {
    char16_t label[MEDIA_LABEL_LEN];
    Point nudge;             // tenths of a millimetre on the fed paper: h right, v down
    int16_t adj[NMEDIA_ADJ]; // inner, outer, side (tenths of a millimetre), density, quality
};

struct a_print_media_array {
    uint16_t listx; // the selected slot, 0..NMEDIA − 1
    a_print_media_spec list[NMEDIA];
};

struct a_print_media_set {
    a_print_media_array kinds[NDIRECTKINDS];
};

// The slot names (interface texts 399..401 in the user's language).
struct a_media_names {
    std::u16string names[NMEDIA];
};

// A fresh set: every slot named, nudge 0, density 5, quality 3, and the inner, outer and side
// sizes of each disc kind's blanks (a 120 mm disc, an 80 mm disc, the card discs).
a_print_media_set Media_Defaults(const a_media_names& names);
// Brings a set read from outside into range: a slot index beyond the three slots becomes 0.
void Media_Validate(a_print_media_set& set);
// A slot index from outside (a project, the preferences): the index, or 0 when out of range.
int16_t Media_Slot(int32_t mediax);

// The selected slot of a kind (what a new project starts with).
int16_t Media_Current_Slot(layouts::a_direct_print_kind kind);
// The media entry in slot mediax of the template's kind, its nudge in the layout's orientation
// (landscape layouts see the fed paper turned a quarter counter-clockwise).
a_print_media_spec Get_Media_Specs(const layouts::a_template& t, int16_t mediax);
// Stores spec in slot mediax of the template's kind, its nudge turned back onto the fed paper.
void Set_Media_Specs(const layouts::a_template& t, int16_t mediax, const a_print_media_spec& spec);
// Chooses slot for the kind's new projects (the media grid).
void Print_SelectMedia(layouts::a_direct_print_kind kind, int16_t slot);

// What adjusting units reads for template t printed with slot mediax: its nudge and media
// sizes, small paper and the centring toggle, the orientation.
layouts::a_shape_context Media_Shape_Context(const layouts::a_template& t, int16_t mediax);

} // namespace tamrin::print
