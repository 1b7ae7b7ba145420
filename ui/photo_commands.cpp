#include "ui/photo_commands.h"

#include <cstring>

#include "content/photo.h"
#include "content/photo_import.h"
#include "content/selection.h"
#include "document/doc.h"
#include "imaging/image_file.h"
#include "platform/gworld_owner.h"
#include "platform/host.h"
#include "render/dirty.h"
#include "ui/control_procs.h"
#include "ui/current_content.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/object_controls.h"
#include "ui/sound_effect.h"
#include "ui/view_geometry.h"
#include "ui/window_reactions.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_REFUSED = 136;
constexpr int64_t CLIP_MAX_HEIGHT = 8190; // as for imported pictures

a_host_file_request Image_Request(const char* title, int max_files) {
    a_host_file_request req;
    req.title = title;
    req.max_files = max_files;
    req.filters.push_back({"Image files", {"jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff", "iff", "lbm"}});
    req.filters.push_back({"All files", {}});
    return req;
}

// The single selected photo or symbol of the current unit; NULL_OMX when there is none.
int32_t Single_Picture(const a_oj_master& m, bool photos_only) {
    int32_t omx = NULL_OMX;
    if (!Is_One_Selected(m, omx)) return NULL_OMX;
    const a_oj_kind k = m.at(omx).kind;
    const bool ok = k == PHOTO_BLOCK || (!photos_only && k == SYMBOL_BLOCK);
    return ok && m.at(omx).ph ? omx : NULL_OMX;
}

// A change to the selected pictures; the controls follow (sizes and angles change).
void With_Selected(const std::function<void(a_oj_master&)>& change) {
    With_Content([&change](a_unit_content& c) { change(c.oj); });
    Load_Selection_Controls();
}

// Asks for one image file and gives it to the single selected photo.
void Photo_Relink_Command(const char* title) {
    a_unit_content* c = Current_Content();
    const int32_t omx = c ? Single_Picture(c->oj, true) : NULL_OMX;
    std::vector<std::string> paths;
    if (omx == NULL_OMX || !g_host) {
        Sound_Effect(SOUND_REFUSED);
        return;
    }
    if (!g_host->Choose_Open(Image_Request(title, 1), paths) || paths.empty()) return;
    With_Selected([&](a_oj_master& m) { Photo_Fix2(m, omx, paths.front(), gs.pref.embed_option); });
}

// A clipboard picture as a masked world: rows of blue, green, red, alpha; the sizes checked
// against the bytes and the import's limits before anything is made. The mask is the alpha
// (none for an opaque picture); fully transparent pixels become white.
bool Clip_To_World(const a_clip_item& item, a_masked_gworld_owner& out) {
    const int64_t w = item.width, h = item.height;
    if (w < 1 || h < 1 || w > imaging::SCAN_MAX_WIDTH || h > CLIP_MAX_HEIGHT ||
        int64_t(item.bytes.size()) != w * h * 4)
        return false;
    const Rect bounds{0, 0, int16_t(h), int16_t(w)};
    a_gworld_ptr fore;
    if (New_GWorld(bounds, 32, nullptr, fore) != 0) return false;
    PixMap& pix = fore->pix;
    const size_t row = size_t(pix.rowBytes & 0x3FFF);
    for (int64_t y = 0; y < h; ++y)
        std::memcpy(pix.baseAddr + size_t(y) * row, item.bytes.data() + size_t(y * w * 4), size_t(w * 4));
    a_gworld_ptr mask;
    imaging::GWorld_To_Mask(fore.get(), mask);
    // The owner takes both worlds over.
    out = a_masked_gworld_owner(a_masked_gworld{bounds, fore.release(), mask.release()});
    return true;
}

} // namespace

int32_t Photo_Import_Paths(const std::vector<std::string>& paths) {
    int32_t made = 0;
    With_Content([&](a_unit_content& c) {
        made = Photo_Import_Files(c.oj, paths, gs.pref.embed_option, g_doc.up->paintbounds);
    });
    if (made > 0) Window_Selection_Changed();
    return made;
}

