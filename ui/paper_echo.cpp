/*
 * Draws a scaled picture of a layout template: a shadowed sheet, each unit's region and cut
 * outline, optional unit letters, the first unit's distances from the sheet's top and left edges,
 * a title, and lines naming the unit kinds. PaperEcho_Paint3 drives it. It collects the kind
 * groups, gets a drawing box from Echo_Layout_Box, and has Draw_Sheet_And_Units draw inside a
 * pushed coordinate mapping. The title and kind lines are then placed around the sheet box that
 * call returns. Unit_Kind_Name and Translated_Layout_Texts supply the translated strings used as
 * labels.
 */
#include "ui/paper_echo.h"

#include <algorithm>

#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/echo_layout.h"
#include "layouts/outline.h"
#include "layouts/sheet_preview.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/region_owner.h"
#include "ui/control_text.h"
#include "ui/string_list.h"

using namespace tamrin::layouts;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t KIND_NAMES = 600;
constexpr a_pixel24 BLACK{0, 0, 0}, RED{220, 0, 0};
constexpr int32_t SHADOW = 4, ARROW_HEAD = 5;

// The grey shadow is painted first, SHADOW pixels down and right. The sheet painted over it leaves
// only a strip below and to the right showing.
void Draw_Sheet(const Rect& sheet) {
    Rect shadow = sheet;
    OffsetRect(shadow, SHADOW, SHADOW);
    SetForeColor(120, 120, 120);
    PaintRect(shadow);
    ForeColor(0);
    PaintRect(sheet);
    SetForeColor(100, 100, 100);
    FrameRect(sheet);
}

// One unit: its region filled dark blue and framed light grey, then its cut outline.
void Draw_Unit(const a_shape_context& ctx, uint32_t ux, bool showlett) {
    a_unit funit;
    Calc_Adjusted_Unit(ctx, false, true, YES_ADJUSTF, ctx.dkind, ctx.doc_template->unit(ux), funit);
    a_iunit iunit;
    Map_Unit(funit, iunit);
    a_region_ptr rgn;
    Calc_Unit_Region(true, iunit, rgn);
    if (rgn) {
        SetForeColor(27, 51, 85);
        PaintRgn(rgn.get());
        SetForeColor(200, 200, 200);
        FrameRgn(rgn.get());
    }
    SetForeColor(200, 200, 200);
    Outline_Shape2(false, false, true, SOLID_LINE, 1, 5, SUPRESS_BLEED, iunit);
    PenNormal();
    if (!showlett) return;
    const std::u16string letter = Echo_Unit_Letter(ux);
    // A one-character letter is drawn at 14 points and a longer one at 12, fitted and centred in
    // the unit's box.
    Draw_UString_Fit(JUST_CENTER, letter.size() == 1 ? 14 : 12, true, letter, iunit.bbox, RED);
}

// A line from a to b with a head at each end, and its label beside the middle.
void Draw_Dimension(Point a, Point b, const std::string& label, bool vertical) {
    ForeColor(1);
    MoveTo(a.h, a.v);
    LineTo(b.h, b.v);
    // Each end gets two strokes ARROW_HEAD long that open towards the other end. At a they run
    // right (down when vertical), and at b left (up when vertical).
    for (const auto& [tip, dir] : {std::pair{a, 1}, std::pair{b, -1}}) {
        const int32_t d = dir * ARROW_HEAD;
        MoveTo(tip.h, tip.v);
        vertical ? LineTo(tip.h - ARROW_HEAD, tip.v + d) : LineTo(tip.h + d, tip.v - ARROW_HEAD);
        MoveTo(tip.h, tip.v);
        vertical ? LineTo(tip.h + ARROW_HEAD, tip.v + d) : LineTo(tip.h + d, tip.v + ARROW_HEAD);
    }
    const Point mid{static_cast<int16_t>((a.v + b.v) / 2), static_cast<int16_t>((a.h + b.h) / 2)};
    if (vertical) {
        Draw_UString_Fit(JUST_LEFT, 11, false, Utf8_To_Utf16(label),
                         MakeRect(mid.h + 6, mid.v - 8, mid.h + 160, mid.v + 8), BLACK);
        return;
    }
    // Left of the sheet there is room for the millimetres above the inches.
    const size_t cut = label.find(" (");
    // Both lines are right-aligned in boxes ending 2 pixels left of a, the first starting 34
    // pixels above it. A label "A (B)" gives "A" on the first line and "(B)" on the line below; a
    // label without " (" gives one line.
    const Rect first = MakeRect(a.h - 78, a.v - 34, a.h - 2, a.v - 18);
    Draw_UString_Fit(JUST_RIGHT, 11, false, Utf8_To_Utf16(label.substr(0, cut)), first, BLACK);
    if (cut != std::string::npos)
        Draw_UString_Fit(JUST_RIGHT, 11, false, Utf8_To_Utf16(label.substr(cut + 1)),
                         MakeRect(first.left, first.bottom, first.right, first.bottom + 16), BLACK);
}

