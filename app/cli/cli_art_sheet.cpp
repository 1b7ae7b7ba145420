// tamrin-cli art [FILE] sheet CLASS OUT.png: every picture of one class on a contact sheet, each
// scaled into its cell with its key written under it.
#include "app/cli/cli_art.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "art/art_key.h"

using namespace tamrin::art;

namespace tamrin::app::cli {

namespace {

const char* const NAME = "art";
constexpr int SHEET_CELL = 128; // the square a picture is drawn in
constexpr int SHEET_FIT = 120;  // the largest side of a picture in its cell
constexpr int SHEET_LABEL = 14; // the strip under the square that holds the key
constexpr int SHEET_COLUMNS = 8;
constexpr int GLYPH_SCALE = 2; // the 3 x 5 glyphs are drawn at twice their size

// Glyphs of the characters of a key ("0".."9", "." and "-"), 3 columns by 5 rows, each row's bits
// left to right.
struct a_glyph {
    char c;
    uint8_t rows[5];
};
constexpr a_glyph GLYPHS[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'-', {0, 0, 7, 0, 0}},
};

void Set_Dark(a_bgra_picture& sheet, int x, int y) {
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    uint8_t* d = sheet.bytes.data() + (size_t(y) * size_t(sheet.width) + size_t(x)) * 4;
    d[0] = d[1] = d[2] = 0x20;
}

// Writes text centred in the label strip of the cell at (x0, y0); a key too long for the cell
// is written at the glyphs' own size.
void Draw_Label(const std::string& text, a_bgra_picture& sheet, int x0, int y0) {
    int scale = GLYPH_SCALE;
    if (int(text.size()) * 4 * scale > SHEET_CELL) scale = 1;
    const int width = int(text.size()) * 4 * scale - scale;
    int x = x0 + std::max(0, (SHEET_CELL - width) / 2);
    const int y = y0 + SHEET_CELL + (SHEET_LABEL - 5 * scale) / 2;
    for (char c : text) {
        const auto* g =
            std::find_if(std::begin(GLYPHS), std::end(GLYPHS), [c](const a_glyph& gl) { return gl.c == c; });
        for (int row = 0; g != std::end(GLYPHS) && row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row] & (4 >> col))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            Set_Dark(sheet, x + col * scale + dx, y + row * scale + dy);
        x += 4 * scale;
    }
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

} // namespace

int Art_Sheet(const std::vector<std::string>& args) {
    int16_t cls = 0;
    std::string error;
    if (args.size() != 4)
        return Cli_Usage_Error(NAME,
                               "sheet wants a class and the picture file to write (sheet CLASS OUT.png)");
    if (!Parse_Art_Class("sheet", args[2], cls, error)) return Cli_Usage_Error(NAME, error);
    if (cls == WILDCARD)
        return Cli_Usage_Error(NAME, "sheet wants one class of pictures, not 32000 (the wildcard of "
                                     "enumerations); tamrin-cli art list shows every class");
    if (!Is_Picture_Class(cls))
        return Cli_Usage_Error(
            NAME, "class " + std::to_string(cls) +
                      " holds no pictures (classes 3, 4 and 6 hold gradients, palettes and sounds)");
    const std::vector<a_keyset> keys = Keys_Of(true, cls);
    if (keys.empty()) return Cli_Fail(NAME, args[0] + " has no items of class " + std::to_string(cls));
    a_bgra_picture sheet;
    sheet.width = SHEET_CELL * SHEET_COLUMNS;
    sheet.height = (SHEET_CELL + SHEET_LABEL) * int((keys.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    sheet.bytes.resize(size_t(sheet.width) * size_t(sheet.height) * 4);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* d = sheet.bytes.data() + (size_t(y) * size_t(sheet.width) + size_t(x)) * 4;
            d[0] = d[1] = d[2] = ((x / 8 + y / 8) % 2) ? 0xE4 : 0xF6;
            d[3] = 255;
        }
    std::vector<std::string> damaged;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int x0 = int(i % SHEET_COLUMNS) * SHEET_CELL,
                  y0 = int(i / SHEET_COLUMNS) * (SHEET_CELL + SHEET_LABEL);
        Draw_Label(Art_Key_Text(keys[i]), sheet, x0, y0);
        a_bgra_picture pic;
        if (Load_BGRA(keys[i], pic))
            Draw_Cell(pic, sheet, x0, y0);
        else
            damaged.push_back(Art_Key_Text(keys[i]));
    }
    if (const int32_t r = Write_PNG(args[3], sheet)) return Cli_Fail(NAME, Cli_Write_Failure(args[3], r));
    for (const std::string& k : damaged)
        Cli_Fail(NAME, "item " + k + " is damaged; its cell is empty");
    return damaged.empty() ? CLI_OK : CLI_FAILED;
}

} // namespace tamrin::app::cli
