/*
 * Builds the numbered font list from fontconfig and answers lookups on it. Fonts_Init lists every
 * scalable face and groups faces under their family names with Add_Face. It sorts the families by
 * Font_Entry_Less, caps the count at MAX_FONTS, and hands the face files to the face layer in the
 * same order, so index fontx - 1 means the same family in both. The system sans-serif is looked up
 * only after the list is filled, because Name_To_FontX reads it.
 */
#include "platform/font_list.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/font_faces.h"
#include "platform/font_glyphs.h"
#include "platform/utf16.h"

namespace tamrin::platform {

namespace {

struct a_font_list {
    std::vector<a_font_entry> list;
    // 0 when fontconfig's sans-serif family is not in the list; Default_FontX then falls back.
    int32_t default_fontx = 0;
};

a_font_list g_fonts;

// Families of pictures rather than letters, and of scripts the interface cannot name.
constexpr const char16_t* k_pi_prefixes[] = {u"Apple Symbols",
                                             u"Bodoni Ornament",
                                             u"Bookshelf Symbol",
                                             u"Cairo",
                                             u"Carta",
                                             u"Cubase",
                                             u"Davys",
                                             u"DecoType",
                                             u"Extra",
                                             u"Hoefler Text Ornaments",
                                             u"ITC Zapf Ding",
                                             u"Maestro",
                                             u"Marlett",
                                             u"MS Outlook",
                                             u"MS Reference",
                                             u"MT Extra",
                                             u"Oasis CD",
                                             u"PressWriter Symbols",
                                             u"StonePrint-ItalicFracs",
                                             u"StonePrint-RomanFracs",
                                             u"Symbol",
                                             u"Tamburo",
                                             u"Webding",
                                             u"Wingding",
                                             u"World Wind ding",
                                             u"Zapf Ding",
                                             u"Petrucci"};
constexpr const char16_t* k_sp_prefixes[] = {u"Al Bayan", u"Baghdad", u"Estrangelo", u"Gautami", u"Geeza",
                                             u"Kufi",     u"Latha",   u"Mangal",     u"MV Boli", u"Nadeem",
                                             u"Raavi",    u"Shruti",  u"Tunga",      u"GB18"};
// Compared whole and exactly, unlike the two prefix tables.
constexpr const char16_t* k_skipped[] = {u"Terminal", u"FixedSys", u"Sydnie", u"System"};

// The prefix tables are matched with this, so "Symbol" also matches "Symbola". A prefix longer
// than the name fails, since substr stops at the name's end.
bool Has_Prefix(std::u16string_view name, const char16_t* prefix) {
    return name.substr(0, std::char_traits<char16_t>::length(prefix)) == prefix;
}

// A family being gathered: its list entry, set from its first face, and all of its face files.
struct a_family {
    a_font_entry entry;
    std::vector<a_face_file> faces;
};

// The family names of a face: those in English, or the first when none is marked English.
std::vector<std::string> Family_Names(FcPattern* p) {
    std::vector<std::string> names, english;
    FcChar8* s = nullptr;
    // FC_FAMILY and FC_FAMILYLANG are read at the same index, so language i belongs to name i.
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(s));
        FcChar8* lang = nullptr;
        if (FcPatternGetString(p, FC_FAMILYLANG, i, &lang) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(lang)) == "en")
            english.push_back(names.back());
    }
    if (!english.empty()) return english;
    // Without an English name, the face joins only the first family name it gives.
    if (!names.empty()) names.resize(1);
    return names;
}

// Takes an integer, or a double cut toward zero, else the fallback.
int32_t Int_Of(FcPattern* p, const char* object, int32_t fallback) {
    int v = 0;
    if (FcPatternGetInteger(p, object, 0, &v) == FcResultMatch) return v;
    double d = 0;
    if (FcPatternGetDouble(p, object, 0, &d) == FcResultMatch) return int32_t(d);
    return fallback;
}

