#include "ui/interface_rec.h"

namespace tamrin::ui {

a_interface_rec gs;

void Intf_Rec_Init() {
    gs = a_interface_rec{};
}

void Intf_Rec_Reset() {
    Intf_Rec_Init();
}

void Intf_Rec_Shutdown() {
    Intf_Rec_Init();
}

} // namespace tamrin::ui
