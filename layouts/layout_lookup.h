#pragma once
// Finding a layout of the working list the way people name it: by its sort key, its stored label
// or the name the chooser and tamrin-cli layouts show, letter case ignored. Serves the command
// line and the chooser's search alike.

#include <cstdint>
#include <string_view>

#include "layouts/template_name.h"

namespace tamrin::layouts {

// Equal UTF-8 texts, or texts that differ only in the case of ASCII and Latin-1 letters.
bool Same_Name_Ignoring_Case(std::string_view a, std::string_view b);

// The working-list index of the first layout whose sort key, label or shown name (placeholders
// as `texts` give them) equals `query` (UTF-8); an exact match anywhere wins over a match that
// differs only in case. 0 when none does (and for an empty query).
uint32_t Find_Template_By_Name(std::string_view query, const a_layout_texts& texts);

} // namespace tamrin::layouts
