#pragma once
// The working list: the catalog records the layout chooser offers, sorted, indexed from 1.
// Built once at start-up; chooser items and bar elements refer to layouts by their index here.

#include <cstdint>
#include <string_view>

#include "layouts/catalog.h"

namespace tamrin::layouts {

// Fills the working list with the catalog records that Is_Template_In_Cat admits for
// targ_unit_kinds, sorted by their packed bytes (sort key, then label, then the rest).
void Build_Paper_List2(const a_kind_set& targ_unit_kinds);
// The same over another table of records (tests, and catalogs other than the built-in one).
void Build_Paper_List2_From(const a_ctemplate* catalog, uint32_t count, const a_kind_set& targ_unit_kinds);
// Build_Paper_List2 with every kind: the start-up step.
void Build_Template_List();
// Empties the list (the state before start-up, and at shutdown).
void Template_List_Reset();

uint32_t Template_List_Count(); // tlist_n
// Record tx (1..Template_List_Count()); an index outside goes to the internal-error hook and
// answers an all-zero record.
const a_ctemplate& Template_List_Get(uint32_t tx);

// The first working-list index whose label equals targ, compared up to the first NUL (at most
// 32 characters), so padding bytes after the name never matter; 0 if none.
uint32_t Find_Template(std::string_view targ);
// Find_Template on a stored 32-byte label field.
uint32_t Find_Template_Label(const char (&label)[LABEL_LEN]);

// Jump by letter: the first entry whose sort key begins with targ_cc, or failing that with the
// next character code, up to 'Z'; lower-case letters count as upper-case. 32000 if none.
constexpr uint32_t PAPERBAR_NONE = 32000;
uint32_t PaperBar_Find(int targ_cc);

// Whether some indexed unit group of working-list layout tx has kind targ.
bool Is_Kind_In_Template(int targ, uint32_t tx);

} // namespace tamrin::layouts
