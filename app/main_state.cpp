#include "app/main_state.h"

namespace tamrin::app {

a_main_state g_main;
a_startup_info g_info;

void Main_State_Init() {
    g_main = a_main_state{};
    g_info = a_startup_info{};
}

void Main_State_Reset() {
    Main_State_Init();
}

void Main_State_Shutdown() {
    Main_State_Init();
}

} // namespace tamrin::app
