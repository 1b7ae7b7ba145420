#pragma once
// The list models of the layout chooser: the left list (unit kinds or brands) and the right
// list (layouts of the working list). Drawing and hit-testing belong to the interface; this is
// the content, selection, scrolling and keyboard navigation.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "layouts/template_name.h"

namespace tamrin::layouts {

struct a_listbox_item {
    std::u16string uss; // shown text, at most MAX_LAYOUT_NAME code units
    int32_t key;        // left list: a kind or a working-list index; right list: the index
};

struct a_list_scroll {
    int32_t min = 1, max = 1, page = 1, value = 1;
};

struct a_chooser_list {
    std::vector<a_listbox_item> items; // nlist = items.size()
    int32_t hix = 0;                   // selected item, 1-based; 0 only when the list is empty
    int32_t nvis = 1;                  // visible rows
    a_list_scroll scroll;
    int32_t nlist() const { return static_cast<int32_t>(items.size()); }
};

// The translated name of a unit kind (item kind + 1 of the kind-name list).
using a_kind_name_fn = std::function<std::u16string(int kind)>;

// Left list by kind: "All kinds" (key 0, selected) then every indexed kind that occurs in the
// working list, sorted by name (UTF-16 code units, unsigned), then by kind.
void Build_Kind_List(a_chooser_list& list, const std::u16string& all_kinds, const a_kind_name_fn& kind_name);
// Left list by brand: "All brands" (key 0, selected) then one item per run of equal brands in
// working-list order; the key is the run's first working-list index.
void Build_Brand_List(a_chooser_list& list, const std::u16string& all_brands, const a_layout_texts& texts);
// Right list for the left list's selection: every layout for the first item, else the layouts
// having an indexed group of the selected kind, or the layouts of the selected brand.
void Build_Paper_List(const a_chooser_list& left, bool by_brand, a_chooser_list& right,
                      const a_layout_texts& texts);

// Appends working-list layout tx to the right list (text = its shown name, key = tx).
void Add_Template_To_List(a_chooser_list& right, uint32_t tx, const a_layout_texts& texts);

enum a_list_key_result {
    LIST_KEY_NOT_TAKEN, // not a navigation key
    LIST_KEY_MOVED,     // hix changed: apply the selection
    LIST_KEY_NO_MOVE    // a navigation key that would not move (the "no change" sound)
};
// Up, down, page up/down (by nvis - 1), Home, End; the result is clamped to 1..nlist. On an
// empty list every navigation key answers LIST_KEY_NO_MOVE.
a_list_key_result PaperList_KeyFilter(a_chooser_list& list, int key);

// The working-list index of the right list's selected item; 0 when nothing is selected.
uint32_t Get_Selected_TemplateX(const a_chooser_list& right);

} // namespace tamrin::layouts
