#pragma once
// Set-up of the project file tests: the drawing layer, the installed fonts (DejaVu Sans from
// fonts-dejavu-core), the Qt image codec, an art file in memory with one symbol and one canvas
// picture, the render cache, the object table with the text module and the document with
// content hooks; a scratch folder per test. Services record the messages, questions and
// recent paths instead of showing them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art/art_image.h"
#include "art/pixt_cache.h"
#include "content/object_table.h"
#include "content/photo.h"
#include "content/photo_import.h"
#include "content/text_rec.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "layouts/coord_mapping.h"
#include "layouts/record/layout_ids.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/font_list.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "project/project_bind.h"

namespace tamrin::project {

inline const art::a_keyset SYMBOL_KEY{11, 1, 1, 1};

class Project_Test : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { platform::Fonts_Init(platform::a_font_inputs{}); }
    static void TearDownTestSuite() { platform::Fonts_Shutdown(); }
    void SetUp() override;
    void TearDown() override;

    // A new project of two rectangle units of 40 × 30 mm (the second a clone of the first) and
    // one of 20 mm square, each independent unit holding nothing but its paint layer's entry.
    void New_Project();
    content::a_oj_master& Table(uint32_t ux) { return document::g_doc.unit(ux).content->oj; }
    // Objects of every kind on unit ux: a symbol, a text with a character in another font, a
    // pasted picture of colour c; and painting in its paint layer.
    void Fill_Unit(uint32_t ux, platform::a_win_pixel32 c);
    int32_t Add_Text(uint32_t ux, const std::u16string& s, Point at);
    int32_t Add_Pasted(uint32_t ux, platform::a_win_pixel32 c, Point at);
    // A 6 × 4 PNG file of colour c in the scratch folder.
    std::string Write_Png(const std::string& name, platform::a_win_pixel32 c);
    int32_t Add_File_Photo(uint32_t ux, const std::string& path, bool embed, Point at);
    // The first photo of unit ux whose source is of that kind; 0 when none.
    int32_t Find_Source(uint32_t ux, effects::a_source_kind kind);
    // The first pixel of the picture the render cache holds for photo omx of unit ux.
    bool Picture_Colour(uint32_t ux, int32_t omx, platform::a_win_pixel32& c);

    std::vector<uint8_t> Encode();
    std::string Save(const std::string& name);
    bool Open(const std::string& path, a_defect_set* defects = nullptr);

    std::filesystem::path dir;
    platform::a_fail_record fails;
    a_project_services services;
    std::vector<int16_t> messages;
    std::vector<std::string> recent;
    std::vector<std::u16string> asked_fonts;
    uint32_t substitute = 0; // the answer to a font question
    int32_t sans = 0, mono = 0;
};

} // namespace tamrin::project
