#pragma once
// The selection of a unit's table: which selectable objects (kinds of g_oj.curr_kindset) are
// selected, the brackets around a change, cycling with Tab, and the mix that enables commands.

#include "content/object_table.h"

namespace tamrin::content {

enum a_selection_class { ZERO_SELECTED, ONE_SELECTED, MULTIPLE_SELECTED };
enum a_selection_mix { ZERO_PURE, ONE_PURE, TWO_PURE, THREE_PURE, MOTLEY };

bool Selection_Enum(const a_oj_master& m, int32_t& omx);
int32_t Selection_Count(const a_oj_master& m);
bool Is_One_Selected(const a_oj_master& m, int32_t& omx);
a_selection_class Curr_Selection_Class(const a_oj_master& m);

void Begin_Selection_Change(const a_oj_master& m);
void End_Selection_Change();

// The object alone (not the paint layer); records it for double clicks at tick now.
void Selection_Set1(a_oj_master& m, int32_t omx, uint32_t now = 0);
void Selection_Toggle(a_oj_master& m, int32_t omx);
void Obj_Select_None(a_oj_master& m);
void Obj_Select_None_Except(a_oj_master& m, a_oj_kind targ_kind);
void Obj_Select_All(a_oj_master& m);
void Selection_Convert_Pending(a_oj_master& m);
// Tab (forward) and Shift-Tab; the error sound with fewer than two selectable entries.
void Selection_Cycle(a_oj_master& m, bool forward);

a_selection_mix Calc_Selection_Mix(const a_oj_master& m);
bool Calc_Hilite_Del(const a_oj_master& m);
bool Calc_Hilite_Just1(const a_oj_master& m);
bool Calc_Hilite_Sel1(const a_oj_master& m);
bool Calc_Hilite_ObjNew(const a_oj_master& m);

} // namespace tamrin::content
