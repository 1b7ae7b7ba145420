#include "ui/control_procs.h"

#include <cstdio>

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

struct a_binding {
    std::function<void()> action;
    std::function<a_tri_state(int16_t)> state;
    std::function<bool(const a_keystroke&)> keys;
    std::function<int16_t(bool, bool)> step;
    std::function<std::string(int16_t)> text;
    std::function<void(const Rect&, a_tri_state)> paint;
    std::function<void(const Rect&)> draw;
    std::function<bool(const a_mousestroke&)> hit;
    bool bound = false;
    bool logged = false;
};

a_binding g_procs[NCONTROL_PROCS];
std::function<void(const std::string&)> g_log;

bool Valid(a_control_proc p) {
    return p > PROC_NONE && p < NCONTROL_PROCS;
}

// The binding to fill, after checking the role; nullptr on a programming error.
a_binding* Slot(a_control_proc p, a_proc_role role) {
    if (!Valid(p) || CONTROL_PROC_INFO[p].role != role) {
        Internal_Error("Proc_Bind: a procedure bound in the wrong role");
        return nullptr;
    }
    g_procs[p].bound = true;
    return &g_procs[p];
}

// The binding to call, or nullptr for PROC_NONE and (logged once) an unbound procedure.
a_binding* Callee(a_control_proc p) {
    if (!Valid(p)) return nullptr;
    a_binding& b = g_procs[p];
    if (b.bound) return &b;
    if (!b.logged) {
        b.logged = true;
        const std::string line =
            std::string("control procedure ") + CONTROL_PROC_INFO[p].name + " is not built yet";
        if (g_log)
            g_log(line);
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    }
    return nullptr;
}

} // namespace

void Procs_Init(std::function<void(const std::string&)> log) {
    for (a_binding& b : g_procs)
        b = a_binding{};
    g_log = std::move(log);
}

void Procs_Reset() {
    Procs_Init(nullptr);
}

void Proc_Bind_Action(a_control_proc p, std::function<void()> f) {
    if (a_binding* b = Slot(p, ROLE_ACTION)) b->action = std::move(f);
}
void Proc_Bind_State(a_control_proc p, std::function<a_tri_state(int16_t)> f) {
    if (a_binding* b = Slot(p, ROLE_STATE)) b->state = std::move(f);
}
void Proc_Bind_Keys(a_control_proc p, std::function<bool(const a_keystroke&)> f) {
    if (a_binding* b = Slot(p, ROLE_KEYS)) b->keys = std::move(f);
}
void Proc_Bind_Step(a_control_proc p, std::function<int16_t(bool, bool)> f) {
    if (a_binding* b = Slot(p, ROLE_STEP)) b->step = std::move(f);
}
void Proc_Bind_Text(a_control_proc p, std::function<std::string(int16_t)> f) {
    if (a_binding* b = Slot(p, ROLE_TEXT)) b->text = std::move(f);
}
void Proc_Bind_Paint(a_control_proc p, std::function<void(const Rect&, a_tri_state)> f) {
    if (a_binding* b = Slot(p, ROLE_PAINT)) b->paint = std::move(f);
}
void Proc_Bind_Draw(a_control_proc p, std::function<void(const Rect&)> f) {
    if (a_binding* b = Slot(p, ROLE_DRAW)) b->draw = std::move(f);
}
void Proc_Bind_Hit(a_control_proc p, std::function<bool(const a_mousestroke&)> f) {
    if (a_binding* b = Slot(p, ROLE_HIT)) b->hit = std::move(f);
}

bool Proc_Bound(a_control_proc p) {
    return Valid(p) && g_procs[p].bound;
}

const char* Proc_Name(a_control_proc p) {
    return p >= PROC_NONE && p < NCONTROL_PROCS ? CONTROL_PROC_INFO[p].name : "none";
}

void Proc_Run(a_control_proc p) {
    if (a_binding* b = Callee(p); b && b->action) b->action();
}

a_tri_state Proc_State(a_control_proc p, int16_t element) {
    a_binding* b = Callee(p);
    return b && b->state ? b->state(element) : PLAIN_BUTTON;
}

bool Proc_Keys(a_control_proc p, const a_keystroke& k) {
    a_binding* b = Callee(p);
    return b && b->keys && b->keys(k);
}

int16_t Proc_Step(a_control_proc p, bool big, bool upwards) {
    a_binding* b = Callee(p);
    return b && b->step ? b->step(big, upwards) : int16_t{0};
}

std::string Proc_Text(a_control_proc p, int16_t element) {
    a_binding* b = Callee(p);
    return b && b->text ? b->text(element) : std::string();
}

bool Proc_Paint(a_control_proc p, const Rect& bounds, a_tri_state picture) {
    a_binding* b = Callee(p);
    if (!b || !b->paint) return false;
    b->paint(bounds, picture);
    return true;
}

bool Proc_Draw(a_control_proc p, const Rect& bounds) {
    a_binding* b = Callee(p);
    if (!b || !b->draw) return false;
    b->draw(bounds);
    return true;
}

bool Proc_Hit(a_control_proc p, const a_mousestroke& stroke) {
    a_binding* b = Callee(p);
    return b && b->hit && b->hit(stroke);
}

} // namespace tamrin::ui
