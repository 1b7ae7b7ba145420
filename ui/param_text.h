#pragma once
// Parameters of texts ("^0".."^3") and the product and maker names of menu texts.

#include <string>

namespace tamrin::ui {

// Sets the four parameters; they stay until the next call. Each is cut to 255 bytes.
void Param_Text(const std::string& p0, const std::string& p1 = {}, const std::string& p2 = {},
                const std::string& p3 = {});
// Sets parameter n (0..3) alone; the others keep their texts.
void Param_Set(int n, const std::string& text);
void Param_Reset();

// Replaces "^0".."^3" in msg by the parameters, scanning once from the left (a parameter's own
// text is never scanned again); the result is cut to 255 bytes at a character boundary.
void Do_Param_Text(std::string& msg);

// Replaces "@P", "@C", "@U" (either case, not at the end) by the product name, the maker's
// name and the maker's web address (entries 8, 6, 7 of the file-name list). TRUE when
// anything was replaced.
bool Do_Substitutions(std::string& ss);

// Cuts s to at most n bytes without splitting a UTF-8 character.
void Cut_Utf8(std::string& s, size_t n);

} // namespace tamrin::ui
