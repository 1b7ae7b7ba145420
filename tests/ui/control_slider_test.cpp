// Sliders: setters that clamp, the minus and plus steps, the reset (also by Ctrl), dragging the
// thumb with and without a live procedure, the tooltip texts and the value echo's sizes.
#include "control_fixture.h"
#include "history/history_op.h"
#include "ui/control_tips.h"

using namespace tamrin;
using namespace tamrin::ui;

namespace {

// A slider placed by a_control_panel::Place: its node starts at (20, 40).
constexpr int16_t NODE_LEFT = 20, NODE_TOP = 40;
const Point PLUS = MakePoint(NODE_LEFT + 300, NODE_TOP + 22);
const Point MINUS = MakePoint(NODE_LEFT + 269, NODE_TOP + 22);

// The middle of the thumb of slider x as it stands.
Point Thumb(a_slider_enum x) {
    const Rect node = MakeRect(NODE_LEFT, NODE_TOP, NODE_LEFT + 319, NODE_TOP + 34);
    return MakePoint(Slider_Thumb_Left(x, node) + 9, NODE_TOP + 25);
}

} // namespace

using Slider_Values = a_control_world;
using Slider_Mouse = a_control_panel;

// catches: a setter that lets a value outside the range into storage
TEST_F(Slider_Values, setters_clamp) {
    Slider_SetVal(PAINT_OPACITY_SLIDER, 0);
    EXPECT_EQ(gs.slider_vals[PAINT_OPACITY_SLIDER], 6);
    Slider_Blast(PAINT_OPACITY_SLIDER, 500);
    EXPECT_EQ(gs.slider_vals[PAINT_OPACITY_SLIDER], 100);
    Slider_Blast_Invis(TEXT_SIZE_SLIDER, -3);
    EXPECT_EQ(gs.slider_vals[TEXT_SIZE_SLIDER], 5);
    Slider_SetRel(TEXT_SIZE_SLIDER, 1000);
    EXPECT_EQ(gs.slider_vals[TEXT_SIZE_SLIDER], 72);
    Slider_Set_Range(PRINT_OUTERD_SLIDER, 740, 800, 780); // a smaller disc: the value follows
    EXPECT_EQ(gs.slider_vals[PRINT_OUTERD_SLIDER], 800);
    EXPECT_EQ(g_sliders[PRINT_OUTERD_SLIDER].defaultval, 780);
    Slider_Via_Keyboard(TEXT_SIZE_SLIDER, false, false); // not on screen: refused
    EXPECT_EQ(gs.slider_vals[TEXT_SIZE_SLIDER], 72);
    EXPECT_EQ(Sounds().back(), 136);
}

// catches: a silent setter that records an undo step or reacts, or a user-like one that does not
TEST_F(Slider_Values, user_like_and_silent_setters) {
    int jumps = 0;
    Proc_Bind_Action(PROC_DELTA_CANVAS, [&] { ++jumps; });
    Slider_Blast(CANV_DARKNESS_SLIDER, 10);
    EXPECT_EQ(jumps, 0);
    EXPECT_TRUE(pending.empty());
    Slider_SetVal(CANV_DARKNESS_SLIDER, 20);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_CANVAS_ADJUST});
    Slider_SetVal(CANV_DARKNESS_SLIDER, 20); // no change: nothing
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(pending.size(), 1u);
}

// catches: plus and minus that do not snap to the step, step wrongly through zero, record an
// undo step for a press that changes nothing, or divide by a step of zero
TEST_F(Slider_Values, plus_and_minus_steps) {
    Slider_Blast_Invis(CANV_FUZZ_IN_SLIDER, 10); // 0 … 10, step 1
    Do_PlusMinus(CANV_FUZZ_IN_SLIDER, PART_PLUS, false);
    EXPECT_EQ(gs.slider_vals[CANV_FUZZ_IN_SLIDER], 10);
    EXPECT_EQ(Sounds().back(), 136);
    EXPECT_TRUE(pending.empty());
    Do_PlusMinus(CANV_FUZZ_IN_SLIDER, PART_MINUS, false);
    EXPECT_EQ(gs.slider_vals[CANV_FUZZ_IN_SLIDER], 9);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_CANVAS_ADJUST});

    const struct {
        int16_t from;
        a_slider_part part;
        bool big;
        int16_t want;
    } rows[] = {
        {-12, PART_PLUS, false, -10}, {-12, PART_MINUS, false, -15}, {0, PART_PLUS, false, 5},
        {0, PART_MINUS, false, -5},   {12, PART_PLUS, true, 45},     {-12, PART_MINUS, true, -45},
        {180, PART_PLUS, true, 180}, // at the end
    };
    for (const auto& r : rows) { // STAMP_ROTATE_SLIDER: −180 … 180, steps 5 / 45
        Slider_Blast_Invis(STAMP_ROTATE_SLIDER, r.from);
        Do_PlusMinus(STAMP_ROTATE_SLIDER, r.part, r.big);
        EXPECT_EQ(gs.slider_vals[STAMP_ROTATE_SLIDER], r.want)
            << r.from << (r.part == PART_PLUS ? " plus" : " minus");
    }

    g_sliders[LINE_THICKNESS_SLIDER].small_step = 0; // a damaged step
    const size_t sounds = Sounds().size();
    Do_PlusMinus(LINE_THICKNESS_SLIDER, PART_PLUS, false);
    EXPECT_EQ(gs.slider_vals[LINE_THICKNESS_SLIDER], 2);
    ASSERT_EQ(Sounds().size(), sounds + 1);
    EXPECT_EQ(Sounds().back(), 136);
}

