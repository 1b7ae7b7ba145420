#include "app/main_init.h"

#include "app/project_services.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <fstream>
#include <sstream>

#include "app/app_alerts.h"
#include "app/app_prefs.h"
#include "app/main_loop.h"
#include "app/main_state.h"
#include "app/module_start.h"
#include "app/print_request.h"
#include "app/window_print.h"
#include "art/art_file.h"
#include "art/artwork_table.h"
#include "art/pixt_cache.h"
#include "content/text_edit.h"
#include "content/text_state.h"
#include "document/doc.h"
#include "platform/clock.h"
#include "platform/fail.h"
#include "platform/font_list.h"
#include "platform/host.h"
#include "print/media.h"
#include "print/print_state.h"
#include "app/history_start.h"
#include "history/history.h"
#include "ui/annot.h"
#include "ui/control_bindings.h"
#include "ui/control_item_table.h"
#include "ui/object_controls.h"
#include "ui/photo_commands.h"
#include "ui/print_panel.h"
#include "ui/control_pixt.h"
#include "ui/control_procs.h"
#include "ui/control_tables.h"
#include "ui/event_road.h"
#include "ui/host_node_backend.h"
#include "ui/message.h"
#include "ui/node_list.h"
#include "ui/interface_rec.h"
#include "ui/label_paint.h"
#include "ui/label_text.h"
#include "ui/param_text.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"
#include "ui/text_edit_session.h"
#include "ui/examples_panel.h"
#include "ui/layout_picker.h"
#include "ui/unit_list.h"
#include "ui/window_reactions.h"
#include "ui/string_list.h"

using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::content;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

// The node services of the running program: the interface tree paints into the host's back
// buffers through them. Made by Main_Init, gone after Main_Stop.
std::unique_ptr<a_host_node_backend> g_backend;

// Messages of list 400 raised by start-up.
enum : int16_t {
    MSG_DISPLAY_TOO_SMALL = 2,
    MSG_ART_OUT_OF_DATE = 40,
    MSG_ART_NOT_FOUND = 44,
    MSG_ART_DAMAGED = 52,
};

const char* const PATCH_FILE_NAME = "TAMRIN_PATCH.ART4";
const char* const WINDOW_TITLE = "Tamrin";
const int16_t MAX_WINDOW = 2000;

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A fatal start-up alert: shown, then the program ends without running anything else.
bool Fatal(int16_t message) {
    Message_Alert(message);
    g_main.fatal = true;
    return false;
}

// The language of the interface: the user's, when the program offers it.
void Init_Language(const a_init_inputs& in) {
    g_info.os_language = Language_From_Locale(in.language);
    g_main.language_offset = g_info.os_language;
    Str_Init(g_builtin_strings, g_builtin_string_count, &g_main.language_offset);
    if (!Str_Language_Offered(g_main.language_offset)) g_main.language_offset = ENGLISH;
}

// Opens the art database beside the program, else on a mounted disc. Answers FALSE after a
// fatal alert. A result other than OPEN_OKAY is a failure (too many open files included).
// The Templates page offers the example projects beside the program; one opens as a new project.
void Start_Examples(const std::string& program_folder) {
    std::string folder;
    Get_Translated_String(folder, STRL_FILES, FILES_TEMPLATES);
    Examples_Init(Join(program_folder, folder), [](const std::string& path) {
        return project::Doc_Read(path, true, App_Project_Services(false));
    });
    Bind_Examples_Panel();
}

bool Open_Art_Database(const a_init_inputs& in) {
    OP_Init();
    std::string name;
    Get_Translated_String(name, STRL_FILES, FILES_ART);
    Param_Text(name);
    std::vector<std::string> candidates{Join(in.program_folder, name)};
    for (const std::string& root : Disc_Mount_Points(in.mounts_file))
        candidates.push_back(Join(root, name));
    g_main.art_result = OP_Open_First(candidates);
    switch (g_main.art_result) {
    case OPEN_OKAY:
        break;
    case OPEN_NOTFOUND:
        return Fatal(MSG_ART_NOT_FOUND);
    default:
        return Fatal(MSG_ART_DAMAGED);
    }
    OP_OpenFile(Join(in.program_folder, PATCH_FILE_NAME)); // a missing or bad patch is ignored
    a_keyset about;
    about.a = 12;
    about.b = PIXT_ABOUT;
    if (!OP_Exists(about)) return Fatal(MSG_ART_OUT_OF_DATE);
    // Art pictures stay decoded within a budget that grows with the machine's memory.
    Pixt_Cache_Init(PIXT_START_BUDGET);
    Pixt_Set_Budget(Pixt_Budget_For_Memory(in.physical_memory));
    return true;
}

