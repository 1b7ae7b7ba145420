// tamrin-cli new LAYOUT OUT.CD4 [content options of render]: a new project of the layout with the
// content given, saved as a project file.
// tamrin-cli info PROJECT.CD4 [--json]: what a project file holds: its layout, units with their
// canvas, paint layer and objects, fonts and the defects a read found.
#include "app/cli/cli_command.h"
#include "app/cli/cli_layout_fields.h"
#include "app/cli/cli_layout_unit.h"
#include "app/cli/cli_project.h"
#include "app/cli/cli_project_file.h"
#include "app/cli/json_writer.h"
#include "app/project_services.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/text_rec.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "imaging/image_file.h"
#include "platform/utf16.h"
#include "platform/font_list.h"
#include "project/project_bind.h"
#include "project/project_fonts.h"

using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::project;

namespace tamrin::app::cli {

int Cli_New(const std::vector<std::string>& args);
int Cli_Info(const std::vector<std::string>& args);

// Compares only the text after the last '.', uppercased: "a.b.cd4" and ".cd4" pass, "cd4" and
// "file.cd4x" fail.
bool Is_Project_Name(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char& c : ext)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return ext == "CD4";
}

int Cli_Read_Project(const char* command, const std::string& path) {
    std::string why;
    if (!Open_Project_File(path, true, why)) return Cli_Fail(command, "cannot read " + path + ": " + why);
    return CLI_OK;
}

namespace {

const char* const NEW_NAME = "new";
const char* const INFO_NAME = "info";

// strnlen caps the read at LABEL_LEN, so a label that fills the field with no terminating zero
// still yields LABEL_LEN characters.
std::string Label_Text(const a_template& t) {
    return std::string(t.label, strnlen(t.label, LABEL_LEN));
}

// The key as the string "A,B,C,D", the same form the content options take.
std::string Key_Json(const art::a_keyset& k) {
    return std::to_string(k.a) + "," + std::to_string(k.b) + "," + std::to_string(k.c) + "," +
           std::to_string(k.d);
}

// Indexes a name table in a_oj_kind order; any value at or above NOJKINDS gives "unknown".
const char* Object_Kind_Name(a_oj_kind k) {
    static const char* const names[NOJKINDS] = {"photo", "symbol", "slot", "text", "paint"};
    return k < NOJKINDS ? names[k] : "unknown";
}

// Takes xyl[1] up to xyl[nxyl - 1], capped at MAX_NXYL, one UTF-16 unit each, and converts the
// result to UTF-8. For example, nxyl 4 yields xyl[1..3], three characters. The font index is
// turned into its name.
void Json_Text_Fields(a_json_writer& j, const a_om_rec& om) {
    std::u16string text;
    for (int32_t cx = 1; cx < om.nxyl && cx <= MAX_NXYL; ++cx)
        text.push_back(om.xyl[cx].cc_char);
    j.Key("text");
    j.String(platform::Utf16_To_Utf8(text));
    j.Key("font");
    j.String(platform::Utf16_To_Utf8(platform::FontX_To_Name(int32_t(om.fontx))));
    j.Key("size");
    j.Int(om.size);
    j.Key("layout");
    j.Int(om.layout);
}

// Objects with a photo record, symbols included, report their destination centre, source kind, a
// key only for database sources, horizontal scaling and angle. Text records report their anchor
// and text fields. ph is tested first, and an object with neither gets only its kind.
void Json_Object(a_json_writer& j, const a_oj_item& it) {
    j.Begin_Object();
    j.Key("kind");
    j.String(Object_Kind_Name(it.kind));
    if (it.ph) {
        j.Key("h");
        j.Int(it.ph->dst_center.h);
        j.Key("v");
        j.Int(it.ph->dst_center.v);
        j.Key("source");
        j.Int(it.ph->spec.source.kind);
        if (it.ph->spec.source.kind == effects::SOURCE_DATABASE) {
            j.Key("key");
            j.String(Key_Json(it.ph->spec.source.key));
        }
        j.Key("scaling");
        j.Int(it.ph->spec.scalingh);
        j.Key("angle");
        j.Int(it.ph->spec.angle);
    } else if (it.om) {
        j.Key("h");
        j.Int(it.om->anchor.h);
        j.Key("v");
        j.Int(it.om->anchor.v);
        Json_Text_Fields(j, *it.om);
    }
    j.End_Object();
}

// Width and height come from paintbounds. Canvas, paint flag and objects appear only when the unit
// has content, with objects listed from index 1 to nlist.
void Json_Unit(a_json_writer& j, uint32_t ux, const a_doc_unit& up) {
    j.Begin_Object();
    j.Key("unit");
    j.Int(ux);
    j.Key("clone");
    j.Bool(up.clonef);
    j.Key("width");
    j.Int(Rect_Width(up.paintbounds));
    j.Key("height");
    j.Int(Rect_Height(up.paintbounds));
    if (up.content) {
        j.Key("canvas");
        j.String(Key_Json(up.content->canv.cv.canvas_key));
        j.Key("paint_in_use");
        j.Bool(up.paintinuse);
        j.Key("objects");
        j.Begin_Array();
        for (int32_t omx = 1; omx <= up.content->oj.nlist; ++omx)
            Json_Object(j, up.content->oj.at(omx));
        j.End_Array();
    }
    j.End_Object();
}

// Lists the names Collect_Fonts gathers from the open document, each stored font index resolved to
// a name.
void Json_Fonts(a_json_writer& j) {
    j.Key("fonts");
    j.Begin_Array();
    const std::vector<a_stored_font> fonts =
        Collect_Fonts(g_doc, [](uint32_t x) { return platform::FontX_To_Name(int32_t(x)); });
    for (const a_stored_font& f : fonts)
        j.String(platform::Utf16_To_Utf8(f.name));
    j.End_Array();
}

// Plain output is three lines: the layout label, the unit count, and the defects or "none". JSON
// adds paper size, every unit and the fonts, and lists each defect index 0..NDEFECTS-1 that
// Has_Defect reports.
int Print_Info(bool json, a_defect_set defects) {
    const a_template& t = g_doc.doc_template;
    if (!json) {
        std::printf("layout %s\nunits %u\ndefects %s\n", Label_Text(t).c_str(), t.nunits,
                    defects ? Defect_Names(defects).c_str() : "none");
        return CLI_OK;
    }
    a_json_writer j;
    j.Begin_Object();
    j.Key("template");
    j.Begin_Object();
    j.Key("label");
    j.String(Label_Text(t));
    j.Key("paper_width");
    j.Number(t.papersize.x);
    j.Key("paper_height");
    j.Number(t.papersize.y);
    j.Key("units");
    j.Int(t.nunits);
    j.End_Object();
    j.Key("units");
    j.Begin_Array();
    for (uint32_t ux = 1; ux <= t.nunits; ++ux)
        Json_Unit(j, ux, g_doc.unit(ux));
    j.End_Array();
    Json_Fonts(j);
    j.Key("defects");
    j.Begin_Array();
    for (int d = 0; d < NDEFECTS; ++d)
        if (Has_Defect(defects, a_defect(d))) j.String(Defect_Name(a_defect(d)));
    j.End_Array();
    j.End_Object();
    std::printf("%s\n", j.Text().c_str());
    return CLI_OK;
}

} // namespace

