#pragma once
// Set-up of the text tests: the installed fonts (DejaVu Sans from fonts-dejavu-core), the text
// module with the object table's text operations, and a 1000 × 1000 cell unit with one cell a
// point, so that sizes in points are sizes in pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/object_table.h"
#include "content/text_layout.h"
#include "content/text_params.h"
#include "content/text_rec.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/font_list.h"
#include "platform/pixmap.h"

namespace tamrin::content {

class Text_Test : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { platform::Fonts_Init(platform::a_font_inputs{}); }
    static void TearDownTestSuite() { platform::Fonts_Shutdown(); }

    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        fails.Install();
        a_oj_hooks h;
        h.post_render = [this](const Rect& r) { marked.push_back(r); };
        h.sound = [this](a_oj_sound s) { sounds.push_back(s); };
        h.text = Text_Table_Ops();
        Obj_Init(h);
        Text_Init(a_text_inputs{});
        sans = platform::Name_To_FontX(u"DejaVu Sans");
        ASSERT_NE(sans, 0) << "fonts-dejavu-core is not installed";
        unit.paintbounds = MakeRect(0, 0, 1000, 1000);
        unit.cells_per_point = 1.0f;
        scope = std::make_unique<a_text_unit_scope>(unit);
        New_OMaster(m);
    }
    void TearDown() override {
        Obj_Master_Dispose(m);
        scope.reset();
        Text_Shutdown();
        Obj_Shutdown();
        platform::Draw_Reset();
        platform::Fail_Reset();
        platform::Pixels_Shutdown();
    }

    // A text of the layout in DejaVu Sans at size points, every other parameter at its
    // control's default; anchor (100, 100), centre (500, 500).
    a_om_ptr Make(const std::u16string& s, uint8_t layout = LAYOUT_HORZ, int16_t size = 20) {
        a_om_ptr om = New_OM_Rec();
        for (int p = 0; p < NTEXTPARAMS; ++p)
            (*om).*TEXT_PARAMS[p].field = TEXT_PARAMS[p].def;
        om->size = size;
        om->layout = layout;
        om->fontx = uint32_t(sans);
        om->anchor = MakePoint(100, 100);
        om->rotcenter = MakePoint(500, 500);
        UniStr_To_OM(*om, s);
        return om;
    }
    a_om_ptr Laid_Out(const std::u16string& s, uint8_t layout = LAYOUT_HORZ, int16_t size = 20) {
        a_om_ptr om = Make(s, layout, size);
        OM_Recalc(1, *om);
        return om;
    }

    platform::a_fail_record fails;
    std::vector<Rect> marked;
    std::vector<a_oj_sound> sounds;
    a_text_unit unit;
    std::unique_ptr<a_text_unit_scope> scope;
    a_oj_master m{};
    int32_t sans = 0;
};

} // namespace tamrin::content
