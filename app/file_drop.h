#pragma once
// Files dropped on the window: a project is opened as File → Open would (asking to save a
// changed one first), pictures become photos of the current unit.

#include <string>
#include <vector>

namespace tamrin::app {

enum a_drop_action : uint8_t { DROP_NOTHING, DROP_OPEN_PROJECT, DROP_IMPORT_PHOTOS };

// What a drop of paths does: a project file among them opens (the first one); otherwise, with
// a project open, the other files are imported as photos; art database files are ignored.
a_drop_action Drop_Action(const std::vector<std::string>& paths, bool doc_open);

void Files_Dropped(const std::vector<std::string>& paths);

} // namespace tamrin::app
