/*
 * Draws crop marks, unit outlines, colour chips, layout names and corner crosshairs onto
 * g_print.device in device dots. Lengths are given in tenths of a millimetre and converted through
 * MMT_To_Dots. Solid shapes and text go straight to the device. Outlines are drawn with the
 * drawing model into a one-bit world by Stencil_Draw, then stamped onto the page in black.
 * Print_Paper_Test and Print_Direct_Test add the colour bars, and the paper test also adds corner
 * marks, only for the unit Calc_Color_Bar_Unit picks.
 */
#include "print/marks.h"

#include <algorithm>

#include "layouts/adjusted_unit.h"
#include "layouts/outline.h"
#include "layouts/template_name.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "print/page.h"
#include "print/print_job.h"
#include "print/print_state.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace tamrin::print {

namespace {

constexpr a_page_colour BLACK{0, 0, 0};
constexpr a_page_colour LIGHT_GREY{200, 200, 200};

struct a_chip {
    a_page_colour colour;
    const char* letter;
};
constexpr a_chip CHIPS[7] = {{{255, 0, 0}, "R"},   {{0, 255, 0}, "G"},   {{0, 0, 255}, "B"},
                             {{0, 255, 255}, "C"}, {{255, 0, 255}, "M"}, {{255, 255, 0}, "Y"},
                             {{0, 0, 0}, "K"}};

void Fill(const Rect& r, a_page_colour c) {
    // Empty rectangles are skipped, so a zero length draws nothing.
    if (!EmptyRect(r)) g_print.device->Fill_Rect(r, c);
}

// A pen of thick × thick dots drawn len dots down from (x, y), or right.
void Line_Down(int32_t x, int32_t y, int32_t len, int32_t thick, a_page_colour c = BLACK) {
    Fill(MakeRect(x, y, x + thick, y + len), c);
}
void Line_Right(int32_t x, int32_t y, int32_t len, int32_t thick, a_page_colour c = BLACK) {
    Fill(MakeRect(x, y, x + len, y + thick), c);
}

// A frame lying inside r, thick dots wide.
void Frame(const Rect& r, int32_t thick, a_page_colour c) {
    // The top and bottom run the full width, while the sides start and stop thick dots in so the
    // corners are not filled twice. A 10 × 10 frame with thick 1 has sides 8 dots long.
    Line_Right(r.left, r.top, Rect_Width(r), thick, c);
    Line_Right(r.left, r.bottom - thick, Rect_Width(r), thick, c);
    Line_Down(r.left, r.top + thick, Rect_Height(r) - 2 * thick, thick, c);
    Line_Down(r.right - thick, r.top + thick, Rect_Height(r) - 2 * thick, thick, c);
}

// Draws with the drawing model into a 1-bit world over area (white) and puts its ink on the
// page in black. A world that cannot be made stops the job.
template <class F> void Stencil_Draw(const Rect& area, F&& draw) {
    if (EmptyRect(area)) return;
    a_gworld_ptr bits;
    if (New_GWorld(area, 1, mono_ctable, bits) != noErr) {
        g_print.out_of_memory = true;
        return;
    }
    {
        a_port_guard port(bits.get());
        if (!port.ok()) return;
        // The pen is reset before and after drawing, so the world's port holds the default pen
        // state on both sides.
        PenNormal();
        ForeColor(1);
        BackColor(0);
        draw();
        PenNormal();
    }
    // The world is stamped only after the port guard's scope has ended.
    g_print.device->Stencil(bits->pix, BLACK);
}

int32_t Font_Size(int32_t points) {
    // Points are 1/72 inch, so 12 points at 300 dots per inch give 12 × 300 / 72 = 50 dots.
    return points * g_print.resolution / 72;
}

void Text(const std::string& s, int32_t points, int32_t h, int32_t v, a_page_text_align align) {
    g_print.device->Text(s, Font_Size(points), MakePoint(h, v), align, BLACK);
}

// Only these straight-cut shapes get marks; every other shape gets none.
bool Has_Crop_Marks(a_shape shape) {
    switch (shape) {
    case SHAPE_RECT:
    case SHAPE_ROUNDRECT:
    case SHAPE_BOOKLET:
    case SHAPE_MULTIPART:
    case SHAPE_SLIMLINE:
    case SHAPE_JEWELBASE:
        return true;
    default:
        return false;
    }
}

// Marks of length len above and below the box at x, g dots away from it.
void Marks_Above_Below(const Rect& b, int32_t x, int32_t len, int32_t g, int32_t thick) {
    Line_Down(x, b.top - len - g, len, thick);
    Line_Down(x, b.bottom + g, len, thick);
}

// Outlines are at least one dot wide, whatever the resolution.
int32_t Outline_Line() {
    // MMT_To_Dots(1) may give 0 on a coarse device; the max keeps the width at 1.
    return std::max(1, MMT_To_Dots(1));
}

} // namespace

