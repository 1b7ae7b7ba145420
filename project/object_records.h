#pragma once
// The body of an object table chunk: version, count, then each entry's flags, kind and record
// (photo and symbol records, text records; the paint layer's entry has none). Version 2 is
// written; version 2 and the older version 1 (records without version words, short
// characters) are read.

#include <cstdint>
#include <vector>

#include "content/object_table.h"
#include "platform/byte_order.h"
#include "project/project_defects.h"

namespace tamrin::project {

void Write_Photo_Record(platform::a_byte_writer& w, const content::a_ph_rec& ph);
// False on a wrong version word or check word, or a record cut short. The record is not
// validated: its photo id is still the stored one (see Bind_Photos).
bool Read_Photo_Record(platform::a_byte_reader& r, content::a_ph_rec& ph, bool with_version);

// The body of a table (version 2).
void Write_Object_Table(platform::a_byte_writer& w, const content::a_oj_master& m);
// Reads a body into m (emptied first; entries get new object ids). Answers the defects met:
// DEFECT_OBJTABLE_VERSION, DEFECT_CHECKSUM for a record whose version or check word is wrong,
// DEFECT_BAD_COUNT for a count outside 0..400, an unknown kind or a body cut short. On any
// defect m is left empty.
a_defect_set Read_Object_Table(const std::vector<uint8_t>& body, content::a_oj_master& m);

} // namespace tamrin::project
