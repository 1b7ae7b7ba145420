#pragma once
// Writing a project file's bytes: the preamble, then the chunks of the preview, the template,
// the font table, the medium, each unit's header, object table and paint layer, and the
// pictures. Pure: it reads the document and the tables given and touches no file.

#include <cstdint>
#include <vector>

#include "document/doc.h"
#include "project/project_file.h"

namespace tamrin::project {

// The whole file into out (replaced). 0, or the container's error code.
int16_t Project_Encode(const document::a_doc_rec& doc, const a_project_tables& t, std::vector<uint8_t>& out);

// The bounding box of the non-zero pixels of an 8-bit map; empty when there are none.
Rect Used_Area(const platform::a_gworld_rec* mask);

} // namespace tamrin::project
