#include "ui/examples_panel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/gworld.h"
#include "project/project_read.h"
#include "ui/control_buttons.h"
#include "ui/control_draw.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"
#include "ui/node_list.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
namespace fs = std::filesystem;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_CLICK = 130;
constexpr int16_t INTERFACE_TEXTS = 200, TEXT_NO_EXAMPLES = 384;
constexpr int32_t NAME_STRIP = 12;
constexpr std::uintmax_t MAX_EXAMPLE_BYTES = 64u << 20; // larger files are not projects we offer

struct an_example {
    std::string path, name;
    a_gworld_ptr thumb; // the stored thumbnail
};

struct an_example_rec {
    std::string folder;
    std::function<bool(const std::string&)> open_template;
    Rect box{};
    std::vector<an_example> list;
    a_example_pages pages;
    int32_t vispage = 1;
};
an_example_rec g_exl;

// The file's stored thumbnail; false for anything that is not a readable project.
bool Read_Thumbnail(const fs::path& path, a_gworld_ptr& thumb) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size == 0 || size > MAX_EXAMPLE_BYTES) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return false;
    return project::Scan_KORA_Preview(bytes, thumb) && thumb;
}

bool Is_Project_Name(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return ext == ".CD4";
}

// The thumbnail fitted into box keeping its proportions, never enlarged, centred.
void Draw_Thumb(a_gworld_rec* thumb, const Rect& box) {
    const Rect src = Get_GWorld_Bounds(thumb);
    const int32_t sw = src.right - src.left, sh = src.bottom - src.top;
    const int32_t bw = box.right - box.left, bh = box.bottom - box.top;
    if (sw <= 0 || sh <= 0 || bw <= 0 || bh <= 0) return;
    int32_t w = sw, h = sh;
    if (w > bw || h > bh) {
        if (int64_t(sw) * bh > int64_t(sh) * bw)
            w = bw, h = std::max<int32_t>(1, int32_t(int64_t(sh) * bw / sw));
        else
            h = bh, w = std::max<int32_t>(1, int32_t(int64_t(sw) * bh / sh));
    }
    const int32_t left = box.left + (bw - w) / 2, top = box.top + (bh - h) / 2;
    imaging::Port_To_Port(thumb, Current_Target(), src, MakeRect(left, top, left + w, top + h),
                          imaging::srcCopy, nullptr);
}

void Examples_Inval() {
    Custom_Inval(CUSTOM_EXAMPLES);
    Node_Inval(0);
}

void Show_Page(int32_t page) {
    g_exl.vispage = page;
    Examples_Inval();
}

void Examples_Paint(const Rect& total) {
    g_exl.box = total; // presses are found in the cells as drawn
    PenNormal();
    SetForeColor(236, 238, 237);
    PaintRect(total);
    ForeColor(1);
    Fill_LightStripe(total);
    if (g_exl.list.empty()) {
        std::u16string text;
        Get_Translated_UString(text, INTERFACE_TEXTS, TEXT_NO_EXAMPLES);
        Draw_UString_Fit(JUST_CENTER, 14, false, text, total, a_pixel24{0, 0, 0});
        return;
    }
    for (int32_t ix = 1; ix <= Examples_Count(); ++ix) {
        Rect cell;
        if (!Example_To_Box(g_exl.box, g_exl.pages, g_exl.vispage, ix, cell)) continue;
        const an_example& e = g_exl.list[ix - 1];
        if (e.thumb) Draw_Thumb(e.thumb.get(), cell);
        Draw_UString_Fit(JUST_CENTER, 12, false, Utf8_To_Utf16(e.name),
                         MakeRect(cell.left, cell.top - NAME_STRIP, cell.right, cell.top),
                         a_pixel24{0, 0, 0});
    }
    ForeColor(1);
}

int32_t Find_Example(Point where) {
    for (int32_t ix = 1; ix <= Examples_Count(); ++ix) {
        Rect cell;
        if (Example_To_Box(g_exl.box, g_exl.pages, g_exl.vispage, ix, cell) && PtInRect(where, cell))
            return ix;
    }
    return 0;
}

bool Examples_MouseDown(const a_mousestroke& stroke) {
    const int32_t ix = Find_Example(stroke.lmouse);
    if (!stroke.button1) {
        if (ix) Finger_Cursor();
        return true;
    }
    if (ix && g_exl.open_template) g_exl.open_template(g_exl.list[ix - 1].path);
    return true;
}

} // namespace

