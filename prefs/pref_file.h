#pragma once
// The preferences file: one record of exactly PREF_FILE_BYTES bytes, little-endian, fields one
// after the other (docs/formats/preferences-file.md). It is read with every field checked and
// written all at once (a temporary file renamed over the old one).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prefs/pref_record.h"

namespace tamrin::prefs {

inline constexpr size_t PREF_FILE_BYTES = 9400;
inline constexpr const char* PREF_FILE_NAME = "Tamrin 4 Prefs.ini";

// The record as the file stores it. A recent path longer than the field is written as a free
// entry (Recent_Add_Path never stores one).
std::vector<uint8_t> Prefs_Encode(const a_pref_rec& rec);

// Reads bytes over rec when they are a whole record of this version (false, rec untouched,
// otherwise) and repairs what a damaged or foreign file may hold: a media slot index beyond
// the three slots becomes 0, every text ends inside its field (a recent path that does not, or
// that is not UTF-8, is dropped), a language outside the list or not offered becomes English
// (0), a project-age value outside 0..2 becomes 0.
bool Prefs_Decode(const std::vector<uint8_t>& bytes, const std::function<bool(int16_t language)>& offered,
                  a_pref_rec& rec);

// The file in the user's configuration folder ($XDG_CONFIG_HOME/Tamrin, else ~/.config/Tamrin).
std::string Prefs_Path();

// Prefs_Decode of the file at path; false (rec untouched) when it is missing, short, of
// another version or larger than a record.
bool Prefs_Read(const std::string& path, const std::function<bool(int16_t language)>& offered,
                a_pref_rec& rec);
// Writes rec to path atomically, making its folder when needed; false when that fails (the
// old file then stays as it was).
bool Prefs_Write(const std::string& path, const a_pref_rec& rec);

} // namespace tamrin::prefs