void Print_CropMarks(const a_template& t, uint32_t ux) {
    const a_shape shape = Unit_Shape(t.unit(ux).kind);
    if (!Has_Crop_Marks(shape)) return;
    const a_iunit iu = Map_Print_Unit(t, ux, false);
    const Rect& b = iu.bbox;
    // Marks are at least 2 dots thick. a is the mark length, 4 mm; g is the gap between mark and
    // box, 1 mm; c is the shorter fold mark, 3 mm.
    const int32_t thick = std::max(MMT_To_Dots(2), 2);
    const int32_t a = MMT_To_Dots(40), g = MMT_To_Dots(10), c = MMT_To_Dots(30);
    // Vertical marks go above and below both side edges, and horizontal marks go left and right of
    // the top and bottom edges. Each starts g away from the box.
    for (int32_t x : {int32_t(b.left), int32_t(b.right)})
        Marks_Above_Below(b, x, a, g, thick);
    for (int32_t y : {int32_t(b.top), int32_t(b.bottom)}) {
        Line_Right(b.left - a - g, y, a, thick);
        Line_Right(b.right + g, y, a, thick);
    }
    // A booklet gets a fold mark at its middle, and a jewel base gets marks imeas[0] dots in from
    // each side.
    if (shape == SHAPE_BOOKLET) Marks_Above_Below(b, (b.left + b.right) / 2, c, g, thick);
    if (shape == SHAPE_JEWELBASE) {
        const int32_t m = iu.imeas[0];
        Marks_Above_Below(b, b.left + m, a, g, thick);
        Marks_Above_Below(b, b.right - m, a, g, thick);
    }
    Rect frame = b;
    // A negative inset grows the box, so the grey frame lies just outside the unit, thick + 2 dots
    // out on every side.
    InsetRect(frame, -(thick + 2), -(thick + 2));
    Frame(frame, thick, LIGHT_GREY);
}

uint32_t Calc_Color_Bar_Unit(const a_template& t) {
    uint32_t best = 0;
    // Starting at −1 lets the first unit win even with zero area, and ">=" hands ties to the later
    // unit. 0 comes back only when there are no units.
    float best_area = -1.0f;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        const a_frect& b = t.unit(ux).bbox;
        const float area = (b.right - b.left) * (b.bottom - b.top);
        if (area >= best_area) {
            best_area = area;
            best = ux;
        }
    }
    return best;
}

void Print_Paper_Test(const a_template& t, bool colorbarf, uint32_t ux) {
    const a_shape_context ctx = Job_Shape_Context(t);
    const a_unit& unit = t.unit(ux);
    const int32_t line = Outline_Line(), dash = std::max(2, MMT_To_Dots(13));
    Rect area = Map_Print_Unit(t, ux, true).bbox;
    // The world is grown by four line widths plus 2 dots on every side, leaving room around the
    // unit's box for the outline strokes.
    InsetRect(area, -(4 * line + 2), -(4 * line + 2));
    Rect used{};
    Stencil_Draw(area, [&] {
        // Bled units also get their full-bleed edge drawn dashed; the rectangle that call returns
        // is not used.
        if (Is_Unit_Bled(unit)) {
            Rect full;
            Outline_Shape(ctx, ux, true, DASHED_LINE, int16_t(line), int16_t(dash), false, FULL_BLEED, full);
        }
        // The solid inside-bleed outline returns its rectangle in used, and the colour bars are
        // placed on that rectangle.
        Outline_Shape(ctx, ux, true, SOLID_LINE, int16_t(line), int16_t(dash), true, INSIDE_BLEED, used);
    });
    // Only the unit picked by Calc_Color_Bar_Unit gets the colour bars and the two corner marks,
    // at 20 mm and at 25.4 mm from the paper's corner.
    if (ux != Calc_Color_Bar_Unit(t)) return;
    Draw_Color_Bars(t, colorbarf, unit.kind, used);
    Draw_Corner_Mark(t, 200, 200, "20 mm");
    Draw_Corner_Mark(t, 254, 254, "1 inch");
}

