/*
 * Builds the window's menu bar as one table of menus, each a list of rows that pair an id, a
 * label, shortcut hints, an enabling rule, an optional action and an optional check-mark query.
 * The helpers above the table turn commands into the plain `void(bool shift)` function pointers a
 * row holds. Clipboard commands sound a refusal when nothing happened, and zoom rows step through
 * the zoom grid. Templates fix a layer step, an alignment fraction, a scale command or an export
 * format at compile time. The table is built once, on the first call to Menu_Table, and every
 * later call returns that same vector.
 */
#include "app/menu_table.h"

#include "app/export_command.h"
#include "app/file_commands.h"
#include "app/help_commands.h"
#include "app/history_start.h"
#include "app/main_loop.h"
#include "app/window_print.h"
#include "content/arrange.h"
#include "document/doc.h"
#include "history/history.h"
#include "platform/keys.h"
#include "ui/control_grid.h"
#include "ui/current_content.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/photo_commands.h"
#include "ui/sheet_preview.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"
#include "ui/text_edit_session.h"

using namespace tamrin::platform;
using namespace tamrin::ui;
using namespace tamrin::imaging;

namespace tamrin::app {

namespace {

// The sound played when a command finds nothing to act on; module_start.cpp plays the same number
// as its refusal sound.
constexpr int16_t SOUND_NOTHING = 136;

// ---- Edit ------------------------------------------------------------------------------------

// Cut and Copy put something on the clipboard before they replace it: a command with nothing
// to put leaves the user's clipboard as it was.
void Clip_Command(uint16_t ctrl_char) {
    // Text_Edit_Menu_Clipboard answers false when the text editor did nothing with the key, and
    // only then is the refusal sound played.
    if (!Text_Edit_Menu_Clipboard(ctrl_char)) Sound_Effect(SOUND_NOTHING);
}

void Paste_Command(bool) {
    // The text editor is asked first; a photo paste is tried only when the editor took nothing,
    // and the sound plays only when both fail, so one Paste never does both.
    if (!Text_Edit_Menu_Clipboard(CTRL_V) && !Photo_Paste_Clipboard()) Sound_Effect(SOUND_NOTHING);
}

// ---- Options ---------------------------------------------------------------------------------

void Toggle_All_Frames(bool) {
    // The preference flips in place; every edit view is then invalidated so the frames redraw
    // under the new setting.
    gs.pref.allframes_option = !gs.pref.allframes_option;
    Edit_InvalAll();
}

// ---- Zoom ------------------------------------------------------------------------------------

void Zoom_To(int16_t z) {
    // Bigger and Smaller pass the current index plus or minus one, so stepping past either end
    // gives -1 or NZOOMS and sounds a refusal instead of clicking a cell that does not exist.
    if (z < 0 || z >= NZOOMS)
        Sound_Effect(SOUND_NOTHING);
    else
        Grid_Click(ZOOM_GRID, z);
}

// Fixes a zoom index at compile time so a row can hold it as an action; the shift flag is ignored.
template <int16_t Z> void Zoom_Set(bool) {
    Zoom_To(Z);
}
// The check mark of a fixed-zoom row: checked while the zoom grid's current value is Z, so exactly
// one of those rows is checked whenever the value is 0..4.
template <int16_t Z> bool Zoom_Is() {
    return gs.grid_vals[ZOOM_GRID] == Z;
}

// ---- Arrange ---------------------------------------------------------------------------------

template <int32_t Delta> void Arrange_Move(bool) {
    // Delta is a relative layer step applied to the current content; the table passes 1 and -1 for
    // one step and 999 and -999 for front and back.
    With_Content([](content::a_unit_content& c) { content::Layer_ArrangeRel(c.oj, Delta); });
}

// Each axis gets the fraction Num/Den of the paint bounds; the table's rows pass 0, 0 for an axis
// their label leaves alone, e.g. Align<1, 4, 0, 0> for "Horizontal move to 1/4".
template <int32_t HNum, int32_t HDen, int32_t VNum, int32_t VDen> void Align(bool) {
    // With no unit up there are no bounds, so the command does nothing, with no sound. The bounds
    // are copied first, and the lambda captures that copy by reference.
    if (!document::g_doc.up) return;
    const Rect bounds = document::g_doc.up->paintbounds;
    With_Content(
        [&](content::a_unit_content& c) { content::Align_Fraction(c.oj, HNum, HDen, VNum, VDen, bounds); });
}

// Fixes the scale command at compile time so each Scale row is a plain function pointer.
template <content::a_scale_command Cmd> void Scale(bool) {
    Photo_Scale_Command(Cmd);
}

// Fixes the file format at compile time; each Export row hands its format to Export_Project.
template <a_file_format Format> void Export(bool) {
    Export_Project(Format);
}

// A default row: id 0 and an empty label mark a separator, with no action and no check mark.
const a_menu_row SEPARATOR{};

} // namespace

// The function-local static is initialized once, on the first call (thread-safe since C++11), and
// lives until the program exits, so the returned reference never dangles.
const std::vector<a_menu_def>& Menu_Table() {
    // Rows are brace-initialized in field order: id, label, keys, enabled, action, checked. A row
    // that stops before action gets nullptr, as do the Import rows and some Export and Help rows.
    // Save's action reads shift, so a shifted Save runs Save As. Bigger lists two hints, Alt+'+'
    // and Alt+'='. Show Coordinates and Hide Everything carry a check query but a nullptr action.
    static const std::vector<a_menu_def> menus = {
        {MENU_FILE,
         "File",
         {
             {301,
              "New Project...",
              {Ctrl_Key('N')},
              Rule_Doc_Not_Collage,
              [](bool) { Do_File_Close(Window_File_UI()); }},
             {302,
              "Open Project...",
              {Ctrl_Key('O')},
              Rule_Not_Collage,
              [](bool) { Do_File_Open("", Window_File_UI()); }},
             {303,
              "Close",
              {Ctrl_Key('W')},
              Rule_Doc_Not_Collage,
              [](bool) { Do_File_Close(Window_File_UI()); }},
             {304,
              "Save",
              {Ctrl_Key('S')},
              Rule_Doc_Not_Collage,
              [](bool shift) { shift ? Do_File_SaveAs(Window_File_UI()) : Do_File_Save(Window_File_UI()); }},
             {305,
              "Save As...",
              {{'S', 0, HOSTMOD_CTRL | HOSTMOD_SHIFT}},
              Rule_Doc_Not_Collage,
              [](bool) { Do_File_SaveAs(Window_File_UI()); }},
             {306, "Revert", {}, Rule_Revert, [](bool) { Do_File_Revert(Window_File_UI()); }},
             SEPARATOR,
             {308,
              "Print Setup...",
              {Ctrl_Key('U')},
              Rule_Doc_Not_Collage,
              [](bool) { Window_Print_Setup(); }},
             {309, "Print...", {Ctrl_Key('P')}, Rule_Doc_Not_Collage, [](bool) { Window_Print(false); }},
             SEPARATOR,
             {311, "Quit", {Ctrl_Key('Q')}, Rule_Always, [](bool) { Do_File_Quit(); }},
         }},
        {MENU_EDIT,
         "Edit",
         {
             {401, "Undo", {Ctrl_Key('Z')}, Rule_Undo, [](bool) { history::Undo_Button(); }},
             {402, "Redo", {Ctrl_Key('Y')}, Rule_Redo, [](bool) { history::Redo_Button(); }},
             {404, "Cut", {Ctrl_Key('X')}, Rule_Selection, [](bool) { Clip_Command(CTRL_X); }},
             {405, "Copy", {Ctrl_Key('C')}, Rule_Selection, [](bool) { Clip_Command(CTRL_C); }},
             {406, "Paste", {Ctrl_Key('V')}, Rule_Doc_Open, Paste_Command},
             // No Ctrl+A / Ctrl+D yet: the text editor takes them while the rows serve the preview.
             {407, "Select All", {}, Rule_Preview, [](bool) { PrintPreview_Select_All(); }},
             {408, "Select None", {}, Rule_Preview, [](bool) { PrintPreview_Select_None(); }},
         }},
        {MENU_OPTIONS,
         "Options",
         {
             {501,
              "Show History",
              {Ctrl_Key('R')},
              Rule_Not_Preview,
              [](bool) { History_Toggle(); },
              [] { return gs.pref.history_option; }},
             {502, "Show Coordinates", {}, Rule_Not_Preview, nullptr, [] { return gs.pref.status_option; }},
             {503,
              "Show All Frames",
              {Ctrl_Key('F')},
              Rule_Not_Preview,
              Toggle_All_Frames,
              [] { return gs.pref.allframes_option; }},
             SEPARATOR,
             {505,
              "Sound Effects",
              {},
              Rule_Always,
              [](bool) { SV_Set_Bool(SV_SOUND_OPTION, !gs.pref.sound_option); },
              [] { return gs.pref.sound_option; }},
             {506,
              "Embed Photos",
              {},
              Rule_Always,
              [](bool) { gs.pref.embed_option = !gs.pref.embed_option; },
              [] { return gs.pref.embed_option; }},
             SEPARATOR,
             {508,
              "Hide Everything",
              {Ctrl_Key('E')},
              Rule_Not_Preview,
              nullptr,
              [] { return !gs.tool_show; }},
         }},
        {MENU_ZOOM,
         "Zoom",
         {
             {1001,
              "Bigger",
              {Alt_Key('+'), Alt_Key('=')},
              Rule_Zoom_Bigger,
              [](bool) { Zoom_To(int16_t(gs.grid_vals[ZOOM_GRID] + 1)); }},
             {1002,
              "Smaller",
              {Alt_Key('-')},
              Rule_Zoom_Smaller,
              [](bool) { Zoom_To(int16_t(gs.grid_vals[ZOOM_GRID] - 1)); }},
             SEPARATOR,
             {1004, "Fit in window", {Alt_Key('0')}, Rule_Always, Zoom_Set<0>, Zoom_Is<0>},
             {1005, "100% Zoom", {Alt_Key('1')}, Rule_Always, Zoom_Set<1>, Zoom_Is<1>},
             {1006, "200% Zoom", {Alt_Key('2')}, Rule_Always, Zoom_Set<2>, Zoom_Is<2>},
             {1007, "300% Zoom", {Alt_Key('3')}, Rule_Always, Zoom_Set<3>, Zoom_Is<3>},
             {1008, "400% Zoom", {Alt_Key('4')}, Rule_Always, Zoom_Set<4>, Zoom_Is<4>},
         }},
        {MENU_IMPORT,
         "Import",
         {
             {1201, "Track names from iTunes\u2122 export file...", {}, Rule_Import},
             {1202, "Track names from tab delimited file...", {}, Rule_Import},
             {1203, "File names from a folder...", {}, Rule_Import},
             {1205, "From another Tamrin project...", {}, Rule_Import},
         }},
        {MENU_EXPORT,
         "Export",
         {
             {1101, "To Different Layout", {}, Rule_Always},
             SEPARATOR,
             {1103, "As BMP file", {}, Rule_Always, Export<FMT_BMP>},
             {1104, "As JPEG file", {}, Rule_Always, Export<FMT_JPEG>},
             {1105, "As PICT file", {}, Rule_Always, Export<FMT_PICT>},
             {1106, "As Photoshop PSD file", {}, Rule_Always, Export<FMT_PSD>},
             {1107, "As TIFF file", {}, Rule_Always, Export<FMT_TIFF>},
             {1108, "As PNG file", {}, Rule_Always, Export<FMT_PNG>},
             SEPARATOR,
             {1109, "To Lightscribe Burner", {}, Rule_Always},
         }},
        {MENU_ARRANGE,
         "Arrange",
         {
             {901, "Bring to Front", {}, Rule_Raise, Arrange_Move<999>},
             {902, "Send to Back", {}, Rule_Lower, Arrange_Move<-999>},
             {903, "Bring Forward", {Alt_Key(']')}, Rule_Raise, Arrange_Move<1>},
             {904, "Send Backward", {Alt_Key('[')}, Rule_Lower, Arrange_Move<-1>},
             SEPARATOR,
             {906, "Center Horizontally and Vertically", {}, Rule_Position, Align<1, 2, 1, 2>},
             {907, "Center Horizontally", {}, Rule_Position, Align<1, 2, 0, 0>},
             {908, "Center Vertically", {}, Rule_Position, Align<0, 0, 1, 2>},
             SEPARATOR,
             {101, "Horizontal move to 1/4", {}, Rule_Position, Align<1, 4, 0, 0>},
             {102, "Horizontal move to 1/3", {}, Rule_Position, Align<1, 3, 0, 0>},
             {103, "Horizontal move to center", {}, Rule_Position, Align<1, 2, 0, 0>},
             {104, "Horizontal move to 2/3", {}, Rule_Position, Align<2, 3, 0, 0>},
             {105, "Horizontal move to 3/4", {}, Rule_Position, Align<3, 4, 0, 0>},
             {121, "Vertical move to 1/4", {}, Rule_Position, Align<0, 0, 1, 4>},
             {122, "Vertical move to 1/3", {}, Rule_Position, Align<0, 0, 1, 3>},
             {123, "Vertical move to center", {}, Rule_Position, Align<0, 0, 1, 2>},
             {124, "Vertical move to 2/3", {}, Rule_Position, Align<0, 0, 2, 3>},
             {125, "Vertical move to 3/4", {}, Rule_Position, Align<0, 0, 3, 4>},
             SEPARATOR,
             {912, "Scale to fit Horizontally", {}, Rule_Scale, Scale<content::SCALE_FIT_H>},
             {913, "Scale to fit Vertically", {}, Rule_Scale, Scale<content::SCALE_FIT_V>},
             {914, "Scale to cover preserving aspect", {}, Rule_Scale, Scale<content::SCALE_COVER_P>},
             {915, "Scale to cover distorting", {}, Rule_Scale, Scale<content::SCALE_COVER_D>},
         }},
        {MENU_HELP,
         "Help",
         {
             {601, "User Manual...", {{0, VKEY_F1, 0}}, Rule_Always, [](bool) { Do_Manual(); }},
             {603, "Tamrin Web Page", {}, Rule_Always},
             {605, "Design a new layout...", {}, Rule_Always},
             SEPARATOR,
             {607, "About Tamrin...", {}, Rule_Always, [](bool) { Do_About(); }},
         }},
    };
    // Every call returns this same vector; callers read it and never own it.
    return menus;
}

} // namespace tamrin::app