a_example_pages Examples_Calc_Pages(const Rect& bounds, int32_t n) {
    a_example_pages p;
    const int32_t w = bounds.right - bounds.left, h = bounds.bottom - bounds.top - 24;
    p.columns = std::max(0, w / (EXAMPLE_CELL_H + 2));
    p.rows = std::max(0, h / (EXAMPLE_CELL_V + 14));
    p.npertot = p.columns * p.rows;
    if (p.npertot == 0) return p; // no cell fits: nothing shown, no pages
    p.spacing_h = p.columns > 1 ? (w - p.columns * EXAMPLE_CELL_H) / (p.columns - 1) : 0;
    p.spacing_v = p.rows > 1 ? (h - p.rows * EXAMPLE_CELL_V) / (p.rows - 1) : 0;
    p.npages = (p.npertot + std::max(n, 0) - 1) / p.npertot;
    return p;
}

bool Example_To_Box(const Rect& bounds, const a_example_pages& p, int32_t vispage, int32_t ix, Rect& box) {
    if (p.npertot == 0) return false;
    const int32_t k = ix - ((vispage - 1) * p.npertot + 1);
    if (k < 0 || k >= p.npertot) return false;
    const int32_t col = k % p.columns, row = k / p.columns;
    const int32_t left = bounds.left + col * (EXAMPLE_CELL_H + p.spacing_h);
    const int32_t top = bounds.top + 12 + row * (EXAMPLE_CELL_V + p.spacing_v);
    box = MakeRect(left, top, left + EXAMPLE_CELL_H, top + EXAMPLE_CELL_V);
    return true;
}

void Examples_Init(std::string folder, std::function<bool(const std::string&)> open_template) {
    Examples_Reset();
    g_exl.folder = std::move(folder);
    g_exl.open_template = std::move(open_template);
}

void Examples_Reset() {
    g_exl = an_example_rec{};
}

void Examples_BuildList(const Rect& bounds) {
    g_exl.list.clear();
    g_exl.box = bounds;
    std::error_code ec;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(g_exl.folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && Is_Project_Name(it->path())) paths.push_back(it->path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        if (g_exl.list.size() == MAX_EXAMPLES) break;
        an_example e;
        if (!Read_Thumbnail(p, e.thumb)) continue; // a damaged project is not offered
        e.path = p.string();
        e.name = p.filename().string();
        g_exl.list.push_back(std::move(e));
    }
    g_exl.pages = Examples_Calc_Pages(bounds, Examples_Count());
    g_exl.vispage = 1;
}

int32_t Examples_Count() {
    return static_cast<int32_t>(g_exl.list.size());
}

int32_t Examples_Pages() {
    return g_exl.pages.npages;
}

int32_t Examples_Page_Shown() {
    return g_exl.vispage;
}

std::string Example_Name(int32_t ix) {
    return ix >= 1 && ix <= Examples_Count() ? g_exl.list[ix - 1].name : std::string();
}

void Do_Example_Arrow_L() {
    if (Examples_Pages() < 1) return;
    Show_Page(g_exl.vispage > 1 ? g_exl.vispage - 1 : Examples_Pages());
}

void Do_Example_Arrow_R() {
    if (Examples_Pages() < 1) return;
    Show_Page(g_exl.vispage < Examples_Pages() ? g_exl.vispage + 1 : 1);
}

bool Examples_KeyFilter(const a_keystroke& key) {
    const uint16_t c = key.unicode;
    switch (key.virtcode) {
    case VKEY_PAGEUP:
    case VKEY_UP:
    case VKEY_RIGHT:
        Oneshot_Click(EXL_NEXT_BUTTON);
        return true;
    case VKEY_PAGEDOWN:
    case VKEY_DOWN:
    case VKEY_LEFT:
        Oneshot_Click(EXL_PREV_BUTTON);
        return true;
    case VKEY_HOME:
    case VKEY_END:
        break;
    default:
        if (c == u'[' || c == u']') {
            Oneshot_Click(c == u'[' ? EXL_NEXT_BUTTON : EXL_PREV_BUTTON);
            return true;
        }
        if (c != u'{' && c != u'}') return false;
    }
    if (Examples_Pages() < 1) return true;
    Sound_Effect(SOUND_CLICK);
    Show_Page(key.virtcode == VKEY_HOME || c == u'{' ? 1 : Examples_Pages());
    return true;
}

void Bind_Examples_Panel() {
    Proc_Bind_Action(PROC_DO_EXAMPLE_ARROW_L, Do_Example_Arrow_L);
    Proc_Bind_Action(PROC_DO_EXAMPLE_ARROW_R, Do_Example_Arrow_R);
    Proc_Bind_Draw(PROC_EXAMPLES_PAINT, Examples_Paint);
    Proc_Bind_Hit(PROC_EXAMPLES_MOUSEDOWN, Examples_MouseDown);
    Proc_Bind_Keys(PROC_EXAMPLES_KEYFILTER, Examples_KeyFilter);
}

} // namespace tamrin::ui
