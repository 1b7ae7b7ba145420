// The axis-aligned sampler's AVX2 kernels against its portable ones, on maps and scales that
// reach every edge of the shuffle blocks.
#include "effects/effect_resample_axis.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "effects/effect_worlds.h"
#include "effects_fixture.h"
#include "imaging/matrix.h"
#include "vector_paths.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::effects;

namespace {

// Bytes that end where an unreadable page begins, so a read past them faults.
class a_guarded_bytes {
  public:
    explicit a_guarded_bytes(size_t n) : n_(n), page_(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
        map_len_ = (n + page_ - 1) / page_ * page_ + page_;
        void* p = mmap(nullptr, map_len_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(p, MAP_FAILED);
        map_ = static_cast<uint8_t*>(p);
        EXPECT_EQ(mprotect(map_ + map_len_ - page_, page_, PROT_NONE), 0);
    }
    ~a_guarded_bytes() { munmap(map_, map_len_); }
    uint8_t* data() const { return map_ + map_len_ - page_ - n_; }

  private:
    size_t n_, page_, map_len_ = 0;
    uint8_t* map_;
};

struct a_axis_case {
    const char* name;
    int16_t depth;
    int32_t w, h;      // the source map
    int32_t left, top; // its bounds' top left
    Rect src_rect;     // relative to (left, top); may reach outside the map
    double sx, sy;     // scale; negative mirrors
    bool attached;     // source pixels end at an unreadable page
};

// Noise that differs in every byte, so a value taken from a wrong column shows.
uint8_t Noise(int32_t x, int32_t y, int32_t k) {
    return static_cast<uint8_t>((x * 73 + y * 151 + k * 29) ^ (x * y * 7 + k));
}

// The source world of c, filled with noise.
a_gworld_ptr Make_Source(const a_axis_case& c, std::unique_ptr<a_guarded_bytes>& guard) {
    const Rect bounds = MakeRect(c.left, c.top, c.left + c.w, c.top + c.h);
    CTabHandle ctab = c.depth == 8 ? gray_ctable : nullptr;
    a_gworld_ptr g;
    const int32_t rb = Calc_RowBytes(c.w, c.depth);
    if (c.attached) {
        guard = std::make_unique<a_guarded_bytes>(size_t(rb) * size_t(c.h));
        EXPECT_EQ(New_GWorld_Attached(bounds, c.depth, ctab, guard->data(), rb, g), noErr);
    } else {
        EXPECT_EQ(New_GWorld(bounds, c.depth, ctab, g), noErr);
    }
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t b = 0; b < rb; ++b)
            PixMap_Row(g->pix, c.top + y)[b] = Noise(b, y, 0);
    return g;
}

// Samples c through the kernels of isa into a new world over the mapped rectangle (one pixel
// wider on every side, painted 0x5A, so pixels the sampler must leave alone are checked too).
std::vector<uint8_t> Sample(const a_axis_case& c, resample::a_axis_isa isa) {
    std::unique_ptr<a_guarded_bytes> guard;
    const a_gworld_ptr src = Make_Source(c, guard);
    const Rect src_rect = MakeRect(c.left + c.src_rect.left, c.top + c.src_rect.top,
                                   c.left + c.src_rect.right, c.top + c.src_rect.bottom);
    a_matrix m;
    Matrix_Identity(m);
    Matrix_Scale(m, c.sx, c.sy);
    Rect out = Matrix_Map_Rect(m, src_rect);
    InsetRect(out, -1, -1);
    a_gworld_ptr dst;
    EXPECT_EQ(New_GWorld(out, c.depth, src->pix.pmTable, dst, 0x5A), noErr);
    resample::a_bilinear_job j{&src->pix, &dst->pix, src_rect, {}, {}};
    EXPECT_TRUE(Matrix_Invert(m, j.inv));
    Rect box;
    if (SectRect(src_rect, src->pix.bounds, j.readable) && SectRect(Matrix_Map_Rect(m, src_rect), out, box))
        resample::Bilinear_Axis_Box_With(j, box, isa);
    std::vector<uint8_t> bytes(dst->pix.baseAddr, dst->pix.baseAddr + PixMap_Len(dst->pix));
    return bytes;
}

} // namespace

