/*
 * Builds the in-memory project that the render and print commands work on, and that new saves as a
 * file. Parse_Content_Arg collects content options into an a_content_args. a_cli_session starts
 * the modules in a fixed order and stops them on destruction, document first and platform last.
 * Cli_Open_Art opens the art database and checks the canvas and symbol keys against it.
 * Cli_Open_Project then makes a new document of a layout and adds photos, canvas, symbols and
 * texts to its master units. The commands shown create the session first, then call Cli_Open_Art,
 * then Cli_Open_Project.
 */
#include "app/cli/cli_project.h"

#include <charconv>
#include <cstdio>

#include "app/cli/cli_command.h"
#include "app/doc_plugins.h"
#include "app/print_request.h"
#include "art/art_file.h"
#include "art/pixt_cache.h"
#include "content/photo.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "decor/canvas.h"
#include "decor/stamp.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "layouts/coord_mapping.h"
#include "platform/font_draw.h"
#include "platform/font_list.h"
#include "platform/image_codec.h"
#include "platform/platform_init.h"
#include "platform/qt/qt_image_codec.h"
#include "print/media.h"
#include "print/print_job.h"
#include "print/print_state.h"
#include "render/outer_mask.h"
#include "render/text_hook.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::effects;
using namespace tamrin::decor;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;

namespace tamrin::app::cli {

namespace {

// Reads comma-separated whole numbers, each within int16 range, and nothing else: "1,-2,3" gives
// {1,-2,3}. An empty string, "1,,2", a space or a leading '+' fails, since from_chars neither
// skips blanks nor accepts '+'.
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
        // A trailing comma, as in "1,", is rejected rather than ignored.
        if (p == end) return false;
    }
    return !out.empty();
}

// Exactly four numbers, as in "2,1,5,7". The range check in Parse_Ints keeps each int16_t cast
// exact.
bool Parse_Key(const std::string& s, a_keyset& key) {
    std::vector<int32_t> v;
    if (!Parse_Ints(s, v) || v.size() != 4) return false;
    key = a_keyset{int16_t(v[0]), int16_t(v[1]), int16_t(v[2]), int16_t(v[3])};
    return true;
}

// The key is the text before the first '@', then 2 to 4 numbers. SIZE and ANGLE keep the caller's
// a_symbol_arg defaults (800 and 0) when absent: "11,1,2,3@100,200,500" gives size 500 and angle
// 0. H and V are only held to int16 range.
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

const char* const KEY_WANTS = "an art key A,B,C,D: four whole numbers from -32768 to 32767";
const char* const SYMBOL_WANTS =
    "A,B,C,D@H,V[,SIZE[,ANGLE]]: a symbol's art key, its centre in unit pixels, its size in thousandths "
    "(50 to 32767) and its angle in tenths of a degree (-1800 to 1800)";

const char* const TEXT_WANTS =
    "'TEXT'@H,V[,LAYOUT[,SIZE[,FONT]]]: the text, its place in unit pixels, its layout, "
    "its size in points (1 to 999) and its font";

// Declared ahead because Parse_Content_Option falls through to it.
bool Parse_Text_Option(const std::vector<std::string>& args, size_t& i, a_content_args& a,
                       std::string& error);

// --canvas, --symbol, --text and --text-effects.
bool Parse_Content_Option(const std::vector<std::string>& args, size_t& i, a_content_args& a,
                          std::string& error) {
    // Reached only for the four names that Parse_Content_Arg routes here; anything else falls to
    // Parse_Text_Option, which rejects it.
    const std::string& x = args[i];
    std::string v;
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
        // The cap of MAX_OJ - 1 is checked before adding and is counted separately for symbols and
        // texts. A unit can still run out of room, which Dress_Unit reports later.
        if (a.symbols.size() >= size_t(MAX_OJ - 1)) {
            error = "too many --symbol options (a unit holds at most " + std::to_string(MAX_OJ - 1) + ")";
            return false;
        }
        a.symbols.push_back(s);
        return true;
    }
    return Parse_Text_Option(args, i, a, error);
}

