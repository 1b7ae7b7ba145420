#include "history_fixture.h"

#include "history/history_op.h"

using namespace tamrin::document;

namespace tamrin::history {

void History_Test::SetUp() {
    Project_Test::SetUp();
    a_doc_plugins plugins = Doc_Plugins();
    plugins.copy_content = [](const a_doc_unit& src, a_doc_unit& dst) {
        if (src.content) dst.content = content::Copy_Unit_Content(*src.content);
    };
    Doc_Init(plugins);
    a_history_services s;
    s.message = [this](const std::string& text) { said.push_back(text); };
    s.after_restore = [this] { ++restores; };
    History_Init(s, dir.string());
    a_doc_listener l;
    l.history_start = History_Base;
    l.history_clear = History_Clear;
    l.history_record = [](a_doc_history_op op) {
        History_Emit(op == DOC_OP_CLONE ? OP_CLONE : op == DOC_OP_UNCLONE ? OP_UNCLONE : OP_TOGGLEPRINT);
    };
    Doc_Add_Listener(l);
}

void History_Test::TearDown() {
    History_Stop();
    Project_Test::TearDown();
}

void History_Test::Filled_Project() {
    New_Project();
    Fill_Unit(1, platform::Make_Pixel32(200, 30, 40));
    History_Base();
}

std::vector<uint8_t> History_Test::Ring_Ops() const {
    std::vector<uint8_t> ops;
    const a_hist_rec& h = History_Ring();
    for (int ix = h.lo; ix != h.hi; ix = Modulo(ix + 1))
        ops.push_back(h.list[ix].op);
    return ops;
}

} // namespace tamrin::history