void Photo_New_Command() {
    a_unit_content* c = Current_Content();
    if (!c || !g_host) return;
    if (c->oj.nlist >= MAX_OJ) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_LIMIT);
        return;
    }
    std::vector<std::string> paths;
    if (!g_host->Choose_Open(Image_Request("Import a photo", PHOTO_MAX_FILES), paths) || paths.empty())
        return;
    Photo_Import_Paths(paths);
}

bool Can_Scale() {
    const a_unit_content* c = Current_Content();
    return c && Single_Picture(c->oj, false) != NULL_OMX;
}

void Photo_Scale_Command(a_scale_command cmd) {
    if (!Can_Scale()) {
        Sound_Effect(SOUND_REFUSED);
        return;
    }
    With_Selected([cmd](a_oj_master& m) { Photo_Scale_Selected(m, cmd, g_doc.up->paintbounds); });
}

bool Photo_Paste_Clipboard() {
    a_unit_content* c = Current_Content();
    a_clip_item item;
    if (!c || !g_host || !g_host->Clipboard_Has(CLIP_BITMAP) || !g_host->Clipboard_Get(CLIP_BITMAP, item))
        return false;
    a_masked_gworld_owner body;
    if (!Clip_To_World(item, body)) return false;
    // Photo_Paste takes the worlds over (the render cache holds them from now on).
    int32_t made = 0;
    With_Content([&](a_unit_content& u) {
        made = Photo_Paste(u.oj, effects::SOURCE_CLIPBOARD, body, g_doc.up->paintbounds);
    });
    if (made > 0) Window_Selection_Changed();
    return made > 0;
}

void Track_Photo_Resize(int32_t omx, a_obj_part part, Point cell) {
    a_unit_content* c = Current_Content();
    if (!c || !g_host || !g_doc.up) return;
    a_oj_master& m = c->oj;
    a_photo_resize r{};
    if (!Track_Photo_Scaling(m, r, TRACK_INIT, omx, part, cell, false)) return;
    Point last = cell;
    bool last_alt = false;
    for (;;) {
        const a_host_mouse ms = g_host->Mouse_State();
        const Point now = ScreenToCell(gs.views[0], ms.local);
        const bool alt = (ms.mods & HOSTMOD_ALT) != 0;
        if (now.h != last.h || now.v != last.v || alt != last_alt) {
            render::Add_Render_Dirty(*g_doc.up, m.at(omx).ph->dst_box);
            Track_Photo_Scaling(m, r, TRACK_MOVE, omx, part, now, alt);
            render::Add_Render_Dirty(*g_doc.up, m.at(omx).ph->dst_box);
            Doc_DrawS(gs.views[0].bounds);
            last = now;
            last_alt = alt;
        }
        if (!ms.button) break;
        g_host->Sleep_Ms(10);
    }
    Track_Photo_Scaling(m, r, TRACK_STOP, omx, part, last, last_alt);
    Load_Selection_Controls();
}

void Bind_Photo_Commands() {
    Proc_Bind_Action(PROC_PHOTO_NEW, Photo_New_Command);
    Proc_Bind_Action(PROC_PHOTO_REPLACE,
                     [] { Photo_Relink_Command("Import a photo, replacing the current one"); });
    Proc_Bind_Action(PROC_PHOTO_FIX, [] { Photo_Relink_Command("Find the missing photo"); });
    const std::pair<a_control_proc, a_photo_toggle> toggles[] = {{PROC_PHOTO_FLIPX, TOGGLE_FLIPX},
                                                                 {PROC_PHOTO_FLIPY, TOGGLE_FLIPY},
                                                                 {PROC_PHOTO_INVERT, TOGGLE_INVERT}};
    for (const auto& [p, which] : toggles)
        Proc_Bind_Action(p, [which = which] {
            With_Selected([which](a_oj_master& m) { Photo_Toggle_Selected(m, which); });
        });
    for (const bool clockwise : {true, false})
        Proc_Bind_Action(clockwise ? PROC_PHOTO_ROTATE_CW : PROC_PHOTO_ROTATE_CCW, [clockwise] {
            With_Selected([clockwise](a_oj_master& m) { Photo_Rotate_Selected(m, clockwise); });
        });
}

} // namespace tamrin::ui
