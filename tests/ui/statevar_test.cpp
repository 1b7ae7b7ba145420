// State variables: setters, the propagation pass in table order and the interaction bracket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fail.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/statevar.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

// Owner storage of the variables that live outside gs, and a log of every reaction run.
struct a_world {
    bool sound = false, scroll = false, echo = false, history = false, status = false, tinycurs = false;
    int16_t zoom_ix = 0, tool = 0, language = 0;
    bool symmetry = false, stencil = false, doc_changed = false, doc_open = false;
    std::vector<std::string> log;
};

const char* NAMES[SV_COUNT] = {
    "SOUND",          "SCROLL",     "ECHO",         "HISTORY",      "STATUS",      "CUTLINES",
    "TINYCURS",       "PHASE",      "TXEDIT",       "ZOOM_IX",      "TOOL",        "SYMMETRY",
    "STENCIL",        "TOOL_SHOW",  "DOC_CHANGED",  "DOC_OPEN",     "EDIT_FOCUS",  "LANGUAGE",
    "NVIEWS",         "TOOL_NET",   "RING",         "BAR",          "FILL",        "ZOOMFACTOR",
    "MENUBAR_CONFIG", "CONFIG_ALL", "CONFIG_BSIDE", "CONFIG_LSIDE", "CONFIG_EDIT", "EDIT_ORIGIN",
    "NAV_REDUCTION",  "NAV_FRAME",  "CHECKMARKS",   "TOPLEVEL"};

class State_Vars : public ::testing::Test {
  protected:
    a_world w;
    a_fail_record fails;
    a_sv_reactions reactions;

    void SetUp() override {
        Intf_Rec_Init();
        Node_Reset();
        fails.Install();
        for (int i = 0; i < SV_COUNT; ++i) {
            const std::string name = NAMES[i];
            reactions.delta[i] = [this, name](const a_sv_old&) { w.log.push_back("delta " + name); };
            reactions.action[i] = [this, name] { w.log.push_back(name); };
        }
        // Derived entries: NVIEWS follows doc_open, ZOOMFACTOR follows the zoom index.
        reactions.recalc[SV_NVIEWS] = [this] {
            w.log.push_back("NVIEWS");
            const uint16_t n = w.doc_open ? 1 : 0;
            const bool changed = gs.nviews != n;
            gs.nviews = n;
            return changed;
        };
        reactions.recalc[SV_ZOOMFACTOR] = [this] {
            w.log.push_back("ZOOMFACTOR");
            const Point z{static_cast<int16_t>(w.zoom_ix == 0 ? 1 : 2 * w.zoom_ix), 1};
            const bool changed = z.v != gs.views[0].zoom_factor.v;
            gs.views[0].zoom_factor = z;
            return changed;
        };
        reactions.toggle_repaint = [this](a_statevar s) {
            w.log.push_back(std::string("repaint ") + NAMES[s]);
        };
        reactions.unit_uptodate = [this] { w.log.push_back("uptodate"); };
        reactions.history_emit = [this](uint8_t op) {
            w.log.push_back("emit " + std::to_string(op));
            SV_Set_Bool(SV_DOC_CHANGED, true);
        };
        Init();
    }
    void TearDown() override {
        SV_Reset();
        Fail_Reset();
    }
    void Init() {
        a_sv_refs r = SV_Gs_Refs();
        r.sound_option = &w.sound;
        r.scroll_option = &w.scroll;
        r.echo_option = &w.echo;
        r.history_option = &w.history;
        r.status_option = &w.status;
        r.tinycurs_option = &w.tinycurs;
        r.zoom_ix = &w.zoom_ix;
        r.tool_selection = &w.tool;
        r.symmetry_enabled = &w.symmetry;
        r.stencil_enabled = &w.stencil;
        r.doc_changed = &w.doc_changed;
        r.doc_open = &w.doc_open;
        r.language = &w.language;
        SV_Init(r, reactions);
    }
    void Expect_All_Clear() {
        for (int i = 0; i < SV_COUNT; ++i)
            EXPECT_FALSE(SV_Changed(static_cast<a_statevar>(i))) << NAMES[i];
    }
    using log_t = std::vector<std::string>;
};

