// tamrin-cli layouts [--kind KIND] [--brand BRAND] [--json]: the working list, or the part of it
// with units of one kind or of one brand, as a table people read or as JSON.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_layout_fields.h"
#include "layouts/layout_lookup.h"
#include "layouts/paper_size.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"
#include "ui/string_list.h"

using namespace tamrin::layouts;

namespace tamrin::app::cli {

std::string Field(const char* s, int cap) {
    return std::string(s, strnlen(s, size_t(cap)));
}

void Flag_Names(a_json_writer& w, uint32_t set, std::string_view (*id)(int), int count) {
    w.Begin_Array();
    for (int f = 0; f < count; ++f)
        if (Has_Flag(set, f)) w.String(std::string(id(f)));
    w.End_Array();
}

std::string Flag_Text(uint32_t set, std::string_view (*id)(int), int count) {
    std::string out;
    for (int f = 0; f < count; ++f)
        if (Has_Flag(set, f)) out += (out.empty() ? "" : ",") + std::string(id(f));
    return out;
}

void Paper_Json(a_json_writer& w, a_fpoint p) {
    w.Begin_Object();
    w.Key("x");
    w.Number(p.x);
    w.Key("y");
    w.Number(p.y);
    w.End_Object();
}

std::string Kind_Name(int kind) {
    static const int16_t english = ui::ENGLISH;
    static bool ready = false;
    if (!ready) {
        ui::Str_Init(ui::g_builtin_strings, ui::g_builtin_string_count, &english);
        ready = true;
    }
    return std::string(ui::Get_Raw_String(ui::STRL_UNIT_KINDS + ui::ENGLISH, int16_t(kind + 1)));
}

namespace {

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

} // namespace

// The paper as it lies: "A4", "A4 landscape", "122 x 122 mm".
std::string Paper_Text(const a_fpoint& papersize, uint32_t tflags) {
    const bool landscape = Has_Flag(tflags, IS_LANDSCAPE);
    const std::string_view named = Paper_Size_Name(papersize);
    std::string out = !named.empty() ? std::string(named)
                      : landscape    ? Number(papersize.y) + " x " + Number(papersize.x) + " mm"
                                     : Number(papersize.x) + " x " + Number(papersize.y) + " mm";
    return landscape ? out + " landscape" : out;
}

namespace {

const char* const NAME = "layouts";

struct a_filter {
    int kind = -1;     // a unit kind, or -1 for every kind
    std::string brand; // a brand as labels store it or as it is shown; empty for every brand
};

std::string Shown(const std::string& label) {
    return Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts()));
}

// A kind given by its identifier (UNIT_CD) or its English name ("CD / DVD"), any letter case.
int Find_Kind(const std::string& text) {
    for (int k = 1; k < NUNITKINDS; ++k)
        if (Same_Name_Ignoring_Case(Unit_Kind_Id(k), text) || Same_Name_Ignoring_Case(Kind_Name(k), text))
            return k;
    return -1;
}

std::string All_Kind_Names() {
    std::string out;
    for (int k = 1; k < NUNITKINDS; ++k)
        out += (k > 1 ? ", " : "") + Kind_Name(k);
    return out;
}

bool Parse_Layouts_Args(const std::vector<std::string>& args, bool& json, a_filter& filter,
                        std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--kind") {
            if (!Cli_Take_Value(args, i, "a unit kind such as UNIT_CD or \"CD / DVD\"", value, error))
                return false;
            filter.kind = Find_Kind(value);
            if (filter.kind < 0) {
                error =
                    "--kind " + Cli_Quoted(value) + " is not a unit kind; the kinds are: " + All_Kind_Names();
                return false;
            }
        } else if (args[i] == "--brand") {
            if (!Cli_Take_Value(args, i, "a brand as the layout names begin", value, error)) return false;
            filter.brand = value;
        } else {
            error = "unexpected argument " + Cli_Quoted(args[i]);
            return false;
        }
    }
    return true;
}

bool Passes(uint32_t tx, const a_filter& filter) {
    if (filter.kind >= 0 && !Is_Kind_In_Template(filter.kind, tx)) return false;
    if (filter.brand.empty()) return true;
    const std::string brand = Extract_Brand(Field(Template_List_Get(tx).label, LABEL_LEN));
    return Same_Name_Ignoring_Case(brand, filter.brand) ||
           Same_Name_Ignoring_Case(Shown(brand), filter.brand);
}

