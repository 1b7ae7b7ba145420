#pragma once
// The texts of `tamrin-cli render`: --text 'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] and
// --text-effects outline,glow,shadow,underline (for the text before it).

#include <string>
#include <vector>

#include "content/object_table.h"
#include "content/text_cache.h"
#include "content/text_state.h"

namespace tamrin::app::cli {

struct a_text_arg {
    std::u16string text; // "\n" written in the argument is a line break
    int32_t h = 0, v = 0;
    uint8_t layout = 0;
    int16_t size = 14;
    std::string font; // empty: the standard font
    bool outline = false, glow = false, shadow = false, underline = false;
};

// The text module's inputs for the tool: a palette of four colours (letters, glow, shadow,
// outline), which every text takes in that order.
content::a_text_inputs Cli_Text_Inputs();
// False for a malformed argument (unknown layout, size outside 1..999, bad numbers).
bool Parse_Text_Arg(const std::string& s, a_text_arg& out);
// False for an unknown effect name.
bool Parse_Text_Effects(const std::string& s, a_text_arg& t);
// Adds the text to the table of a unit (unit: its geometry); H,V is the anchor of straight,
// vertical and contour text and the centre of circular, spiral and spoke text; the radius nests
// inside the text added before (as new texts nest in the program). A font that
// is not installed is replaced by the standard font, which is said on standard error. False
// when the table is full.
bool Add_Cli_Text(content::a_oj_master& m, const content::a_text_unit& unit, const a_text_arg& t);

} // namespace tamrin::app::cli
