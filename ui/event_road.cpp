#include "ui/event_road.h"

#include "ui/annot.h"
#include "ui/host_node_backend.h"
#include "ui/node_list.h"
#include "ui/statevar.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

a_host_node_backend* g_road_backend = nullptr;

} // namespace

void Road_Init(a_host_node_backend* backend) {
    g_road_backend = backend;
}

void Road_Reset() {
    g_road_backend = nullptr;
}

bool Road_Mouse(const a_mousestroke& stroke) {
    SV_Begin_Interaction();
    const bool taken = Intf_MouseDown(true, stroke);
    SV_End_Interaction();
    Road_Update();
    return taken;
}

bool Road_Key(const a_keystroke& k) {
    SV_Begin_Interaction();
    const bool taken = Intf_KeyDown(k);
    SV_End_Interaction();
    Road_Update();
    return taken;
}

void Road_Hover(bool fixcursor, const a_mousestroke& stroke) {
    Intf_MouseDown(fixcursor, stroke);
    Annot_Tick();
    SV_Finish();
    Road_Update();
}

void Road_Update() {
    if (g_road_backend) g_road_backend->Update();
}

} // namespace tamrin::ui