// catches: the text size slider's Shift step not walking the point-size ladder, or Shift
// ignored on a slider without a big step
TEST_F(Slider_Values, text_size_ladder_and_sliders_without_big_step) {
    const struct {
        int16_t from;
        a_slider_part part;
        bool big;
        int16_t want;
    } rows[] = {
        {12, PART_PLUS, true, 13},  {16, PART_PLUS, true, 18},  {18, PART_MINUS, true, 16},
        {20, PART_MINUS, true, 18}, {14, PART_PLUS, false, 15}, {5, PART_MINUS, true, 5},
    };
    for (const auto& r : rows) {
        Slider_Blast_Invis(TEXT_SIZE_SLIDER, r.from);
        Do_PlusMinus(TEXT_SIZE_SLIDER, r.part, r.big);
        EXPECT_EQ(gs.slider_vals[TEXT_SIZE_SLIDER], r.want) << r.from;
    }
    Slider_Blast_Invis(STAMP_SIZE_SLIDER, 10); // no big step: Shift makes no difference
    Do_PlusMinus(STAMP_SIZE_SLIDER, PART_PLUS, true);
    EXPECT_EQ(gs.slider_vals[STAMP_SIZE_SLIDER], 11);
}

// catches: tooltip values written in the wrong kind (halves, tenths, signs, named values)
TEST_F(Slider_Values, tooltip_texts) {
    const struct {
        a_slider_enum x;
        int16_t v;
        const char* want;
    } rows[] = {
        {TEXT_GLOW_RADIUS_SLIDER, 7, "Glow extent  3.5"},
        {TEXT_OUTL_RADIUS_SLIDER, 8, "Outline thickness  4"},
        {PHOTO_ANGLE_SLIDER, -5, "Rotation  -0.5"},
        {TEXTR_ANGLE_SLIDER, -455, "Adjust angle  -45.5"},
        {SYMBOL_ANGLE_SLIDER, 900, "Rotation  90"},
        {PHOTO_SIZE_SLIDER, 1005, "Size  100.5%"},
        {PACK_ITEM_SIZE_SLIDER, 1000, "Item size  100%"},
        {PAINT_OPACITY_SLIDER, 50, "Opacity  50%"},
        {STAMP_ROTATE_SLIDER, -45, "Rotation  -45"},
        {TEXT_SIZE_SLIDER, 14, "Size  14 pts"},
        {PACK_LOTUS_N_SLIDER, 6, "Number of petals  12"},
        {PRINT_QUALITY_SLIDER, 3, "Print quality  Normal"},
        {PRINT_DENSITY_SLIDER, 6, "Ink density  Glossy 6"},
        {LS_COVERAGE_SLIDER, 1, "Coverage  Title (62.8 - 73 mm)"},
        {JOLT_SPEED_SLIDER, 4, "Burning speed  Automatic"},
        {PRINT_INNERD_SLIDER, 400, "Inner diameter"},
        {STAMP_COLORSHIFT_SLIDER, -20, "Color shift  -20"},
    };
    for (const auto& r : rows) {
        Slider_Blast_Invis(r.x, r.v);
        EXPECT_EQ(Calc_Slider_Info(r.x), r.want);
    }
    Slider_Blast_Invis(STAMP_SIZE_SLIDER, 19);
    EXPECT_EQ(Calc_Slider_Info(STAMP_SIZE_SLIDER), "Size  300%");
}

// catches: echo boxes of the wrong size, or the room for the text line forgotten
TEST_F(Slider_Values, value_echo_sizes) {
    const struct {
        a_slider_enum x;
        int16_t h, v;
    } rows[] = {
        {STAMP_SIZE_SLIDER, 200, 218},   {BRUSH_SPACING_SLIDER, 200, 68},  {PRINT_BIZSIDE_SLIDER, 265, 218},
        {PRINT_OUTERD_SLIDER, 200, 253}, {PAINT_OPACITY_SLIDER, 120, 138}, {TEXT_SIZE_SLIDER, 0, 0},
    };
    for (const auto& r : rows) {
        const Point p = Echo_Calc_Size(r.x);
        EXPECT_EQ(p.h, r.h) << SLIDER_ROWS[r.x].name;
        EXPECT_EQ(p.v, r.v) << SLIDER_ROWS[r.x].name;
    }
    gs.fill_kind = 4; // a stamp fill
    EXPECT_EQ(Echo_Calc_Size(PAINT_OPACITY_SLIDER).v, 218);
}

