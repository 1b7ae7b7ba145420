#pragma once
// The names shown for layouts: placeholders expanded, underscores as blanks; and the brand,
// the first word of a label.

#include <string>
#include <string_view>

namespace tamrin::layouts {

// The translated texts that stand for "@A", "@C", "@L" and "@P" (interface texts 385..388).
struct a_layout_texts {
    std::u16string plain_paper;
    std::u16string corner;
    std::u16string landscape;
    std::u16string portrait;
};
// The English texts, for callers without a string list (the command-line tool, tests).
const a_layout_texts& English_Layout_Texts();

// Longest name a chooser item holds (a_listbox_item's uss); longer results are cut there.
constexpr size_t MAX_LAYOUT_NAME = 255;

// The shown name of a label (Filter_Template_Name): "_" becomes a blank, "@A" "@C" "@L" "@P"
// become the texts, "@2" becomes "½"; an "@" before any other character stays as written.
// The label is read up to its first NUL; other bytes are taken as Latin-1.
std::u16string Filter_Template_Name(std::string_view label, const a_layout_texts& texts);

// The brand of a label (Extract_Brand): the characters before the first blank, underscores
// turned into blanks.
std::string Extract_Brand(std::string_view label);

// UTF-8 form of a shown name (for the command-line tool and tests).
std::string Utf16_To_Utf8(std::u16string_view s);

} // namespace tamrin::layouts
