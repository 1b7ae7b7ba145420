#pragma once
// The control tables as the interface nodes see them: sizes, states, back pointers, key
// filters, tracking and painting by node kind and index. Node_Init takes Control_Items().

#include "ui/node_services.h"

namespace tamrin::ui {

a_item_table& Control_Items();

} // namespace tamrin::ui