int Cli_New(const std::vector<std::string>& args) {
    a_content_args content;
    std::vector<std::string> names;
    std::string error;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) != 0) {
            names.push_back(args[i]);
            continue;
        }
        const a_arg_taken taken = Parse_Content_Arg(args, i, content, error);
        if (taken == ARG_NOT_MINE) return Cli_Usage_Error(NEW_NAME, "unknown option " + Cli_Quoted(args[i]));
        if (taken == ARG_BAD) return Cli_Usage_Error(NEW_NAME, error);
    }
    if (names.size() != 2) return Cli_Usage_Error(NEW_NAME, "give the layout and the project file to write");
    if (!Is_Project_Name(names[1]))
        return Cli_Usage_Error(NEW_NAME, "the output " + Cli_Quoted(names[1]) + " must be a .CD4 file");
    // Cli_Expand_Layout_Unit reports its own failure, so only CLI_FAILED is returned.
    static a_template t;
    if (!Cli_Expand_Layout_Unit(NEW_NAME, names[0], 1, t)) return CLI_FAILED;
    a_cli_session session;
    if (const int bad = Cli_Open_Art(NEW_NAME, content)) return bad;
    if (const int bad = Cli_Open_Project(NEW_NAME, t, 0, content)) return bad;
    // Any Doc_Write failure is reported as a save failure of the output file, with no finer
    // reason.
    if (!Doc_Write(names[1], App_Project_Services(true)))
        return Cli_Fail(NEW_NAME, Cli_Write_Failure(names[1], imaging::EXPORT_SAVE_FAILED));
    std::printf("project %s: %u units\n", names[1].c_str(), t.nunits);
    return CLI_OK;
}

// --json may appear anywhere among the arguments; any other word starting with -- is a usage
// error.
int Cli_Info(const std::vector<std::string>& args) {
    bool json = false;
    std::vector<std::string> names;
    for (const std::string& a : args) {
        if (a == "--json") {
            json = true;
        } else if (a.rfind("--", 0) == 0) {
            return Cli_Usage_Error(INFO_NAME, "unknown option " + Cli_Quoted(a));
        } else {
            names.push_back(a);
        }
    }
    if (names.size() != 1) return Cli_Usage_Error(INFO_NAME, "give one project file (PROJECT.CD4)");
    a_cli_session session;
    // An empty content set makes Cli_Open_Art open the installed art database with no keys to
    // check, so the project is read with that database open.
    a_content_args none;
    if (const int bad = Cli_Open_Art(INFO_NAME, none)) return bad;
    // Open_Project_File fills defects even when the read succeeds, so Print_Info can list them.
    a_defect_set defects = 0;
    std::string why;
    if (!Open_Project_File(names[0], true, why, &defects))
        return Cli_Fail(INFO_NAME, "cannot read " + names[0] + ": " + why);
    return Print_Info(json, defects);
}

} // namespace tamrin::app::cli
