// tamrin-cli art: inspects an art database file — lists its items, writes one decoded picture
// as a PNG, or a contact sheet of every picture of a class.
#include "app/cli/cli_command.h"

#include "app/cli/cli_art.h"
#include "app/cli/json_writer.h"
#include "imaging/image_file.h"
#include "imaging/image_file_writers.h"
#include "art/art_file.h"
#include "art/art_palette.h"
#include "art/art_subset.h"
#include "art/pixt_cache.h"
#include "art/pixt_item.h"
#include "platform/fail.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;
using namespace tamrin::imaging;

namespace tamrin::app::cli {

int Cli_Art(const std::vector<std::string>& args);

namespace {

const char* const NAME = "art";

// Modules the command uses, started with explicit inputs and stopped on the way out. Failure
// hooks report on standard error and let the command go on.
struct a_art_session {
    a_art_session() {
        a_fail_hooks hooks;
        hooks.internal_error = [](const char* where) {
            std::fprintf(stderr, "tamrin-cli: internal error in %s\n", where);
        };
        hooks.out_of_memory = [](const char* label, int64_t needed, int64_t, int64_t) {
            std::fprintf(stderr, "tamrin-cli: out of memory (%s, %lld bytes)\n", label, (long long)needed);
        };
        hooks.missing_key = [](int16_t a, int16_t b, int16_t c, int16_t d) {
            std::fprintf(stderr, "tamrin-cli: art item %d.%d.%d.%d is missing or damaged\n", a, b, c, d);
        };
        Fail_Init(hooks);
        Pixels_Init(nullptr);
        Codec_Init(Qt_Image_Codec(), a_codec_limits{16384, 16384, int64_t(16384) * 16384});
        OP_Init();
        Pixt_Cache_Init(PIXT_MIN_BUDGET);
    }
    ~a_art_session() {
        Pixt_Cache_Shutdown();
        OP_Stop();
        Codec_Shutdown();
        Pixels_Shutdown();
        Fail_Shutdown();
    }
};

bool Parse_Int16(const std::string& s, int16_t& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < INT16_MIN || v > INT16_MAX) return false;
    out = int16_t(v);
    return true;
}

bool Parse_Key(const std::string& s, a_keyset& key) {
    int16_t part[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = i < 3 ? s.find(',', start) : s.size();
        if (comma == std::string::npos || !Parse_Int16(s.substr(start, comma - start), part[i])) return false;
        start = comma + 1;
    }
    key = a_keyset{part[0], part[1], part[2], part[3]};
    return true;
}

} // namespace

bool Parse_Art_Class(const std::string& what, const std::string& text, int16_t& cls, std::string& error) {
    if (Parse_Int16(text, cls)) return true;
    error = what + " wants a class number from -32768 to 32767 (11: symbols, 2: canvases, ...), not " +
            Cli_Quoted(text);
    return false;
}

std::string Art_Key_Text(const a_keyset& k) {
    return std::to_string(k.a) + "." + std::to_string(k.b) + "." + std::to_string(k.c) + "." +
           std::to_string(k.d);
}

// Gradients, palettes and sounds hold other data; every other class holds pictures.
bool Is_Picture_Class(int16_t a) {
    return a != 3 && a != 4 && a != 6;
}

int32_t Write_PNG(const std::string& path, const a_bgra_picture& pic) {
    std::vector<uint8_t> png;
    a_codec_image image{pic.bytes.data(), 4 * pic.width, pic.width, pic.height, true};
    if (const int16_t err = Codec_Encode(Codec_Code("PNGf"), image, 72, 0, png)) return err;
    return Image_File_Save_Atomic(path, png) ? 0 : EXPORT_SAVE_FAILED;
}

