#pragma once
// The photo and symbol commands as the window offers them: importing through the open dialog,
// replacing and relinking, the panel's flip, invert and quarter-turn buttons, the four scale
// commands, pasting a picture from the clipboard, and resizing by a corner handle in the view.

#include <string>
#include <vector>

#include "content/hit_test.h"
#include "content/photo_scale.h"
#include "platform/types.h"

namespace tamrin::ui {

// The "Import a photo" button: asks for up to 50 image files and imports them into the current
// unit (each at the default centre, the last one selected). The limit sound when the unit is
// full; nothing when the dialog is cancelled.
void Photo_New_Command();
// Imports the files as the dialog would; answers how many photos were made.
int32_t Photo_Import_Paths(const std::vector<std::string>& paths);

// The scale command on the single selected photo or symbol; the limit sound when there is none.
void Photo_Scale_Command(content::a_scale_command cmd);
// Whether a scale command can run: exactly one photo or symbol is selected.
bool Can_Scale();

// Pastes the clipboard's picture as a new photo; false (nothing changed) when the clipboard
// holds no picture or the picture cannot be taken.
bool Photo_Paste_Clipboard();

// Follows the mouse while the button stays down after a press on a corner handle of object
// omx at cell, resizing it (Alt: about its centre); one resize step in the history.
void Track_Photo_Resize(int32_t omx, content::a_obj_part part, Point cell);

// Binds the photo panel's buttons.
void Bind_Photo_Commands();

} // namespace tamrin::ui