void Layout_Row(a_json_writer& w, uint32_t tx, const a_ctemplate& t) {
    const std::string label = Field(t.label, LABEL_LEN);
    w.Begin_Object();
    w.Key("index");
    w.Int(tx);
    w.Key("sort");
    w.String(Field(t.sort, SORTKEY_LEN));
    w.Key("label");
    w.String(label);
    w.Key("name");
    w.String(Shown(label));
    w.Key("brand");
    w.String(Extract_Brand(label));
    w.Key("papersize");
    Paper_Json(w, t.papersize);
    w.Key("tflags");
    Flag_Names(w, t.tflags, Template_Flag_Id, NTEMPLATEFLAGS);
    w.Key("kinds");
    w.Begin_Array();
    for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g)
        w.String(std::string(Unit_Kind_Id(t.units[g].kind)));
    w.End_Array();
    w.End_Object();
}

// The names of the kinds of the layout's groups, each once, in order.
std::string Kinds_Text(const a_ctemplate& t) {
    std::vector<int> seen;
    std::string out;
    for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g) {
        const int k = t.units[g].kind;
        if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
        seen.push_back(k);
        out += (out.empty() ? "" : ", ") + Kind_Name(k);
    }
    return out;
}

// Characters, not bytes: the width a name takes in a terminal column.
size_t Width(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Pad(const std::string& s, size_t width) {
    return s + std::string(width > Width(s) ? width - Width(s) : 0, ' ');
}

void Print_Table(const std::vector<uint32_t>& rows) {
    struct a_row {
        std::string sort, paper, name, kinds;
    };
    std::vector<a_row> text;
    size_t wsort = 8, wpaper = 5, wname = 4;
    for (uint32_t tx : rows) {
        const a_ctemplate& t = Template_List_Get(tx);
        text.push_back({Field(t.sort, SORTKEY_LEN), Paper_Text(t.papersize, t.tflags),
                        Shown(Field(t.label, LABEL_LEN)), Kinds_Text(t)});
        wsort = std::max(wsort, Width(text.back().sort));
        wpaper = std::max(wpaper, Width(text.back().paper));
        wname = std::max(wname, Width(text.back().name));
    }
    std::printf("%5s  %s  %s  %s  %s\n", "index", Pad("sort key", wsort).c_str(),
                Pad("paper", wpaper).c_str(), Pad("name", wname).c_str(), "kinds");
    for (size_t i = 0; i < rows.size(); ++i)
        std::printf("%5u  %s  %s  %s  %s\n", rows[i], Pad(text[i].sort, wsort).c_str(),
                    Pad(text[i].paper, wpaper).c_str(), Pad(text[i].name, wname).c_str(),
                    text[i].kinds.c_str());
}

} // namespace

int Cli_Layouts(const std::vector<std::string>& args) {
    bool json = false;
    a_filter filter;
    std::string error;
    if (!Parse_Layouts_Args(args, json, filter, error)) return Cli_Usage_Error(NAME, error);
    Build_Template_List();
    std::vector<uint32_t> rows;
    for (uint32_t tx = 1; tx <= Template_List_Count(); ++tx)
        if (Passes(tx, filter)) rows.push_back(tx);
    if (rows.empty() && filter.kind >= 0)
        return Cli_Fail(NAME, "no layout has units of the kind " + Cli_Quoted(Kind_Name(filter.kind)) +
                                  (filter.brand.empty() ? "" : " and the brand " + Cli_Quoted(filter.brand)));
    if (rows.empty()) return Cli_Fail(NAME, "no layout has the brand " + Cli_Quoted(filter.brand));
    if (!json) {
        Print_Table(rows);
        return CLI_OK;
    }
    a_json_writer w;
    w.Begin_Array();
    for (uint32_t tx : rows)
        Layout_Row(w, tx, Template_List_Get(tx));
    w.End_Array();
    std::printf("%s\n", w.Text().c_str());
    return CLI_OK;
}

uint32_t Cli_Find_Layout_Key(const std::string& key) {
    Build_Template_List();
    return Find_Template_By_Name(key, English_Layout_Texts());
}

} // namespace tamrin::app::cli
