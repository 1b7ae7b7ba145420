/*
 * Connects project files to the open document g_doc. Doc_Write asks Doc_Encode for the bytes
 * (sheet picture, fonts used, the medium for direct-print layouts, images), saves them, and marks
 * the document saved only after that. Doc_Read decodes into a fresh document, maps its fonts onto
 * the installed ones, checks canvases, binds photos and picks a medium, then Doc_Open_Read makes
 * it the open project. Absent progress and message hooks are skipped, and progress runs to 200.
 */
#include "project/project_bind.h"

#include <filesystem>

#include "content/unit_content.h"
#include "decor/canvas.h"
#include "imaging/image_file_writers.h"
#include "layouts/sheet_preview.h"
#include "platform/font_list.h"
#include "platform/input_file.h"
#include "project/project_fonts.h"
#include "project/project_photos.h"
#include "project/project_read.h"
#include "project/project_write.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::project {

namespace {

void Progress(const a_project_services& s, int32_t of_200) {
    if (s.progress) s.progress(of_200);
}

void Message(const a_project_services& s, int16_t n) {
    if (s.message) s.message(n);
}

// The sheet's picture, at most PREVIEW_WIDTH × PREVIEW_HEIGHT.
a_gworld_ptr Make_Preview(const a_template& t) {
    a_shape_context ctx;
    ctx.doc_template = &t;
    const int32_t height = Sheet_Preview_Height(ctx, t, PREVIEW_WIDTH, PREVIEW_HEIGHT);
    a_gworld_ptr world;
    // No world is made when the layout gives no height, and the empty pointer is returned.
    if (height <= 0 || New_GWorld(MakeRect(0, 0, PREVIEW_WIDTH, height), 32, nullptr, world) != noErr)
        return world;
    Draw_Sheet_Preview(ctx, t, world.get());
    return world;
}

void Verify_Canvases(a_doc_rec& doc, const a_project_services& s) {
    if (!s.verify_canvas) return;
    for (uint32_t ux = 1; ux <= doc.doc_template.nunits; ++ux) {
        a_doc_unit& up = doc.unit(ux);
        if (up.content) s.verify_canvas(doc.doc_template.unit(ux).kind, up.content->canv.cv);
    }
}

int16_t Media_Index(const a_project_tables& t, const a_project_services& s, const a_template& tmpl) {
    // A stored medium that matches one of the layout's media wins. Otherwise the result is the
    // medium in use for the layout's direct-print kind, or 0 without that plugin.
    if (t.media && s.media_index) {
        const int16_t found = s.media_index(tmpl, *t.media);
        if (found >= 0) return found;
    }
    const a_doc_plugins& plugins = Doc_Plugins();
    return plugins.current_medium ? plugins.current_medium(Calc_Direct_Print_KindT(tmpl)) : 0;
}

} // namespace

a_project_services Default_Project_Services() {
    a_project_services s;
    s.font_name = [](uint32_t fontx) { return FontX_To_Name(int32_t(fontx)); };
    s.font_index = [](const std::u16string& name) { return uint32_t(Name_To_FontX(name)); };
    s.font_count = [] { return Count_Fonts(); };
    // Never below 1, even when the platform gives no default font.
    s.default_font = [] { return uint32_t(std::max(1, Default_FontX())); };
    s.verify_canvas = [](int32_t kind, decor::a_canvas_spec& cv) { return decor::Canvas_Verify(kind, cv); };
    return s;
}

int16_t Doc_Encode(const a_project_services& s, std::vector<uint8_t>& out) {
    a_project_tables t;
    t.preview = s.sheet_picture ? s.sheet_picture() : Make_Preview(g_doc.doc_template);
    Progress(s, 45);
    t.fonts = Collect_Fonts(g_doc, s.font_name);
    // The medium chunk is written only for direct-print layouts, and only when the service gives
    // one.
    if (s.media && Calc_Direct_Print_KindT(g_doc.doc_template) != NOT_DIRECT) t.media = s.media();
    Collect_Images(g_doc, t);
    Progress(s, 120);
    return Project_Encode(g_doc, t, out);
}

bool Doc_Write(const std::string& path, const a_project_services& s) {
    Progress(s, 20);
    std::vector<uint8_t> bytes;
    // Without an open document nothing is encoded and the save fails with MSG_SAVE_FAILED.
    const bool ok =
        g_doc.doc_open && Doc_Encode(s, bytes) == 0 && imaging::Image_File_Save_Atomic(path, bytes);
    // Progress reaches 200 before the failure message, so the caller's progress ends either way.
    Progress(s, 200);
    if (!ok) {
        Message(s, MSG_SAVE_FAILED);
        return false;
    }
    if (s.add_recent) s.add_recent(path);
    g_doc.doc_changed = false;
    g_doc.doc_new = false;
    g_doc.doc_path = path;
    return true;
}

bool Doc_Read(const std::string& path, bool is_template, const a_project_services& s, a_defect_set* defects) {
    std::string text;
    a_defect_set d = 0;
    // A file that cannot be read skips decoding and fails with DEFECT_FILE_OPEN.
    if (Read_Input_File(path, PROJECT_MAX_FILE_BYTES, text) != INPUT_OK) d = Defect_Bit(DEFECT_FILE_OPEN);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    text.clear();
    // Decoding goes into a separate document, so the open project is untouched until
    // Doc_Open_Read.
    a_doc_owner fresh;
    a_project_tables t;
    if (!d) d = Project_Decode(bytes, fresh, t);
    Progress(s, 120);
    if (No_Serious_Defects(d)) {
        const a_font_map map = Map_Fonts(t.fonts, s.font_index, s.choose_font);
        // A missing font is not serious, so the read still succeeds and the caller sees it only in
        // defects.
        if (map.missing) d |= Defect_Bit(DEFECT_FONT_NOTAVAIL);
        // Without these services, texts are remapped against a list of 0 fonts with default font
        // 1.
        Remap_Text_Fonts(*fresh.doc, map, s.font_count ? s.font_count() : 0,
                         s.default_font ? s.default_font() : 1);
        Verify_Canvases(*fresh.doc, s);
        Bind_Photos(*fresh.doc, t, std::filesystem::path(path).parent_path().string());
        Progress(s, 190);
        const int16_t mediax = Media_Index(t, s, fresh.doc->doc_template);
        Doc_Open_Read(fresh.doc->doc_template, fresh.doc->doc_units, path, is_template, mediax);
    }
    Progress(s, 200);
    if (defects) *defects = d;
    if (!No_Serious_Defects(d)) Message(s, MSG_READ_FAILED);
    return No_Serious_Defects(d);
}

} // namespace tamrin::project
