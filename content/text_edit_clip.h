#pragma once
// Character ranges on the clipboard: what a copy of the selection puts there (the private
// range with its styles, Unicode text and UTF-8 text for other programs) and what a paste
// takes from it. Everything read from the clipboard is checked like a file: counts are held to
// the bytes present and to 3,999 characters, the records pass the text validation, and plain
// text is cut on a character boundary.

#include <cstdint>
#include <string>
#include <vector>

#include "content/object_table.h"
#include "content/text_rec.h"
#include "platform/host.h"

namespace tamrin::content {

inline constexpr size_t RANGE_RECORD_BYTES = 36; // one character of the private range
inline constexpr int32_t MAX_PASTE_CHARS = MAX_NXYL - 1;
inline constexpr size_t MAX_CLIP_UTF8_BYTES = MAX_NXYL - 1;

// The clipboard items of characters lo..hi − 1: the range (4 + 36 × n bytes), UTF-8 text of
// at most 3,999 bytes, and Unicode text. Line breaks are written as line feeds.
std::vector<platform::a_clip_item> Range_Clip_Items(const a_om_content& om, int32_t lo, int32_t hi);

// The characters of a private range, validated (empty when there are none).
std::vector<a_xyl_char> Range_From_Clip_Bytes(const std::vector<uint8_t>& bytes, int32_t nfonts);
// Plain text from the clipboard: little-endian UTF-16 or UTF-8 (Latin-1 when it is not valid
// UTF-8), up to the first NUL, line ends as carriage returns, at most 3,999 code units.
std::u16string Unicode_From_Clip_Bytes(const std::vector<uint8_t>& bytes);
std::u16string Roman_From_Clip_Bytes(const std::vector<uint8_t>& bytes);
// s cut to at most n code units without splitting a surrogate pair.
std::u16string_view Cut_At_Char(std::u16string_view s, size_t n);

// Pasting a range into the edited text: the selection is replaced (what fits), the caret
// goes after the pasted characters. FALSE (error sound) when nothing fits.
bool Paste_Range_Into(int32_t omx, a_om_rec& om, const std::vector<a_xyl_char>& chars);
// Pasting a range as a new text with the current controls' parameters (not selected); 0 with
// the error sound when the table is full or the range is empty.
int32_t Paste_Range_New(a_oj_master& m, const std::vector<a_xyl_char>& chars);

} // namespace tamrin::content
