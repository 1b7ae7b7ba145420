// tamrin-cli render --layout KEY [--unit N] [--canvas A,B,C,D] [--symbol A,B,C,D@H,V[,SIZE[,ANGLE]]]...
// [--text 'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]] [--text-effects outline,glow,shadow,underline]]...
// [--print [--dpi N]] [--art FILE] OUT.png: a new project of the layout in memory, the unit
// given a canvas, symbols and texts, and the unit's screen composite (or its print rendering,
// at N dots per inch when given) written with its alpha.
#include "app/cli/cli_layout_unit.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art/art_file.h"
#include "decor/canvas.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "content/photo.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "imaging/image_file.h"
#include "imaging/image_file_writers.h"
#include "layouts/coord_mapping.h"
#include "layouts/template_list.h"
#include "platform/font_draw.h"
#include "platform/font_list.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/platform_init.h"
#include "render/outer_mask.h"
#include "render/text_hook.h"
#include "render/unit_render.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::imaging;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::effects;
using namespace tamrin::decor;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;

namespace tamrin::app::cli {

int Cli_Render(const std::vector<std::string>& args);

namespace {

struct a_symbol_arg {
    a_keyset key;
    int32_t h, v, size = 800, angle = 0;
};

struct a_render_args {
    std::string key, out, art;
    int32_t unit = 1;
    int32_t dpi = 0; // print resolution; 0: one pixel per cell
    bool print = false, has_canvas = false;
    a_keyset canvas{};
    std::vector<a_symbol_arg> symbols;
    std::vector<a_text_arg> texts;
};

bool Parse_Ints(const std::string& s, std::vector<int32_t>& out) {
    out.clear();
    const char* p = s.data();
    const char* end = s.data() + s.size();
    while (p < end) {
        int32_t v = 0;
        auto [q, ec] = std::from_chars(p, end, v);
        if (ec != std::errc() || v < INT16_MIN || v > INT16_MAX) return false;
        out.push_back(v);
        if (q == end) break;
        if (*q != ',') return false;
        p = q + 1;
        if (p == end) return false;
    }
    return !out.empty();
}

bool Parse_Key(const std::string& s, a_keyset& key) {
    std::vector<int32_t> v;
    if (!Parse_Ints(s, v) || v.size() != 4) return false;
    key = a_keyset{int16_t(v[0]), int16_t(v[1]), int16_t(v[2]), int16_t(v[3])};
    return true;
}

bool Parse_Symbol(const std::string& s, a_symbol_arg& sym) {
    const size_t at = s.find('@');
    std::vector<int32_t> v;
    if (at == std::string::npos || !Parse_Key(s.substr(0, at), sym.key) || !Parse_Ints(s.substr(at + 1), v) ||
        v.size() < 2 || v.size() > 4)
        return false;
    sym.h = v[0];
    sym.v = v[1];
    if (v.size() > 2) sym.size = v[2];
    if (v.size() > 3) sym.angle = v[3];
    return sym.size >= SPEC_SCALING.min && sym.size <= 32767 && sym.angle >= SPEC_ANGLE.min &&
           sym.angle <= SPEC_ANGLE.max;
}

bool Parse_Render_Args(const std::vector<std::string>& args, a_render_args& a) {
    std::vector<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& x = args[i];
        const bool more = i + 1 < args.size();
        if (x == "--print") {
            a.print = true;
        } else if (x == "--layout" && more) {
            a.key = args[++i];
        } else if (x == "--art" && more) {
            a.art = args[++i];
        } else if (x == "--unit" && more) {
            std::vector<int32_t> v;
            if (!Parse_Ints(args[++i], v) || v.size() != 1 || v[0] < 1 || v[0] > MAXNUNITS) return false;
            a.unit = v[0];
        } else if (x == "--canvas" && more) {
            if (!Parse_Key(args[++i], a.canvas)) return false;
            a.has_canvas = true;
        } else if (x == "--symbol" && more) {
            a_symbol_arg s;
            if (!Parse_Symbol(args[++i], s) || a.symbols.size() >= size_t(MAX_OJ - 1)) return false;
            a.symbols.push_back(s);
        } else if (x == "--text" && more) {
            a_text_arg t;
            if (!Parse_Text_Arg(args[++i], t) || a.texts.size() >= size_t(MAX_OJ - 1)) return false;
            a.texts.push_back(t);
        } else if (x == "--text-effects" && more) {
            if (a.texts.empty() || !Parse_Text_Effects(args[++i], a.texts.back())) return false;
        } else if (x == "--dpi" && more) {
            std::vector<int32_t> v;
            if (!Parse_Ints(args[++i], v) || v.size() != 1 || v[0] < 10 || v[0] > 2400) return false;
            a.dpi = v[0];
            a.print = true;
        } else if (x.rfind("--", 0) == 0) {
            return false;
        } else {
            names.push_back(x);
        }
    }
    if (names.size() != 1 || a.key.empty()) return false;
    a.out = names[0];
    return true;
}

// The art database beside the program (or one folder up, where the build puts it).
std::string Default_Art_Path() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "Tamrin.ART4";
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "Tamrin.ART4")) return (dir / "Tamrin.ART4").string();
        if (dir == dir.parent_path() || dir == exe.parent_path().parent_path()) break;
    }
    return "Tamrin.ART4";
}

