#include "ui/message.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host.h"
#include "ui/interface_rec.h"
#include "ui/param_text.h"
#include "ui/string_list.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t MSG_INTERNAL = 4, MSG_OUT_OF_MEMORY = 5, MSG_MISSING = 6, MSG_LIMITED = 24;
constexpr int16_t TEXT_OK = 8;

a_msg_inputs g_inputs;
bool g_constraint_shown = false;

std::string Doc_Name() {
    return g_inputs.doc_name ? g_inputs.doc_name() : std::string();
}

std::string Four_Chars(uint32_t kind) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8)
        s += static_cast<char>((kind >> shift) & 0xFF);
    return s;
}

void Abort_Program() {
    if (g_inputs.save_on_abort) g_inputs.save_on_abort();
    if (g_inputs.terminate)
        g_inputs.terminate();
    else
        std::exit(EXIT_FAILURE);
}

} // namespace

void Msg_Init(a_msg_inputs inputs) {
    g_inputs = std::move(inputs);
    g_constraint_shown = false;
}

void Msg_Reset() {
    Msg_Init(a_msg_inputs{});
}

void Msg_Shutdown() {
    Msg_Reset();
}

int Ask_YesNoCancel(int16_t dlog_id, int16_t prompt_str, int16_t yes_strx, int16_t cancel_strx,
                    int16_t no_strx) {
    if (dlog_id != DLOG_MESSAGE && dlog_id != DLOG_SAVE_QUESTION && dlog_id != DLOG_QUESTION) {
        Internal_Error("Ask_YesNoCancel: unknown dialog");
        return 1;
    }
    a_host_alert box;
    Get_Translated_String(box.text, dlog_id == DLOG_MESSAGE ? STRL_MESSAGES : STRL_INTERFACE, prompt_str);
    box.title = std::string(Get_Translated_Raw(STRL_FILES, FILES_PRODUCT));
    // Buttons in item order; answer[i] is the item (less one) of the i-th button shown.
    const int16_t strx[3] = {yes_strx, dlog_id == DLOG_MESSAGE ? int16_t(0) : cancel_strx,
                             dlog_id == DLOG_SAVE_QUESTION ? no_strx : int16_t(0)};
    std::vector<int> answer;
    for (int item = 0; item < 3; ++item) {
        if (!strx[item]) continue;
        std::string label;
        Get_DLOG_String(label, strx[item]);
        box.buttons.push_back(label);
        answer.push_back(item);
    }
    auto shown = [&](int item) {
        for (size_t i = 0; i < answer.size(); ++i)
            if (answer[i] == item) return static_cast<int>(i);
        return -1;
    };
    box.default_button = shown(0);
    // The message box: Escape presses its one button too. Questions: Escape is the second
    // button, Ctrl+D the third ("Don't Save").
    box.cancel_button = dlog_id == DLOG_MESSAGE ? shown(0) : shown(1);
    if (dlog_id == DLOG_SAVE_QUESTION && shown(2) >= 0) {
        box.ctrl_button = shown(2);
        box.ctrl_letter = 'D';
    }
    box.icon = dlog_id == DLOG_MESSAGE ? HOST_ICON_CAUTION : HOST_ICON_NOTE;
    if (!g_host || box.buttons.empty()) return 0;
    const int pressed = g_host->Alert(box);
    return pressed >= 0 && pressed < static_cast<int>(answer.size()) ? answer[pressed] : 0;
}

int Confirm_Msg(int16_t dlog_id, int16_t prompt_str, int16_t yes_strx, int16_t can_strx, int16_t no_strx) {
    Param_Set(0, Doc_Name());
    return Ask_YesNoCancel(dlog_id, prompt_str, yes_strx, can_strx, no_strx);
}

void OK_Alert(bool abortflag, int16_t stringx) {
    if (abortflag || gs.controller == HUMAN) Ask_YesNoCancel(DLOG_MESSAGE, stringx, TEXT_OK, 0, 0);
    if (abortflag) Abort_Program();
}

void OutOfMemory(int64_t needed) {
    int64_t free_bytes = 0, largest = 0;
    if (g_inputs.memory) g_inputs.memory(free_bytes, largest);
    Param_Text(Doc_Name(), std::to_string(needed), std::to_string(free_bytes), std::to_string(largest));
    OK_Alert(true, MSG_OUT_OF_MEMORY);
}

void MissingKey(uint32_t kind, int16_t a, int16_t b, int16_t c, int16_t d) {
    Param_Text(Four_Chars(kind), std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." +
                                     std::to_string(d));
    OK_Alert(true, MSG_MISSING);
}

void MissingResource(uint32_t kind, int16_t id) {
    Param_Text(Four_Chars(kind), std::to_string(id));
    OK_Alert(true, MSG_MISSING);
}

void InternalError() {
    OK_Alert(true, MSG_INTERNAL);
}

void Memory_Constraint() {
    if (g_constraint_shown) return;
    g_constraint_shown = true;
    OK_Alert(false, MSG_LIMITED);
}

a_fail_hooks Msg_Fail_Hooks() {
    a_fail_hooks hooks;
    // The place goes to standard error so that a run in CI names the broken procedure.
    hooks.internal_error = [](const char* where) {
        std::fprintf(stderr, "internal error: %s\n", where ? where : "?");
        InternalError();
    };
    hooks.out_of_memory = [](const char*, int64_t needed, int64_t, int64_t) { OutOfMemory(needed); };
    // Art items reach this hook only as pictures: kind "PIXT".
    hooks.missing_key = [](int16_t a, int16_t b, int16_t c, int16_t d) {
        MissingKey(0x50495854u, a, b, c, d);
    };
    return hooks;
}

} // namespace tamrin::ui