// catches: a drag without a live procedure that reacts on the way, records a step for a drag
// that ends where it started, or calls the setter more than once
TEST_F(Slider_Mouse, drag_without_a_live_procedure) {
    Place({{SLIDER_NODE, CANV_DARKNESS_SLIDER}});
    int jumps = 0;
    Proc_Bind_Action(PROC_DELTA_CANVAS, [&] { ++jumps; });
    const Point start = Thumb(CANV_DARKNESS_SLIDER);
    Press(start, {MakePoint(0, start.v), MakePoint(399, start.v), start});
    EXPECT_EQ(gs.slider_vals[CANV_DARKNESS_SLIDER], 50);
    EXPECT_EQ(jumps, 0);
    EXPECT_TRUE(pending.empty());
    Press(start, {MakePoint(0, start.v), MakePoint(start.h - 40, start.v)});
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_CANVAS_ADJUST});
    EXPECT_EQ(gs.slider_vals[CANV_DARKNESS_SLIDER], 50 - 16); // 40 pixels of 231 over 0 … 95
}

// catches: a live drag that changes the document without an undo step (so the document does not
// count as changed), or one that records a step for a drag back to where it started
TEST_F(Slider_Mouse, live_drag_records_one_step_at_its_end) {
    Place({{SLIDER_NODE, CANV_FUZZ_IN_SLIDER}});
    std::vector<int16_t> live;
    Proc_Bind_Action(PROC_CANVAS_FUZZ_DELTA, [&] { live.push_back(gs.slider_vals[CANV_FUZZ_IN_SLIDER]); });
    const Point start = Thumb(CANV_FUZZ_IN_SLIDER);
    Press(start, {MakePoint(start.h + 50, start.v), MakePoint(start.h + 120, start.v)});
    EXPECT_EQ(gs.slider_vals[CANV_FUZZ_IN_SLIDER], 5);
    EXPECT_EQ(live, (std::vector<int16_t>{2, 5})); // every change as it happened, and no more
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_CANVAS_ADJUST});
    pending.clear();
    const Point now = Thumb(CANV_FUZZ_IN_SLIDER);
    Press(now, {MakePoint(now.h + 60, now.v), now});
    EXPECT_EQ(gs.slider_vals[CANV_FUZZ_IN_SLIDER], 5);
    EXPECT_TRUE(pending.empty());
}

// catches: a drag end procedure not called, or the drag start procedure missing
TEST_F(Slider_Mouse, drag_start_and_end_procedures) {
    Place({{SLIDER_NODE, PHOTO_SIZE_SLIDER}});
    std::vector<std::string> calls;
    Proc_Bind_Action(PROC_INIT_PHOTO_GEOM, [&] { calls.push_back("start"); });
    Proc_Bind_Action(PROC_TRACK_PHOTO_GEOM, [&] { calls.push_back("live"); });
    Proc_Bind_Action(PROC_STOP_PHOTO_GEOM, [&] { calls.push_back("stop"); });
    const Point start = Thumb(PHOTO_SIZE_SLIDER);
    Press(start, {MakePoint(start.h + 30, start.v)});
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "live", "stop"}));
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_PHOTO_SIZE});
}

// catches: Ctrl not turning a press into a reset, a reset on a slider at its default that does
// anything but click, or the minus and plus buttons and the track not stepping
TEST_F(Slider_Mouse, presses_on_the_parts_and_ctrl_reset) {
    Place({{SLIDER_NODE, TEXT_HSPACING_SLIDER}}); // 80 … 200, default 100, steps 1 / 10
    Press(PLUS);
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 101);
    Press(PLUS, {}, platform::SHIFTKEY);
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 110);
    Press(MINUS);
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 109);
    Press(MakePoint(NODE_LEFT + 2, NODE_TOP + 25)); // the track left of the thumb
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 108);
    Press(MINUS, {}, platform::OPTIONKEY); // Ctrl on the minus button resets
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 100);
    host->Sleep_Ms(200);
    const size_t sounds = Sounds().size();
    Press(Thumb(TEXT_HSPACING_SLIDER), {}, platform::OPTIONKEY); // at the default: a click only
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 100);
    EXPECT_EQ(std::vector<int16_t>(Sounds().begin() + long(sounds), Sounds().end()),
              std::vector<int16_t>{132});
    Press(MakePoint(NODE_LEFT + 2, NODE_TOP + 2)); // the name: nothing to press
    EXPECT_EQ(Sounds().back(), 136);
}

// catches: a reset button hit while it is hidden, or not hit once it shows
TEST_F(Slider_Mouse, reset_button_only_while_visible) {
    Place({{SLIDER_NODE, TEXT_HSPACING_SLIDER}});
    const Point reset = MakePoint(NODE_LEFT + 220, NODE_TOP + 8);
    Press(reset);
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 100);
    EXPECT_FALSE(Is_Reset_Visible(TEXT_HSPACING_SLIDER));
    Press(PLUS);
    EXPECT_TRUE(Is_Reset_Visible(TEXT_HSPACING_SLIDER));
    Press(reset);
    EXPECT_EQ(gs.slider_vals[TEXT_HSPACING_SLIDER], 100);
}
