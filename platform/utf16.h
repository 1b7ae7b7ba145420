#pragma once
// Conversions between UTF-8 and the UTF-16 code units texts and font names are kept in.

#include <string>
#include <string_view>

namespace tamrin::platform {

// Every malformed byte (a bad lead, a missing continuation, an overlong form, a surrogate or a
// value above U+10FFFF) becomes one U+FFFD; characters above U+FFFF become surrogate pairs.
std::u16string Utf8_To_Utf16(std::string_view s);
// Whether s is well-formed UTF-8 (the same rules).
bool Is_Valid_Utf8(std::string_view s);
// Surrogate pairs are joined; a lone surrogate becomes U+FFFD.
std::string Utf16_To_Utf8(std::u16string_view s);

} // namespace tamrin::platform
