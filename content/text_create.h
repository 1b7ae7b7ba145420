#pragma once
// Making texts: new texts on a unit (from the current controls, placed by the unit's kind or
// after a text they follow), injected strings, duplicates and pasted records, and the two
// clipboard items a text is copied as. The current text unit (text_scale.h) is the unit of
// the table.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/object_table.h"
#include "content/text_rec.h"

namespace tamrin::content {

// Where a new text goes: its rotation centre, anchor and radius. Without basis by the unit's
// kind; with one nested just inside (or outside) it and below it.
void Calc_New_Anchor(const a_om_content* basis, Point& center, Point& anchor, int16_t& radius);
// Appends a new empty text with the current controls' parameters; 0 when the table is full.
int32_t OM_New(a_oj_master& m);
// A new text holding ss, laid out; 0 when the table is full.
int32_t Text_New4(a_oj_master& m, Point center, Point anchor, int16_t radius, std::u16string_view ss);
// A new text after basis (nullptr: none), at tanchor unless it is NO_ANCHOR, made the only
// selection.
int32_t Text_New2(a_oj_master& m, Point tanchor, const a_om_content* basis, std::u16string_view ss);
// Text handed in from outside (a track list, a special character): into the text being edited
// when the editing hook takes it, else a new text. False when the table is full.
bool Text_Inject_Unicode(a_oj_master& m, std::u16string_view ubuf);
// Plain 8-bit text from the clipboard: UTF-8 when it is valid UTF-8 (what the program itself
// writes), else Latin-1; at most 3,999 characters.
bool Text_Inject_Roman(a_oj_master& m, std::string_view abuf);
// A duplicate of basis nested inside (or below) it, pending selection; 0 when the table is full.
int32_t OM_Dup(a_oj_master& m, const a_om_content& basis);
// Pastes the private text-record clipboard item: validated, then duplicated like a copy. 0 when
// the bytes are not one sound record or the table is full.
int32_t Do_Paste_OM(a_oj_master& m, const std::vector<uint8_t>& bytes);

// What a copied text puts on the clipboard: the whole record (private format 769, no
// pointers) and its characters as Unicode text.
inline constexpr int32_t SCRAP_TEXT_RECORD = 769;
struct a_text_scrap {
    std::vector<uint8_t> record;
    std::u16string unicode;
};
a_text_scrap Scrap_Add_OM(const a_om_content& om);

} // namespace tamrin::content
