/*
 * Builds the main window's node tree from a panel state. Config_All_For opens a full
 * configuration, picks one of four layouts, closes it and retitles the window: the project screen
 * without a document, the preview phase, a hidden view, or the editing layout. Each node's
 * children are laid out between Node_BeginConfig and Node_EndConfig, with the panel built for the
 * node's actual size. The partial entry points redo a single node only while the window's
 * structure still fits the state. When it no longer does, for example a tag strip that should
 * appear or go, the whole window is configured again.
 */
#include "ui/window_config.h"

#include <algorithm>

#include "document/doc.h"
#include "platform/fail.h"
#include "platform/host.h"
#include "ui/art_bars.h"
#include "ui/control_item_table.h"
#include "ui/control_items.h"
#include "ui/edit_view.h"
#include "ui/examples_panel.h"
#include "ui/interface_rec.h"
#include "ui/panels.h"
#include "ui/phase_strip.h"
#include "ui/tools.h"

using namespace tamrin::content;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t TAG_STRIP_HEIGHT = 52;
constexpr int16_t BSIDE_HEIGHT = 112;
constexpr int16_t NAV_WIDTH = 170;
constexpr int16_t STATUS_HEIGHT = 20;
constexpr int16_t PANEL_INSET = 6;
// Two rows of example cells fit in this height.
constexpr int16_t EXAMPLES_HEIGHT = 440; // two rows of example cells
constexpr int16_t PREVIEW_TITLE = 28;
constexpr a_locator EDIT_AREA = 0x01010000;
// Adding LEVEL3 to a node's locator addresses its children, and each successive tag grid steps by
// another LEVEL3.
constexpr a_locator LEVEL3 = 0x100, LEVEL4 = 0x1;
constexpr a_pixel24 PANEL_COLOUR{222, 232, 228};
constexpr a_pixel24 PASTEBOARD{165, 165, 165};

// A tag grid and the bar it depends on, in the order Tag_Grids returns them.
struct a_tag {
    int16_t grid;
    a_bar bar;
};
constexpr a_tag k_tags[] = {
    {TAG_LAYERS, LAYER_BAR},
    {TAG_PALETTE, PAINT_COLORBAR},
    {TAG_PALETTED, EMPTY_BAR},
    {TAG_GRADIENT, GRADIENT_BAR},
    {TAG_STAMP, STAMP_BAR},
    {TAG_PATTERN, PATTERN_BAR},
    {TAG_BORDER, BORDER_BAR},
    {TAG_FONT, FONT_BAR},
    {TAG_CANVAS, CANVAS_BAR},
    {TAG_GRID_COLOR, GRIDLINES_COLORBAR},
    {TAG_CUTL_COLOR, CUTLINES_COLORBAR},
    {TAG_BORD_COLOR, EDGE_BORD_COLORBAR},
    {TAG_OUTL_COLOR, EDGE_OUTL_COLORBAR},
    {TAG_SYMB_COLOR, SYMBOLS_COLORBAR},
    {TAG_GLYPHS, GLYPH_BAR},
};

// TAG_PALETTED is shown only while one of these three text colour bars is the current bar.
bool Text_Colour_Bar(uint8_t bar) {
    return bar == TEXT_OUTL_COLORBAR || bar == TEXT_SHAD_COLORBAR || bar == TEXT_GLOW_COLORBAR;
}

Rect Inset(Rect r, int16_t d) {
    InsetRect(r, d, d);
    return r;
}

// The parts of the editing window inside total.
struct a_editing_rects {
    Rect phase{}, tools{}, tags{}, bside{}, status{}, edit{};
};

