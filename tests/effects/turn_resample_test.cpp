// The turned bilinear sampler: the row-solving walk and its vector runs (portable and AVX2)
// against the general per-pixel path, and the paired colour-and-mask draw against one draw per
// world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "effects/effect_resample.h"
#include "effects/effect_resample_turn.h"
#include "effects/effect_worlds.h"
#include "imaging/matrix.h"
#include "platform/gworld_owner.h"
#include "platform/pixmap.h"
#include "platform/pixmap_owner.h"
#include "vector_paths.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::effects;

namespace {

class Turn_Resample : public ::testing::Test {
  protected:
    void SetUp() override { Pixels_Init(nullptr); }
    void TearDown() override { Pixels_Shutdown(); }
};

// Every byte of the map from a fixed pseudo-random sequence, so that neighbours, channels and
// rows all differ.
void Fill_Noise(PixMap& pix, uint32_t seed) {
    const int32_t bytes = PixMap_Len(pix);
    for (int32_t i = 0; i < bytes; ++i) {
        seed = seed * 1664525u + 1013904223u;
        pix.baseAddr[i] = static_cast<uint8_t>(seed >> 24);
    }
}

std::vector<uint8_t> Bytes(const PixMap& pix) {
    return {pix.baseAddr, pix.baseAddr + PixMap_Len(pix)};
}

// Source to destination: scale, then turn by degrees about the origin, then move.
a_matrix Turn(double degrees, double sx, double sy, double dx, double dy) {
    a_matrix m;
    Matrix_Identity(m);
    Matrix_Scale(m, sx, sy);
    Matrix_Rotate(m, degrees);
    Matrix_Translate(m, dx, dy);
    return m;
}

struct a_turn_case {
    const char* what;
    Rect src_bounds, src_rect;
    a_matrix m;
    int16_t grow;       // the destination: the turned source rectangle's bounds grown by this on each side
    bool attached_mask; // the mask's pixels end exactly after its last row (no tail slack)
    // The mask 255 on the left, 7 on the right and noise in one patch, so whole tiles read one
    // value; otherwise noise throughout.
    bool two_value_mask = false;
};

// The destinations drawn by one kernel: colour bytes, then mask bytes.
struct a_drawn {
    std::vector<uint8_t> colour, mask;
    int changed = 0; // destination pixels whose colour differs from the fill
};

a_drawn Draw_With(const a_turn_case& c, resample::a_turn_kernel kernel) {
    a_pixmap_owner sc_owner, sm_owner, dc_owner, dm_owner;
    PixMap &sc = *sc_owner, &sm = *sm_owner, &dc = *dc_owner, &dm = *dm_owner;
    EXPECT_EQ(New_PixMap(sc_owner, c.src_bounds, 32, nullptr), noErr);
    std::vector<uint8_t> attached;
    if (c.attached_mask) {
        New_Empty_PixMap(sm, 8, gray_ctable);
        const int32_t rb = Calc_RowBytes(Rect_Width(c.src_bounds), 8);
        attached.resize(static_cast<size_t>(rb) * Rect_Height(c.src_bounds));
        EXPECT_EQ(PixMap_Attach(sm, attached.data(), rb, c.src_bounds), noErr);
    } else {
        EXPECT_EQ(New_PixMap(sm_owner, c.src_bounds, 8, gray_ctable), noErr);
    }
    Rect dst = Matrix_Map_Rect(c.m, c.src_rect);
    InsetRect(dst, -c.grow, -c.grow);
    EXPECT_EQ(New_PixMap(dc_owner, dst, 32, nullptr, 0xFF), noErr);
    EXPECT_EQ(New_PixMap(dm_owner, dst, 8, gray_ctable, 0x5A), noErr);
    Fill_Noise(sc, 7);
    Fill_Noise(sm, 11);
    for (int32_t y = sm.bounds.top; c.two_value_mask && y < sm.bounds.bottom; ++y)
        for (int32_t x = sm.bounds.left; x < sm.bounds.right; ++x) {
            const bool patch = x >= 40 && x < 60 && y >= 40 && y < 60;
            if (!patch) PixMap_Row(sm, y)[x - sm.bounds.left] = x < 150 ? 255 : 7;
        }
    resample::a_turn_job j{&sc, &dc, &sm, &dm, c.src_rect, {}, {}};
    Rect box;
    EXPECT_TRUE(Matrix_Invert(c.m, j.inv));
    if (SectRect(c.src_rect, sc.bounds, j.readable) &&
        SectRect(Matrix_Map_Rect(c.m, c.src_rect), dc.bounds, box))
        resample::Bilinear_Turn(j, box, kernel);
    a_drawn out{Bytes(dc), Bytes(dm)};
    for (size_t i = 0; i + 4 <= out.colour.size(); i += 4)
        out.changed += resample::Load32(&out.colour[i]) != 0xFFFFFFFFu;
    return out;
}

// Every case drawn by kernel and by the general per-pixel path, compared byte for byte.
void Expect_Kernel_Matches_General(resample::a_turn_kernel kernel) {
    const a_turn_case cases[] = {
        {"30° turn of an odd-sized picture away from the origin", MakeRect(-7, 3, 30, 31),
         MakeRect(-7, 3, 30, 31), Turn(30, 1, 1, 25, 5), 2, false},
        // rows cross several 64-wide tiles, so groups of eight straddle tile edges
        {"slight turn of a wide picture", MakeRect(0, 0, 301, 11), MakeRect(0, 0, 301, 11),
         Turn(3, 1, 1, 4, 2), 1, false},
        {"source rectangle larger than the map (edge repeats)", MakeRect(2, 2, 20, 26),
         MakeRect(-3, 0, 24, 30), Turn(-41, 1, 1, 3, 1), 3, false},
        {"source rectangle inside the map (never reads around it)", MakeRect(0, 0, 40, 40),
         MakeRect(5, 7, 31, 29), Turn(17, 1, 1, 12, -3), 2, false},
        {"turned and mirrored", MakeRect(0, 0, 33, 27), MakeRect(0, 0, 33, 27), Turn(125, -1, 1, 0, 0), 1,
         false},
        {"shrunk to a third while turning (steps above one pixel)", MakeRect(0, 0, 90, 91),
         MakeRect(0, 0, 90, 91), Turn(60, 1.0 / 3, 1.0 / 3, 20, 0), 1, false},
        {"enlarged five times while turning", MakeRect(0, 0, 9, 7), MakeRect(0, 0, 9, 7),
         Turn(-10, 5, 5, 0, 0), 0, false},
        {"quarter turn with uneven scale (no step across a row)", MakeRect(0, 0, 19, 23),
         MakeRect(0, 0, 19, 23), Turn(90, 1.5, 0.75, 0, 0), 1, false},
        {"destination cuts the turned picture on every side", MakeRect(0, 0, 64, 64), MakeRect(0, 0, 64, 64),
         Turn(30, 1, 1, 32, 0), -9, false},
        {"two-pixel map", MakeRect(0, 0, 2, 2), MakeRect(0, 0, 2, 2), Turn(45, 3, 3, 0, 0), 1, false},
        {"one-pixel map", MakeRect(4, 4, 5, 5), MakeRect(4, 4, 5, 5), Turn(20, 4, 4, 0, 0), 1, false},
        {"mask attached without slack after its last row", MakeRect(0, 0, 45, 37), MakeRect(0, 0, 45, 37),
         Turn(-33, 1, 1, 0, 0), 0, true},
        // tiles of the destination that read one mask value, two different ones, or several
        {"mask of two even halves and a noisy patch", MakeRect(0, 0, 300, 260), MakeRect(0, 0, 300, 260),
         Turn(30, 1, 1, 0, 0), 0, false, true},
    };
    for (const a_turn_case& c : cases) {
        SCOPED_TRACE(c.what);
        const a_drawn want = Draw_With(c, resample::a_turn_kernel::GENERAL);
        EXPECT_GT(want.changed, 0);
        const a_drawn got = Draw_With(c, kernel);
        EXPECT_EQ(got.colour, want.colour);
        EXPECT_EQ(got.mask, want.mask);
    }
}

} // namespace