TEST(Axis_Resample, avx2_matches_portable) {
    // catches: a shuffle block gathering a wrong neighbour, a block load reading past the
    // source's bytes, or a run end, mirror or edge repeat handled differently by the AVX2 kernels
    SKIP_UNLESS_AVX2();
    const a_axis_case cases[] = {
        {"colour 80 %", 32, 61, 23, 0, 0, MakeRect(0, 0, 61, 23), 0.8, 0.8, false},
        {"mask 80 %", 8, 77, 19, 0, 0, MakeRect(0, 0, 77, 19), 0.8, 0.8, false},
        // Blocks that spread just within and just past one load, side by side.
        {"colour near half", 32, 97, 9, 0, 0, MakeRect(0, 0, 97, 9), 0.43, 1.0, false},
        {"mask near half", 8, 131, 9, 0, 0, MakeRect(0, 0, 131, 9), 0.47, 1.3, false},
        {"colour a third", 32, 90, 12, 0, 0, MakeRect(0, 0, 90, 12), 0.33, 0.33, false},
        {"mask upscaled", 8, 13, 7, 0, 0, MakeRect(0, 0, 13, 7), 3.7, 2.2, false},
        {"colour mirrored", 32, 45, 11, 0, 0, MakeRect(0, 0, 45, 11), -0.9, 1.1, false},
        {"mask mirrored both", 8, 53, 14, 0, 0, MakeRect(0, 0, 53, 14), -0.75, -1.25, false},
        // The rectangle reaches past the map on every side: edge repeats at both run ends.
        {"colour past the edges", 32, 40, 10, -3, 5, MakeRect(-6, -2, 47, 13), 0.85, 0.9, false},
        {"mask past the edges", 8, 50, 10, 7, -4, MakeRect(-9, -3, 58, 12), 0.9, 0.7, false},
        // Attached pixels with nothing readable after the last row.
        {"colour attached", 32, 64, 6, 0, 0, MakeRect(0, 0, 64, 6), 0.8, 0.8, true},
        {"mask attached odd", 8, 67, 5, 2, 3, MakeRect(0, 0, 67, 5), 0.9, 1.5, true},
        {"mask attached mirrored", 8, 70, 4, 0, 0, MakeRect(0, 0, 70, 4), -0.8, 1.0, true},
        {"colour 1 × 1", 32, 1, 1, 0, 0, MakeRect(0, 0, 1, 1), 40.0, 30.0, false},
        {"mask 1 × 1 attached", 8, 1, 1, 0, 0, MakeRect(0, 0, 1, 1), 33.0, 2.5, true},
        {"colour 2 × 3", 32, 2, 3, 1, 1, MakeRect(0, 0, 2, 3), 9.5, 0.7, false},
    };
    for (const a_axis_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> portable = Sample(c, resample::a_axis_isa::portable);
        const std::vector<uint8_t> avx2 = Sample(c, resample::a_axis_isa::avx2);
        ASSERT_EQ(portable.size(), avx2.size());
        for (size_t i = 0; i < portable.size(); ++i)
            ASSERT_EQ(portable[i], avx2[i]) << "byte " << i;
    }
}

namespace {

struct a_unfilled_case {
    a_axis_case src; // attached unused
    double dx, dy;   // translation after the scale
    int32_t grow;    // the destination is the mapped rectangle outset by this (inset when negative)
};

// The pixel bytes of every row (not the bytes after them).
std::vector<uint8_t> Pixel_Bytes(const PixMap& pix) {
    std::vector<uint8_t> out;
    const size_t used = static_cast<size_t>(PixMap_Width(pix) * pix.pixelSize / 8);
    for (int32_t v = pix.bounds.top; v < pix.bounds.bottom; ++v)
        out.insert(out.end(), PixMap_Row(pix, v), PixMap_Row(pix, v) + used);
    return out;
}

} // namespace

