#pragma once
// The Templates page of the project screen (CUSTOM_EXAMPLES): the example projects of the
// "Templates" folder beside the program, in pages of 140 × 190 pixel cells with their stored
// thumbnails and file names; a press opens one as a new, untitled project.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

constexpr int32_t EXAMPLE_CELL_H = 140, EXAMPLE_CELL_V = 190, MAX_EXAMPLES = 200;

// The page arithmetic of a panel holding n examples. A panel smaller than one cell holds no
// columns or rows: it shows nothing and has 0 pages.
struct a_example_pages {
    int32_t columns = 0, rows = 0, npertot = 0;
    int32_t spacing_h = 0, spacing_v = 0;
    int32_t npages = 0;
};
a_example_pages Examples_Calc_Pages(const Rect& bounds, int32_t n);

// Where example ix (1-based, overall) sits when page `vispage` is shown; false off that page.
bool Example_To_Box(const Rect& bounds, const a_example_pages& p, int32_t vispage, int32_t ix, Rect& box);

// The folder and how an example is opened (as a template: a new project without a file).
void Examples_Init(std::string folder, std::function<bool(const std::string& path)> open_template);
void Examples_Reset();
// Reads the folder anew (project files only, damaged ones and subfolders skipped, at most
// MAX_EXAMPLES, sorted by name) for a panel of the given area; page 1 is shown.
void Examples_BuildList(const Rect& bounds);
int32_t Examples_Count();
int32_t Examples_Pages();
int32_t Examples_Page_Shown();
// The name shown for example ix (its file name).
std::string Example_Name(int32_t ix);

// Page keys: Page Up, Up, Right and "[" the next page, Page Down, Down, Left and "]" the
// previous; Home and "{" page 1, End and "}" the last. Other keys are not taken.
bool Examples_KeyFilter(const platform::a_keystroke& key);
void Do_Example_Arrow_L();
void Do_Example_Arrow_R();

void Bind_Examples_Panel();

} // namespace tamrin::ui