// The left column ends at LEFT_COLUMN, or at the window's right edge if that comes first. It holds
// the phase strip (not in the collage phase), then the tools, then the tag strip when there are
// tags. On the right, the bottom strip is at least the zoom grid's height plus insets, the status
// bar sits above it when enabled, and the edit area fills the rest. The min and max calls keep a
// small window's parts empty rather than inverted.
a_editing_rects Editing_Rects(const a_panel_state& s, const Rect& t) {
    a_editing_rects r;
    const int16_t split = static_cast<int16_t>(std::min<int32_t>(t.left + LEFT_COLUMN, t.right));
    int16_t top = t.top;
    if (s.phase != COLLAGE_PHASE) {
        r.phase = MakeRect(t.left, t.top, split, std::min<int32_t>(t.top + PHASE_STRIP_HEIGHT, t.bottom));
        top = r.phase.bottom;
    }
    int16_t tools_bottom = t.bottom;
    if (s.phase != PREVIEW_PHASE && !Tag_Grids(s).empty()) {
        tools_bottom = static_cast<int16_t>(std::max<int32_t>(top, t.bottom - TAG_STRIP_HEIGHT));
        r.tags = MakeRect(t.left, tools_bottom, split, t.bottom);
    }
    r.tools = MakeRect(t.left, top, split, tools_bottom);
    const int32_t zoom_h = Control_Items().Item_Size(ICONGRID_NODE, ZOOM_GRID).v + 2 * PANEL_INSET;
    const int16_t bside_top =
        static_cast<int16_t>(std::max<int32_t>(t.top, t.bottom - std::max<int32_t>(BSIDE_HEIGHT, zoom_h)));
    r.bside = MakeRect(split, bside_top, t.right, t.bottom);
    int16_t edit_bottom = bside_top;
    if (s.status_option && s.phase != PREVIEW_PHASE && s.phase != CANVAS_PHASE) {
        edit_bottom = static_cast<int16_t>(std::max<int32_t>(t.top, bside_top - STATUS_HEIGHT));
        r.status = MakeRect(split, edit_bottom, t.right, bside_top);
    }
    r.edit = MakeRect(split, t.top, t.right, edit_bottom);
    return r;
}

Rect Open_Window(Rect& total) {
    // Starts the full configuration: total receives the window's rectangle, and the main window
    // node is added before any division.
    Node_BeginConfigAll(true, total);
    Rect g;
    Node_Add_Window(WINDOW_NODE_LOC, total, MAIN_WINDOW, g);
    return total;
}

void Add_Panel_Division(a_locator loc, const Rect& r) {
    // Empty rectangles get no division.
    if (!EmptyRect(r)) Node_Add_Division(loc, r, DECORATION_SOLIDCOLOR, PANEL_COLOUR);
}

void Tools_For(const a_panel_state& s) {
    Rect total;
    Node_BeginConfig(TOOLS_NODE, total);
    a_panel_state with_width = s;
    // The panel is built for the node's real width and height, not the state's.
    with_width.panel_width = static_cast<int16_t>(Rect_Width(total));
    with_width.panel_height = static_cast<int16_t>(Rect_Height(total));
    if (Node_Exists(TOOLS_NODE))
        Place_Panel(Config_Tools_Panel(with_width), Inset(total, PANEL_INSET), TOOLS_NODE + LEVEL3, LEVEL3);
    // Begin and End stay paired even when the node does not exist.
    Node_EndConfig();
}

void Tags_For(const a_panel_state& s) {
    Rect total;
    Node_BeginConfig(TAGS_NODE, total);
    if (Node_Exists(TAGS_NODE)) {
        Point corner = MakePoint(total.left + PANEL_INSET, total.top + PANEL_INSET);
        a_locator loc = TAGS_NODE + LEVEL3;
        for (int16_t grid : Tag_Grids(s)) {
            Node_Add_Grid(loc, corner, 1, 0, grid);
            loc += LEVEL3;
        }
        // Whatever of the strip lies right of corner after the grids gets a dotted decoration.
        if (corner.h < total.right)
            Node_Add_Decoration(loc, MakeRect(corner.h, total.top, total.right, total.bottom),
                                DECORATION_DOTTED);
    }
    Node_EndConfig();
}

