#pragma once
// The font table of a project: which fonts its texts use (the text's font and every
// character's own), by name, and on reading the mapping from the indexes of the machine that
// saved the file to those of this one.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/doc.h"
#include "project/project_file.h"

namespace tamrin::project {

// The distinct font indexes of every text of the document (text fonts and per-character fonts,
// 0 excluded), in unit and object order, each with its name; at most MAXNFONTS.
std::vector<a_stored_font> Collect_Fonts(const document::a_doc_rec& doc,
                                         const std::function<std::u16string(uint32_t)>& font_name);

// Stored index → index here. A name not installed maps to what choose answers (0 for none).
struct a_font_map {
    std::map<uint32_t, uint32_t> to_local;
    bool missing = false; // a font was not installed
};
a_font_map Map_Fonts(const std::vector<a_stored_font>& fonts,
                     const std::function<uint32_t(const std::u16string&)>& font_index,
                     const std::function<uint32_t(const std::u16string&)>& choose);

// Gives every text of the document its local font (a text font missing from the table or not
// mapped: default_font; a character font: the text's font) and validates the texts against a
// list of nfonts fonts.
void Remap_Text_Fonts(document::a_doc_rec& doc, const a_font_map& map, int32_t nfonts, uint32_t default_font);

} // namespace tamrin::project
