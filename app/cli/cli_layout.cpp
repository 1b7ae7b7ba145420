// tamrin-cli layout NAME [--json | --preview OUT.png [--width PIXELS]]: one layout expanded
// into its units, as text, as JSON, or as a picture of the sheet.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_layout_fields.h"
#include "app/cli/json_writer.h"
#include "document/doc.h"
#include "layouts/template.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"

using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::app::cli {

int Cli_Write_Sheet_Preview(const a_template& t, const std::string& out, int32_t width); // cli_shape.cpp
uint32_t Cli_Find_Layout_Key(const std::string& key);                                    // cli_layouts.cpp

namespace {

const char* const NAME = "layout";
// The widest preview: a 32-bit picture row holds at most 16,383 bytes.
constexpr int32_t MAX_PREVIEW_WIDTH = 4095;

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
    const std::string flags = Flag_Text(t.tflags, Template_Flag_Id, NTEMPLATEFLAGS);
    std::printf("%s\n%s\npaper %s (%g x %g mm)  units %u%s\n", label.c_str(),
                Utf16_To_Utf8(Filter_Template_Name(label, English_Layout_Texts())).c_str(),
                Paper_Text(t.papersize, t.tflags).c_str(), t.papersize.x, t.papersize.y, t.nunits,
                flags.empty() ? "" : ("  flags " + flags).c_str());
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        const a_unit& u = t.unit(ux);
        const a_doc_unit& du = g_doc.unit(ux);
        std::printf("%3u  %-28s  (%g, %g)-(%g, %g)  %dx%d  %s%s\n", ux, Kind_Name(u.kind).c_str(),
                    u.bbox.left, u.bbox.top, u.bbox.right, u.bbox.bottom, du.paintbounds.right,
                    du.paintbounds.bottom, du.clonef ? "clone of the unit above" : "original",
                    Flag_Text(u.uflags, Unit_Flag_Id, NUNITFLAGS).empty()
                        ? ""
                        : ("  " + Flag_Text(u.uflags, Unit_Flag_Id, NUNITFLAGS)).c_str());
    }
}

struct a_layout_args {
    std::string key, preview;
    int32_t width = 800;
    bool json = false, has_width = false;
};

bool Parse_Layout_Args(const std::vector<std::string>& args, a_layout_args& a, std::string& error) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--json") {
            a.json = true;
        } else if (args[i] == "--preview") {
            if (!Cli_Take_Value(args, i, "the picture file to write, such as sheet.png", a.preview, error))
                return false;
        } else if (args[i] == "--width") {
            if (!Cli_Take_Value(args, i, "the preview's width in pixels, 1 to 4095", value, error))
                return false;
            int32_t wide = 0;
            if (Cli_Parse_Int("--width", value, 1, INT32_MAX, wide, error) && wide > MAX_PREVIEW_WIDTH) {
                error = "--width " + value +
                        " is wider than a preview can be drawn: a picture row holds at "
                        "most 4095 pixels";
                return false;
            }
            if (!Cli_Parse_Int("--width", value, 1, MAX_PREVIEW_WIDTH, a.width, error)) return false;
            a.has_width = true;
        } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
            error = "unknown option " + Cli_Quoted(args[i]);
            return false;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() > 1) {
        error = "unexpected argument " + Cli_Quoted(names[1]) + " (give one layout)";
        return false;
    }
    if (names.empty() || names[0].empty()) {
        error = "give one layout: its sort key, its label or its name as tamrin-cli layouts shows it";
        return false;
    }
    if (a.has_width && a.preview.empty()) {
        error = "--width sets the width of a --preview picture; give --preview OUT.png too";
        return false;
    }
    if (a.json && !a.preview.empty()) {
        error = "--json and --preview cannot be used together";
        return false;
    }
    a.key = names[0];
    return true;
}

void Print_Layout_Json(const a_template& t) {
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
    Paper_Json(w, t.papersize);
    w.Key("nunits");
    w.Int(t.nunits);
    w.Key("units");
    w.Begin_Array();
    for (uint32_t ux = 1; ux <= t.nunits; ++ux)
        Unit_Json(w, t.unit(ux), g_doc.unit(ux));
    w.End_Array();
    w.End_Object();
    std::printf("%s\n", w.Text().c_str());
}

} // namespace

int Cli_Layout(const std::vector<std::string>& args) {
    a_layout_args a;
    std::string error;
    if (!Parse_Layout_Args(args, a, error)) return Cli_Usage_Error(NAME, error);
    const uint32_t tx = Cli_Find_Layout_Key(a.key);
    if (tx == 0)
        return Cli_Fail(NAME, "no layout has the sort key, label or name " + Cli_Quoted(a.key) +
                                  " (tamrin-cli layouts lists them)");
    static a_template t;
    const a_expand_result r = Expand_Template(Template_List_Get(tx), t);
    if (r != EXPAND_OK || !Doc_New(t))
        return Cli_Fail(NAME, "the layout " + Cli_Quoted(a.key) + " cannot be used: " + Expand_Failure(r));
    if (!a.preview.empty()) return Cli_Write_Sheet_Preview(t, a.preview, a.width);
    if (a.json)
        Print_Layout_Json(t);
    else
        Print_Layout_Text(t);
    return CLI_OK;
}

} // namespace tamrin::app::cli