// The interface record and the main window.
bool Static_Init() {
    Intf_Rec_Init();
    gs.tool_show = true;
    gs.curr_phase = NODOC_PHASE;
    gs.controller = HUMAN;
    a_host_window_spec spec;
    spec.kind = HOST_WINDOW_MAIN;
    spec.title = WINDOW_TITLE;
    spec.bounds = Calc_Default_WindowPos(g_info.videoavail);
    Point min = Min_Window_Size(g_info.videoavail);
    spec.min_width = min.h;
    spec.min_height = min.v;
    spec.max_width = MAX_WINDOW;
    spec.max_height = MAX_WINDOW;
    return g_host->Window_Open(spec) == MAIN_WINDOW;
}

a_control_inputs Control_Inputs() {
    a_control_inputs in;
    in.set_pending = [](uint8_t op) { SV_Set_Pending(op); };
    in.language_offset = &g_main.language_offset;
    in.cutlines_option = &gs.pref.cutlines_option;
    in.ruler_option = &gs.pref.ruler_option;
    return in;
}

void Set_Cursor(a_host_cursor_kind kind) {
    a_host_cursor c;
    c.kind = kind;
    g_host->Cursor_Set(c);
}

} // namespace

bool Display_Is_Large_Enough(const Rect& b) {
    return Rect_Width(b) >= MIN_SCREEN_WIDTH && Rect_Height(b) >= MIN_SCREEN_HEIGHT;
}

Point Min_Window_Size(const Rect& avail) {
    const int32_t w = std::min<int32_t>(808, Rect_Width(avail));
    const int32_t h = std::min<int32_t>(620, Rect_Height(avail));
    return MakePoint(std::max<int32_t>(w, 1), std::max<int32_t>(h, 1));
}

Rect Calc_Default_WindowPos(const Rect& avail) {
    const int32_t aw = Rect_Width(avail), ah = Rect_Height(avail);
    const int32_t width = std::min<int32_t>(aw, 1024);
    const int32_t height = std::min<int32_t>(ah, 750);
    const int32_t left = avail.left + (aw - width) / 2;
    const int32_t top = avail.top + std::min<int32_t>((ah - height) / 2, 45);
    return MakeRect(left, top, left + width, top + height);
}

int16_t Language_From_Locale(const std::string& locale) {
    static const struct {
        const char* code;
        a_language language;
    } k_languages[] = {
        {"da", DANISH},  {"de", GERMAN},     {"el", GREEK},     {"es", SPANISH},
        {"fi", FINNISH}, {"fr", FRENCH},     {"it", ITALIAN},   {"ja", JAPANESE},
        {"nl", DUTCH},   {"nb", NORWEGIAN},  {"nn", NORWEGIAN}, {"no", NORWEGIAN},
        {"pl", POLSKI},  {"pt", PORTUGUESE}, {"sv", SWEDISH},   {"tr", TURKISH},
    };
    const std::string primary = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& l : k_languages)
        if (primary == l.code) return l.language;
    return ENGLISH;
}

std::vector<std::string> Disc_Mount_Points(const std::string& mounts_file) {
    std::vector<std::string> roots;
    std::ifstream in(mounts_file);
    std::string line;
    while (roots.size() < 26 && std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mount, type;
        if (!(fields >> device >> mount >> type)) continue;
        if (type != "iso9660" && type != "udf") continue;
        // Blanks and other characters in mount points are written as octal escapes.
        std::string decoded;
        for (size_t i = 0; i < mount.size(); ++i) {
            if (mount[i] == '\\' && i + 3 < mount.size()) {
                int v = 0;
                bool ok = true;
                for (size_t k = 1; k <= 3; ++k) {
                    char c = mount[i + k];
                    ok = ok && c >= '0' && c <= '7';
                    v = v * 8 + (c - '0');
                }
                if (ok) {
                    decoded += static_cast<char>(v);
                    i += 3;
                    continue;
                }
            }
            decoded += mount[i];
        }
        roots.push_back(decoded);
    }
    return roots;
}