uint8_t Charset_Of(FcPattern* p) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) != FcResultMatch) return CHARSET_ROMAN;
    // Japanese is checked first, so a face covering both Japanese and English counts as Shift-JIS.
    // A face with no language set counts as Roman.
    if (FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
        return CHARSET_SHIFTJIS;
    if (FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("en")) != FcLangEqual) return CHARSET_OTHER;
    return CHARSET_ROMAN;
}

void Add_Face(std::map<std::u16string, a_family>& families, FcPattern* p, const a_font_inputs& in) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) return;
    const a_face_file face{reinterpret_cast<const char*>(file), Int_Of(p, FC_INDEX, 0),
                           Int_Of(p, FC_WEIGHT, FC_WEIGHT_REGULAR), Int_Of(p, FC_SLANT, FC_SLANT_ROMAN),
                           Int_Of(p, FC_WIDTH, FC_WIDTH_NORMAL)};
    // A face with several English family names is added to each of those families.
    for (const std::string& utf8 : Family_Names(p)) {
        std::u16string name = Utf8_To_Utf16(utf8);
        // Names are cut to MAX_FONT_NAME before the skip test and the map key, so two names equal
        // in their first 127 units become one family.
        if (name.size() > size_t(MAX_FONT_NAME)) name.resize(size_t(MAX_FONT_NAME));
        if (Is_Skipped_Font_Name(name)) continue;
        auto [it, fresh] = families.try_emplace(name);
        // Charset, attributes and pitch come from whichever face of the family fontconfig lists
        // first; later faces only add files.
        if (fresh) {
            const uint8_t charset = Charset_Of(p);
            const uint16_t attrib = Font_Name_Attribs(name, charset);
            const uint8_t pitch =
                Int_Of(p, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO ? FIXED_PITCH : VARIABLE_PITCH;
            it->second.entry =
                a_font_entry{Font_Sort_Group(attrib, in.japanese_system), name, charset, pitch, attrib};
        }
        it->second.faces.push_back(face);
    }
}

// The family fontconfig chooses for "sans-serif", as a list index (0 when not listed).
int32_t System_Sans(FcConfig* config) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pat) return 0;
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    int32_t fontx = 0;
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
        fontx = Name_To_FontX(Utf8_To_Utf16(reinterpret_cast<const char*>(family)));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return fontx;
}

} // namespace

bool Is_Skipped_Font_Name(std::u16string_view name) {
    // Empty names and names starting with '@' are left out, as are exact matches in k_skipped.
    if (name.empty() || name[0] == u'@') return true;
    for (const char16_t* s : k_skipped)
        if (name == s) return true;
    return false;
}

uint16_t Font_Name_Attribs(std::u16string_view name, uint8_t charset) {
    uint16_t a = 0;
    // Shift-JIS marks an Asian font, and any charset other than Roman or 255 marks a non-Roman
    // one. For example, CHARSET_OTHER gives IS_NONROMAN_FONT, while 255 gives neither bit.
    if (charset == CHARSET_SHIFTJIS)
        a |= 1u << IS_ASIAN_FONT;
    else if (charset != CHARSET_ROMAN && charset != 255)
        a |= 1u << IS_NONROMAN_FONT;
    // A name can match both tables and then carries both IS_PI_FONT and IS_SP_FONT.
    for (const char16_t* p : k_pi_prefixes)
        if (Has_Prefix(name, p)) a |= 1u << IS_PI_FONT;
    for (const char16_t* p : k_sp_prefixes)
        if (Has_Prefix(name, p)) a |= 1u << IS_SP_FONT;
    return a;
}

int16_t Font_Sort_Group(uint16_t attrib, bool japanese_system) {
    // Asian outranks pi: an Asian font named like a pi font still goes to group 0 or 2.
    if (attrib & (1u << IS_ASIAN_FONT)) return japanese_system ? 0 : 2;
    if (attrib & (1u << IS_PI_FONT)) return 3;
    return 1;
}

bool Font_Entry_Less(const a_font_entry& a, const a_font_entry& b) {
    if (a.sort_group != b.sort_group) return a.sort_group < b.sort_group;
    // Names compare by char16_t value, so every capital Latin letter sorts before any lowercase
    // one ("Zapf" before "arial").
    return a.name < b.name;
}

