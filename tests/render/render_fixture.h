/*
 * SetUp starts pixels, drawing, the failure record, the art file, the caches, mapping, objects and
 * rendering in that order, and TearDown stops them in about reverse order. A test calls Make_Unit
 * before it draws, because Symbol places symbols in up.content. The fixture owns that content and
 * disposes it in TearDown. Pixel and Rgb read single pixels back from a composite.
 */
#pragma once
// Set-up of the unit-rendering tests: pixel tables, drawing layer, recording failure hooks,
// an art file in memory with two 20 × 20 black symbols, the render cache, the mapping stack,
// the object table and one unit of a hand-made template with its content.

#include <gtest/gtest.h>

#include <algorithm>

#include "art/art_image.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "content/photo.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "layouts/coord_mapping.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "render/outer_mask.h"

namespace tamrin::render {

// These two keys are the only ones given to the in-memory art file.
inline const art::a_keyset SYM_A{11, 1, 1, 1};
inline const art::a_keyset SYM_B{11, 1, 2, 1};
// Tests compare these colours through Rgb, so the alpha byte is ignored.
inline const platform::a_win_pixel32 RED = platform::Make_Pixel32(200, 0, 0, 255);
inline const platform::a_win_pixel32 BLUE = platform::Make_Pixel32(0, 0, 200, 255);

// Each pixel takes four bytes, with alpha 255 and colour 0, and a row is w × 4 bytes at depth 32;
// a 20 × 20 picture gives 1600 bytes.
inline std::vector<uint8_t> Black_Pixt(int w, int h) {
    std::vector<uint8_t> data;
    for (int i = 0; i < w * h; ++i)
        data.insert(data.end(), {255, 0, 0, 0}); // a, r, g, b
    return art::Build_Pixt(w * 4, w, h, 0, 32, data);
}

class Render_Test : public ::testing::Test {
  protected:
    platform::a_fail_record fails;
    layouts::a_template t{};
    document::a_doc_unit up{};

    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        fails.Install();
        art::OP_Init();
        ASSERT_EQ(art::OP_OpenMemory(
                      art::Build_Art({{SYM_A, Black_Pixt(20, 20)}, {SYM_B, Black_Pixt(20, 20)}}), "test"),
                  art::OPEN_OKAY);
        art::Pixt_Cache_Init(art::PIXT_START_BUDGET);
        // The budget needs a 64-bit literal, because 4000000000 is larger than the biggest int32.
        effects::Cache_Init(4000000000LL, nullptr);
        layouts::Mapping_Stack_Init();
        content::Obj_Init(content::a_oj_hooks{});
        content::Obj_Set_Phase(content::KINDSET_OBJECTS, content::SYMBOL_BLOCK);
        Render_Init(a_render_settings{});
    }
    void TearDown() override {
        document::Dispose_Static_Layers(up);
        content::Dispose_Unit_Content(up.content);
        Render_Shutdown();
        content::Obj_Shutdown();
        layouts::Mapping_Stack_Shutdown();
        effects::Cache_Shutdown();
        art::Pixt_Cache_Shutdown();
        art::OP_Stop();
        platform::Draw_Reset();
        platform::Fail_Reset();
        platform::Pixels_Shutdown();
    }

    // One unit of kind on a template, width × height mm, measurements meas; bounds in pixels.
    void Make_Unit(uint8_t kind, float width, float height, float meas0, const Rect& bounds,
                   uint32_t tflags = 0) {
        // Only unit 0 is set, on a 210 × 297 mm paper, and up gets fresh content of the same kind.
        t.nunits = 1;
        t.tflags = tflags;
        t.papersize = a_fpoint{210.0f, 297.0f};
        t.units[0].kind = kind;
        t.units[0].bbox = a_frect{0.0f, 0.0f, width, height};
        t.units[0].meas[0] = meas0;
        up.paintbounds = bounds;
        up.clonef = false;
        up.content = content::New_Unit_Content(kind);
    }
    int32_t Symbol(const art::a_keyset& key, int h, int v, platform::a_win_pixel32 colour,
                   int16_t size = 1000) {
        // Places the symbol in up's object table, clipped to up's paint bounds; a size of 1000 is
        // the default.
        return content::Symbol_New_At(up.content->oj, key, MakePoint(h, v), size, colour, up.paintbounds);
    }
};

// x is shifted by the pix map's left bound, while y goes straight to PixMap_Row.
inline platform::a_win_pixel32 Pixel(const platform::a_gworld_rec* g, int x, int y) {
    return reinterpret_cast<const platform::a_win_pixel32*>(
        platform::PixMap_Row(g->pix, y))[x - g->pix.bounds.left];
}
inline platform::a_win_pixel32 Pixel(const platform::a_gworld_ptr& g, int x, int y) {
    return Pixel(g.get(), x, y);
}
// Keeps the low 24 bits and drops alpha; opaque white compares as 0xFFFFFF.
inline uint32_t Rgb(platform::a_win_pixel32 p) {
    return p.raw & 0xFFFFFFu;
}

} // namespace tamrin::render