void BSide_For(const a_panel_state& s) {
    Rect total;
    Node_BeginConfig(BSIDE_NODE, total);
    if (Node_Exists(BSIDE_NODE)) {
        // The navigator takes NAV_WIDTH on the right and the bar part the rest. A strip narrower
        // than NAV_WIDTH gives everything to the navigator.
        const int16_t split = static_cast<int16_t>(std::max<int32_t>(total.left, total.right - NAV_WIDTH));
        const Rect bar = MakeRect(total.left, total.top, split, total.bottom);
        const Rect nav = MakeRect(split, total.top, total.right, total.bottom);
        Node_Add_Division(BSIDE_NODE + 0x0100, bar, DECORATION_SOLIDCOLOR, PANEL_COLOUR);
        const Rect inner = Inset(bar, PANEL_INSET);
        if (s.bar == LAYER_BAR) {
            // The layer bar is split: 140 pixels of CUSTOM_PSTATUS, then CUSTOM_LAYERS. The other
            // bars are configured only when the mix is not MOTLEY.
            const int16_t mid = static_cast<int16_t>(inner.left + 140);
            Node_Add_Custom(BSIDE_NODE + 0x0101, MakeRect(inner.left, inner.top, mid, inner.bottom), true,
                            CUSTOM_PSTATUS);
            Node_Add_Custom(BSIDE_NODE + 0x0102, MakeRect(mid, inner.top, inner.right, inner.bottom), true,
                            CUSTOM_LAYERS);
        } else if (s.mix != MOTLEY && !EmptyRect(inner)) {
            Config_Bar(inner, BSIDE_NODE + 0x0101);
        }
        Node_Add_Division(BSIDE_NODE + 0x0200, nav, DECORATION_SOLIDCOLOR, PANEL_COLOUR);
        const Point zoom = Control_Items().Item_Size(ICONGRID_NODE, ZOOM_GRID);
        const Rect nav_box =
            MakeRect(nav.left + PANEL_INSET, nav.top + PANEL_INSET,
                     std::max<int32_t>(nav.left + PANEL_INSET, nav.right - zoom.h - 2 * PANEL_INSET),
                     nav.bottom - PANEL_INSET);
        if (!EmptyRect(nav_box)) Node_Add_Custom(BSIDE_NODE + 0x0201, nav_box, true, CUSTOM_NAV);
        // The zoom grid is pinned to the navigator's right edge, and the navigator box is cut back
        // to leave room for it.
        Point corner = MakePoint(nav.right - zoom.h - PANEL_INSET, nav.top + PANEL_INSET);
        Node_Add_Grid(BSIDE_NODE + 0x0202, corner, 0, 0, ZOOM_GRID);
    }
    Node_EndConfig();
}

void All_Editing(const a_panel_state& s, const Rect& t) {
    const a_editing_rects r = Editing_Rects(s, t);
    // The edit division comes first and Config_EditArea last, so the edit area is configured after
    // all the panels exist.
    Node_Add_Division(EDIT_AREA, r.edit, DECORATION_SOLIDCOLOR, PASTEBOARD);
    if (!EmptyRect(r.phase)) Node_Add_Custom(PHASE_NODE, r.phase, true, CUSTOM_PHASE);
    Add_Panel_Division(TOOLS_NODE, r.tools);
    Tools_For(s);
    if (!EmptyRect(r.tags)) {
        Node_Add_Division(TAGS_NODE, r.tags, DECORATION_SOLIDCOLOR, PANEL_COLOUR);
        Tags_For(s);
    }
    // This division paints nothing itself: its two child divisions paint the bar part and the
    // navigator.
    Node_Add_Division(BSIDE_NODE, r.bside, DECORATION_NOPAINT, PANEL_COLOUR);
    BSide_For(s);
    if (!EmptyRect(r.status)) {
        Node_Add_Division(STATUS_NODE, r.status, DECORATION_SOLIDCOLOR, PANEL_COLOUR);
        Node_Add_Custom(STATUS_NODE + LEVEL3, r.status, true, CUSTOM_STATUS);
    }
    Config_EditArea();
}

// Only the document area, over the whole window ("Hide Everything").
void All_Hidden(const Rect& t) {
    Node_Add_Division(EDIT_AREA, t, DECORATION_SOLIDCOLOR, PASTEBOARD);
    Config_EditArea();
}

