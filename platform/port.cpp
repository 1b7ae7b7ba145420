// The current drawing target and the five-deep stack of saved targets.

#include "platform/fail.h"
#include "platform/gworld.h"
#include "platform/owner_internal.h"

namespace tamrin::platform {

namespace {
struct a_port_stack_entry {
    a_port_stack_kind curr_kind;
    a_gstate prevstate;
};

a_gstate g_state;
a_port_stack_entry g_stack[MAX_PORT_STACK];
int g_nstack = 0;

a_gstate State_Of_World(a_gworld_rec* world) {
    return a_gstate{nullptr, world, world ? &world->shadow : nullptr};
}

a_gstate State_Of_Window(a_window_port* window) {
    a_gworld_rec* back = window ? window->back_buffer : nullptr;
    return a_gstate{window, nullptr, back ? &back->shadow : nullptr};
}

bool Push(a_port_stack_kind kind, const a_gstate& next, const char* who) {
    if (g_nstack >= MAX_PORT_STACK) {
        Internal_Error(who);
        return false;
    }
    g_stack[g_nstack++] = a_port_stack_entry{kind, g_state};
    g_state = next;
    return true;
}

bool Pop(a_port_stack_kind kind, const char* who) {
    if (g_nstack == 0 || g_stack[g_nstack - 1].curr_kind != kind) {
        Internal_Error(who);
        return false;
    }
    g_state = g_stack[--g_nstack].prevstate;
    return true;
}
} // namespace

// A world about to be disposed of stops being a target anywhere.
void Port_Forget_World(a_gworld_rec* world) {
    auto forget = [world](a_gstate& s) {
        bool hit =
            s.gworld == world || (s.hwnd && s.hwnd->back_buffer == world) || (s.shadow == &world->shadow);
        if (hit) s = a_gstate{};
    };
    forget(g_state);
    for (int i = 0; i < g_nstack; ++i)
        forget(g_stack[i].prevstate);
}

a_gworld_rec* Get_GWorld() {
    return g_state.gworld;
}

void Set_GWorld(a_gworld_rec* world) {
    g_state = State_Of_World(world);
}

a_gworld_rec* Current_Target() {
    if (g_state.hwnd) return g_state.hwnd->back_buffer;
    return g_state.gworld;
}

a_shadow_rec* Current_Shadow() {
    return g_state.shadow;
}

bool Push_GWorld(a_gworld_rec* world) {
    return Push(GWORLD_PORT, State_Of_World(world), "Push_GWorld: stack full");
}

bool Pop_GWorld() {
    return Pop(GWORLD_PORT, "Pop_GWorld: nothing pushed");
}

bool Push_Window(a_window_port* window) {
    return Push(WINDOW_PORT, State_Of_Window(window), "Push_Window: stack full");
}

bool Pop_Window() {
    return Pop(WINDOW_PORT, "Pop_Window: nothing pushed");
}

int Port_Stack_Depth() {
    return g_nstack;
}

void Get_GState(a_gstate& state) {
    state = g_state;
}

void Set_GState(const a_gstate& state) {
    g_state = state;
}

void Port_Reset() {
    g_state = a_gstate{};
    g_nstack = 0;
}

} // namespace tamrin::platform