// --text and --text-effects.
bool Parse_Text_Option(const std::vector<std::string>& args, size_t& i, a_content_args& a,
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
        // Amends the most recent --text, so order matters: --text A --text B --text-effects X
        // applies X to B only.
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
    error = "unknown option " + Cli_Quoted(x);
    return false;
}

// Formats a key as A,B,C,D for messages, the same form that --canvas and --symbol take.
std::string Key_Text(const a_keyset& k) {
    return std::to_string(k.a) + "," + std::to_string(k.b) + "," + std::to_string(k.c) + "," +
           std::to_string(k.d);
}

// Symbol colours taken in turn, so that neighbouring symbols can be told apart.
constexpr a_win_pixel32 k_symbol_colours[] = {{{0x20, 0x20, 0xC0, 0xFF}},
                                              {{0xB0, 0x60, 0x10, 0xFF}},
                                              {{0x30, 0x90, 0x20, 0xFF}},
                                              {{0x20, 0x20, 0x20, 0xFF}}};

// Selects the canvas, then adds one symbol per --symbol in command-line order, then the texts.
// Colours cycle through the four entries, so the fifth symbol takes the first colour again.
// Returns false at the first symbol for which Symbol_New_At yields 0, or the first text
// Add_Cli_Text refuses.
bool Dress_Unit(uint32_t ux, a_doc_unit& up, const a_content_args& a) {
    if (a.has_canvas) Canvas_Select(up.content->canv.cv, a.canvas, false);
    for (size_t i = 0; i < a.symbols.size(); ++i) {
        const a_symbol_arg& s = a.symbols[i];
        const int32_t omx = Symbol_New_At(up.content->oj, s.key, MakePoint(s.h, s.v), int16_t(s.size),
                                          k_symbol_colours[i % 4], up.paintbounds);
        if (omx == 0) return false;
        // Symbol_New_At is given the size but not the angle. The angle is written into the new
        // object's spec afterwards, and Photo_Calc_DstBox runs with it in place.
        up.content->oj.at(omx).ph->spec.angle = int16_t(s.angle);
        Photo_Calc_DstBox(*up.content->oj.at(omx).ph);
    }
    for (const a_text_arg& t : a.texts)
        if (!Add_Cli_Text(up.content->oj, Render_Text_Unit(g_doc.doc_template, ux, up), t)) return false;
    return true;
}

} // namespace

// --art takes its value directly, the photo options go to Parse_Photo_Option, and the canvas,
// symbol and text options go to Parse_Content_Option. Any other name returns ARG_NOT_MINE with i
// and error untouched, so the caller can try its own options.
a_arg_taken Parse_Content_Arg(const std::vector<std::string>& args, size_t& i, a_content_args& a,
                              std::string& error) {
    const std::string& x = args[i];
    if (x == "--art")
        return Cli_Take_Value(args, i, "the art database file", a.art, error) ? ARG_TAKEN : ARG_BAD;
    if (x == "--photo" || x == "--photo-effects")
        return Parse_Photo_Option(args, i, a.photos, error) ? ARG_TAKEN : ARG_BAD;
    if (x != "--canvas" && x != "--symbol" && x != "--text" && x != "--text-effects") return ARG_NOT_MINE;
    return Parse_Content_Option(args, i, a, error) ? ARG_TAKEN : ARG_BAD;
}

a_cli_session::a_cli_session() {
    a_platform_inputs in;
    // Internal errors and missing art items are reported on standard error, as there is no window
    // to show them in.
    in.hooks.internal_error = [](const char* where) {
        std::fprintf(stderr, "tamrin-cli: internal error in %s\n", where);
    };
    in.hooks.missing_key = [](int16_t a, int16_t b, int16_t c, int16_t d) {
        std::fprintf(stderr, "tamrin-cli: art item %d.%d.%d.%d is missing or damaged\n", a, b, c, d);
    };
    Platform_Init(in);
    // Static, so the pointer handed to Str_Init stays valid after the constructor returns.
    static const int16_t english = ui::ENGLISH;
    ui::Str_Init(ui::g_builtin_strings, ui::g_builtin_string_count, &english);
    Codec_Init(qt::Qt_Image_Codec(), CODEC_DEFAULT_LIMITS);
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
    print::a_print_inputs media;
    media.media = print::Media_Defaults(Media_Names());
    print::Print_Init(media);
    a_doc_plugins plugins = Content_Doc_Plugins();
    // A new document takes its medium from the print module's current slot for that kind, which
    // starts from the default media given to Print_Init.
    plugins.current_medium = [](a_direct_print_kind kind) { return print::Media_Current_Slot(kind); };
    Doc_Init(plugins);
}

