#pragma once
// Numbered string lists: list = base + language, entries from 1. Texts are UTF-8 of at most
// 255 bytes. A missing list or entry reads as the empty text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamrin::ui {

// One entry of a compiled string table (sorted by list, then index).
struct a_string_entry {
    int16_t list;
    int16_t index;
    const char* text;
    uint16_t length;
};

// The table compiled from data/strings/ at build time.
extern const a_string_entry g_builtin_strings[];
extern const size_t g_builtin_string_count;

enum a_language : int16_t {
    ENGLISH = 0,
    CZECH,
    DANISH,
    GERMAN,
    SPANISH,
    FRENCH,
    ITALIAN,
    HUNGARIAN,
    DUTCH,
    NORWEGIAN,
    POLSKI,
    PORTUGUESE,
    FINNISH,
    SWEDISH,
    TURKISH,
    TRAD_CHINESE,
    SIMP_CHINESE,
    JAPANESE,
    GREEK,
    KOREAN
};
constexpr int16_t NLANGUAGES = 20;

// Bases of the list families.
enum : int16_t {
    STRL_INTERFACE = 200,
    STRL_INSTALL = 300,
    STRL_MESSAGES = 400,
    STRL_SLIDERS = 500,
    STRL_UNIT_KINDS = 600,
    STRL_HISTORY = 800,
    STRL_DESIGNER = 900,
    STRL_FILES = 1000,
    STRL_MANUALS = 1100
};

// Entries of the file-name list.
enum : int16_t {
    FILES_PREFS = 3,
    FILES_ART = 4,
    FILES_MAKER = 6,
    FILES_MAKER_WEB = 7,
    FILES_PRODUCT = 8,
    FILES_MANUAL_FOLDER = 12,
    FILES_TEMPLATES = 13
};

constexpr size_t MAX_STR255 = 255;

// Installs the table the lists are read from and where the current language lives (the
// preference record's language offset; read at every fetch). Both stay owned by the caller.
void Str_Init(const a_string_entry* table, size_t count, const int16_t* language);
void Str_Reset();
// Called when a text is fetched that exists in no language (a programming error). The default
// stops a debug build and does nothing in a release build; tests install their own.
using a_missing_string_hook = void (*)(int16_t list, int16_t index);
void Str_Set_Missing_Hook(a_missing_string_hook hook);
void Str_Shutdown();

// The raw entry `index` of list `list`, empty when there is none.
std::string_view Get_Raw_String(int16_t list, int16_t index);

// The current language's entry of family `listx`, or the English one when that is empty;
// no parameters are filled in.
std::string_view Get_Translated_Raw(int16_t listx, int16_t strx);

// Languages are offered exactly when their unit-kind list exists.
bool Str_Language_Offered(int16_t language);

// The current language's entry of family `listx`, falling back to English when empty, with
// the parameters filled in (Do_Param_Text).
void Get_Translated_String(std::string& ss, int16_t listx, int16_t strx);
// The same in UTF-16.
void Get_Translated_UString(std::u16string& uss, int16_t listx, int16_t strx);
// Entries of the interface list (200).
void Get_DLOG_String(std::string& ss, int16_t index);
void Get_DLOG_UString(std::u16string& uss, int16_t index);

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view s);

} // namespace tamrin::ui
