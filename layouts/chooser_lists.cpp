#include "layouts/chooser_lists.h"

#include <algorithm>
#include <cstring>

#include "layouts/template_list.h"
#include "platform/keys.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

void Clear_List(a_chooser_list& list) {
    list.items.clear();
    list.hix = 0;
}

void Adjust_Scroll(a_chooser_list& list) {
    const int32_t n = list.nlist();
    list.scroll.min = 1;
    list.scroll.max = n > list.nvis ? n - list.nvis + 1 : 1;
    list.scroll.page = list.nvis;
    list.scroll.value = 1;
}

std::string Label_Of(uint32_t tx) {
    const a_ctemplate& t = Template_List_Get(tx);
    return std::string(t.label, strnlen(t.label, LABEL_LEN));
}

} // namespace

void Build_Kind_List(a_chooser_list& list, const std::u16string& all_kinds, const a_kind_name_fn& kind_name) {
    Clear_List(list);
    list.items.push_back({all_kinds, 0});
    list.hix = 1;
    a_kind_set seen;
    seen.set(UNIT_EMPTY);
    const uint32_t n = Template_List_Count();
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const a_ctemplate& t = Template_List_Get(tx);
        for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g) {
            const a_cunit& u = t.units[g];
            if (u.kind >= NUNITKINDS || seen.test(u.kind) || Has_Flag(u.uflags, UNIT_NOTINDEXED)) continue;
            seen.set(u.kind);
            std::u16string name = kind_name(u.kind);
            if (name.size() > MAX_LAYOUT_NAME) name.resize(MAX_LAYOUT_NAME);
            list.items.push_back({std::move(name), u.kind});
        }
    }
    std::sort(list.items.begin() + 1, list.items.end(), [](const a_listbox_item& a, const a_listbox_item& b) {
        return a.uss != b.uss ? a.uss < b.uss : a.key < b.key;
    });
    Adjust_Scroll(list);
}

void Build_Brand_List(a_chooser_list& list, const std::u16string& all_brands, const a_layout_texts& texts) {
    Clear_List(list);
    list.items.push_back({all_brands, 0});
    list.hix = 1;
    std::string previous;
    const uint32_t n = Template_List_Count();
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const std::string brand = Extract_Brand(Label_Of(tx));
        if (tx > 1 && brand == previous) continue;
        list.items.push_back({Filter_Template_Name(brand, texts), static_cast<int32_t>(tx)});
        previous = brand;
    }
    Adjust_Scroll(list);
}

void Add_Template_To_List(a_chooser_list& right, uint32_t tx, const a_layout_texts& texts) {
    right.items.push_back({Filter_Template_Name(Label_Of(tx), texts), static_cast<int32_t>(tx)});
}

void Build_Paper_List(const a_chooser_list& left, bool by_brand, a_chooser_list& right,
                      const a_layout_texts& texts) {
    Clear_List(right);
    const uint32_t n = Template_List_Count();
    const bool all = left.hix <= 1 || left.hix > left.nlist();
    const int32_t key = all ? 0 : left.items[left.hix - 1].key;
    std::string brand;
    if (!all && by_brand && key >= 1 && static_cast<uint32_t>(key) <= n)
        brand = Extract_Brand(Label_Of(static_cast<uint32_t>(key)));
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const bool take = all        ? true
                          : by_brand ? Extract_Brand(Label_Of(tx)) == brand
                                     : Is_Kind_In_Template(key, tx);
        if (take) Add_Template_To_List(right, tx, texts);
    }
    right.hix = right.nlist() > 0 ? 1 : 0;
    Adjust_Scroll(right);
}

a_list_key_result PaperList_KeyFilter(a_chooser_list& list, int key) {
    const int32_t n = list.nlist();
    const int32_t step = list.nvis > 1 ? list.nvis - 1 : 0;
    int32_t target;
    switch (key) {
    case VKEY_UP:
        target = list.hix - 1;
        break;
    case VKEY_DOWN:
        target = list.hix + 1;
        break;
    case VKEY_PAGEUP:
        target = list.hix - step;
        break;
    case VKEY_PAGEDOWN:
        target = list.hix + step;
        break;
    case VKEY_HOME:
        target = 1;
        break;
    case VKEY_END:
        target = n;
        break;
    default:
        return LIST_KEY_NOT_TAKEN;
    }
    if (n == 0) return LIST_KEY_NO_MOVE;
    target = std::clamp(target, 1, n);
    if (target == list.hix) return LIST_KEY_NO_MOVE;
    list.hix = target;
    return LIST_KEY_MOVED;
}

uint32_t Get_Selected_TemplateX(const a_chooser_list& right) {
    if (right.hix < 1 || right.hix > right.nlist()) return 0;
    return static_cast<uint32_t>(right.items[right.hix - 1].key);
}

} // namespace tamrin::layouts
