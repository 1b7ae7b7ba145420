#pragma once
// The File menu's project commands: Open, Close, Save, Save As, Revert and the question Quit
// asks. Every path that would discard a changed project asks "save changes?" first; a save
// that fails keeps the project and its name; a read that fails keeps the open project.

#include <functional>
#include <string>
#include <vector>

#include "project/project_bind.h"

namespace tamrin::app {

// The answers of the three-button question, in the order of its buttons.
enum a_save_answer : int { ANSWER_SAVE = 0, ANSWER_CANCEL = 1, ANSWER_DONT_SAVE = 2 };
// The answers of the revert question.
enum a_revert_answer : int { ANSWER_REVERT = 0, ANSWER_DONT_REVERT = 1 };

// The questions, dialogs and project services the commands use: the window's come from the
// host (Window_File_UI), tests give their own answers.
struct a_file_ui {
    // Shows text with the buttons; answers the index of the button pressed.
    std::function<int(const std::string& text, const std::vector<std::string>& buttons)> ask;
    // The open dialog for one project; false when cancelled.
    std::function<bool(std::string& path)> choose_open;
    // The save dialog proposing the name proposed; false when cancelled.
    std::function<bool(const std::string& proposed, std::string& path)> choose_save;
    project::a_project_services services;
};

a_file_ui Window_File_UI();

// Each answers true when it did what it was asked (the project was opened, closed, written,
// read again), false when the user cancelled or the file could not be read or written.
// An empty path asks for one; an art database file (".ART4") is ignored.
bool Do_File_Open(const std::string& path, const a_file_ui& ui);
bool Do_File_Close(const a_file_ui& ui);
bool Do_File_Save(const a_file_ui& ui);
bool Do_File_SaveAs(const a_file_ui& ui);
bool Do_File_Revert(const a_file_ui& ui);
// Asks before quitting: true when the program may end (nothing changed, saved or discarded).
bool File_Quit_Allowed(const a_file_ui& ui);

// The file name shown in questions and in the window title.
std::string Doc_File_Name();

} // namespace tamrin::app