TEST_F(State_Vars, same_value_calls_and_marks_nothing) {
    // catches: a setter that runs its reaction or marks the entry although the value is unchanged
    gs.curr_phase = PAINT_PHASE;
    SV_Set_Enum(SV_PHASE, PAINT_PHASE);
    SV_Set_Bool(SV_SYMMETRY_ENABLED, false);
    SV_Set_Point(SV_EDIT_FOCUS, gs.view_focus);
    EXPECT_TRUE(w.log.empty());
    Expect_All_Clear();
    SV_Finish();
    EXPECT_TRUE(w.log.empty());
}

TEST_F(State_Vars, setter_stores_and_runs_delta_at_once_with_old_value) {
    // catches: the delta seeing the new value as old, or running only in the pass
    a_sv_old seen;
    reactions.delta[SV_PHASE] = [&](const a_sv_old& old) {
        seen = old;
        w.log.push_back("delta PHASE now " + std::to_string(gs.curr_phase));
    };
    Init();
    gs.curr_phase = PREVIEW_PHASE;
    SV_Set_Enum(SV_PHASE, TEXT_PHASE);
    EXPECT_EQ(seen.e, PREVIEW_PHASE);
    EXPECT_EQ(w.log, (log_t{"delta PHASE now 6"}));
    EXPECT_TRUE(SV_Changed(SV_PHASE));
}

TEST_F(State_Vars, language_change_propagates_in_table_order) {
    // catches: dependent actions run out of table order, twice, or not at all
    SV_Set_Int(SV_LANGUAGE, 3);
    w.log.clear();
    SV_Finish();
    EXPECT_EQ(w.log, (log_t{"MENUBAR_CONFIG", "CONFIG_ALL", "EDIT_ORIGIN", "NAV_REDUCTION", "CHECKMARKS",
                            "TOPLEVEL"}));
    Expect_All_Clear();
    w.log.clear();
    SV_Finish(); // nothing left to do
    EXPECT_TRUE(w.log.empty());
}

TEST_F(State_Vars, zoom_change_recomputes_derived_entries) {
    // catches: a derived entry that did not change still triggering its dependents, or the
    // zoom factor change not reaching the edit origin and navigator
    SV_Set_Int(SV_ZOOM_IX, 2);
    EXPECT_EQ(w.log, (log_t{"delta ZOOM_IX"}));
    w.log.clear();
    SV_Finish();
    // NVIEWS is recomputed but unchanged (no document), ZOOMFACTOR changed
    EXPECT_EQ(w.log, (log_t{"NVIEWS", "ZOOMFACTOR", "EDIT_ORIGIN", "NAV_REDUCTION", "CHECKMARKS"}));
    EXPECT_EQ(gs.views[0].zoom_factor.v, 4);
    // a change that ends on the zoom factor already stored: only the entries that use the
    // zoom index itself follow
    SV_Set_Int(SV_ZOOM_IX, 3);
    SV_Set_Int(SV_ZOOM_IX, 2);
    w.log.clear();
    SV_Finish();
    EXPECT_EQ(w.log, (log_t{"NVIEWS", "ZOOMFACTOR", "CHECKMARKS"}));
}

TEST_F(State_Vars, marking_config_edit_runs_only_it) {
    // catches: a marked virtual entry pulling in other panels' layouts
    SV_Set_Virtual(SV_CONFIG_EDIT);
    SV_Finish();
    EXPECT_EQ(w.log, (log_t{"CONFIG_EDIT"}));
    Expect_All_Clear();
}