TEST_F(Turn_Resample, portable_runs_match_the_general_path) {
    // catches: a portable run or the row solving that reads another neighbour or weight, samples
    // a pixel whose centre maps outside the source rectangle, skips one inside it, or mixes up
    // lanes; a tile taken as reading one mask value where it reads others
    Expect_Kernel_Matches_General(resample::a_turn_kernel::PORTABLE);
}

TEST_F(Turn_Resample, avx2_runs_match_the_general_path) {
    // catches: an AVX2 run that gathers another neighbour or weight, or mixes up lanes
    SKIP_UNLESS_AVX2();
    Expect_Kernel_Matches_General(resample::a_turn_kernel::AVX2);
}

TEST_F(Turn_Resample, paired_draw_matches_one_draw_per_world) {
    // catches: the paired colour-and-mask draw sampling both worlds where they do not share the
    // same rectangle and box, or differing from the single draw on any path it hands over to
    struct a_pair_case {
        const char* what;
        Rect colour_bounds, mask_bounds;
        a_matrix m;
    };
    const a_pair_case cases[] = {
        {"turned, shared bounds", MakeRect(0, 0, 21, 17), MakeRect(0, 0, 21, 17), Turn(30, 1, 1, 10, 0)},
        {"turned, mask over other bounds", MakeRect(0, 0, 21, 17), MakeRect(2, 1, 19, 17),
         Turn(30, 1, 1, 10, 0)},
        {"scaled only", MakeRect(0, 0, 21, 17), MakeRect(0, 0, 21, 17), Turn(0, 1.5, 0.5, 0, 0)},
        {"quarter turn at unit scale", MakeRect(0, 0, 21, 17), MakeRect(0, 0, 21, 17), Turn(90, 1, 1, 20, 0)},
    };
    const Rect dst = MakeRect(-5, -5, 40, 40), src_rect = MakeRect(0, 0, 21, 17);
    for (const a_pair_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_gworld_ptr sc, sm;
        ASSERT_EQ(New_GWorld(c.colour_bounds, 32, nullptr, sc), noErr);
        ASSERT_EQ(New_GWorld(c.mask_bounds, 8, gray_ctable, sm), noErr);
        Fill_Noise(sc->pix, 3);
        Fill_Noise(sm->pix, 5);
        a_gworld_ptr out[4];
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(New_GWorld(dst, k % 2 ? 8 : 32, nullptr, out[k], 0x33), noErr);
        Draw_Through_Matrix(sc.get(), out[0].get(), src_rect, c.m);
        Draw_Through_Matrix(sm.get(), out[1].get(), src_rect, c.m);
        Draw_Masked_Through_Matrix(sc.get(), sm.get(), out[2].get(), out[3].get(), src_rect, c.m);
        EXPECT_NE(Bytes(out[0]->pix), std::vector<uint8_t>(Bytes(out[0]->pix).size(), 0x33));
        EXPECT_EQ(Bytes(out[2]->pix), Bytes(out[0]->pix));
        EXPECT_EQ(Bytes(out[3]->pix), Bytes(out[1]->pix));
    }
}

