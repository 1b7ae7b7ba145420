// tamrin-cli layouts [--json] and tamrin-cli layout SORT_KEY_OR_LABEL [--json]: the working list
// and one expanded layout.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/json_writer.h"
#include "document/doc.h"
#include "layouts/template.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"

using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::app::cli {

int Cli_Write_Sheet_Preview(const a_template& t, const std::string& out, int32_t width); // cli_shape.cpp

namespace {

std::string Field(const char* s, int cap) {
    return std::string(s, strnlen(s, cap));
}

bool Parse_Json_Flag(const std::vector<std::string>& args, std::vector<std::string>& rest) {
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else
            rest.push_back(a);
    }
    return json;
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

void Paper(a_json_writer& w, a_fpoint p) {
    w.Begin_Object();
    w.Key("x");
    w.Number(p.x);
    w.Key("y");
    w.Number(p.y);
    w.End_Object();
}

void FRect(a_json_writer& w, const a_frect& r) {
    w.Begin_Object();
    w.Key("left");
    w.Number(r.left);
    w.Key("top");
    w.Number(r.top);
    w.Key("right");
    w.Number(r.right);
    w.Key("bottom");
    w.Number(r.bottom);
    w.End_Object();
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
    w.String(Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts())));
    w.Key("brand");
    w.String(Extract_Brand(label));
    w.Key("papersize");
    Paper(w, t.papersize);
    w.Key("tflags");
    Flag_Names(w, t.tflags, Template_Flag_Id, NTEMPLATEFLAGS);
    w.Key("kinds");
    w.Begin_Array();
    for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g)
        w.String(std::string(Unit_Kind_Id(t.units[g].kind)));
    w.End_Array();
    w.End_Object();
}

int Cmd_Layouts(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    const bool json = Parse_Json_Flag(args, rest);
    if (!rest.empty()) return Cli_Usage("layouts");
    Build_Template_List();
    const uint32_t n = Template_List_Count();
    if (json) {
        a_json_writer w;
        w.Begin_Array();
        for (uint32_t tx = 1; tx <= n; ++tx)
            Layout_Row(w, tx, Template_List_Get(tx));
        w.End_Array();
        std::printf("%s\n", w.Text().c_str());
        return CLI_OK;
    }
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const a_ctemplate& t = Template_List_Get(tx);
        const std::string label = Field(t.label, LABEL_LEN);
        std::string kinds;
        for (uint32_t g = 0; g < t.nunits && g < MAXCUNITS; ++g)
            kinds += (g ? "," : "") + std::string(Unit_Kind_Id(t.units[g].kind));
        std::printf("%4u  %-12s  %-32s  %g x %g  %s\n", tx, Field(t.sort, SORTKEY_LEN).c_str(),
                    Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts())).c_str(), t.papersize.x,
                    t.papersize.y, kinds.c_str());
    }
    return CLI_OK;
}

// The first working-list entry whose sort key or label equals key.
uint32_t Find_Layout_Key(const std::string& key) {
    const uint32_t n = Template_List_Count();
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const a_ctemplate& t = Template_List_Get(tx);
        if (Field(t.sort, SORTKEY_LEN) == key || Field(t.label, LABEL_LEN) == key) return tx;
    }
    return 0;
}

const char* Expand_Failure(a_expand_result r) {
    switch (r) {
    case EXPAND_BAD_GROUPS:
        return "it has no unit groups or more than 6";
    case EXPAND_BAD_COUNT:
        return "a unit group has no columns or no rows";
    case EXPAND_TOO_MANY_UNITS:
        return "it has more than 250 units";
    case EXPAND_BAD_SIZE:
        return "a unit has no positive size";
    case EXPAND_BAD_KIND:
        return "a unit group has no known kind";
    default:
        return "";
    }
}

void Unit_Json(a_json_writer& w, const a_unit& u, const a_doc_unit& du) {
    w.Begin_Object();
    w.Key("kind");
    w.String(std::string(Unit_Kind_Id(u.kind)));
    w.Key("uflags");
    Flag_Names(w, u.uflags, Unit_Flag_Id, NUNITFLAGS);
    w.Key("bbox");
    FRect(w, u.bbox);
    w.Key("bleed");
    FRect(w, u.bleed);
    w.Key("meas");
    w.Begin_Array();
    for (float m : u.meas)
        w.Number(m);
    w.End_Array();
    w.Key("paintbounds");
    w.Begin_Object();
    w.Key("top");
    w.Int(du.paintbounds.top);
    w.Key("left");
    w.Int(du.paintbounds.left);
    w.Key("bottom");
    w.Int(du.paintbounds.bottom);
    w.Key("right");
    w.Int(du.paintbounds.right);
    w.End_Object();
    a_coord_mapping m{};
    Calc_Unit_Mapping(u, du.paintbounds, m);
    w.Key("mapping");
    w.Begin_Object();
    w.Key("fdecx");
    w.Number(m.fdecx);
    w.Key("fdecy");
    w.Number(m.fdecy);
    w.Key("multx");
    w.Number(m.multx);
    w.Key("multy");
    w.Number(m.multy);
    w.Key("originx");
    w.Number(m.originx);
    w.Key("originy");
    w.Number(m.originy);
    w.End_Object();
    w.Key("groupx");
    w.Int(du.groupx);
    w.Key("clonef");
    w.Bool(du.clonef);
    w.Key("printf");
    w.Bool(du.printf);
    w.End_Object();
}

