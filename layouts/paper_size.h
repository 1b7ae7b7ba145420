#pragma once
// Named paper sizes (portrait, mm) and their exact comparison.

#include <string_view>

#include "platform/types.h"

namespace tamrin::layouts {

// Exact equality of both coordinates: no tolerance, so 210 x 297 is A4 and 210.1 x 297 is not.
bool Is_Equal_PaperSize(a_fpoint a, a_fpoint b);

struct a_named_paper {
    std::string_view name;
    a_fpoint size; // portrait: width x height as fed
};

// The named sizes: US Letter, US Legal, 11 x 17 inch, A3, A4, A5, A6 and the two disc-printer
// trays.
const a_named_paper* Named_Papers(int& count);

// The name of a paper size, or an empty view when no named size equals it exactly.
std::string_view Paper_Size_Name(a_fpoint size);

} // namespace tamrin::layouts