// The preview: the phase strip above the preview's panel (so the mouse can leave the preview),
// and the sheet with the layout's name above it.
void All_Preview(const a_panel_state& s, const Rect& t) {
    // The phase strip is always present here, and the tools fill the left column below it.
    const int16_t split = static_cast<int16_t>(std::min<int32_t>(t.left + LEFT_COLUMN, t.right));
    const int16_t strip = static_cast<int16_t>(std::min<int32_t>(t.top + PHASE_STRIP_HEIGHT, t.bottom));
    Node_Add_Custom(PHASE_NODE, MakeRect(t.left, t.top, split, strip), true, CUSTOM_PHASE);
    Add_Panel_Division(TOOLS_NODE, MakeRect(t.left, strip, split, t.bottom));
    Tools_For(s);
    const Rect sheet = MakeRect(split, t.top, t.right, t.bottom);
    if (EmptyRect(sheet)) return;
    Node_Add_Division(PREVIEW_NODE, sheet, DECORATION_SOLIDCOLOR, PASTEBOARD);
    Node_Add_Label(PREVIEW_NODE + 0x0100,
                   MakeRect(sheet.left, sheet.top, sheet.right, sheet.top + PREVIEW_TITLE),
                   a_pixel24{0, 0, 0}, PASTEBOARD, 0, DYNAMIC_TNAME, JUST_CENTER, 14, NO_ALIAS);
    // The sheet is inset 8 pixels on the left, right and bottom, and starts below the title's 28
    // pixels.
    const Rect box = MakeRect(sheet.left + 8, sheet.top + PREVIEW_TITLE, sheet.right - 8, sheet.bottom - 8);
    if (!EmptyRect(box)) Node_Add_Custom(PREVIEW_NODE + 0x0200, box, true, CUSTOM_PREVIEW);
}

// The project screen: the layout picker in PAPER_PHASE, else the three kinds of start.
void Proj_Picker(const a_panel_state& s, const Rect& t) {
    // This left column is 100 pixels wider than in the editing layout.
    const int16_t split = static_cast<int16_t>(std::min<int32_t>(t.left + LEFT_COLUMN + 100, t.right));
    Add_Panel_Division(TOOLS_NODE, MakeRect(t.left, t.top, split, t.bottom));
    a_panel p;
    if (s.phase == PAPER_PHASE) {
        p = Config_Paper_Tools(s);
        const Rect echo = MakeRect(split, t.top, t.right, t.bottom);
        if (!EmptyRect(echo)) Node_Add_Custom(PHASE_NODE, echo, true, CUSTOM_PAPERECHO);
    } else {
        p.Add(Grid(PROJ_AGE_GRID));
        // The grid's value picks the start: 1 is recent documents, 2 is the examples, and any
        // other value is the layout picker.
        switch (gs.grid_vals[PROJ_AGE_GRID]) {
        case 1:
            p.Add(Custom(CUSTOM_RECENT_DOCS, 0, 300));
            p.Add(OneShot(PROJ_OPEN_BUTTON));
            p.Add(OneShot(PROJ_LANG_BUTTON));
            break;
        case 2: // the examples' pages follow the panel's size
            // The example pages are computed for the panel's inner width before Examples_Pages is
            // read for the page buttons.
            Examples_BuildList(MakeRect(0, 0, split - t.left - 2 * PANEL_INSET, EXAMPLES_HEIGHT));
            p.Add(Custom(CUSTOM_EXAMPLES, 0, EXAMPLES_HEIGHT));
            if (Examples_Pages() > 1) p.Row({OneShot(EXL_PREV_BUTTON), OneShot(EXL_NEXT_BUTTON)});
            break;
        default:
            p.Add(OneShot(PROJ_PICKLAYOUT_BUTTON));
            p.Add(OneShot(PROJ_LANG_BUTTON));
            break;
        }
        p.Bottom();
        p.Add(OneShot(PROJ_QUIT_BUTTON));
        const Rect side = MakeRect(split, t.top, t.right, t.bottom);
        if (!EmptyRect(side)) Node_Add_Custom(PHASE_NODE, side, true, CUSTOM_OUTERPAT);
    }
    Rect total;
    // The panel is placed in its own node configuration, after the window's divisions exist.
    Node_BeginConfig(TOOLS_NODE, total);
    if (Node_Exists(TOOLS_NODE)) Place_Panel(p, Inset(total, PANEL_INSET), TOOLS_NODE + LEVEL3, LEVEL3);
    Node_EndConfig();
}

