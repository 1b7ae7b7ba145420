/*
 * Runs the print commands. Print_Doc and Print1_Doc pass through Print_Doc1's checks, and all four
 * commands reach Print_Doc2. Print_Doc2 opens the device through the VP_ stages, sends the page
 * nreps times with Print_Doc3, and returns an outcome. Print_Doc3 sets a dots-per-millimetre
 * mapping and the job's shape context, then places each unit through Print_Unit. Print_Unit prints
 * either the project's picture or a test outline. Units are numbered from 1 to nunits.
 */
#include "print/print_job.h"

#include "content/unit_content.h"
#include "document/clone.h"
#include "document/doc.h"
#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/paper_size.h"
#include "print/job_guards.h"
#include "print/marks.h"
#include "print/page.h"
#include "print/print_state.h"
#include "print/unit_picture.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::print {

namespace {

constexpr a_fpoint US_LETTER{215.9f, 279.4f};

// Follows the same order as VP_Stop's messages, so the outcome matches what the user is told.
a_print_outcome Outcome() {
    if (g_print.out_of_memory) return PRINT_NO_MEMORY;
    if (g_print.failure != PAGE_OK) return PRINT_FAILED;
    if (g_print.abort_printing) return PRINT_CANCELLED;
    return PRINT_DONE;
}

// The progress total counts every unit for tests and design pages, but only marked units when
// printing, matching what Print_Doc3 skips.
int32_t Units_To_Place(const a_template& t, a_purpose purpose) {
    int32_t n = 0;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux)
        if (purpose != PRINT_PURPOSE || g_doc.unit(ux).printf) ++n;
    return n;
}

} // namespace

bool Is_Direct_Print(const a_template& t) {
    return Has_Flag(t.tflags, IS_CDPRINTER);
}

bool Is_Landscape(const a_template& t) {
    return Has_Flag(t.tflags, IS_LANDSCAPE);
}

bool Is_Small_Paper(const a_template& t) {
    // Direct-print layouts are never small paper. A sheet 148 mm wide is small; one 210 mm wide is
    // not.
    return !Is_Direct_Print(t) && t.papersize.x < 210.0f;
}

bool Is_Null_Print() {
    if (!g_doc.doc_open) return true;
    for (uint32_t ux = 1; ux <= g_doc.doc_template.nunits; ++ux)
        if (g_doc.unit(ux).printf) return false;
    return true;
}

bool Is_Unit_Empty(uint32_t ux) {
    const a_doc_unit& up = g_doc.unit(ux);
    if (up.paintinuse) return false;
    // A unit with no content and no painting is empty. A unit with content is empty only when it
    // has no canvas and no objects.
    if (!up.content) return true;
    return decor::Is_No_Canvas(up.content->canv.cv) && !content::Unit_Content_Has_Objects(*up.content);
}

bool Is_Unit_Bled(const a_unit& unit) {
    return unit.bleed.left != 0.0f || unit.bleed.top != 0.0f || unit.bleed.right != 0.0f ||
           unit.bleed.bottom != 0.0f;
}

void Calc_Paper_Size(const a_template& t, bool& landscapef, a_fpoint& paper_fed, a_fpoint& paper_eff) {
    landscapef = Is_Landscape(t);
    paper_fed = t.papersize;
    // For landscape the sides swap: a 210 × 297 sheet appears to the layout as 297 × 210, while
    // paper_fed stays as fed.
    paper_eff = landscapef ? a_fpoint{paper_fed.y, paper_fed.x} : paper_fed;
}

a_shape_context Job_Shape_Context(const a_template& t) {
    // Compared by address: only the open project's own template object uses the project's slot; a
    // copy of it, or any other template, uses the kind's selected slot.
    const int16_t mediax =
        &t == &g_doc.doc_template ? g_doc.doc_mediax : Media_Current_Slot(Calc_Direct_Print_KindT(t));
    return Media_Shape_Context(t, mediax);
}

a_iunit Map_Print_Unit(const a_template& t, uint32_t ux, bool bleedf) {
    const a_shape_context ctx = Job_Shape_Context(t);
    a_unit adjusted;
    Calc_Adjusted_Unit(ctx, bleedf, true, YES_ADJUSTF, ctx.dkind, t.unit(ux), adjusted);
    a_iunit iunit;
    Map_Unit(adjusted, iunit);
    return iunit;
}

a_print_outcome Print_Doc() {
    return Print_Doc1(true);
}

a_print_outcome Print1_Doc() {
    return Print_Doc1(false);
}

a_print_outcome Print_Test() {
    if (!g_doc.doc_open) return PRINT_NOTHING;
    return Print_Doc2(g_doc.doc_template, TEST_PURPOSE, true);
}

a_print_outcome Print_Template(const a_template& targ_template) {
    if (!Is_Template_Usable(targ_template)) return PRINT_NOTHING;
    return Print_Doc2(targ_template, DESIGN_PURPOSE, true);
}

