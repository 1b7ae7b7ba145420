// The controls compiler's checks: a table of bad rows, each with the message that names it,
// and the shipped rows, which pass.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/controls_compiler/controls_file.h"

using namespace tamrin::tools::controls_compiler;

namespace {

// List 500 names sliders 1 and 2; list 200 has tooltips 10..12.
a_string_lookup Strings() {
    return {{{500, 1}, "Width"},
            {{500, 2}, "Height"},
            {{200, 10}, "Left"},
            {{200, 11}, "Centre"},
            {{200, 12}, "Right"}};
}

std::vector<std::string> Problems(const std::string& text) {
    std::vector<a_controls_error> errors;
    const auto rows = Parse_Controls(text, errors);
    Check_Controls(rows, Strings(), errors);
    std::vector<std::string> out;
    for (const auto& e : errors)
        out.push_back(std::to_string(e.line) + ": " + e.message);
    return out;
}

const std::string GOOD = "slider WIDTH_SLIDER \"Width\" range=0..10 default=5 step=1/5\n";

} // namespace

// catches: a typo in a row that compiles into a wrong table instead of stopping the build
TEST(Controls_Compiler, bad_rows_are_named) {
    const struct {
        const char* row;
        const char* problem;
    } rows[] = {
        {"slider A_SLIDER \"Wide\" range=0..10 default=5 step=1/5",
         "entry 2 of list 500 is \"Height\", not \"Wide\""},
        {"slider A_SLIDER \"Height\" range=10..0 default=5 step=1/5", "range=MIN..MAX"},
        {"slider A_SLIDER \"Height\" range=0..10 default=11 step=1/5", "default must lie in the range"},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=0/5", "a small step above 0"},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=1/5 value=percents", "unknown value kind"},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=1/5 value=list:9", "value 0 has no entry"},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=1/5 undo=CANVAS_ADJUST", "named OP_..."},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=1/5 live=same", "live=same without"},
        {"slider A_SLIDER \"Height\" range=0..10 default=5 step=1/5 jumps=X", "unknown key \"jumps\""},
        {"oneshot B tip=10 \"Centre\" action=Go art=X", "entry 10 of list 200 is \"Left\""},
        {"oneshot B action=Go", "a button with an action has artwork"},
        {"oneshot B caption action=Go art=X", "a caption needs tip=N"},
        {"toggle C default=maybe", "default=false, true"},
        {"grid D cells=3x1 tip=10 \"Left\" default=3 art=X", "default must be a cell number"},
        {"grid D cells=4x1 tip=10 \"Left\" default=0 art=X", "cell 3 has no tooltip entry"},
        {"grid D cells=2x1 default=0 react=R statevar=SV_X art=X", "reacts through its variable"},
        {"grid D cells=2x1 default=0", "a grid needs art="},
        {"widget E", "unknown row kind"},
        {"slider a_slider", "upper-case name"},
        {"oneshot B tip=10 \"Left", "closing quote"},
    };
    for (const auto& r : rows) {
        const auto problems = Problems(GOOD + r.row + "\n");
        ASSERT_EQ(problems.size(), 1u) << r.row;
        EXPECT_NE(problems[0].find(r.problem), std::string::npos) << problems[0];
        EXPECT_EQ(problems[0].substr(0, 3), "2: ") << problems[0];
    }
}

// catches: a name given to two rows, or one procedure name called in two ways
TEST(Controls_Compiler, names_and_procedure_roles) {
    EXPECT_EQ(Problems(GOOD + "toggle WIDTH_SLIDER default=false\n").size(), 1u);
    const auto roles = Problems(GOOD + "toggle T default=false react=Same_Name\n"
                                       "grid G cells=1x1 default=0 state=Same_Name art=X\n");
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_NE(roles[0].find("used as state and as action"), std::string::npos);
}

// catches: shipped rows that the compiler would refuse, or procedures emitted twice
TEST(Controls_Compiler, shipped_rows_pass_and_emit) {
    std::ifstream controls(TAMRIN_SOURCE_DIR "/data/controls/controls.txt");
    std::stringstream text;
    text << controls.rdbuf();
    std::vector<a_controls_error> errors;
    const auto rows = Parse_Controls(text.str(), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(rows.size(), 102u + 85u + 25u + 40u + 22u);
    const auto procs = Control_Procs(rows);
    for (size_t i = 0; i < procs.size(); ++i)
        for (size_t j = i + 1; j < procs.size(); ++j)
            EXPECT_NE(procs[i].first, procs[j].first);
    const std::string header = Emit_Controls_Header(rows);
    EXPECT_NE(header.find("NULL_SLIDER,\n    CANV_DARKNESS_SLIDER,"), std::string::npos);
    EXPECT_NE(header.find("PROC_CALC_TEXT_INC,"), std::string::npos);
}