void Set_Title() {
    if (!g_host) return;
    std::string title = document::APP_DESCRIPTION;
    if (document::g_doc.doc_open) {
        const std::string& path = document::g_doc.doc_path;
        // The file name is the text after the last '/'. A path with no '/' is used whole, because
        // npos + 1 wraps to 0.
        title += " - " + path.substr(path.find_last_of('/') + 1);
    }
    g_host->Window_Set_Title(MAIN_WINDOW, title);
}

} // namespace

std::vector<int16_t> Tag_Grids(const a_panel_state& s) {
    std::vector<int16_t> grids;
    // Tags exist only for the ZERO_PURE and ONE_PURE mixes.
    if (s.mix != ZERO_PURE && s.mix != ONE_PURE) return grids;
    const a_bar_set offered = Ring_Capability(s.ring);
    for (const a_tag& t : k_tags) {
        // Each tag is shown when the ring offers its bar. The cut-lines colour also needs a
        // non-direct print, and TAG_PALETTED follows the current bar instead of the ring.
        const bool shown = t.grid == TAG_PALETTED ? Text_Colour_Bar(s.bar)
                           : t.grid == TAG_CUTL_COLOR
                               ? (offered & Bar_Bit(t.bar)) && s.direct == layouts::NOT_DIRECT
                               : (offered & Bar_Bit(t.bar)) != 0;
        if (shown) grids.push_back(t.grid);
    }
    return grids;
}

void Config_All_For(const a_panel_state& s) {
    Rect t;
    Open_Window(t);
    // The layouts are chosen in this order: no document, then the preview phase, then hidden
    // tools, then editing.
    if (!s.has_doc)
        Proj_Picker(s, t);
    else if (s.phase == PREVIEW_PHASE)
        All_Preview(s, t);
    else if (!s.tool_show)
        All_Hidden(t);
    else
        All_Editing(s, t);
    Node_EndConfig();
    Set_Title();
}

void Config_All() {
    Config_All_For(Calc_Panel_State());
}

// Without a project the window is the project screen as a whole: the panels of a project's
// phases are not laid out (a project just closed leaves their reactions pending).
void Config_Tools() {
    const a_panel_state s = Calc_Panel_State();
    if (s.has_doc)
        Tools_For(s);
    else
        Config_All_For(s);
}

void Config_Tags() {
    // Without a document there is no tag strip, so nothing is done.
    const a_panel_state s = Calc_Panel_State();
    if (s.has_doc) Tags_For(s);
}

// A tag strip that appears or goes changes the tool panel's height: then the whole window.
void Config_LSide() {
    const a_panel_state s = Calc_Panel_State();
    if (!s.has_doc) {
        Config_All_For(s);
        return;
    }
    // The same test as Editing_Rects, plus tool_show, because a hidden window has no tag strip.
    const bool wants_tags = s.has_doc && s.tool_show && s.phase != PREVIEW_PHASE && !Tag_Grids(s).empty();
    // A tag strip that should appear or go changes the tool panel's height, so only a full
    // configuration can apply it.
    if (wants_tags != Node_Exists(TAGS_NODE)) {
        Config_All_For(s);
        return;
    }
    Tools_For(s);
    if (wants_tags) Tags_For(s);
}

void Config_BSide() {
    // Without a document the window has no bottom strip, so nothing is done.
    const a_panel_state s = Calc_Panel_State();
    if (s.has_doc) BSide_For(s);
}

} // namespace tamrin::ui
