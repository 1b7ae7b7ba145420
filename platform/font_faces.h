#pragma once
// Inside the font layer: the face files of each listed family and the FreeType faces opened
// from them. Not for use outside platform/.

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace tamrin::platform {

// One face file of a family, with fontconfig's weight, slant and width.
struct a_face_file {
    std::string file;
    int32_t index;
    int32_t weight; // 80 regular, 200 bold
    int32_t slant;  // 0 roman, 100 italic, 110 oblique
    int32_t width;  // 100 normal
};

// The faces of list entry fontx (1-based), kept beside the list in the same order.
void Font_Faces_Set(std::vector<std::vector<a_face_file>> faces);
void Font_Faces_Close(); // closes the open faces (the files stay known)
void Font_Faces_Clear(); // forgets the files too, and ends FreeType

// What a font spec's style resolves to: the face to use and what must be made up because the
// family has no such face.
struct a_face_choice {
    FT_Face face = nullptr;
    bool synth_bold = false;
    bool synth_italic = false;
};

// The face of fontx for the effects (bit 0 bold, bit 1 italic), opened on first use and kept
// until the faces are closed. face is nullptr for an index outside the list or a file that
// cannot be read.
a_face_choice Font_Face_For(int32_t fontx, uint8_t effects);

} // namespace tamrin::platform
