// The panels of the sheet preview (by the layout's printing) and of the layout choice.
#include "ui/interface_rec.h"
#include "ui/panels.h"
#include "ui/unit_list.h"

using namespace tamrin::layouts;

namespace tamrin::ui {

namespace {

// Pixel sizes for the custom nodes, and the width above which the paper panel swaps its buttons.
constexpr int16_t QCOMBO_WIDTH = 106, QCOMBO_HEIGHT = 96;
constexpr int16_t PAPERKIND_HEIGHT = 150, PAPERLIST_HEIGHT = 260;
constexpr int16_t WIDE_PANEL = 400;

// Tests bit f of tflags. With f 3, tflags 8 has the bit and tflags 7 does not.
bool Has(uint32_t tflags, a_template_flag f) {
    return (tflags >> f) & 1u;
}

// A cross of nudge buttons: up, then left, centre and right in one row, then down.
void Add_Nudge(a_panel& p) {
    p.Add(OneShot(PRINT_NUDGE_U));
    p.Row({OneShot(PRINT_NUDGE_L), OneShot(PRINT_NUDGE_0), OneShot(PRINT_NUDGE_R)});
    p.Add(OneShot(PRINT_NUDGE_D));
}

void Add_Media(a_panel& p) {
    p.Row({Grid(PRINT_MEDIA_GRID), OneShot(PRINT_MEDIANAME_BUTTON)});
}

a_panel Preview_Norm(const a_panel_state& s) {
    a_panel p;
    // bestv is the list height that fits, and 0 leaves the list out. A scroll bar joins the list
    // only when scrollmax exceeds scrollmin.
    const a_unitlist_size list = UnitList_Size(s.panel_height, s.unitlist_rows, s.direct, s.small_paper);
    if (list.bestv > 0 && list.scrollmax > list.scrollmin)
        p.Row({Custom(CUSTOM_UNITLIST, UNITLIST_WIDTH, list.bestv),
               ScrollBar(UNITLIST_SCROLL_ID, UNITLIST_SCROLL_WIDTH, list.bestv)});
    else if (list.bestv > 0)
        p.Add(Custom(CUSTOM_UNITLIST, UNITLIST_WIDTH, list.bestv));
    p.Add(OneShot(PRINT_BUTTON));
    p.Add(OneShot(PRINT_SETUP_BUTTON));
    p.Add(OneShot(PRINT_TEST_BUTTON));
    // Every direct print kind gets the media row. The CD, mini and hockey kinds add outer and
    // inner diameter sliders, hockey also adds the side slider, and RECT_DIRECT adds width and
    // height.
    if (s.direct != NOT_DIRECT) Add_Media(p);
    switch (s.direct) {
    case CD_DIRECT:
    case MINICD_DIRECT:
    case HOCKEY_DIRECT:
        p.Add(Slider(PRINT_OUTERD_SLIDER));
        p.Add(Slider(PRINT_INNERD_SLIDER));
        if (s.direct == HOCKEY_DIRECT) p.Add(Slider(PRINT_BIZSIDE_SLIDER));
        break;
    case RECT_DIRECT:
        p.Add(Slider(PRINT_WIDTH_SLIDER));
        p.Add(Slider(PRINT_HEIGHT_SLIDER));
        break;
    default:
        break;
    }
    Add_Nudge(p);
    if (s.small_paper) p.Add(Toggle(LASERJET_TOGGLE));
    return p;
}

a_panel Preview_Vesta() {
    a_panel p;
    p.Add(OneShot(PRINT_BUTTON));
    p.Add(OneShot(PRINT_SETUP_BUTTON));
    p.Add(Slider(PRINT_NCOPIES_SLIDER));
    Add_Media(p);
    for (int16_t x : {PRINT_OUTERD_SLIDER, PRINT_INNERD_SLIDER, PRINT_QUALITY_SLIDER, PRINT_DENSITY_SLIDER})
        p.Add(Slider(x));
    return p;
}

a_panel Preview_LS() {
    a_panel p;
    p.Add(OneShot(PRINT_BUTTON));
    p.Add(Slider(LS_COVERAGE_SLIDER));
    p.Add(Slider(LS_CONTRAST_SLIDER));
    p.Add(Slider(PRINT_NCOPIES_SLIDER));
    return p;
}

a_panel Preview_Jolt() {
    a_panel p;
    p.Add(Custom(CUSTOM_QCOMBO, QCOMBO_WIDTH, QCOMBO_HEIGHT));
    p.Row({OneShot(QCOMBO_RESET_BUTTON), OneShot(QCOMBO_ALL_BUTTON)});
    p.Row({Toggle(JOLT_BURN_TOGGLE), Toggle(JOLT_VERIFY_TOGGLE)});
    p.Add(Slider(JOLT_SPEED_SLIDER));
    p.Row({Toggle(JOLT_PRINT_TOGGLE), Toggle(JOLT_GRAY_TOGGLE)});
    // Read from gs: the media, diameter, density and nudge controls show only while the print
    // toggle is on.
    if (gs.toggle_vals[JOLT_PRINT_TOGGLE]) {
        Add_Media(p);
        p.Add(Slider(PRINT_OUTERD_SLIDER));
        p.Add(Slider(PRINT_INNERD_SLIDER));
        p.Add(Slider(JOLT_DENSITY_SLIDER));
        Add_Nudge(p);
    }
    p.Bottom();
    p.Add(OneShot(JOLT_OK_BUTTON));
    return p;
}

} // namespace

a_panel Config_Preview_Tools(const a_panel_state& s) {
    // The checks run in this order, so a template with more than one of these flags gets the first
    // match. With no flag set, as with no open document, the plain preview is used.
    if (Has(s.tflags, IS_QUILLON_JOLT)) return Preview_Jolt();
    if (Has(s.tflags, IS_ORVO_VESTA)) return Preview_Vesta();
    if (Has(s.tflags, IS_LIGHTSCRIBE)) return Preview_LS();
    return Preview_Norm(s);
}

a_panel Config_Paper_Tools(const a_panel_state& s) {
    a_panel p;
    p.Add(Grid(PROJ_SORT_GRID));
    p.Add(Custom(CUSTOM_PAPERKIND, 0, PAPERKIND_HEIGHT));
    p.Add(Custom(CUSTOM_PAPERLIST, 0, PAPERLIST_HEIGHT));
    p.Bottom();
    // A panel wider than WIDE_PANEL puts Cancel before OK. The default width 350 gives OK then
    // Cancel, and 420 gives Cancel then OK.
    if (s.panel_width > WIDE_PANEL)
        p.Row({OneShot(PAPER_CANCEL_BUTTON), OneShot(PAPER_OK_BUTTON)});
    else
        p.Row({OneShot(PAPER_OK_BUTTON), OneShot(PAPER_CANCEL_BUTTON)});
    return p;
}

} // namespace tamrin::ui