namespace {

// One pixel of a locked picture as blue, green, red, alpha. Coverage pictures (PIXT_GRAY) are
// black ink whose alpha is the coverage; other 8-bit pictures take their colour table,
// palette item or the system palette.
void Convert_Row(const a_pixt& p, const uint8_t* row, const a_8_to_32_mapping& colours, bool coverage,
                 uint8_t* out) {
    int width = PixMap_Width(p.pixmap);
    for (int x = 0; x < width; ++x, out += 4) {
        switch (p.pixmap.pixelSize) {
        case 32:
            std::copy(row + 4 * x, row + 4 * x + 4, out);
            break;
        case 16: {
            int v = row[2 * x] | (row[2 * x + 1] << 8);
            int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            out[0] = uint8_t(b << 3 | b >> 2);
            out[1] = uint8_t(g << 3 | g >> 2);
            out[2] = uint8_t(r << 3 | r >> 2);
            out[3] = 255;
            break;
        }
        default: {
            uint8_t v = row[x];
            if (coverage) {
                out[0] = out[1] = out[2] = 0;
                out[3] = v;
            } else {
                out[0] = colours.c[v].b;
                out[1] = colours.c[v].g;
                out[2] = colours.c[v].r;
                out[3] = 255;
            }
        }
        }
    }
}

} // namespace

bool Load_BGRA(const a_keyset& key, a_bgra_picture& pic) {
    a_pixt p;
    if (!KPixt_Load(key, p) || !Pixt_Lock(p)) return false;
    a_8_to_32_mapping colours = System_Palette();
    if (p.pixmap.pmTable == gray_ctable2)
        Palette_Gray_Ramp(colours);
    else if (key.a == ART_CLASS_CANVAS_PICTURE && !p.pixmap.pmTable)
        Palette_For_Picture(key, colours); // the gray ramp when the palette is absent
    pic.width = PixMap_Width(p.pixmap);
    pic.height = PixMap_Height(p.pixmap);
    pic.bytes.assign(size_t(pic.width) * size_t(pic.height) * 4, 0);
    for (int y = 0; y < pic.height; ++y)
        Convert_Row(p, PixMap_Row(p.pixmap, y), colours, p.pixmap.pmTable == gray_ctable,
                    pic.bytes.data() + size_t(y) * size_t(pic.width) * 4);
    // 32-bit pictures whose fourth byte is 0 throughout are ordinary opaque pictures.
    if (p.pixmap.pixelSize == 32) {
        bool any_alpha = false;
        for (size_t i = 3; i < pic.bytes.size() && !any_alpha; i += 4)
            any_alpha = pic.bytes[i] != 0;
        if (!any_alpha)
            for (size_t i = 3; i < pic.bytes.size(); i += 4)
                pic.bytes[i] = 255;
    }
    Pixt_Unlock(p);
    return true;
}

// Every key of the file, or of one class.
std::vector<a_keyset> Keys_Of(bool one_class, int16_t cls) {
    a_subset s;
    Subset_Init(s, one_class ? a_keyset{cls, WILDCARD, 0, 0} : a_keyset{WILDCARD, 0, 0, 0});
    std::vector<a_keyset> keys;
    for (int i = 1; i <= Subset_Count(s); ++i) {
        a_keyset k;
        Subset_GetKey(s, i, k);
        keys.push_back(k);
    }
    return keys;
}