// The first unit's distances from the sheet's top and left edges.
void Draw_Measures(const a_template& t, const Rect& sheet) {
    if (t.nunits < 1) return;
    const a_unit& u = t.unit(1);
    Rect ubox;
    Map_FRect(u.bbox, ubox);
    const Point c = Rect_Centre(ubox);
    // A dimension is drawn only when the unit's mapped box starts strictly inside the sheet on
    // that side. Its label uses the unmapped bbox value.
    if (ubox.top > sheet.top)
        Draw_Dimension({sheet.top, c.h}, {ubox.top, c.h}, Echo_Offset_Text(u.bbox.top), true);
    if (ubox.left > sheet.left)
        Draw_Dimension({c.v, sheet.left}, {c.v, ubox.left}, Echo_Offset_Text(u.bbox.left), false);
}

std::u16string Kind_Line(const a_kind_group& g) {
    std::u16string line = Unit_Kind_Name(g.kind);
    // Only counts above one are appended, so a group of 3 reads as the name followed by "  (3)".
    if (g.count > 1) line += Utf8_To_Utf16("  (" + std::to_string(g.count) + ")");
    return line;
}

// Answers the box the sheet (or the lone disc) took, empty when nothing could be drawn.
Rect Draw_Sheet_And_Units(const a_template& t, bool showmeas, bool showlett, bool is_thumb, const Rect& box) {
    a_shape_context ctx;
    ctx.doc_template = &t;
    a_coord_mapping mapping;
    a_frect fused;
    PaperEcho_Calc_Mapping(ctx, t, box, mapping, fused);
    // Drawing happens only between a successful Push_Mapping and the matching Pop_Mapping.
    if (Is_Empty_Mapping(mapping) || !Push_Mapping(mapping)) return Rect{};
    const bool paper = !Is_Skipping_Paper_Display(t, is_thumb);
    if (paper) Draw_Sheet(mapping.netbox);
    // Units are numbered from 1, and at most MAXNUNITS are drawn whatever nunits says.
    for (uint32_t ux = 1; ux <= t.nunits && ux <= MAXNUNITS; ++ux)
        Draw_Unit(ctx, ux, showlett);
    // Measures need the sheet, so they are skipped whenever the paper display is.
    if (showmeas && paper) Draw_Measures(t, mapping.netbox);
    Pop_Mapping();
    return mapping.netbox;
}

} // namespace

std::u16string Unit_Kind_Name(int kind) {
    std::u16string name;
    // Entries in the list start at 1, so kind 0 reads entry 1.
    Get_Translated_UString(name, KIND_NAMES, static_cast<int16_t>(kind + 1));
    return name;
}

a_layout_texts Translated_Layout_Texts() {
    constexpr int16_t INTERFACE_TEXTS = 200, PLACEHOLDERS = 385;
    a_layout_texts texts;
    std::u16string* fields[] = {&texts.plain_paper, &texts.corner, &texts.landscape, &texts.portrait};
    // Entries 385 to 388 of list 200 fill the four fields in the array's order.
    for (int16_t i = 0; i < 4; ++i)
        Get_Translated_UString(*fields[i], INTERFACE_TEXTS, static_cast<int16_t>(PLACEHOLDERS + i));
    return texts;
}

void PaperEcho_Paint3(bool showmeas, bool showkinds, bool showlett, bool is_thumb, const Rect& bounds,
                      const a_template& xtemplate) {
    PenNormal();
    const std::vector<a_kind_group> groups =
        showkinds ? Echo_Kind_Groups(xtemplate) : std::vector<a_kind_group>{};
    const Rect box = Echo_Layout_Box(bounds, xtemplate, showmeas, is_thumb, groups.size());
    const Rect sheet = Draw_Sheet_And_Units(xtemplate, showmeas, showlett, is_thumb, box);
    if (!is_thumb) {
        const std::u16string title = Filter_Template_Name(xtemplate.label, Translated_Layout_Texts());
        // The title sits 40 pixels above the sheet, or above box when the sheet is empty, but
        // never higher than bounds.top + 22. With bounds.top 0, a sheet top of 100 gives 60 and a
        // sheet top of 50 gives 22.
        const int32_t top = std::max<int32_t>(bounds.top + 22, (EmptyRect(sheet) ? box : sheet).top - 40);
        Draw_UString_Fit(JUST_CENTER, 14, true, title,
                         MakeRect(bounds.left + 4, top, bounds.right - 4, top + 22), BLACK);
    }
    // Kind lines start 14 pixels below the same box and step down 16 pixels each.
    int32_t v = (EmptyRect(sheet) ? box : sheet).bottom + 14;
    for (const a_kind_group& g : groups) {
        Draw_UString_Fit(JUST_CENTER, 12, false, Kind_Line(g), MakeRect(bounds.left, v, bounds.right, v + 16),
                         BLACK);
        v += 16;
    }
    PenNormal();
    ForeColor(1);
}

} // namespace tamrin::ui
