// tamrin-cli shape KEY --unit N OUT.png [--outline]: a unit's printable shape on its own pixel
// grid (255 inside, 0 outside and in its holes), optionally with the cut outline over it; and
// the sheet preview behind tamrin-cli layout KEY --preview OUT.png [--width N].
#include "app/cli/cli_layout_unit.h"
#include "app/cli/cli_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "imaging/image_file.h"
#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/outline.h"
#include "layouts/sheet_preview.h"
#include "layouts/template.h"
#include "layouts/template_list.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/platform_init.h"
#include "platform/port_guard.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::imaging;
using namespace tamrin::layouts;

namespace tamrin::app::cli {

int Cli_Shape(const std::vector<std::string>& args);
int Cli_Write_Sheet_Preview(const a_template& t, const std::string& out, int32_t width);

namespace {

constexpr int32_t k_max_side = 16383; // the longest row a world holds at 8 bits

struct a_shape_session {
    a_shape_session() {
        a_platform_inputs in;
        in.hooks.internal_error = [](const char* where) {
            std::fprintf(stderr, "tamrin-cli: internal error in %s\n", where);
        };
        Platform_Init(in);
        Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        Mapping_Stack_Init();
    }
    ~a_shape_session() {
        Mapping_Stack_Shutdown();
        Codec_Shutdown();
        Platform_Shutdown();
    }
};

std::string Unknown_Format(const std::string& out) {
    return "unknown picture format for " + Cli_Quoted(out) + " (use .png, .bmp, .jpg, .tif, .pict or .psd)";
}

// An 8-bit picture as grey 32-bit pixels, written in the format of the output name.
int Write_Grey(a_gworld_rec* grey, const std::string& out) {
    const Rect b = Get_GWorld_Bounds(grey);
    a_gworld_ptr rgb;
    if (New_GWorld(b, 32, nullptr, rgb) != noErr) return memFullErr;
    for (int32_t y = b.top; y < b.bottom; ++y) {
        const uint8_t* s = PixMap_Row(grey->pix, y);
        a_win_pixel32* d = reinterpret_cast<a_win_pixel32*>(PixMap_Row(rgb->pix, y));
        for (int32_t x = 0; x < Rect_Width(b); ++x)
            d[x] = Make_Pixel32(s[x], s[x], s[x], 255);
    }
    return Export_World(Export_Format_For_Name(out), 72, out, rgb.get());
}

// Paints the unit's region (bled, holes out) at 255 and, with outline, its cut line at 128.
void Draw_Unit_Shape(const a_template& t, uint32_t ux, bool outline, a_gworld_rec* world) {
    const a_unit& unit = t.unit(ux);
    a_shape_context ctx;
    ctx.doc_template = &t;
    a_unit bled;
    Calc_Adjusted_Unit(ctx, true, false, NO_ADJUSTF, NOT_DIRECT, unit, bled);
    a_coord_mapping mapping;
    Calc_Unit_Mapping(bled, Get_GWorld_Bounds(world), mapping);
    const a_port_guard port(world);
    if (!port.ok()) return;
    if (Push_Mapping(mapping)) {
        a_iunit iunit;
        Map_Unit(bled, iunit);
        a_region_ptr rgn;
        Calc_Unit_Region(true, iunit, rgn);
        SetForeOpacity(100);
        PaintRgn(rgn.get());
        if (outline) {
            SetForeOpacity(50);
            Rect used;
            Outline_Shape(ctx, ux, false, SOLID_LINE, 2, 10, true, INSIDE_BLEED, used);
        }
        Pop_Mapping();
    }
    PenNormal();
}

struct a_shape_args {
    std::string key, out;
    int32_t unit = 0;
    bool outline = false;
};

bool Parse_Shape_Args(const std::vector<std::string>& args, a_shape_args& a, std::string& error) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--outline") {
            a.outline = true;
        } else if (args[i] == "--unit") {
            if (!Cli_Take_Value(args, i, "a unit number from 1 to 250", value, error) ||
                !Cli_Parse_Int("--unit", value, 1, MAXNUNITS, a.unit, error))
                return false;
        } else if (args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-') {
            error = "unknown option " + Cli_Quoted(args[i]);
            return false;
        } else {
            names.push_back(args[i]);
        }
    }
    if (names.size() != 2 || names[0].empty()) {
        error = "give a layout and the picture file to write (LAYOUT OUT.png)";
        return false;
    }
    if (a.unit == 0) {
        error = "--unit N is needed: the number of the unit, from 1";
        return false;
    }
    a.key = names[0];
    a.out = names[1];
    return true;
}

} // namespace

int Cli_Shape(const std::vector<std::string>& args) {
    a_shape_args a;
    std::string error;
    if (!Parse_Shape_Args(args, a, error)) return Cli_Usage_Error("shape", error);
    if (Export_Format_For_Name(a.out) == FMT_COUNT) return Cli_Usage_Error("shape", Unknown_Format(a.out));
    static a_template t;
    if (!Cli_Expand_Layout_Unit("shape", a.key, a.unit, t)) return CLI_FAILED;
    Rect bounds;
    Calc_Unit_Bounds(t.unit(a.unit), bounds);
    a_shape_session session;
    a_gworld_ptr world;
    if (EmptyRect(bounds) || New_GWorld(bounds, 8, gray_ctable, world) != noErr)
        return Cli_Fail("shape", "the unit's picture (" + std::to_string(Rect_Width(bounds)) + " x " +
                                     std::to_string(Rect_Height(bounds)) + " pixels) cannot be made");
    Draw_Unit_Shape(t, uint32_t(a.unit), a.outline, world.get());
    const int r = Write_Grey(world.get(), a.out);
    if (r != 0) return Cli_Fail("shape", Cli_Write_Failure(a.out, r));
    std::printf("width %d height %d\n", Rect_Width(bounds), Rect_Height(bounds));
    return CLI_OK;
}

int Cli_Write_Sheet_Preview(const a_template& t, const std::string& out, int32_t width) {
    if (Export_Format_For_Name(out) == FMT_COUNT) return Cli_Usage_Error("layout", Unknown_Format(out));
    a_shape_session session;
    a_shape_context ctx;
    ctx.doc_template = &t;
    const int32_t height = Sheet_Preview_Height(ctx, t, width, k_max_side);
    if (height <= 0) return Cli_Fail("layout", "the layout has no size to preview");
    a_gworld_ptr world;
    if (New_GWorld(MakeRect(0, 0, width, height), 32, nullptr, world) != noErr)
        return Cli_Fail("layout", "a preview of " + std::to_string(width) + " x " + std::to_string(height) +
                                      " pixels cannot be made (not enough memory); choose a smaller --width");
    Draw_Sheet_Preview(ctx, t, world.get());
    const int32_t r = Export_World(Export_Format_For_Name(out), 72, out, world.get());
    if (r != 0) return Cli_Fail("layout", Cli_Write_Failure(out, r));
    std::printf("preview %d x %d\n", width, height);
    return CLI_OK;
}

} // namespace tamrin::app::cli