void Fonts_Init(const a_font_inputs& in) {
    // Starts from an empty list, no face files and an empty width cache, so a failed init leaves
    // nothing from an earlier one.
    Fonts_Shutdown();
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return;
    FcPattern* pat = FcPatternCreate();
    // Only scalable faces are listed; Open_File also rejects a non-scalable file when it opens it.
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT,
                                       FC_WIDTH, FC_SPACING, FC_LANG, nullptr);
    FcFontSet* set = FcFontList(config, pat, os);
    std::map<std::u16string, a_family> families;
    for (int i = 0; set && i < set->nfont; ++i)
        Add_Face(families, set->fonts[i], in);
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    std::vector<a_family> sorted;
    // The map is keyed by name, so families reach the sort already in name order.
    for (auto& [name, fam] : families)
        sorted.push_back(std::move(fam));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const a_family& a, const a_family& b) { return Font_Entry_Less(a.entry, b.entry); });
    // The cut comes after the sort, so the last groups go first: pi fonts before ordinary ones.
    if (sorted.size() > size_t(MAX_FONTS)) sorted.resize(size_t(MAX_FONTS));
    std::vector<std::vector<a_face_file>> faces;
    for (a_family& f : sorted) {
        // Face files in a fixed order, so that equal scores pick the same face on every run.
        std::sort(f.faces.begin(), f.faces.end(), [](const a_face_file& a, const a_face_file& b) {
            return a.file != b.file ? a.file < b.file : a.index < b.index;
        });
        g_fonts.list.push_back(f.entry);
        faces.push_back(std::move(f.faces));
    }
    // faces runs parallel to g_fonts.list, index fontx - 1 in both.
    Font_Faces_Set(std::move(faces));
    g_fonts.default_fontx = System_Sans(config);
    FcConfigDestroy(config);
}

void Fonts_Reset() {
    Font_Faces_Close();
    Font_Width_Cache_Clear();
}

void Fonts_Shutdown() {
    Font_Faces_Clear();
    Font_Width_Cache_Clear();
    // Also returns the default index to 0.
    g_fonts = a_font_list{};
}

int32_t Count_Fonts() {
    return int32_t(g_fonts.list.size());
}

const a_font_entry* Font_Entry(int32_t fontx) {
    if (fontx < 1 || fontx > Count_Fonts()) return nullptr;
    return &g_fonts.list[size_t(fontx) - 1];
}

std::u16string FontX_To_Name(int32_t fontx) {
    const a_font_entry* e = Font_Entry(fontx);
    return e ? e->name : std::u16string();
}

int32_t Name_To_FontX(std::u16string_view name) {
    for (size_t i = 0; i < g_fonts.list.size(); ++i)
        if (g_fonts.list[i].name == name) return int32_t(i) + 1;
    return 0;
}

int32_t Find_Font_Name(std::string_view prefix) {
    // Each byte becomes one code unit, so only ASCII prefixes match as text. An empty prefix
    // matches the first font.
    const std::u16string p(prefix.begin(), prefix.end());
    for (size_t i = 0; i < g_fonts.list.size(); ++i)
        if (g_fonts.list[i].name.compare(0, p.size(), p) == 0) return int32_t(i) + 1;
    return 0;
}

bool Get_Font_Attrib(int32_t fontx, a_font_attrib attrib) {
    const a_font_entry* e = Font_Entry(fontx);
    return e && (e->attrib & (1u << attrib));
}

bool Is_Pi_Font(int32_t fontx) {
    return Get_Font_Attrib(fontx, IS_PI_FONT) || Get_Font_Attrib(fontx, IS_SP_FONT);
}

bool Is_Asian_Font(int32_t fontx) {
    return Get_Font_Attrib(fontx, IS_ASIAN_FONT);
}

int32_t Default_FontX() {
    if (g_fonts.default_fontx != 0) return g_fonts.default_fontx;
    for (size_t i = 0; i < g_fonts.list.size(); ++i)
        if (g_fonts.list[i].sort_group == 1) return int32_t(i) + 1;
    return Count_Fonts() > 0 ? 1 : 0;
}

} // namespace tamrin::platform
