#pragma once
// Clones (units that show the content of the nearest original above them), print flags and
// moving between units.

#include <cstdint>
#include <functional>

#include "document/doc.h"

namespace tamrin::document {

// The master of unit ux: the nearest unit at or above ux that is not a clone. Always a unit
// number from 1 to ux; a document whose first unit claims to be a clone is mended by
// Repair_Doc_Units, and until then unit 1 counts as the master.
uint32_t Find_Clone_Master(uint32_t startx);

// After reading a project: unit 1 and every unit whose master would be of another kind become
// originals (with default content); groupx and paintbounds are computed again from the
// template. Answers the number of units mended.
uint32_t Repair_Doc_Units();

void Clone(uint32_t ux);
void Unclone(uint32_t ux);
// The question of the clone switch, supplied by the command: text 236 (turn an original into a
// clone?), true for OK. Without it the answer is Cancel.
struct a_clone_steps {
    std::function<bool()> confirm_clone;
};

// The clone switch: a clone becomes independent; the first unit of a run only sounds 136; an
// original equal to its master becomes a clone at once; any other asks first.
void Toggle_Clone(uint32_t ux, const a_clone_steps& steps);
// Whether unit ux equals its master by value: content and paint layer (a unit with painting is
// never pristine unless the plug-ins compare the painting as equal).
bool Unit_Pristine(uint32_t ux);
bool Equal_Units(uint32_t ax, uint32_t bx);
// Whether an original unit holds anything (objects, canvas, or painting).
bool Unit_Has_Content(const a_doc_unit& up);

// Copies content from unit srcx to dstx, which becomes independent.
void Copy_Unit_Content(uint32_t srcx, uint32_t dstx);
void Copy_Unit_Content2(const a_doc_unit& src, a_doc_unit& dst);
// As Copy_Unit_Content2, for a freshly made destination (used by layout switching).
void Map_Unit_Content(const a_doc_unit& src, a_doc_unit& dst);

void Toggle_Print(uint32_t ux);
void Jump_To_Unit(uint32_t ux);
// Next unit (after the last: the first) or previous (before the first: the last).
void Cycle_Unit_Selected(bool forward);
// The unit list's keys: Tab moves on when the project has more than one unit (forward when
// Shift is held). True when the key was taken.
bool UnitList_KeyFilter(int key, bool shift);

} // namespace tamrin::document
