#pragma once
// Printing the open project onto its sheet (or a disc in a disc printer), test pages and the
// layout designer's outline page: the commands the menus and the print panel call, the stages
// of a job and the questions asked of a layout.

#include <cstdint>

#include "layouts/template.h"
#include "layouts/unit_shape.h"

namespace tamrin::print {

enum a_purpose : uint8_t {
    TEST_PURPOSE,   // outlines, colour bars, the layout's name, corner marks
    DESIGN_PURPOSE, // the layout designer's outline page: the same without colour bars
    PRINT_PURPOSE   // the project's units
};

// How a job ended (the commands tell the user themselves; the command line reports it).
enum a_print_outcome : uint8_t {
    PRINT_DONE,
    PRINT_NOTHING,   // no unit is marked for printing (message 48)
    PRINT_DECLINED,  // the user said no: a question or the print dialog
    PRINT_NO_DEVICE, // no printer, or the device could not be opened (message shown)
    PRINT_CANCELLED, // cancelled while printing (message 20)
    PRINT_FAILED,    // the device failed on the way (message 36, or 15 for a file)
    PRINT_NO_MEMORY  // a picture could not be made (message 5); the program runs on
};

// The commands. Print_Doc asks the print dialog (not from the command line); Print1_Doc never.
a_print_outcome Print_Doc();
a_print_outcome Print1_Doc();
a_print_outcome Print_Test();
// The outline page of a template being designed (no project needs to be open).
a_print_outcome Print_Template(const layouts::a_template& targ_template);

// The stages. Print_Doc1 checks the project first (nothing to print; a DVD wrap on US Letter
// asks text 256); Print_Doc2 runs one job on template t.
a_print_outcome Print_Doc1(bool askjob);
a_print_outcome Print_Doc2(const layouts::a_template& t, a_purpose purpose, bool askjob);
// One page: every unit of t (for PRINT_PURPOSE those marked for printing) placed on it.
void Print_Doc3(const layouts::a_template& t, a_purpose purpose);
void Print_Unit(const layouts::a_template& t, a_purpose purpose, uint32_t ux);
// One unit of the open project: its master's picture at its adjusted place, clipped to its
// inscribed ellipse when it overlaps its neighbours, with its crop marks.
void Print_Unit2(const layouts::a_template& t, uint32_t ux);

// Questions.
bool Is_Direct_Print(const layouts::a_template& t);
bool Is_Landscape(const layouts::a_template& t);
bool Is_Small_Paper(const layouts::a_template& t);
bool Is_Null_Print();            // no unit of the open project is marked for printing
bool Is_Unit_Empty(uint32_t ux); // no canvas, no object, no painting
bool Is_Unit_Bled(const layouts::a_unit& unit);
// landscapef: the layout lies across the paper; paper_fed as it goes into the printer;
// paper_eff as the layout sees it.
void Calc_Paper_Size(const layouts::a_template& t, bool& landscapef, a_fpoint& paper_fed,
                     a_fpoint& paper_eff);

// The nudge and media sizes template t prints with (the open project's medium for its own
// layout, the kind's selected medium for another).
layouts::a_shape_context Job_Shape_Context(const layouts::a_template& t);
// A unit on the page in dots under the job's mapping: adjusted with the media's sizes and
// nudge and, with bleedf, grown by its bleed.
layouts::a_iunit Map_Print_Unit(const layouts::a_template& t, uint32_t ux, bool bleedf);

} // namespace tamrin::print
