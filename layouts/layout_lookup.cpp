#include "layouts/layout_lookup.h"

#include <cstring>
#include <string>

#include "layouts/template_list.h"

namespace tamrin::layouts {

namespace {

// The UTF-8 of a catalog field (Latin-1 bytes up to the first NUL or the field's end).
std::string Field_Utf8(const char* field, size_t cap) {
    std::u16string wide;
    for (size_t i = 0; i < cap && field[i]; ++i)
        wide.push_back(char16_t(uint8_t(field[i])));
    return Utf16_To_Utf8(wide);
}

bool Matches(const a_ctemplate& t, std::string_view query, const a_layout_texts& texts, bool fold) {
    const std::string names[] = {
        Field_Utf8(t.sort, SORTKEY_LEN), Field_Utf8(t.label, LABEL_LEN),
        Utf16_To_Utf8(Filter_Template_Name(std::string_view(t.label, strnlen(t.label, LABEL_LEN)), texts))};
    for (const std::string& name : names)
        if (fold ? Same_Name_Ignoring_Case(name, query) : name == query) return true;
    return false;
}

} // namespace

bool Same_Name_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        uint8_t x = uint8_t(a[i]), y = uint8_t(b[i]);
        if (x == y) continue;
        if (x >= 'A' && x <= 'Z') x = uint8_t(x + 32);
        if (y >= 'A' && y <= 'Z') y = uint8_t(y + 32);
        // Latin-1 capitals À..Þ (not ×) are C3 80..C3 9E in UTF-8; their small letters C3 A0..C3 BE.
        if (i > 0 && uint8_t(a[i - 1]) == 0xC3 && uint8_t(b[i - 1]) == 0xC3) {
            if (x >= 0x80 && x <= 0x9E && x != 0x97) x = uint8_t(x + 32);
            if (y >= 0x80 && y <= 0x9E && y != 0x97) y = uint8_t(y + 32);
        }
        if (x != y) return false;
    }
    return true;
}

uint32_t Find_Template_By_Name(std::string_view query, const a_layout_texts& texts) {
    if (query.empty()) return 0;
    const uint32_t n = Template_List_Count();
    for (bool fold : {false, true})
        for (uint32_t tx = 1; tx <= n; ++tx)
            if (Matches(Template_List_Get(tx), query, texts, fold)) return tx;
    return 0;
}

} // namespace tamrin::layouts
