#pragma once
// The content the current unit shows: its own, or its clone master's.

#include "content/unit_content.h"

namespace tamrin::ui {

// nullptr without an open document or a current unit.
content::a_unit_content* Current_Content();

} // namespace tamrin::ui