TEST_F(Turn_Resample, fetch_footprint_holds_every_pixel_a_tile_reads) {
    // catches: the lines fetched ahead for a tile missing rows or columns its samples read (a
    // chain taken on the wrong side, level edges, clipping), which leaves the tile waiting on
    // memory; or overflowing arithmetic on the far-out corners of a huge scale
    struct a_tile_case {
        const char* what;
        double degrees, scale;
        bool mirrored;
        int cols, rows;
        double x, y; // the first sample, in source pixels
    };
    const a_tile_case cases[] = {
        {"30° turn", 30, 1, false, 128, 128, 150.3, 20.7},
        {"slight turn: nearly level edges", 3, 1, false, 128, 64, 10.2, 40.9},
        {"quarter turn, enlarged: level and upright edges", 90, 1.5, false, 40, 64, 120.5, 5.25},
        {"mirrored", 125, 1, true, 64, 64, 200.1, 100.6},
        {"shrunk: steps of three pixels", 60, 1.0 / 3, false, 64, 64, 100.0, 3.4},
        {"tile reaching past the picture's corner", -20, 1, false, 128, 128, 220.5, -30.2},
        {"single row", 45, 1, false, 100, 1, 20.5, 20.5},
        {"single sample", 10, 1, false, 1, 1, 7.9, 8.1},
    };
    const int32_t width = 256, height = 240;
    for (const a_tile_case& c : cases) {
        SCOPED_TRACE(c.what);
        const double turn = c.degrees * 3.14159265358979 / 180;
        const double mirror = c.mirrored ? -1 : 1;
        // Source steps per destination column and per destination row, 16.16.
        const int64_t sx = std::llround(mirror * std::cos(turn) / c.scale * 65536);
        const int64_t sy = std::llround(mirror * std::sin(turn) / c.scale * 65536);
        const int64_t rx = std::llround(-std::sin(turn) / c.scale * 65536),
                      ry = std::llround(std::cos(turn) / c.scale * 65536);
        const int64_t x0 = std::llround(c.x * 65536), y0 = std::llround(c.y * 65536);
        const int64_t u[3] = {x0, x0 + (c.cols - 1) * sx, x0 + (c.rows - 1) * rx};
        const int64_t v[3] = {y0, y0 + (c.cols - 1) * sy, y0 + (c.rows - 1) * ry};
        std::vector<resample::a_fetch_row> plan;
        resample::Plan_Tile_Fetch(width, height, u, v, plan);
        std::vector<std::vector<bool>> fetched(height, std::vector<bool>(width, false));
        for (const resample::a_fetch_row& f : plan) {
            ASSERT_TRUE(f.row >= 0 && f.row < height && f.first >= 0 && f.last < width && f.first <= f.last);
            for (int32_t x = f.first; x <= f.last; ++x)
                fetched[f.row][x] = true;
        }
        int missed = 0, read = 0;
        for (int i = 0; i < c.rows; ++i)
            for (int k = 0; k < c.cols; ++k) {
                const int64_t px = (x0 + k * sx + i * rx) >> 16, py = (y0 + k * sy + i * ry) >> 16;
                for (int64_t y = py; y <= py + 1; ++y)
                    for (int64_t x = px; x <= px + 1; ++x)
                        if (x >= 0 && x < width && y >= 0 && y < height) ++read, missed += !fetched[y][x];
            }
        EXPECT_GT(read, 0);
        EXPECT_EQ(missed, 0);
    }
    // Corners an absurdly scaled matrix gives (thousands of columns × a 2^46 step): nothing to
    // fetch, and no slope computed past 64 bits.
    const int64_t far = int64_t{1} << 60;
    const int64_t u[3] = {-far, far, -far}, v[3] = {-far, -far, far};
    std::vector<resample::a_fetch_row> plan{{0, 0, 0}};
    resample::Plan_Tile_Fetch(width, height, u, v, plan);
    EXPECT_TRUE(plan.empty());
}

