#pragma once
// Saving the open project into a project file and opening one as the open project. The
// services (fonts, questions, messages, progress, the recent list) are given by the caller,
// so that both run without an interface: the program passes its dialogs, tests their answers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "decor/canvas.h"
#include "project/project_defects.h"
#include "project/project_file.h"

namespace tamrin::project {

// Messages of the message list the two operations show.
inline constexpr int16_t MSG_READ_FAILED = 10; // "Sorry, could not read the file."
inline constexpr int16_t MSG_SAVE_FAILED = 15; // "Sorry, could not save. ..."
// Project files larger than this are not read.
inline constexpr uint64_t PROJECT_MAX_FILE_BYTES = 1024ull * 1024 * 1024;

struct a_project_services {
    // The font list: a font's name (empty outside the list), a name's index (0: not
    // installed), the list's length and the standard proportional font.
    std::function<std::u16string(uint32_t fontx)> font_name;
    std::function<uint32_t(const std::u16string& name)> font_index;
    std::function<int32_t()> font_count;
    std::function<uint32_t()> default_font;
    // Asks for a substitute of a font that is not installed; 0 when the user cancels.
    std::function<uint32_t(const std::u16string& missing_name)> choose_font;
    // A canvas whose picture is missing becomes one that exists; true when it was replaced.
    std::function<bool(int32_t unit_kind, decor::a_canvas_spec& cv)> verify_canvas;
    // The medium in use, written for disc-printer layouts; none: no medium chunk.
    std::function<std::optional<a_stored_media>()> media;
    // The index of a stored medium among the media of layout t (−1: none matches).
    std::function<int16_t(const layouts::a_template& t, const a_stored_media& m)> media_index;
    std::function<void(int16_t message)> message;
    std::function<void(int32_t of_200)> progress;
    std::function<void(const std::string& path)> add_recent; // after a save that worked
    // The picture of the open project's sheet kept in the file, at most PREVIEW_WIDTH ×
    // PREVIEW_HEIGHT; none: the layout's outlines.
    std::function<platform::a_gworld_ptr()> sheet_picture;
};

// The platform's font list and the art database's canvases; no questions, messages, progress
// or recent list.
a_project_services Default_Project_Services();

// Writes the open project to path: all or nothing (a temporary file in the same folder,
// flushed, renamed over path). On success the project is saved (not changed, not new, its path
// path) and path goes to the recent list; on failure message 15 and
// the old file stays. True when the project was written.
bool Doc_Write(const std::string& path, const a_project_services& s);

// Reads path into a new document that replaces the open project only when it has no serious
// defect; otherwise message 10 and the open project stays as it was. is_template: the project
// is saved under a new name. The defects found go to defects when given.
bool Doc_Read(const std::string& path, bool is_template, const a_project_services& s,
              a_defect_set* defects = nullptr);

// The bytes a save would write (for tests and tamrin-cli): 0 or the container's error code.
int16_t Doc_Encode(const a_project_services& s, std::vector<uint8_t>& out);

} // namespace tamrin::project
