#include "layouts/template_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

// The working list (t.tlist, t.tlist_n): entry tx lives at tlist[tx - 1].
std::vector<a_ctemplate> tlist;

} // namespace

void Build_Paper_List2(const a_kind_set& targ_unit_kinds) {
    Build_Paper_List2_From(g_catalog_rows, NTEMPLATES, targ_unit_kinds);
}

void Build_Paper_List2_From(const a_ctemplate* catalog, uint32_t count, const a_kind_set& targ_unit_kinds) {
    tlist.clear();
    tlist.reserve(MAXNTEMPLATES);
    for (uint32_t i = 0; i < count && tlist.size() < MAXNTEMPLATES; ++i)
        if (Is_Template_In_Cat(catalog[i], targ_unit_kinds)) tlist.push_back(catalog[i]);
    tlist.shrink_to_fit();
    // Records that compare equal are byte-identical, so any correct sort gives one order.
    std::sort(tlist.begin(), tlist.end(), CTemplate_Less);
}

void Build_Template_List() {
    Build_Paper_List2(All_Unit_Kinds());
}

void Template_List_Reset() {
    tlist.clear();
    tlist.shrink_to_fit();
}

uint32_t Template_List_Count() {
    return static_cast<uint32_t>(tlist.size());
}

const a_ctemplate& Template_List_Get(uint32_t tx) {
    static const a_ctemplate none{};
    if (tx < 1 || tx > tlist.size()) {
        Internal_Error("Template_List_Get");
        return none;
    }
    return tlist[tx - 1];
}

uint32_t Find_Template(std::string_view targ) {
    if (targ.size() > LABEL_LEN) return 0;
    for (uint32_t i = 0; i < tlist.size(); ++i) {
        const char* label = tlist[i].label;
        if (strnlen(label, LABEL_LEN) == targ.size() && std::memcmp(label, targ.data(), targ.size()) == 0)
            return i + 1;
    }
    return 0;
}

uint32_t Find_Template_Label(const char (&label)[LABEL_LEN]) {
    return Find_Template(std::string_view(label, strnlen(label, LABEL_LEN)));
}

uint32_t PaperBar_Find(int targ_cc) {
    if (targ_cc >= 'a' && targ_cc <= 'z') targ_cc -= 'a' - 'A';
    for (int cc = targ_cc; cc <= 'Z'; ++cc)
        for (uint32_t i = 0; i < tlist.size(); ++i)
            if (static_cast<unsigned char>(tlist[i].sort[0]) == cc) return i + 1;
    return PAPERBAR_NONE;
}

bool Is_Kind_In_Template(int targ, uint32_t tx) {
    if (tx < 1 || tx > tlist.size()) return false;
    const a_ctemplate& t = tlist[tx - 1];
    for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g)
        if (t.units[g].kind == targ && !Has_Flag(t.units[g].uflags, UNIT_NOTINDEXED)) return true;
    return false;
}

} // namespace tamrin::layouts