bool Main_Init(const a_init_inputs& in) {
    // The error hooks: internal errors, memory and missing art end the program with their alert.
    Msg_Init(a_msg_inputs{});
    Fail_Init(Msg_Fail_Hooks());
    g_info.videobounds = g_host->Screen_Bounds();
    g_info.videoavail = g_host->Screen_Available();
    g_info.doubleclick = g_host->Double_Click_Ms() / 16;
    Init_Language(in);
    Fonts_Init(a_font_inputs{g_info.os_language == JAPANESE}); // Japanese fonts sort first there
    Text_Init(a_text_inputs{});
    print::a_print_inputs printing;
    printing.hooks = Window_Print_Hooks();
    printing.media = App_Prefs_Load(g_main.language_offset, Media_Names()); // the options follow later
    print::Print_Init(printing);
    if (!Display_Is_Large_Enough(g_info.videobounds)) {
        Message_Alert(MSG_DISPLAY_TOO_SMALL);
        return false;
    }
    if (!Open_Art_Database(in)) return false;
    if (!Static_Init()) return false;
    Modules_Init(in.physical_memory);
    g_main.mytask = false;
    App_Activate();
    Set_Cursor(HOST_CURSOR_WATCH);
    a_node_host_hooks hooks;
    hooks.load_tool_pixt = Load_Tool_Pixt;
    hooks.label = Label_Paint;
    hooks.scroll_bar = UnitList_Scroll_Bar;
    g_backend = std::make_unique<a_host_node_backend>(hooks);
    Sound_Init(nullptr); // sounds on until the preferences say otherwise
    Procs_Init(nullptr);
    Intf_Init(Control_Inputs());
    Bind_Control_Procs();
    Bind_Window_Procs();
    Bind_Layout_Picker();
    Start_Examples(in.program_folder);
    Bind_Text_Edit_Procs();
    Text_Edit_Start();
    Bind_Object_Controls();
    Bind_Photo_Commands();
    Bind_Print_Commands();
    Bind_Print_Panel();
    History_Start();
    Proc_Bind_Action(PROC_PROJ_QUIT, Do_File_Quit);
    Tool_Pixt_Init();
    Node_Init(g_backend.get(), &Control_Items());
    Road_Init(g_backend.get());
    Annot_Init(nullptr, TickCount); // tooltips are tracked; their box comes later
    a_label_sources labels;
    labels.layout_name = Layout_Name_Shown;
    labels.nudge = [] {
        return print::Get_Media_Specs(document::g_doc.doc_template, document::g_doc.doc_mediax).nudge;
    };
    Label_Text_Init(labels);
    SV_Init(Program_Refs(), Program_Reactions(history::History_Emit));
    SV_Set_Virtual(SV_CONFIG_ALL);
    SV_Set_Virtual(SV_MENUBAR_CHECKMARKS);
    SV_Finish();
    Set_Cursor(HOST_CURSOR_ARROW);
    g_host->Event_Flush_Input();
    return true;
}

void Main_Stop() {
    history::History_Stop(); // before the nodes its services redraw go
    Annot_Reset();
    Label_Text_Reset();
    Road_Reset();
    Node_Shutdown();
    g_backend.reset();
    SV_Shutdown();
    Modules_Stop();
    Tool_Pixt_Shutdown();
    Intf_Shutdown();
    Procs_Reset();
    Sound_Reset();
    if (g_host) g_host->Window_Close(MAIN_WINDOW);
    Intf_Rec_Shutdown();
    Pixt_Cache_Shutdown();
    OP_Stop();
    Window_Print_Stop();
    print::Print_Shutdown();
    content::Text_Edit_Shutdown();
    Text_Shutdown();
    Fonts_Shutdown();
    Fail_Reset();
    Msg_Shutdown();
}

} // namespace tamrin::app
