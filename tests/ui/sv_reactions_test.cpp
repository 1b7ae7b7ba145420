// The framework's own state-variable reactions.
#include <gtest/gtest.h>

#include "node_fakes.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/sv_reactions.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

TEST(SV_Framework, language_document_and_views) {
    // catches: texts left in the old language on screen, the phase not following the document,
    // or a document view counted with no document open
    a_recording_backend backend;
    Intf_Rec_Init();
    Node_Init(&backend, nullptr);
    Rect total, g;
    Node_BeginConfig(0, total);
    Node_Add_Window(0x01000000, total, MAIN_WINDOW, g);
    Node_Add_Division(0x01010000, MakeRect(0, 0, 10, 10), DECORATION_NOPAINT, a_pixel24{});
    Node_EndConfig();
    bool doc_open = false;
    int16_t language = 0;
    a_sv_reactions r;
    SV_Framework_Reactions(r, &doc_open);
    a_sv_refs refs = SV_Gs_Refs();
    refs.doc_open = &doc_open;
    refs.language = &language;
    SV_Init(refs, r);

    backend.log.clear();
    SV_Set_Int(SV_LANGUAGE, 3);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"inval 1 0,0,1024,750", "inval 1 0,0,10,10"}));

    SV_Set_Bool(SV_DOC_OPEN, true);
    EXPECT_EQ(gs.curr_phase, PREVIEW_PHASE);
    EXPECT_TRUE(SV_Changed(SV_PHASE));
    SV_Finish();
    EXPECT_EQ(gs.nviews, 1);
    SV_Set_Bool(SV_DOC_OPEN, false);
    SV_Finish();
    EXPECT_EQ(gs.curr_phase, NODOC_PHASE);
    EXPECT_EQ(gs.nviews, 0);
    SV_Reset();
    Node_Reset();
}

} // namespace