namespace {

// Writes one list entry; picture fields only for pictures whose header is sound.
void List_Item(const a_keyset& k, bool json, a_json_writer& w) {
    uint32_t len = 0;
    uint8_t* item = Is_Picture_Class(k.a) ? OP_Lock(k, &len) : nullptr;
    if (!item) len = OP_Size(k);
    a_kpixt_header h;
    bool picture = item && Pixt_Read_Header(item, len, h);
    bool damaged = item && !picture;
    OP_Unlock(item);
    const char* enc = picture ? Pixt_Encoding_Name(Pixt_Encoding(h.flags)) : "";
    if (!json) {
        std::printf("%s %u", Art_Key_Text(k).c_str(), len);
        if (picture) std::printf(" %dx%d %d %s", h.width, h.height, h.pixelsize, enc);
        if (damaged) std::printf(" damaged");
        std::printf("\n");
        return;
    }
    w.Begin_Object();
    w.Key("key");
    w.Begin_Array();
    for (int16_t part : {k.a, k.b, k.c, k.d})
        w.Int(part);
    w.End_Array();
    if (picture) {
        w.Key("width");
        w.Int(h.width);
        w.Key("height");
        w.Int(h.height);
        w.Key("depth");
        w.Int(h.pixelsize);
        w.Key("encoding");
        w.String(enc);
    }
    if (damaged) {
        w.Key("damaged");
        w.Bool(true);
    }
    w.Key("length");
    w.Int(len);
    w.End_Object();
}

int Art_List(const std::vector<std::string>& args) {
    bool json = false, one_class = false;
    int16_t cls = 0;
    for (size_t i = 2; i < args.size(); ++i) {
        std::string value, error;
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--class") {
            if (!Cli_Take_Value(args, i, "a class number such as 11 (symbols)", value, error) ||
                !Parse_Art_Class("--class", value, cls, error))
                return Cli_Usage_Error(NAME, error);
            one_class = true;
        } else {
            return Cli_Usage_Error(NAME, "unexpected argument " + Cli_Quoted(args[i]) + " after list");
        }
    }
    const std::vector<a_keyset> keys = Keys_Of(one_class, cls);
    if (keys.empty())
        return Cli_Fail(NAME, one_class ? args[0] + " has no items of class " + std::to_string(cls)
                                        : args[0] + " has no items");
    a_json_writer w;
    if (json) w.Begin_Array();
    for (const a_keyset& k : keys)
        List_Item(k, json, w);
    if (json) {
        w.End_Array();
        std::printf("%s\n", w.Text().c_str());
    }
    return CLI_OK;
}

int Art_Get(const std::vector<std::string>& args) {
    a_keyset key;
    if (args.size() != 4)
        return Cli_Usage_Error(NAME,
                               "get wants an art key and the picture file to write (get A,B,C,D OUT.png)");
    if (!Parse_Key(args[2], key))
        return Cli_Usage_Error(
            NAME, "get wants an art key A,B,C,D of four whole numbers from -32768 to 32767, not " +
                      Cli_Quoted(args[2]));
    if (!OP_Exists(key)) return Cli_Fail(NAME, "no item " + Art_Key_Text(key) + " in " + args[0]);
    if (!Is_Picture_Class(key.a))
        return Cli_Fail(NAME, "item " + Art_Key_Text(key) +
                                  " is not a picture (classes 3, 4 and 6 hold other data)");
    a_bgra_picture pic;
    if (!Load_BGRA(key, pic)) return Cli_Fail(NAME, "item " + Art_Key_Text(key) + " is damaged");
    if (!Write_PNG(args[3], pic)) return Cli_Fail(NAME, Cli_Write_Failure(args[3], EXPORT_SAVE_FAILED));
    return CLI_OK;
}

} // namespace

// The art database is the first argument, unless the first argument is already the action:
// then it is the installed one.
int Cli_Art(const std::vector<std::string>& args) {
    auto is_action = [](const std::string& a) { return a == "list" || a == "get" || a == "sheet"; };
    std::vector<std::string> full = args;
    if (!full.empty() && is_action(full[0])) full.insert(full.begin(), Cli_Default_Art_Path());
    if (full.size() < 2)
        return Cli_Usage_Error(NAME, "give an action: list, get or sheet (the art database may come first)");
    if (!is_action(full[1]))
        return Cli_Usage_Error(NAME, "unknown action " + Cli_Quoted(full[1]) + " (use list, get or sheet)");
    a_art_session session;
    if (OP_OpenFile(full[0]) != OPEN_OKAY) return Cli_Fail(NAME, Cli_Art_Open_Failure(full[0]));
    if (full[1] == "list") return Art_List(full);
    if (full[1] == "get") return Art_Get(full);
    return Art_Sheet(full);
}

} // namespace tamrin::app::cli
