#pragma once
// Painting of label nodes: the node's text in its colour, size and justification over its
// background, and the sources of the dynamic texts the window shows.

#include <string>

#include "ui/node_list.h"

namespace tamrin::ui {

void Label_Paint(const a_node_rec& n);

// The layout's name as shown (the title of the sheet preview); empty without a document.
std::string Layout_Name_Shown();

} // namespace tamrin::ui
