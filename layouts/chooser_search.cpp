#include "layouts/chooser_search.h"

#include <algorithm>

namespace tamrin::layouts {

namespace {

// ASCII and Latin-1 capitals to small letters (× and the other symbols stay).
char16_t Fold(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    return c;
}

std::u16string Folded(std::u16string_view s) {
    std::u16string out(s);
    std::transform(out.begin(), out.end(), out.begin(), Fold);
    return out;
}

} // namespace

int32_t Chooser_Find_Text(const a_chooser_list& list, std::u16string_view typed) {
    if (typed.empty()) return 0;
    const std::u16string want = Folded(typed);
    int32_t inside = 0;
    for (int32_t ix = 1; ix <= list.nlist(); ++ix) {
        const std::u16string name = Folded(list.items[ix - 1].uss);
        const size_t at = name.find(want);
        if (at == 0) return ix;
        if (at != std::u16string::npos && inside == 0) inside = ix;
    }
    return inside;
}

int32_t Chooser_Type(a_list_search& search, const a_chooser_list& list, char16_t c, int32_t now) {
    if (c < 0x20 || c == 0x7F) return 0;
    const bool fresh =
        search.last_tick < 0 || now < search.last_tick || now - search.last_tick >= SEARCH_PAUSE_TICKS;
    if (fresh) search.typed.clear();
    if (search.typed.size() < MAX_LAYOUT_NAME) search.typed.push_back(c);
    search.last_tick = now;
    return Chooser_Find_Text(list, search.typed);
}

} // namespace tamrin::layouts
