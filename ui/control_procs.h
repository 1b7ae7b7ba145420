#pragma once
// The procedures that the control rows name (reactions, states, key filters, steps, texts,
// drawings), bound at start to the modules that own them (control_bindings.h). A procedure
// that nothing has bound yet is a named no-op: calling it logs its name once and does nothing,
// so a control whose feature comes later is safe to click.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/keys.h"
#include "ui/control_rows.h"
#include "ui/node_list.h"

namespace tamrin::ui {

// Every procedure unbound; the log line goes to `log` (empty: standard error).
void Procs_Init(std::function<void(const std::string& line)> log);
void Procs_Reset();

// Binding a procedure in a role other than its rows' is a programming error (internal error).
void Proc_Bind_Action(a_control_proc p, std::function<void()> f);
void Proc_Bind_State(a_control_proc p, std::function<a_tri_state(int16_t element)> f);
void Proc_Bind_Keys(a_control_proc p, std::function<bool(const platform::a_keystroke& k)> f);
void Proc_Bind_Step(a_control_proc p, std::function<int16_t(bool big, bool upwards)> f);
void Proc_Bind_Text(a_control_proc p, std::function<std::string(int16_t element)> f);
void Proc_Bind_Paint(a_control_proc p, std::function<void(const Rect& bounds, a_tri_state picture)> f);
void Proc_Bind_Draw(a_control_proc p, std::function<void(const Rect& bounds)> f);
void Proc_Bind_Hit(a_control_proc p, std::function<bool(const platform::a_mousestroke& stroke)> f);

// PROC_NONE is never bound; it is not logged either.
bool Proc_Bound(a_control_proc p);
// The name the rows give the procedure ("none" for PROC_NONE).
const char* Proc_Name(a_control_proc p);

// Calls. An unbound procedure logs once and answers: nothing, PLAIN_BUTTON, FALSE, 0, "".
void Proc_Run(a_control_proc p);
a_tri_state Proc_State(a_control_proc p, int16_t element);
bool Proc_Keys(a_control_proc p, const platform::a_keystroke& k);
int16_t Proc_Step(a_control_proc p, bool big, bool upwards);
std::string Proc_Text(a_control_proc p, int16_t element);
// FALSE when unbound: the caller draws the artwork instead.
bool Proc_Paint(a_control_proc p, const Rect& bounds, a_tri_state picture);
bool Proc_Draw(a_control_proc p, const Rect& bounds);
bool Proc_Hit(a_control_proc p, const platform::a_mousestroke& stroke);

} // namespace tamrin::ui