TEST_F(State_Vars, change_to_an_earlier_entry_waits_for_the_next_pass) {
    // catches: a pass that loops back (running actions twice) or drops the late change
    reactions.action[SV_CONFIG_ALL] = [this] {
        w.log.push_back("CONFIG_ALL");
        SV_Set_Bool(SV_SOUND_OPTION, !w.sound);
    };
    Init();
    SV_Set_Virtual(SV_CONFIG_ALL);
    SV_Finish();
    EXPECT_EQ(w.log, (log_t{"CONFIG_ALL", "delta SOUND", "EDIT_ORIGIN", "NAV_REDUCTION"}));
    EXPECT_TRUE(SV_Changed(SV_SOUND_OPTION));
    w.log.clear();
    SV_Finish();
    EXPECT_EQ(w.log, (log_t{"CHECKMARKS"}));
}

TEST_F(State_Vars, toggle_linked_values_repaint_their_toggle) {
    // catches: the symmetry or stencil toggle left showing a stale value after a change
    SV_Set_Bool(SV_STENCIL_ENABLED, true);
    SV_Set_Bool(SV_TOOL_SHOW, false);
    EXPECT_EQ(w.log, (log_t{"delta STENCIL", "repaint STENCIL", "delta TOOL_SHOW"}));
}

TEST_F(State_Vars, misuse_is_an_internal_error_and_writes_nothing) {
    // catches: setting the valueless cut-lines entry (or a mistyped one) writing through a null
    // reference or marking the entry
    SV_Set_Bool(SV_CUTLINES_OPTION, true);
    SV_Set_Int(SV_PHASE, 3);     // an enumeration set as a 16-bit number
    SV_Set_Virtual(SV_DOC_OPEN); // a value entry marked as virtual
    EXPECT_EQ(fails.internal_errors, 3);
    EXPECT_EQ(gs.curr_phase, NODOC_PHASE);
    Expect_All_Clear();
    EXPECT_TRUE(w.log.empty());
}

TEST_F(State_Vars, interaction_with_pending_op_propagates_twice) {
    // catches: the history entry written before the first pass, or its variable changes left
    // for the next interaction
    w.doc_open = true;
    gs.curr_phase = PAINT_PHASE;
    SV_Begin_Interaction();
    SV_Set_Pending(42);
    SV_Set_Bool(SV_SOUND_OPTION, true);
    w.log.clear();
    SV_End_Interaction();
    EXPECT_EQ(w.log, (log_t{"uptodate", "CHECKMARKS", "emit 42", "delta DOC_CHANGED", "CHECKMARKS"}));
    Expect_All_Clear();
    // a new interaction starts with no pending operation
    SV_Begin_Interaction();
    w.log.clear();
    SV_End_Interaction();
    EXPECT_EQ(w.log, (log_t{"uptodate"}));
}

TEST_F(State_Vars, unit_brought_up_to_date_only_in_editing_phases) {
    // catches: rendering the current unit with no document or in the preview, collage or
    // layout phases
    struct {
        bool open;
        uint8_t phase;
        bool expect;
    } cases[] = {
        {true, PAINT_PHASE, true},    {true, TEXT_PHASE, true},    {true, PREVIEW_PHASE, false},
        {true, COLLAGE_PHASE, false}, {false, PAINT_PHASE, false},
    };
    for (const auto& c : cases) {
        w.doc_open = c.open;
        gs.curr_phase = c.phase;
        w.log.clear();
        SV_Begin_Interaction();
        SV_End_Interaction();
        EXPECT_EQ(!w.log.empty() && w.log[0] == "uptodate", c.expect) << int(c.phase);
    }
}

TEST(State_Vars_Table, uses_sets_name_only_earlier_entries) {
    // catches: a dependency on a later entry, which the single ordered pass could never honour
    for (int i = 0; i < SV_COUNT; ++i) {
        const a_sv_set later = ~((a_sv_set{1} << i) - 1);
        EXPECT_EQ(SV_Uses(static_cast<a_statevar>(i)) & later, 0u) << NAMES[i];
    }
    EXPECT_EQ(SV_Uses(SV_CONFIG_EDIT), 0u);
    EXPECT_EQ(SV_Type(SV_MENUBAR_TOPLEVEL), VIRTUAL_SVT);
}

} // namespace
