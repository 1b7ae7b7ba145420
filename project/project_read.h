#pragma once
// Reading a project file's bytes into records: a document record of its own (template, units
// with their content and paint layers) and the tables (fonts, medium, pictures). Every count
// and size is checked against its limit and against the chunk that holds it; the first serious
// defect stops the read. Pure: no file, no render cache, no font list, no messages.

#include <cstdint>
#include <vector>

#include "project/project_defects.h"
#include "project/project_file.h"

namespace tamrin::project {

// Reads bytes (the container works on them in place). The defects found; the records hold
// what was read, to be thrown away unless No_Serious_Defects. Photo ids and font indexes are
// still those of the file (see project_bind.h).
a_defect_set Project_Decode(std::vector<uint8_t>& bytes, a_doc_owner& out, a_project_tables& t);

// Whether bytes start with a project preamble and hold a preview. The preview's size is
// checked before anything is made: one larger than PREVIEW_WIDTH × PREVIEW_HEIGHT is refused.
bool Is_KORA_Bytes(std::vector<uint8_t>& bytes);
bool Scan_KORA_Preview(std::vector<uint8_t>& bytes, platform::a_gworld_ptr& preview);

} // namespace tamrin::project
