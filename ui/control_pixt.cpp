#include "ui/control_pixt.h"

#include "art/artwork_table.h"
#include "platform/fail.h"
#include "ui/control_items.h"
#include "ui/control_tables.h"

using namespace tamrin::art;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr uint16_t FREE_SLOT = 65535;

struct a_tool_slot {
    uint16_t count = FREE_SLOT;
    int16_t number = 0;
    a_pixt pixt;
};

a_tool_slot g_slots[NTOOL_PIXT];

// The slot holding picture n (counting one more use), or a free slot filled with it; nullptr
// when the picture cannot be loaded or every slot is taken (an internal error).
a_pixt* Reference(int16_t n) {
    for (a_tool_slot& s : g_slots)
        if (s.count != FREE_SLOT && s.number == n) {
            ++s.count;
            return &s.pixt;
        }
    for (a_tool_slot& s : g_slots)
        if (s.count == FREE_SLOT) {
            if (!Pixt_Exists(n) || !Pixt_Load(n, s.pixt)) return nullptr;
            s.count = 1;
            s.number = n;
            return &s.pixt;
        }
    Internal_Error("Load_Tool_Pixt: more pictures than the tool picture cache holds");
    return nullptr;
}

} // namespace

void Tool_Pixt_Init() {
    Tool_Pixt_Shutdown();
}

void Tool_Pixt_Reset() {
    Tool_Pixt_Shutdown();
}

void Tool_Pixt_Shutdown() {
    for (a_tool_slot& s : g_slots) {
        if (s.count != FREE_SLOT) Pixt_Unload(s.pixt);
        s.count = FREE_SLOT;
        s.number = 0;
    }
}

int16_t Localised_Pixt(int16_t n, int16_t language) {
    if (n >= 160 && n <= 400 && language > 0 && Pixt_Exists(static_cast<int16_t>(n + language)))
        return static_cast<int16_t>(n + language);
    return n;
}

void Load_Tool_Pixt() {
    for (a_tool_slot& s : g_slots)
        if (s.count != FREE_SLOT) s.count = 0;
    const int16_t language = Control_Language();
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i) {
        const a_node_rec& n = g_curr[i];
        a_basic_item* item = Item_Of(n.kind, n.item_ix);
        if (!item) continue;
        item->src_pixtptr =
            item->src_pixtx != 0 ? Reference(Localised_Pixt(item->src_pixtx, language)) : nullptr;
        if (n.kind == SLIDER_NODE) Reference(PIXT_LIGHT_STRIPE);
    }
    for (a_tool_slot& s : g_slots)
        if (s.count == 0) {
            Pixt_Unload(s.pixt);
            s.count = FREE_SLOT;
            s.number = 0;
        }
}

a_pixt* Tool_Pixt_Find(int16_t n) {
    for (a_tool_slot& s : g_slots)
        if (s.count != FREE_SLOT && s.number == n) return &s.pixt;
    return nullptr;
}

} // namespace tamrin::ui
