#include "ui/string_list.h"

#include <algorithm>
#include <cassert>

#include "platform/utf16.h"
#include "ui/param_text.h"

namespace tamrin::ui {

namespace {

const a_string_entry* g_table = nullptr;
size_t g_count = 0;
const int16_t* g_language = nullptr;

void Default_Missing(int16_t list, int16_t index) {
    (void)list;
    (void)index;
    assert(!"string entry missing in English");
}
a_missing_string_hook g_missing = Default_Missing;

int16_t Current_Language() {
    if (!g_language || *g_language < 0 || *g_language >= NLANGUAGES) return ENGLISH;
    return *g_language;
}

} // namespace

void Str_Init(const a_string_entry* table, size_t count, const int16_t* language) {
    g_table = table;
    g_count = table ? count : 0;
    g_language = language;
}

void Str_Reset() {
    Str_Init(nullptr, 0, nullptr);
    g_missing = Default_Missing;
}

void Str_Set_Missing_Hook(a_missing_string_hook hook) {
    g_missing = hook;
}

void Str_Shutdown() {
    Str_Reset();
}

std::string_view Get_Raw_String(int16_t list, int16_t index) {
    const a_string_entry* end = g_table + g_count;
    const a_string_entry* it = std::lower_bound(
        g_table, end, std::pair{list, index}, [](const a_string_entry& e, std::pair<int16_t, int16_t> key) {
            return e.list != key.first ? e.list < key.first : e.index < key.second;
        });
    if (it == end || it->list != list || it->index != index) return {};
    return {it->text, it->length};
}

bool Str_Language_Offered(int16_t language) {
    if (language < 0 || language >= NLANGUAGES) return false;
    const int16_t list = STRL_UNIT_KINDS + language;
    const a_string_entry* end = g_table + g_count;
    const a_string_entry* it =
        std::lower_bound(g_table, end, list, [](const a_string_entry& e, int16_t l) { return e.list < l; });
    return it != end && it->list == list;
}

std::string_view Get_Translated_Raw(int16_t listx, int16_t strx) {
    std::string_view text = Get_Raw_String(static_cast<int16_t>(listx + Current_Language()), strx);
    return text.empty() ? Get_Raw_String(listx, strx) : text;
}

void Get_Translated_String(std::string& ss, int16_t listx, int16_t strx) {
    const std::string_view text = Get_Translated_Raw(listx, strx);
    // An unknown entry is a programming error of the caller; it still reads as empty.
    if (text.empty() && g_missing) g_missing(listx, strx);
    ss.assign(text);
    Do_Param_Text(ss);
}

void Get_Translated_UString(std::u16string& uss, int16_t listx, int16_t strx) {
    std::string ss;
    Get_Translated_String(ss, listx, strx);
    uss = Utf8_To_Utf16(ss);
}

void Get_DLOG_String(std::string& ss, int16_t index) {
    Get_Translated_String(ss, STRL_INTERFACE, index);
}

void Get_DLOG_UString(std::u16string& uss, int16_t index) {
    Get_Translated_UString(uss, STRL_INTERFACE, index);
}

std::u16string Utf8_To_Utf16(std::string_view s) {
    return platform::Utf8_To_Utf16(s);
}

} // namespace tamrin::ui