void Print_Direct_Test(const a_template& t, bool colorbarf, uint32_t ux) {
    const Rect box = Map_Print_Unit(t, ux, false).bbox;
    if (t.unit(ux).kind == UNIT_CD) {
        const Point c = Rect_Centre(box);
        // The circle is 110 mm across, centred on the unit and drawn as a stencil outline.
        const Rect circle = Centred_Square(c.h, c.v, MMT_To_Dots(1100));
        Stencil_Draw(circle, [&] { FrameOval(circle); });
    }
    if (ux == Calc_Color_Bar_Unit(t)) Draw_Color_Bars(t, colorbarf, t.unit(ux).kind, box);
}

void Draw_Color_Bars(const a_template& t, bool colorbarf, uint8_t kind, const Rect& box) {
    const int32_t height = Rect_Height(box);
    if (colorbarf) {
        const int32_t fs = Font_Size(12), chip = MMT_To_Dots(60), gap = MMT_To_Dots(20);
        // Disc kinds put the chips at 80% of the box height, audio faces at 85% and all others at
        // 70%. For example, in a disc box 1000 dots high, the chips' tops sit 800 dots down.
        const int32_t vpercent = (kind == UNIT_CD || kind == UNIT_MINICD_HOCKEY || kind == UNIT_MINICD_RECT)
                                     ? 80
                                 : kind == UNIT_AUDIO_FACE ? 85
                                                           : 70;
        const int32_t top = box.top + height * vpercent / 100;
        // Seven 6 mm chips and six 2 mm gaps make a row 54 mm wide, which starts half the leftover
        // width in from the left.
        int32_t left = box.left + (Rect_Width(box) - (7 * chip + 6 * gap)) / 2;
        for (const a_chip& c : CHIPS) {
            const Rect r = MakeRect(left, top, left + chip, top + chip);
            Fill(r, c.colour);
            Frame(r, 1, BLACK);
            // Each letter is centred over its chip, a quarter of the font size above the chip's
            // top.
            Text(c.letter, 12, left + chip / 2, top - fs / 4, PAGE_TEXT_CENTRE);
            left += chip + gap;
        }
    }
    // The layout's label is filtered through the layout texts, converted to UTF-8 and centred 22%
    // of the way down the box.
    const std::string name = Utf16_To_Utf8(Filter_Template_Name(t.label, g_print.layout_texts));
    Text(name, 10, (box.left + box.right) / 2, box.top + height * 22 / 100, PAGE_TEXT_CENTRE);
}

void Draw_Corner_Mark(const a_template& t, int32_t cornerx, int32_t cornery, const std::string& msg) {
    if (Is_Small_Paper(t) && g_print.options.laserjet_toggle) return;
    // Corner offsets are measured from paperbox's top-left corner.
    const int32_t x = MMT_To_Dots(cornerx) + g_print.paperbox.left;
    const int32_t y = MMT_To_Dots(cornery) + g_print.paperbox.top;
    const int32_t arm = MMT_To_Dots(40);
    // The crosshair of a 2-dot pen.
    Fill(MakeRect(x - arm, y, x + arm + 2, y + 2), BLACK);
    Fill(MakeRect(x, y - arm, x + 2, y + arm + 2), BLACK);
    // The label starts 1 mm right of the crosshair's centre and 1 mm above it.
    Text(msg, 10, x + MMT_To_Dots(10), y - MMT_To_Dots(10), PAGE_TEXT_LEFT);
}

} // namespace tamrin::print
