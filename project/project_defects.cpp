/*
 * Turns single defects and defect sets into their enumerator names.
 */
#include "project/project_defects.h"

namespace tamrin::project {

namespace {

// Indexed by a_defect, so the names must stay in enumeration order and number exactly NDEFECTS.
constexpr const char* k_names[NDEFECTS] = {"DEFECT_FILE_OPEN",         "DEFECT_FILE_SIGNATURE",
                                           "DEFECT_FILE_VERSION",      "DEFECT_IO_ERROR",
                                           "DEFECT_UNIT_MISSING",      "DEFECT_UNIT_VERSION",
                                           "DEFECT_OBJTABLE_MISSING",  "DEFECT_OBJTABLE_VERSION",
                                           "DEFECT_UHDR_MISSING",      "DEFECT_UHDR_VERSION",
                                           "DEFECT_TMPL_MISSING",      "DEFECT_TMPL_VERSION",
                                           "DEFECT_FONTTABLE_MISSING", "DEFECT_FONTTABLE_VERSION",
                                           "DEFECT_EMBED_VERSION",     "DEFECT_V3",
                                           "DEFECT_CHECKSUM",          "DEFECT_FONT_NOTAVAIL",
                                           "DEFECT_BAD_COUNT"};

} // namespace

const char* Defect_Name(a_defect d) {
    // Values from NDEFECTS up get the empty name instead of reading past the table.
    return d < NDEFECTS ? k_names[d] : "";
}

std::string Defect_Names(a_defect_set s) {
    std::string out;
    // Example: the set 0x20001 holds bits 0 and 17 and gives
    // "DEFECT_FILE_OPEN,DEFECT_FONT_NOTAVAIL"; an empty set gives an empty string.
    for (int d = 0; d < NDEFECTS; ++d) {
        if (!Has_Defect(s, a_defect(d))) continue;
        if (!out.empty()) out += ",";
        out += k_names[d];
    }
    return out;
}

} // namespace tamrin::project
