#pragma once
// The defects a project read records, one bit each. Every defect but a missing font is
// serious: the read fails and the open project stays as it was.

#include <cstdint>
#include <string>

namespace tamrin::project {

enum a_defect : uint8_t {
    DEFECT_FILE_OPEN = 0,
    DEFECT_FILE_SIGNATURE = 1,
    DEFECT_FILE_VERSION = 2,
    DEFECT_IO_ERROR = 3,
    DEFECT_UNIT_MISSING = 4,
    DEFECT_UNIT_VERSION = 5,
    DEFECT_OBJTABLE_MISSING = 6,
    DEFECT_OBJTABLE_VERSION = 7,
    DEFECT_UHDR_MISSING = 8,
    DEFECT_UHDR_VERSION = 9,
    DEFECT_TMPL_MISSING = 10,
    DEFECT_TMPL_VERSION = 11,
    DEFECT_FONTTABLE_MISSING = 12,
    DEFECT_FONTTABLE_VERSION = 13,
    DEFECT_EMBED_VERSION = 14,
    DEFECT_V3 = 15,
    DEFECT_CHECKSUM = 16,
    DEFECT_FONT_NOTAVAIL = 17,
    // Counts, sizes and kinds the file states but no project can hold: more units, fonts,
    // objects or characters than the limits, an unknown object kind, a body shorter than its
    // counts, a paint layer whose size is not the unit's grid.
    DEFECT_BAD_COUNT = 18,
    NDEFECTS = 19
};

using a_defect_set = uint32_t;

constexpr a_defect_set Defect_Bit(a_defect d) {
    return a_defect_set(1u) << d;
}
inline bool Has_Defect(a_defect_set s, a_defect d) {
    return (s & Defect_Bit(d)) != 0;
}
inline bool No_Serious_Defects(a_defect_set s) {
    return (s & ~Defect_Bit(DEFECT_FONT_NOTAVAIL)) == 0;
}
// The defect's name in upper case ("DEFECT_TMPL_MISSING"); "" outside the enumeration.
const char* Defect_Name(a_defect d);
// The names of a set, comma-separated, in defect order.
std::string Defect_Names(a_defect_set s);

} // namespace tamrin::project
