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
#include <string>
#include <vector>

#include "art/art_file.h"
#include "decor/canvas.h"
#include "decor/stamp.h"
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

const char* const NAME = "render";
const char* const KEY_WANTS = "an art key A,B,C,D: four whole numbers from -32768 to 32767";
const char* const SYMBOL_WANTS =
    "A,B,C,D@H,V[,SIZE[,ANGLE]]: a symbol's art key, its centre in unit pixels, its size in thousandths "
    "(50 to 32767) and its angle in tenths of a degree (-1800 to 1800)";

const char* const TEXT_WANTS =
    "'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]]: the text, its place in unit pixels, its layout, "
    "its size in points (1 to 999) and its font";

// --text, --text-effects and --dpi.
bool Parse_Text_Option(const std::vector<std::string>& args, size_t& i, a_render_args& a,
                       std::string& error) {
    const std::string& x = args[i];
    std::string v;
    if (x == "--text") {
        a_text_arg t;
        if (!Cli_Take_Value(args, i, TEXT_WANTS, v, error)) return false;
        if (!Parse_Text_Arg(v, t)) {
            error = "--text wants " + std::string(TEXT_WANTS) + ", not " + Cli_Quoted(v);
            return false;
        }
        if (a.texts.size() >= size_t(MAX_OJ - 1)) {
            error = "too many --text options (a unit holds at most " + std::to_string(MAX_OJ - 1) + ")";
            return false;
        }
        a.texts.push_back(t);
        return true;
    }
    if (x == "--text-effects") {
        if (!Cli_Take_Value(args, i, "effects from outline, glow, shadow, underline", v, error)) return false;
        if (a.texts.empty()) {
            error = "--text-effects belongs after the --text it is for";
            return false;
        }
        if (!Parse_Text_Effects(v, a.texts.back())) {
            error =
                "--text-effects wants effects from outline, glow, shadow and underline, not " + Cli_Quoted(v);
            return false;
        }
        return true;
    }
    if (x == "--dpi") {
        a.print = true;
        return Cli_Take_Value(args, i, "dots per inch, 10 to 2400", v, error) &&
               Cli_Parse_Int("--dpi", v, 10, 2400, a.dpi, error);
    }
    error = "unknown option " + Cli_Quoted(x);
    return false;
}

bool Parse_Render_Option(const std::vector<std::string>& args, size_t& i, a_render_args& a,
                         std::string& error) {
    const std::string& x = args[i];
    std::string v;
    if (x == "--layout") return Cli_Take_Value(args, i, "a layout's sort key, label or name", a.key, error);
    if (x == "--art") return Cli_Take_Value(args, i, "the art database file", a.art, error);
    if (x == "--unit") {
        return Cli_Take_Value(args, i, "a unit number from 1 to 250", v, error) &&
               Cli_Parse_Int("--unit", v, 1, MAXNUNITS, a.unit, error);
    }
    if (x == "--canvas") {
        if (!Cli_Take_Value(args, i, KEY_WANTS, v, error)) return false;
        if (!Parse_Key(v, a.canvas)) {
            error = "--canvas wants " + std::string(KEY_WANTS) + ", not " + Cli_Quoted(v);
            return false;
        }
        a.has_canvas = true;
        return true;
    }
    if (x == "--symbol") {
        a_symbol_arg s;
        if (!Cli_Take_Value(args, i, SYMBOL_WANTS, v, error)) return false;
        if (!Parse_Symbol(v, s)) {
            error = "--symbol wants " + std::string(SYMBOL_WANTS) + ", not " + Cli_Quoted(v);
            return false;
        }
        if (a.symbols.size() >= size_t(MAX_OJ - 1)) {
            error = "too many --symbol options (a unit holds at most " + std::to_string(MAX_OJ - 1) + ")";
            return false;
        }
        a.symbols.push_back(s);
        return true;
    }
    return Parse_Text_Option(args, i, a, error);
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
    if (a.key.empty()) {
        error = "--layout is needed: the layout's sort key, label or name";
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

std::string Key_Text(const a_keyset& k) {
    return std::to_string(k.a) + "," + std::to_string(k.b) + "," + std::to_string(k.c) + "," +
           std::to_string(k.d);
}

// The art keys must name items of their class that the database holds: a wrong class is a
// mistake in the arguments, a missing item a question of the database.
int Check_Art_Keys(const a_render_args& a, const std::string& art) {
    a_keyset full;
    if (a.has_canvas && a.canvas.a != ART_CLASS_CANVAS)
        return Cli_Usage_Error(NAME, "--canvas " + Key_Text(a.canvas) +
                                         " is not a canvas: canvas keys are of class 2");
    if (a.has_canvas && !Find_Full_Canvas(a.canvas, full))
        return Cli_Fail(NAME, "the art database " + art + " has no canvas " + Key_Text(a.canvas));
    for (const a_symbol_arg& s : a.symbols) {
        if (s.key.a != ART_CLASS_SYMBOL)
            return Cli_Usage_Error(NAME, "--symbol " + Key_Text(s.key) +
                                             " is not a symbol: symbol keys are of class 11");
        if (!OP_Exists(s.key))
            return Cli_Fail(NAME, "the art database " + art + " has no symbol " + Key_Text(s.key));
    }
    return CLI_OK;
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
    if (up.clonef || !up.content)
        return Cli_Fail(NAME,
                        "unit " + std::to_string(ux) + " is a clone of the unit above; render that one");
    if (a.has_canvas) Canvas_Select(up.content->canv.cv, a.canvas, false);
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
    if (!world) return Cli_Fail(NAME, "the unit's picture cannot be made (not enough memory)");
    const int32_t r = Write_With_Alpha(ux, up, a.print, world, a.out);
    const Rect written = Get_GWorld_Bounds(world);
    Dispose_GWorld(print);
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
    if (!Cli_Expand_Layout_Unit(NAME, a.key, a.unit, t)) return CLI_FAILED;
    a_render_session session;
    const std::string art = a.art.empty() ? Cli_Default_Art_Path() : a.art;
    if (OP_OpenFile(art) != OPEN_OKAY) return Cli_Fail(NAME, Cli_Art_Open_Failure(art));
    if (const int bad = Check_Art_Keys(a, art)) return bad;
    if (!Doc_New(t)) return Cli_Fail(NAME, "the layout cannot be opened as a project");
    return Render_To_File(a, uint32_t(a.unit));
}

} // namespace tamrin::app::cli