struct a_render_session {
    a_render_session() {
        a_platform_inputs in;
        in.hooks.internal_error = [](const char* where) {
            std::fprintf(stderr, "tamrin-cli: internal error in %s\n", where);
        };
        in.hooks.missing_key = [](int16_t a, int16_t b, int16_t c, int16_t d) {
            std::fprintf(stderr, "tamrin-cli: art item %d.%d.%d.%d is missing or damaged\n", a, b, c, d);
        };
        Platform_Init(in);
        Codec_Init(Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
        Mapping_Stack_Init();
        OP_Init();
        Pixt_Cache_Init(PIXT_MIN_BUDGET);
        Fonts_Init(a_font_inputs{});
        const a_missing_text_ops missing_words{Interface_Text_Width, Interface_Draw_Text};
        Cache_Init(CACHE_MIN_LIMIT * 2, &missing_words);
        Text_Init(Cli_Text_Inputs());
        a_oj_hooks oj_hooks;
        oj_hooks.text = Text_Table_Ops();
        Obj_Init(oj_hooks);
        a_render_settings settings;
        settings.draw_text = Render_Text_Block;
        Render_Init(settings);
        a_doc_hooks hooks;
        hooks.new_content = [](a_doc_unit& up, const a_unit& spec) {
            up.content = New_Unit_Content(spec.kind);
        };
        hooks.dispose_content = [](a_doc_unit& up) { Dispose_Unit_Content(up.content); };
        hooks.copy_content = [](const a_doc_unit& src, a_doc_unit& dst) {
            dst.content = src.content ? Copy_Unit_Content(*src.content) : nullptr;
        };
        Doc_Init(hooks);
    }
    ~a_render_session() {
        Doc_Shutdown();
        Render_Shutdown();
        Obj_Shutdown();
        Text_Shutdown();
        Cache_Shutdown();
        Pixt_Cache_Shutdown();
        OP_Stop();
        Mapping_Stack_Shutdown();
        Codec_Shutdown();
        Fonts_Shutdown();
        Platform_Shutdown();
    }
};

// Symbol colours taken in turn, so that neighbouring symbols can be told apart.
constexpr a_win_pixel32 k_symbol_colours[] = {{{0x20, 0x20, 0xC0, 0xFF}},
                                              {{0xB0, 0x60, 0x10, 0xFF}},
                                              {{0x30, 0x90, 0x20, 0xFF}},
                                              {{0x20, 0x20, 0x20, 0xFF}}};

// The composite with its alpha: opaque inside the unit's shape, and 255 minus the outer mask's
// coverage outside it (transparent around a printed disc, faint on screen). Written as PNG.
int32_t Write_With_Alpha(uint32_t ux, a_doc_unit& up, bool printing, a_gworld_rec* world,
                         const std::string& out) {
    a_gworld_rec* copy = nullptr;
    if (Copy_GWorld(world, copy) != noErr || !copy) return memFullErr;
    const Rect b = Get_GWorld_Bounds(copy);
    a_gworld_rec* outer = nullptr;
    a_gworld_rec* mask = nullptr;
    Calc_Outer_Mask(printing, g_doc.doc_template, ux, up, b, outer, mask);
    for (int32_t y = b.top; y < b.bottom; ++y) {
        auto* row = reinterpret_cast<a_win_pixel32*>(PixMap_Row(copy->pix, y));
        const uint8_t* cov = mask ? PixMap_Row(mask->pix, y) : nullptr;
        for (int32_t x = 0; x < Rect_Width(b); ++x)
            row[x].a = uint8_t(cov ? 255 - cov[x] : 255);
    }
    Dispose_GWorld(outer);
    Dispose_GWorld(mask);
    const a_codec_image src{copy->pix.baseAddr, PixMap_RowBytes(copy->pix), PixMap_Width(copy->pix),
                            PixMap_Height(copy->pix), true};
    std::vector<uint8_t> bytes;
    int32_t r = Codec_Encode(Codec_Code("PNGf"), src, 72, 90, bytes);
    Dispose_GWorld(copy);
    if (r == 0 && !Image_File_Save_Atomic(out, bytes)) r = CODEC_WRITE_FAILED;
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
    if (up.clonef || !up.content) {
        std::fprintf(stderr, "tamrin-cli render: unit %u is a clone; render its master\n", ux);
        return CLI_FAILED;
    }
    if (a.has_canvas) {
        a_keyset full;
        if (a.canvas.a != ART_CLASS_CANVAS || !Find_Full_Canvas(a.canvas, full)) {
            std::fprintf(stderr, "tamrin-cli render: the art database has no canvas %d,%d,%d,%d\n",
                         a.canvas.a, a.canvas.b, a.canvas.c, a.canvas.d);
            return CLI_FAILED;
        }
        Canvas_Select(up.content->canv.cv, a.canvas, false);
    }
    for (size_t i = 0; i < a.symbols.size(); ++i) {
        const a_symbol_arg& s = a.symbols[i];
        const a_win_pixel32 colour = k_symbol_colours[i % 4];
        const int32_t omx = Symbol_New_At(up.content->oj, s.key, MakePoint(s.h, s.v), int16_t(s.size), colour,
                                          up.paintbounds);
        if (omx == 0) return CLI_FAILED;
        up.content->oj.list[omx].ph->spec.angle = int16_t(s.angle);
        Photo_Calc_DstBox(*up.content->oj.list[omx].ph);
    }
    for (const a_text_arg& t : a.texts)
        if (!Add_Cli_Text(up.content->oj, Render_Text_Unit(g_doc.doc_template, ux, up), t)) return CLI_FAILED;
    a_gworld_rec* print = nullptr;
    a_gworld_rec* world = nullptr;
    if (a.print) {
        world = print = Render_Unit_Print(g_doc.doc_template, ux, up,
                                          Print_Bounds(g_doc.doc_template.unit(ux), up, a.dpi));
    } else {
        world = Unit_Merge_Check(g_doc.doc_template, ux, up, up.paintbounds);
    }
    if (!world) {
        std::fprintf(stderr, "tamrin-cli render: the unit's picture cannot be made\n");
        return CLI_FAILED;
    }
    const int32_t r = Write_With_Alpha(ux, up, a.print, world, a.out);
    const Rect written = Get_GWorld_Bounds(world);
    Dispose_GWorld(print);
    if (r != 0) {
        std::fprintf(stderr, "tamrin-cli render: %s: Sorry, the export failed.  Error number %d\n",
                     a.out.c_str(), int(r));
        return CLI_FAILED;
    }
    std::printf("unit %u %d x %d\n", ux, Rect_Width(written), Rect_Height(written));
    return CLI_OK;
}

} // namespace

int Cli_Render(const std::vector<std::string>& args) {
    a_render_args a;
    if (!Parse_Render_Args(args, a)) return Cli_Usage("render");
    if (Export_Format_For_Name(a.out) != FMT_PNG) {
        std::fprintf(stderr, "tamrin-cli render: the output \"%s\" must be a .png file\n", a.out.c_str());
        return CLI_USAGE;
    }
    static a_template t;
    if (!Cli_Expand_Layout_Unit("render", a.key, a.unit, t)) return CLI_FAILED;
    a_render_session session;
    const std::string art = a.art.empty() ? Default_Art_Path() : a.art;
    if (OP_OpenFile(art) != OPEN_OKAY) {
        std::fprintf(stderr, "tamrin-cli render: cannot open the art database \"%s\"\n", art.c_str());
        return CLI_FAILED;
    }
    if (!Doc_New(t)) {
        std::fprintf(stderr, "tamrin-cli render: the layout cannot be opened as a project\n");
        return CLI_FAILED;
    }
    return Render_To_File(a, uint32_t(a.unit));
}

} // namespace tamrin::app::cli