TEST(Axis_Resample, unfilled_draw_matches_filled_world) {
    // catches: a pixel of a world made without a fill left unwritten (edge columns or rows whose
    // centres fall outside the source, a destination wider than the mapped rectangle), or
    // written with anything but what drawing into a filled world gives
    const a_unfilled_case cases[] = {
        {{"colour 80 %, half-pixel edges", 32, 31, 17, 0, 0, MakeRect(0, 0, 31, 17), 0.8, 0.8, false},
         0.3,
         0.6,
         2},
        {{"mask mirrored, clipped", 8, 29, 13, 0, 0, MakeRect(0, 0, 29, 13), -1.7, 1.2, false},
         0.0,
         0.45,
         -3},
        {{"colour past the map", 32, 20, 9, 4, -2, MakeRect(-5, -3, 26, 12), 0.63, 1.4, false}, 0.5, 0.5, 1},
        {{"mask all outside", 8, 10, 10, 0, 0, MakeRect(12, 0, 20, 10), 0.8, 0.8, false}, 0.0, 0.0, 0},
        {{"mask 1 × 1", 8, 1, 1, 0, 0, MakeRect(0, 0, 1, 1), 5.0, 3.0, false}, 0.25, 0.75, 1},
        {{"colour odd downscale", 32, 57, 21, 3, 3, MakeRect(0, 0, 57, 21), 0.45, 0.55, false}, 0.1, 0.9, 0},
    };
    for (const a_unfilled_case& c : cases) {
        SCOPED_TRACE(c.src.name);
        std::unique_ptr<a_guarded_bytes> none;
        const a_gworld_ptr src = Make_Source(c.src, none);
        const a_axis_case& s = c.src;
        const Rect src_rect = MakeRect(s.left + s.src_rect.left, s.top + s.src_rect.top,
                                       s.left + s.src_rect.right, s.top + s.src_rect.bottom);
        a_matrix m;
        Matrix_Identity(m);
        Matrix_Scale(m, s.sx, s.sy);
        Matrix_Translate(m, c.dx, c.dy);
        Rect bounds = Matrix_Map_Rect(m, src_rect);
        InsetRect(bounds, -c.grow, -c.grow);
        const uint32_t fill = s.depth == 8 ? 0 : 0xFFFFFFFFu;
        const a_gworld_ptr filled =
            s.depth == 8 ? New_Mask_World("test", bounds) : New_Colour_World("test", bounds);
        Draw_Through_Matrix(src.get(), filled.get(), src_rect, m);
        for (resample::a_axis_isa isa : {resample::a_axis_isa::portable, resample::a_axis_isa::avx2}) {
            a_gworld_ptr w = New_Unfilled_World("test", bounds, s.depth, src->pix.pmTable);
            ASSERT_NE(w, nullptr);
            std::memset(w->pix.baseAddr, 0xA5, size_t(PixMap_Len(w->pix))); // what a fresh world may hold
            resample::Draw_Axis_Unfilled(src->pix, w->pix, src_rect, m, fill, isa);
            EXPECT_EQ(Pixel_Bytes(w->pix), Pixel_Bytes(filled->pix));
        }
    }
}

class Axis_Sizing : public Effects_Test {};

TEST_F(Axis_Sizing, uncovered_edge_gets_the_fill) {
    // catches: a sized world made without a fill keeping whatever memory held where no pixel
    // centre maps inside the picture, or the mirrored edge filled on the wrong side
    const a_masked_gworld_owner in =
        MW_Of(Make_World32(3, 2, [](int x, int) { return Make_Pixel32(uint8_t(100 * x), 7, 9); }),
              Make_World8({{0, 100, 200}, {0, 100, 200}}));
    // At 70 % the three columns cover 2.1 pixels: centres 0.5 and 1.5 map to 0.71 and 2.14
    // (weights 54 and 164 of 256), the centre 2.5 maps past the picture.
    struct {
        int16_t flipx;
        std::vector<int> red, mask;
    } const cases[] = {{0, {21, 164, 255}, {21, 164, 0}}, {1, {255, 164, 21}, {0, 164, 21}}};
    for (const auto& c : cases) {
        a_spec s;
        Null_Spec(s);
        s.scalingh = 700;
        s.flipx = c.flipx;
        a_masked_gworld_owner out;
        Apply_Basic(FOR_SCREEN, s, true, *in, out);
        ASSERT_TRUE(Same_Rect(out->bounds, 0, 0, 3, 2));
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(Rows8(out->mask)[size_t(y)], c.mask) << c.flipx;
            for (int x = 0; x < 3; ++x) {
                const a_win_pixel32 p = Px32(out->fore, x, y);
                EXPECT_EQ(p.r, c.red[size_t(x)]) << c.flipx << " " << x;
                EXPECT_EQ(p.raw == 0xFFFFFFFFu, c.red[size_t(x)] == 255) << c.flipx << " " << x;
            }
        }
    }
}
