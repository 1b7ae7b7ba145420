// Fitted text: the size steps down its ladder until the text fits, and the baseline and the
// left edge follow the justification.
#include <gtest/gtest.h>

#include "ui/control_text.h"

using namespace tamrin;
using namespace tamrin::ui;

namespace {

// Every character is half the size wide.
class a_fake_text : public a_control_text {
  public:
    std::vector<int16_t> measured;
    int32_t Width(const std::u16string& s, int16_t size, bool) override {
        measured.push_back(size);
        return static_cast<int32_t>(s.size()) * size / 2;
    }
    void Draw(const std::u16string&, int16_t, bool, platform::a_pixel24, Point, const Rect&) override {}
    bool Asian() override { return false; }
};

} // namespace

// catches: a fit that skips sizes of the ladder, does not stop at 6, or loses 4 from a size of
// the ladder
TEST(Fitted_Text, size_steps_down_the_ladder) {
    a_fake_text t;
    const std::u16string ten(10, u'x');
    EXPECT_EQ(Fit_Size(t, ten, 24, true, 200), 24); // fits at once
    EXPECT_EQ(Fit_Size(t, ten, 24, true, 60), 12);  // 120, 90, 70 are too wide
    EXPECT_EQ(t.measured, (std::vector<int16_t>{24, 24, 18, 14, 12}));
    EXPECT_EQ(Fit_Size(t, ten, 20, true, 60), 12); // 20 is no rung: 20 → 16 → 12
    EXPECT_EQ(Fit_Size(t, ten, 24, true, 10), 6);  // never below 6, even when too wide
    EXPECT_EQ(Fit_Size(t, ten, 9, true, 40), 8);
}

// catches: a baseline off the middle of the box, or centring and right alignment misplaced
TEST(Fitted_Text, baseline_and_justification) {
    const Rect box = MakeRect(10, 20, 110, 40);
    const struct {
        a_horz_just just;
        bool asian;
        int32_t width;
        int16_t h, v;
    } rows[] = {
        {JUST_LEFT, false, 30, 10, 30 + 3}, // (20 + 40) div 2 + 14 div 4
        {JUST_CENTER, false, 30, 45, 33},   // (10 + 110 − 30) div 2
        {JUST_RIGHT, false, 30, 80, 33},    // 110 − 30
        {JUST_LEFT, true, 30, 10, 23 + 12}, // (20 + 40 − 14) div 2 + 14 × 8 div 9
    };
    for (const auto& r : rows) {
        const Point at = Fit_Origin(r.just, 14, r.asian, r.width, box);
        EXPECT_EQ(at.h, r.h);
        EXPECT_EQ(at.v, r.v);
    }
}
