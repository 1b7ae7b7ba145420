#include "history/history_op.h"

namespace tamrin::history {

int16_t History_Op_Label_Entry(uint8_t op) {
    return op > OP_NOP && op < NHISTORY_OPS ? int16_t{op} : int16_t{0};
}

} // namespace tamrin::history
