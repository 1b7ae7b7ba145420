#pragma once
// The photos of `tamrin-cli render`: --photo FILE@H,V[,SIZE[,ANGLE]] and --photo-effects for
// the photo before it (the photo controls: shadow, edge kind, opacity, colouring).

#include <string>
#include <vector>

#include "content/object_table.h"

namespace tamrin::app::cli {

struct a_photo_arg {
    std::string path;
    int32_t h = 0, v = 0;
    int32_t size = 0; // thousandths; 0: the size a new photo gets
    int32_t angle = 0;
    std::string effects; // as given to --photo-effects
};

extern const char* const PHOTO_WANTS;
extern const char* const PHOTO_EFFECTS_WANTS;

// False for a malformed argument. The file is the text before the last '@'.
bool Parse_Photo_Arg(const std::string& s, a_photo_arg& out);
// False (with error) for an unknown effect or a value outside its control's range.
bool Check_Photo_Effects(const std::string& s, std::string& error);

// --photo and --photo-effects at args[i] (i moves onto the value); false with error.
bool Parse_Photo_Option(const std::vector<std::string>& args, size_t& i, std::vector<a_photo_arg>& photos,
                        std::string& error);
// Reads the file and adds the photo to the table (bounds: the unit's paintbounds). False with
// the reason in error.
bool Add_Cli_Photo(content::a_oj_master& m, const a_photo_arg& p, const Rect& bounds, std::string& error);

} // namespace tamrin::app::cli
