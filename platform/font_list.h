#pragma once
// The installed font list: every scalable font family fontconfig knows, sorted, numbered from
// 1, with the attributes the text tools read. Built once by Fonts_Init and unchanged during a
// run (fonts installed later are not seen). A name that is not in the list is "not installed"
// (index 0); nothing is ever substituted silently.
//
// Global record: the list and the faces of each family. Fonts_Init(in) / Fonts_Reset() /
// Fonts_Shutdown(); the glyph services (font_glyphs.h) read it.

#include <cstdint>
#include <string>
#include <string_view>

namespace tamrin::platform {

inline constexpr int32_t MAX_FONTS = 8000;
inline constexpr int32_t MAX_FONT_NAME = 127; // UTF-16 code units

enum a_font_attrib : uint16_t {
    IS_PI_FONT = 0,       // pictures rather than letters
    IS_NONROMAN_FONT = 1, // no Latin letters
    IS_SP_FONT = 2,       // a script the interface font cannot show the name of
    IS_ASIAN_FONT = 3,    // Japanese
    IS_THUMBNAILED = 15
};

// Character sets as the list reports them.
inline constexpr uint8_t CHARSET_ROMAN = 0;
inline constexpr uint8_t CHARSET_OTHER = 1;
inline constexpr uint8_t CHARSET_SHIFTJIS = 128;
// Pitch: 1 fixed, 2 variable.
inline constexpr uint8_t FIXED_PITCH = 1;
inline constexpr uint8_t VARIABLE_PITCH = 2;

struct a_font_entry {
    int16_t sort_group; // 0 Japanese on a Japanese system, 1 ordinary, 2 other Asian, 3 pi
    std::u16string name;
    uint8_t charset;
    uint8_t pitch_family;
    uint16_t attrib; // bit n: a_font_attrib n
};

struct a_font_inputs {
    bool japanese_system = false; // Japanese fonts sort first
};

// Builds the list from the system's fontconfig configuration. Without fontconfig or fonts the
// list is empty (every lookup answers "not installed").
void Fonts_Init(const a_font_inputs& in);
void Fonts_Reset(); // closes every open face (the list stays as built)
void Fonts_Shutdown();

int32_t Count_Fonts(); // n_fontlist
// nullptr for an index outside 1..Count_Fonts().
const a_font_entry* Font_Entry(int32_t fontx);
// The family name, or an empty string for an index outside the list.
std::u16string FontX_To_Name(int32_t fontx);
// Exact, case-sensitive match; 0 when the family is not installed.
int32_t Name_To_FontX(std::u16string_view name);
// The first font whose name begins with prefix (8-bit text), 0 when none.
int32_t Find_Font_Name(std::string_view prefix);
bool Get_Font_Attrib(int32_t fontx, a_font_attrib attrib);
bool Is_Pi_Font(int32_t fontx); // IS_PI_FONT or IS_SP_FONT
bool Is_Asian_Font(int32_t fontx);
// The standard proportional font: the family the system chooses for "sans-serif" when it is in
// the list, else the first ordinary font, else 1 (0 with an empty list).
int32_t Default_FontX();

// The naming rules of the list, for a family name and character set: whether it is left out,
// and its attributes and sort group.
bool Is_Skipped_Font_Name(std::u16string_view name);
uint16_t Font_Name_Attribs(std::u16string_view name, uint8_t charset);
int16_t Font_Sort_Group(uint16_t attrib, bool japanese_system);
// Sort order: by group, then by name in 16-bit code units.
bool Font_Entry_Less(const a_font_entry& a, const a_font_entry& b);

} // namespace tamrin::platform
