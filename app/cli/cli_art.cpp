// tamrin-cli art: inspects an art database file — lists its items, writes one decoded picture
// as a PNG, or a contact sheet of every picture of a class.
#include "app/cli/cli_command.h"

#include "app/cli/json_writer.h"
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

namespace tamrin::app::cli {

int Cli_Art(const std::vector<std::string>& args);

namespace {

constexpr int SHEET_CELL = 128;
constexpr int SHEET_FIT = 120;
constexpr int SHEET_COLUMNS = 8;

// A picture as straight-alpha 32-bit pixels, bytes blue, green, red, alpha.
struct a_bgra_picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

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

std::string Key_Text(const a_keyset& k) {
    return std::to_string(k.a) + "." + std::to_string(k.b) + "." + std::to_string(k.c) + "." +
           std::to_string(k.d);
}

// Gradients, palettes and sounds hold other data; every other class holds pictures.
bool Is_Picture_Class(int16_t a) {
    return a != 3 && a != 4 && a != 6;
}

// Writes the bytes to a temporary file beside `path`, then renames it over `path`.
bool Write_File_Atomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
              ::fsync(::fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
    std::remove(temp.c_str());
    return false;
}

bool Write_PNG(const std::string& path, const a_bgra_picture& pic) {
    std::vector<uint8_t> png;
    a_codec_image image{pic.bytes.data(), 4 * pic.width, pic.width, pic.height, true};
    if (Codec_Encode(Codec_Code("PNGf"), image, 72, 0, png) != CODEC_OK) return false;
    return Write_File_Atomic(path, png);
}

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
        std::printf("%s %u", Key_Text(k).c_str(), len);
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
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--class" && i + 1 < args.size() && Parse_Int16(args[i + 1], cls)) {
            one_class = true;
            ++i;
        } else {
            return Cli_Usage("art");
        }
    }
    a_json_writer w;
    if (json) w.Begin_Array();
    for (const a_keyset& k : Keys_Of(one_class, cls))
        List_Item(k, json, w);
    if (json) {
        w.End_Array();
        std::printf("%s\n", w.Text().c_str());
    }
    return CLI_OK;
}

int Art_Get(const std::vector<std::string>& args) {
    a_keyset key;
    if (args.size() != 4 || !Parse_Key(args[2], key)) return Cli_Usage("art");
    if (!OP_Exists(key)) {
        std::fprintf(stderr, "tamrin-cli: no item %s in %s\n", Key_Text(key).c_str(), args[0].c_str());
        return CLI_FAILED;
    }
    if (!Is_Picture_Class(key.a)) {
        std::fprintf(stderr, "tamrin-cli: item %s is not a picture\n", Key_Text(key).c_str());
        return CLI_FAILED;
    }
    a_bgra_picture pic;
    if (!Load_BGRA(key, pic)) return CLI_FAILED;
    if (!Write_PNG(args[3], pic)) {
        std::fprintf(stderr, "tamrin-cli: cannot write %s\n", args[3].c_str());
        return CLI_FAILED;
    }
    return CLI_OK;
}

// Draws the picture scaled to fit the cell at (x0, y0), over the sheet's checkerboard. Each
// sheet pixel averages the picture pixels it covers (alpha-weighted).
void Draw_Cell(const a_bgra_picture& pic, a_bgra_picture& sheet, int x0, int y0) {
    double scale = std::min(4.0, std::min(double(SHEET_FIT) / pic.width, double(SHEET_FIT) / pic.height));
    int dw = std::max(1, int(pic.width * scale)), dh = std::max(1, int(pic.height * scale));
    int ox = x0 + (SHEET_CELL - dw) / 2, oy = y0 + (SHEET_CELL - dh) / 2;
    for (int y = 0; y < dh; ++y) {
        int sy0 = int(int64_t(y) * pic.height / dh),
            sy1 = std::max(sy0 + 1, int(int64_t(y + 1) * pic.height / dh));
        for (int x = 0; x < dw; ++x) {
            int sx0 = int(int64_t(x) * pic.width / dw),
                sx1 = std::max(sx0 + 1, int(int64_t(x + 1) * pic.width / dw));
            double sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* s = pic.bytes.data() + (size_t(sy) * size_t(pic.width) + size_t(sx)) * 4;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += s[c] * s[3];
                    sum[3] += s[3];
                }
            double n = double(sy1 - sy0) * (sx1 - sx0), alpha = sum[3] / n / 255.0;
            uint8_t* d = sheet.bytes.data() + (size_t(oy + y) * size_t(sheet.width) + size_t(ox + x)) * 4;
            for (int c = 0; c < 3; ++c)
                d[c] = uint8_t((sum[3] > 0 ? sum[c] / sum[3] : 0) * alpha + d[c] * (1 - alpha) + 0.5);
        }
    }
}

int Art_Sheet(const std::vector<std::string>& args) {
    int16_t cls = 0;
    if (args.size() != 4 || !Parse_Int16(args[2], cls)) return Cli_Usage("art");
    if (!Is_Picture_Class(cls)) {
        std::fprintf(stderr, "tamrin-cli: class %d holds no pictures\n", cls);
        return CLI_FAILED;
    }
    std::vector<a_keyset> keys = Keys_Of(true, cls);
    if (keys.empty()) {
        std::fprintf(stderr, "tamrin-cli: class %d is empty in %s\n", cls, args[0].c_str());
        return CLI_FAILED;
    }
    a_bgra_picture sheet;
    sheet.width = SHEET_CELL * SHEET_COLUMNS;
    sheet.height = SHEET_CELL * int((keys.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    sheet.bytes.resize(size_t(sheet.width) * size_t(sheet.height) * 4);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* d = sheet.bytes.data() + (size_t(y) * size_t(sheet.width) + size_t(x)) * 4;
            d[0] = d[1] = d[2] = ((x / 8 + y / 8) % 2) ? 0xE4 : 0xF6;
            d[3] = 255;
        }
    int failed = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        a_bgra_picture pic;
        if (!Load_BGRA(keys[i], pic)) {
            ++failed;
            continue;
        }
        Draw_Cell(pic, sheet, int(i % SHEET_COLUMNS) * SHEET_CELL, int(i / SHEET_COLUMNS) * SHEET_CELL);
    }
    if (!Write_PNG(args[3], sheet)) {
        std::fprintf(stderr, "tamrin-cli: cannot write %s\n", args[3].c_str());
        return CLI_FAILED;
    }
    return failed ? CLI_FAILED : CLI_OK;
}

} // namespace

int Cli_Art(const std::vector<std::string>& args) {
    if (args.size() < 2) return Cli_Usage("art");
    a_art_session session;
    switch (OP_OpenFile(args[0])) {
    case OPEN_OKAY:
        break;
    case OPEN_NOTFOUND:
        std::fprintf(stderr, "tamrin-cli: cannot open %s\n", args[0].c_str());
        return CLI_FAILED;
    default:
        std::fprintf(stderr, "tamrin-cli: %s is not a valid art database (damaged or a partial copy)\n",
                     args[0].c_str());
        return CLI_FAILED;
    }
    const std::string& what = args[1];
    if (what == "list") return Art_List(args);
    if (what == "get") return Art_Get(args);
    if (what == "sheet") return Art_Sheet(args);
    return Cli_Usage("art");
}

} // namespace tamrin::app::cli