// Runs when the command's session goes out of scope, after the project has been used.
a_cli_session::~a_cli_session() {
    Doc_Shutdown();
    print::Print_Shutdown();
    Render_Shutdown();
    Obj_Shutdown();
    Text_Shutdown();
    Cache_Shutdown();
    Pixt_Cache_Shutdown();
    OP_Stop();
    Mapping_Stack_Shutdown();
    Codec_Shutdown();
    Fonts_Shutdown();
    ui::Str_Shutdown();
    Platform_Shutdown();
}

// Opens the art database, then checks every key given. The canvas must be of class
// ART_CLASS_CANVAS and exist as a full canvas; each symbol must be of class ART_CLASS_SYMBOL and
// exist. A key of the wrong class is a usage error and a key absent from the database a plain
// failure. The first bad key ends the check; photos and texts are not checked here.
int Cli_Open_Art(const char* command, const a_content_args& a) {
    const std::string art = a.art.empty() ? Cli_Default_Art_Path() : a.art;
    if (OP_OpenFile(art) != OPEN_OKAY) return Cli_Fail(command, Cli_Art_Open_Failure(art));
    // Only whether Find_Full_Canvas finds the canvas matters; the key it writes into full is not
    // used further.
    a_keyset full;
    if (a.has_canvas && a.canvas.a != ART_CLASS_CANVAS)
        return Cli_Usage_Error(command, "--canvas " + Key_Text(a.canvas) +
                                            " is not a canvas: canvas keys are of class 2");
    if (a.has_canvas && !Find_Full_Canvas(a.canvas, full))
        return Cli_Fail(command, "the art database " + art + " has no canvas " + Key_Text(a.canvas));
    for (const a_symbol_arg& s : a.symbols) {
        if (s.key.a != ART_CLASS_SYMBOL)
            return Cli_Usage_Error(command, "--symbol " + Key_Text(s.key) +
                                                " is not a symbol: symbol keys are of class 11");
        if (!OP_Exists(s.key))
            return Cli_Fail(command, "the art database " + art + " has no symbol " + Key_Text(s.key));
    }
    return CLI_OK;
}

// Makes a new document of t and sets the render shape from it. It then visits units 1..nunits,
// skipping clones, units without content and, when ux is non-zero, every other unit. Each visited
// unit gets the photos first, then canvas, symbols and texts. The first unit that fails ends the
// command.
int Cli_Open_Project(const char* command, const a_template& t, uint32_t ux, const a_content_args& a) {
    if (!Doc_New(t)) return Cli_Fail(command, "the layout cannot be opened as a project");
    // Disc printers print the disc at the sizes of the project's medium.
    Render_Set_Shape(print::Job_Shape_Context(g_doc.doc_template));
    for (uint32_t x = 1; x <= g_doc.doc_template.nunits; ++x) {
        a_doc_unit& up = g_doc.unit(x);
        if ((ux != 0 && x != ux) || up.clonef || !up.content) continue;
        for (const a_photo_arg& p : a.photos) {
            std::string error;
            // Add_Cli_Photo reads each photo's file again for every unit it goes into.
            if (!Add_Cli_Photo(up.content->oj, p, up.paintbounds, error)) return Cli_Fail(command, error);
        }
        if (!Dress_Unit(x, up, a))
            return Cli_Fail(command,
                            "unit " + std::to_string(x) + " has no room for all the symbols and texts");
    }
    return CLI_OK;
}

} // namespace tamrin::app::cli
