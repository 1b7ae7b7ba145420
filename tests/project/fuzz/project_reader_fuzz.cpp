// Fuzz target: the project reader over arbitrary bytes: the preview probe, then the whole decode
// of template, fonts, medium, units, object tables, paint layers and pictures, then disposal.

#include "content/object_table.h"
#include "content/text_state.h"
#include "platform/platform_init.h"
#include "project/project_read.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace tamrin;
using namespace tamrin::project;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        platform::Platform_Init(platform::a_platform_inputs{});
        content::a_oj_hooks h;
        h.text = content::Text_Table_Ops();
        content::Obj_Init(h);
        return true;
    }();
    (void)ready;
    std::vector<uint8_t> bytes(data, data + size);
    platform::a_gworld_ptr preview;
    Scan_KORA_Preview(bytes, preview);
    a_doc_owner doc;
    a_project_tables t;
    Project_Decode(bytes, doc, t);
    return 0;
}
