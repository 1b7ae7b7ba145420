#pragma once
// The content the current unit shows: its own, or its clone master's.

#include <functional>

#include "content/unit_content.h"

namespace tamrin::ui {

// nullptr without an open document or a current unit.
content::a_unit_content* Current_Content();

// A change to the current content, then every unit that shows it is drawn anew; nothing
// without a current content.
void With_Content(const std::function<void(content::a_unit_content&)>& change);

} // namespace tamrin::ui
