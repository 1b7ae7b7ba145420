#pragma once
// The built-in layout catalog: constant records generated at build time from data/layouts
// by tools/catalog_compiler, which has checked every row.

#include <bitset>
#include <cstdint>

#include "layouts/record/catalog_record.h"

namespace tamrin::layouts {

// The records in catalog order, indexed 0..NTEMPLATES-1 here; the catalog index of the
// interfaces below is 1-based.
extern const uint32_t NTEMPLATES;
extern const a_ctemplate g_catalog_rows[];

// A set of unit kinds; the empty set stands for every kind where a procedure says so.
using a_kind_set = std::bitset<NUNITKINDS>;
a_kind_set All_Unit_Kinds();

// Copies catalog record index (1..NTEMPLATES) into item. Another index is a caller error: it
// goes to the internal-error hook, item is zeroed and the answer is false.
bool Get_CTemplate(uint32_t index, a_ctemplate& item);

// TRUE if the record is offered on this platform and either enable is empty or some indexed
// unit group (not UNIT_NOTINDEXED) has a kind in enable.
bool Is_Template_In_Cat(const a_ctemplate& ctemplate, const a_kind_set& enable);

} // namespace tamrin::layouts
