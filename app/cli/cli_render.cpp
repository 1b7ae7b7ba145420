// tamrin-cli render (PROJECT.CD4 | --layout KEY) [--unit N] [--canvas A,B,C,D] [--symbol
// A,B,C,D@H,V[,SIZE[,ANGLE]]]...
// [--photo FILE@H,V[,SIZE[,ANGLE]] [--photo-effects shadow,soft,...]]...
// [--text 'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] [--text-effects outline,glow,shadow,underline]]...
// [--print [--dpi N]] [--art FILE] OUT.png: a new project of the layout in memory, the unit
// given a canvas, photos, symbols and texts, and the unit's screen composite (or its print
// rendering, at N dots per inch when given) written with its alpha.
#include "app/cli/cli_command.h"
#include "app/cli/cli_layout_unit.h"
#include "app/cli/cli_project.h"
#include "app/cli/cli_project_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "document/doc.h"
#include "imaging/image_file.h"
#include "imaging/image_file_writers.h"
#include "platform/image_codec.h"
#include "print/print_job.h"
#include "render/outer_mask.h"
#include "render/unit_render.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::render;

namespace tamrin::app::cli {

int Cli_Render(const std::vector<std::string>& args);

namespace {

const char* const NAME = "render";

struct a_render_args {
    std::string key, project, out;
    int32_t unit = 1;
    int32_t dpi = 0; // print resolution; 0: one pixel per cell
    bool print = false;
    a_content_args content;
};

bool Parse_Render_Option(const std::vector<std::string>& args, size_t& i, a_render_args& a,
                         std::string& error) {
    const std::string& x = args[i];
    std::string v;
    const a_arg_taken taken = Parse_Content_Arg(args, i, a.content, error);
    if (taken != ARG_NOT_MINE) return taken == ARG_TAKEN;
    if (x == "--layout") return Cli_Take_Value(args, i, "a layout's sort key, label or name", a.key, error);
    if (x == "--unit") {
        return Cli_Take_Value(args, i, "a unit number from 1 to 250", v, error) &&
               Cli_Parse_Int("--unit", v, 1, MAXNUNITS, a.unit, error);
    }
    if (x == "--dpi") {
        a.print = true;
        return Cli_Take_Value(args, i, "dots per inch, 10 to 2400", v, error) &&
               Cli_Parse_Int("--dpi", v, 10, 2400, a.dpi, error);
    }
    error = "unknown option " + Cli_Quoted(x);
    return false;
}

bool Parse_Render_Args(const std::vector<std::string>& args, a_render_args& a, std::string& error) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--print") {
            a.print = true;
        } else if (args[i].rfind("--", 0) == 0) {
            if (!Parse_Render_Option(args, i, a, error)) return false;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() == 2 && Is_Project_Name(names[0])) {
        a.project = names[0];
        names.erase(names.begin());
    }
    if (a.key.empty() == a.project.empty()) {
        error = a.key.empty()
                    ? "give a project file (PROJECT.CD4) or --layout: the layout's sort key, label or name"
                    : "give a project file or --layout, not both";
        return false;
    }
    if (names.size() != 1) {
        error = names.empty() ? "give the picture file to write (OUT.png)"
                              : "unexpected argument " + Cli_Quoted(names[1]) + " (give one OUT.png)";
        return false;
    }
    a.out = names[0];
    return true;
}

