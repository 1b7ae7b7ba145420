#pragma once
// Set-up of the printing tests: pixel tables and drawing, recording failure hooks, the render
// cache and mapping stack, a document whose units get real content (a solid canvas colour
// needs no art), and printing on the recording page device with recorded messages.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/unit_content.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "layouts/coord_mapping.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/headless/page_recorder.h"
#include "platform/pixel.h"
#include "print/print_state.h"
#include "render/outer_mask.h"

namespace tamrin::print {

inline a_media_names English_Media_Names() {
    return a_media_names{{u"Hub printable", u"Standard", u"Custom"}};
}

class Print_Test_Base : public ::testing::Test {
  protected:
    platform::a_fail_record fails;
    std::unique_ptr<platform::headless::a_page_recorder> device;
    std::vector<int16_t> alerts;
    std::vector<int16_t> questions;
    bool answer_ok = true;
    int limit_sounds = 0;
    int pumps = 0;
    int cancel_after = -1; // the cancel button is pressed at this pump (-1: never)

    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        fails.Install();
        effects::Cache_Init(4000000000LL, nullptr);
        layouts::Mapping_Stack_Init();
        content::Obj_Init(content::a_oj_hooks{});
        render::Render_Init(render::a_render_settings{});
        document::a_doc_plugins hooks;
        hooks.new_content = [](document::a_doc_unit& up, const layouts::a_unit& spec) {
            up.content = content::New_Unit_Content(spec.kind);
        };
        hooks.dispose_content = [](document::a_doc_unit& up) { content::Dispose_Unit_Content(up.content); };
        hooks.copy_content = [](const document::a_doc_unit& src, document::a_doc_unit& dst) {
            dst.content = src.content ? content::Copy_Unit_Content(*src.content) : nullptr;
        };
        hooks.current_medium = [](layouts::a_direct_print_kind kind) { return Media_Current_Slot(kind); };
        document::Doc_Init(hooks);
        Use_Device(platform::headless::a_page_recorder_setup{});
    }

    void TearDown() override {
        document::Doc_Shutdown();
        Print_Shutdown();
        render::Render_Shutdown();
        content::Obj_Shutdown();
        layouts::Mapping_Stack_Shutdown();
        effects::Cache_Shutdown();
        platform::Draw_Reset();
        platform::Fail_Reset();
        platform::Pixels_Shutdown();
    }

    // A fresh recorder with setup, and printing started on it at dpi.
    void Use_Device(const platform::headless::a_page_recorder_setup& setup, int16_t dpi = 254,
                    bool laserjet = false) {
        device = std::make_unique<platform::headless::a_page_recorder>(setup);
        a_print_inputs in;
        in.device = device.get();
        in.media = Media_Defaults(English_Media_Names());
        in.options.dpi = dpi;
        in.options.laserjet_toggle = laserjet;
        in.hooks.alert = [this](int16_t msg, int32_t) { alerts.push_back(msg); };
        in.hooks.confirm = [this](int16_t text) {
            questions.push_back(text);
            return answer_ok;
        };
        in.hooks.limit_sound = [this] { ++limit_sounds; };
        in.hooks.pump = [this](int32_t, int32_t) {
            a_print_pump p;
            p.cancel = pumps++ == cancel_after;
            return p;
        };
        Print_Init(in);
    }

    // Opens a project on t whose every original unit is painted a solid colour (red, or the hue
    // given per unit).
    void Open(const layouts::a_template& t, int16_t hue = 0) {
        ASSERT_TRUE(document::Doc_New(t));
        for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
            document::a_doc_unit& up = document::g_doc.unit(ux);
            if (up.content) {
                up.content->canv.cv.canvas_color_hue = hue;
                up.content->canv.cv.canvas_color_dist = decor::CANV_COLOR_DIST_MAX;
            }
        }
    }

    // The recorded raster of page n as fed, pixel (x, y).
    platform::a_win_pixel32 Page_Pixel(size_t n, int32_t x, int32_t y) const {
        return device->Pages().at(n).At(x, y);
    }
    bool Is_Red(size_t n, int32_t x, int32_t y) const {
        const platform::a_win_pixel32 p = Page_Pixel(n, x, y);
        return p.r > 200 && p.g < 60 && p.b < 60;
    }
    // The bounding box of the red pixels of page n (empty when none).
    Rect Red_Box(size_t n) const {
        const platform::headless::a_page_raster& page = device->Pages().at(n);
        Rect box{};
        for (int32_t y = 0; y < page.height; ++y)
            for (int32_t x = 0; x < page.width; ++x)
                if (Is_Red(n, x, y)) {
                    const Rect dot = MakeRect(x, y, x + 1, y + 1);
                    UnionRect(box, dot, box);
                }
        return box;
    }
};

// A hand-made template: paper w × h mm (as fed), tflags, and units added by Add.
struct a_test_template {
    layouts::a_template t{};
    a_test_template(float w, float h, uint32_t tflags = 0) {
        t.papersize = a_fpoint{w, h};
        t.tflags = tflags;
        std::snprintf(t.label, sizeof t.label, "Test_Sheet");
    }
    a_test_template& Add(uint8_t kind, a_frect bbox, a_frect bleed = {}, uint32_t uflags = 0,
                         float meas0 = 0.0f) {
        layouts::a_unit& u = t.units[t.nunits++];
        u = layouts::a_unit{};
        u.kind = kind;
        u.uflags = uflags;
        u.bbox = bbox;
        u.bleed = bleed;
        u.meas[0] = meas0;
        return *this;
    }
};

} // namespace tamrin::print