a_print_outcome Print_Doc1(bool askjob) {
    if (Is_Null_Print()) {
        if (g_print.hooks.alert) g_print.hooks.alert(MSG_NOTHING_TO_PRINT, 0);
        return PRINT_NOTHING;
    }
    const a_template& t = g_doc.doc_template;
    // Only a DVD box wrap on US Letter asks the question. A missing confirm hook, or a no,
    // declines without printing.
    if (t.unit(1).kind == UNIT_DVDBOX_WRAP && Is_Equal_PaperSize(t.papersize, US_LETTER) &&
        !(g_print.hooks.confirm && g_print.hooks.confirm(TEXT_LETTER_DVD_WRAP)))
        return PRINT_DECLINED;
    return Print_Doc2(t, PRINT_PURPOSE, askjob);
}

a_print_outcome Print_Doc2(const a_template& t, a_purpose purpose, bool askjob) {
    bool landscapef;
    a_fpoint paper_fed, paper_eff;
    Calc_Paper_Size(t, landscapef, paper_fed, paper_eff);
    const std::string name = std::string(APP_DESCRIPTION) + " Job";
    // From the command line the print dialog is never shown.
    askjob = askjob && !g_print.options.command_line;
    int16_t nreps = 1;
    if (!VP_Init(askjob, landscapef, paper_fed, name, nreps))
        return g_print.failure == PAGE_OK ? PRINT_DECLINED : PRINT_NO_DEVICE;
    {
        a_job_memory_guard memory;
        g_print.done = 0;
        // With 4 marked units and 2 repetitions the total is 8, the same count Print_Doc3 adds to
        // done.
        g_print.total = Units_To_Place(t, purpose) * nreps;
        if (VP_OpenDoc()) {
            // A page that cannot be opened stops the job: it is never closed, and the job is
            // thrown away and told instead of ending as if it had printed.
            for (int16_t i = 0; i < nreps && VP_OpenPage(); ++i) {
                Print_Doc3(t, purpose);
                VP_ClosePage();
                if (Print_Poll()) break;
            }
            // A stopped job's document is left unclosed; VP_Stop aborts it instead.
            if (g_print.failure == PAGE_OK && !g_print.abort_printing && !g_print.out_of_memory)
                VP_CloseDoc();
        }
    }
    // Read before VP_Stop; VP_Stop leaves the marks as they are.
    const a_print_outcome outcome = Outcome();
    VP_Stop();
    return outcome;
}

void Print_Doc3(const a_template& t, a_purpose purpose) {
    a_coord_mapping mapping{};
    // Dots per millimetre from the page's resolution (300 dpi gives about 11.81), with the origin
    // at the sheet's top-left corner.
    mapping.multx = mapping.multy = float(g_print.resolution / 25.4);
    mapping.originx = g_print.paperbox.left;
    mapping.originy = g_print.paperbox.top;
    // If the mapping cannot be pushed, nothing is drawn, but Print_Doc2 still closes the page.
    if (!Push_Mapping(mapping)) return;
    {
        a_render_shape_guard shape(Job_Shape_Context(t));
        for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
            if (purpose == PRINT_PURPOSE && !g_doc.unit(ux).printf) continue;
            Print_Unit(t, purpose, ux);
            ++g_print.done;
            if (Print_Poll()) break;
        }
        // Runs whether the loop finished or broke on Print_Poll, while the shape guard is still
        // active and before the mapping is popped.
        UnitCache_Stop();
    }
    Pop_Mapping();
}

void Print_Unit(const a_template& t, a_purpose purpose, uint32_t ux) {
    if (purpose == PRINT_PURPOSE) {
        Print_Unit2(t, ux);
        return;
    }
    const bool colorbarf = purpose == TEST_PURPOSE;
    if (Is_Direct_Print(t))
        Print_Direct_Test(t, colorbarf, ux);
    else
        Print_Paper_Test(t, colorbarf, ux);
}

void Print_Unit2(const a_template& t, uint32_t ux) {
    // A clone prints its master's picture at its own place, so emptiness is tested on the master.
    const uint32_t masterx = g_doc.unit(ux).clonef ? Find_Clone_Master(ux) : ux;
    if (Is_Unit_Empty(masterx)) return;
    const Rect box = Map_Print_Unit(t, ux, true).bbox;
    const bool clobbers = Has_Flag(t.unit(ux).uflags, UNIT_CLOBBERS);
    // A unit that overlaps its neighbours is clipped to the oval of its own box. When placement
    // fails, the crop marks are skipped.
    if (!Place_Unit_Picture(t, masterx, box, clobbers ? &box : nullptr)) return;
    if (Has_Flag(t.unit(ux).uflags, UNIT_CROPMARKS)) Print_CropMarks(t, ux);
}

} // namespace tamrin::print