// The composite with its alpha: opaque inside the unit's shape, and 255 minus the outer mask's
// coverage outside it (transparent around a printed disc, faint on screen). Written as PNG.
int32_t Write_With_Alpha(uint32_t ux, a_doc_unit& up, bool printing, a_gworld_rec* world,
                         const std::string& out) {
    a_gworld_ptr copy;
    if (Copy_GWorld(world, copy) != noErr || !copy) return memFullErr;
    const Rect b = Get_GWorld_Bounds(copy.get());
    {
        a_gworld_ptr outer, mask;
        Calc_Outer_Mask(printing, g_doc.doc_template, ux, up, b, outer, mask);
        for (int32_t y = b.top; y < b.bottom; ++y) {
            auto* row = reinterpret_cast<a_win_pixel32*>(PixMap_Row(copy->pix, y));
            const uint8_t* cov = mask ? PixMap_Row(mask->pix, y) : nullptr;
            for (int32_t x = 0; x < Rect_Width(b); ++x)
                row[x].a = uint8_t(cov ? 255 - cov[x] : 255);
        }
    }
    const a_codec_image src{copy->pix.baseAddr, PixMap_RowBytes(copy->pix), PixMap_Width(copy->pix),
                            PixMap_Height(copy->pix), true};
    std::vector<uint8_t> bytes;
    int32_t r = Codec_Encode(Codec_Code("PNGf"), src, 72, 90, bytes);
    copy.reset();
    if (r == 0 && !Image_File_Save_Atomic(out, bytes)) r = EXPORT_SAVE_FAILED;
    return r;
}

// The print image's size: the unit's box at dpi dots per inch, or its cell grid.
Rect Print_Bounds(const a_unit& tu, const a_doc_unit& up, int32_t dpi) {
    if (dpi == 0) return up.paintbounds;
    const double w = (tu.bbox.right - tu.bbox.left) * dpi / 25.4,
                 h = (tu.bbox.bottom - tu.bbox.top) * dpi / 25.4;
    return MakeRect(0, 0, std::max(1, int32_t(w + 0.5)), std::max(1, int32_t(h + 0.5)));
}

int Render_To_File(const a_render_args& a, uint32_t ux) {
    a_doc_unit& up = g_doc.unit(ux);
    a_gworld_ptr print;
    a_gworld_rec* world = nullptr;
    if (a.print) {
        print = Render_Unit_Print(g_doc.doc_template, ux, up,
                                  Print_Bounds(g_doc.doc_template.unit(ux), up, a.dpi));
        world = print.get();
    } else {
        world = Unit_Merge_Check(g_doc.doc_template, ux, up, up.paintbounds);
    }
    if (!world) return Cli_Fail(NAME, "the unit's picture cannot be made (not enough memory)");
    const int32_t r = Write_With_Alpha(ux, up, a.print, world, a.out);
    const Rect written = Get_GWorld_Bounds(world);
    if (r != 0) return Cli_Fail(NAME, Cli_Write_Failure(a.out, r));
    std::printf("unit %u %d x %d\n", ux, Rect_Width(written), Rect_Height(written));
    return CLI_OK;
}

} // namespace

int Cli_Render(const std::vector<std::string>& args) {
    a_render_args a;
    std::string error;
    if (!Parse_Render_Args(args, a, error)) return Cli_Usage_Error(NAME, error);
    if (Export_Format_For_Name(a.out) != FMT_PNG)
        return Cli_Usage_Error(NAME, "the output " + Cli_Quoted(a.out) + " must be a .png file");
    static a_template t;
    if (a.project.empty() && !Cli_Expand_Layout_Unit(NAME, a.key, a.unit, t)) return CLI_FAILED;
    a_cli_session session;
    if (const int bad = Cli_Open_Art(NAME, a.content)) return bad;
    if (!a.project.empty()) {
        if (const int bad = Cli_Read_Project(NAME, a.project)) return bad;
        if (uint32_t(a.unit) > g_doc.doc_template.nunits)
            return Cli_Usage_Error(NAME, "the project has " + std::to_string(g_doc.doc_template.nunits) +
                                             " units; --unit " + std::to_string(a.unit) +
                                             " is not one of them");
        Render_Set_Shape(print::Job_Shape_Context(g_doc.doc_template));
    } else if (const int bad = Cli_Open_Project(NAME, t, uint32_t(a.unit), a.content)) {
        return bad;
    }
    const a_doc_unit& up = g_doc.unit(uint32_t(a.unit));
    if (up.clonef || !up.content)
        return Cli_Fail(NAME,
                        "unit " + std::to_string(a.unit) + " is a clone of the unit above; render that one");
    return Render_To_File(a, uint32_t(a.unit));
}

} // namespace tamrin::app::cli