void Print_Layout_Text(const a_template& t) {
    const std::string label = Field(t.label, LABEL_LEN);
    std::printf("%s\n%s\npaper %g x %g  flags %s  units %u\n", label.c_str(),
                Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts())).c_str(), t.papersize.x,
                t.papersize.y, Flag_Text(t.tflags, Template_Flag_Id, NTEMPLATEFLAGS).c_str(), t.nunits);
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        const a_unit& u = t.unit(ux);
        const a_doc_unit& du = g_doc.unit(ux);
        std::printf("%3u  %-20s  (%g, %g)-(%g, %g)  %dx%d  %s%s\n", ux,
                    std::string(Unit_Kind_Id(u.kind)).c_str(), u.bbox.left, u.bbox.top, u.bbox.right,
                    u.bbox.bottom, du.paintbounds.right, du.paintbounds.bottom,
                    du.clonef ? "clone of the unit above" : "original",
                    Flag_Text(u.uflags, Unit_Flag_Id, NUNITFLAGS).empty()
                        ? ""
                        : ("  " + Flag_Text(u.uflags, Unit_Flag_Id, NUNITFLAGS)).c_str());
    }
}

// Takes --preview OUT and --width N (1..16383, default 800) out of args.
bool Parse_Preview(std::vector<std::string>& args, std::string& preview, int32_t& width) {
    std::vector<std::string> rest;
    bool has_width = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--preview" && args[i] != "--width") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) return false;
        const std::string& v = args[++i];
        if (args[i - 1] == "--preview") {
            preview = v;
            continue;
        }
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), width);
        if (ec != std::errc() || end != v.data() + v.size() || width < 1 || width > 16383) return false;
        has_width = true;
    }
    args = rest;
    return !(has_width && preview.empty());
}

int Cmd_Layout(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    const bool json = Parse_Json_Flag(args, rest);
    std::string preview;
    int32_t width = 800;
    if (!Parse_Preview(rest, preview, width) || (json && !preview.empty())) return Cli_Usage("layout");
    if (rest.size() != 1 || rest[0].empty()) return Cli_Usage("layout");
    Build_Template_List();
    const uint32_t tx = Find_Layout_Key(rest[0]);
    if (tx == 0) {
        std::fprintf(stderr, "tamrin-cli: no layout has the sort key or label \"%s\"\n", rest[0].c_str());
        return CLI_FAILED;
    }
    static a_template t;
    const a_expand_result r = Expand_Template(Template_List_Get(tx), t);
    if (r != EXPAND_OK || !Doc_New(t)) {
        std::fprintf(stderr, "tamrin-cli: layout \"%s\" cannot be used: %s\n", rest[0].c_str(),
                     Expand_Failure(r));
        return CLI_FAILED;
    }
    if (!preview.empty()) return Cli_Write_Sheet_Preview(t, preview, width);
    if (!json) {
        Print_Layout_Text(t);
        return CLI_OK;
    }
    const std::string label = Field(t.label, LABEL_LEN);
    a_json_writer w;
    w.Begin_Object();
    w.Key("label");
    w.String(label);
    w.Key("name");
    w.String(Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts())));
    w.Key("tflags");
    Flag_Names(w, t.tflags, Template_Flag_Id, NTEMPLATEFLAGS);
    w.Key("papersize");
    Paper(w, t.papersize);
    w.Key("nunits");
    w.Int(t.nunits);
    w.Key("units");
    w.Begin_Array();
    for (uint32_t ux = 1; ux <= t.nunits; ++ux)
        Unit_Json(w, t.unit(ux), g_doc.unit(ux));
    w.End_Array();
    w.End_Object();
    std::printf("%s\n", w.Text().c_str());
    return CLI_OK;
}

} // namespace

int Cli_Layouts(const std::vector<std::string>& args) {
    return Cmd_Layouts(args);
}
int Cli_Layout(const std::vector<std::string>& args) {
    return Cmd_Layout(args);
}
uint32_t Cli_Find_Layout_Key(const std::string& key) {
    return Find_Layout_Key(key);
}

} // namespace tamrin::app::cli