TEST_F(Turn_Resample, uniform_mask_sees_one_differing_value_anywhere_in_the_footprint) {
    // catches: a value that differs only in the tail after the last whole block of sixteen, or
    // inside a block, or on a later footprint row, taken for a uniform mask (its tile would then
    // write that value instead of sampling)
    const int32_t rb = 64;
    std::vector<uint8_t> mask(static_cast<size_t>(rb) * 3, 200);
    const resample::a_turn_maps maps{nullptr, mask.data(), 0, rb, 0, 0, true};
    struct Case {
        int32_t first, last;      // columns of each of the three footprint rows
        int32_t odd_row, odd_col; // −1: no differing value
    } cases[] = {
        {0, 0, -1, -1}, {3, 17, -1, -1}, {0, 47, -1, -1}, {1, 33, 0, 33}, {1, 33, 2, 17},
        {0, 15, 1, 15}, {0, 16, 2, 16},  {5, 60, 1, 5},   {5, 60, 2, 60}, {2, 40, 1, 30},
    };
    for (const Case& c : cases) {
        std::fill(mask.begin(), mask.end(), uint8_t{200});
        if (c.odd_row >= 0) mask[static_cast<size_t>(c.odd_row * rb + c.odd_col)] = 201;
        const std::vector<resample::a_fetch_row> rows = {
            {0, c.first, c.last}, {1, c.first, c.last}, {2, c.first, c.last}};
        EXPECT_EQ(resample::Uniform_Mask(maps, rows), c.odd_row >= 0 ? -1 : 200)
            << c.first << ".." << c.last << " odd at " << c.odd_row << "," << c.odd_col;
    }
}
