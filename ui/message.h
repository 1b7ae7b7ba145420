#pragma once
// Message alerts, questions and the error hooks that end the program. Texts come from the
// string lists; boxes are shown through the host.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/fail.h"

namespace tamrin::ui {

// The three question layouts.
enum : int16_t { DLOG_MESSAGE = 1199, DLOG_SAVE_QUESTION = 1200, DLOG_QUESTION = 1201 };

struct a_msg_inputs {
    std::function<std::string()> doc_name; // the project's file name (parameter ^0)
    // The free memory and largest free block in bytes (0 when unknown).
    std::function<void(int64_t& free_bytes, int64_t& largest)> memory;
    // Runs before the program ends on a fatal alert. It must write a separate recovery file
    // and never the user's project file: the data may be inconsistent.
    std::function<void()> save_on_abort;
    // Ends the process (the termination hook still runs); default: exit with failure.
    std::function<void()> terminate;
};

void Msg_Init(a_msg_inputs inputs);
void Msg_Reset();
void Msg_Shutdown();

// Message `stringx` of list 400 with an OK button. Not shown unless a person drives the
// interface, except with abortflag, after which the program ends.
void OK_Alert(bool abortflag, int16_t stringx);

// The question dialog dlog_id (1199, 1200 or 1201) with texts of list 200 (1199: message of
// list 400); button numbers 0 mean no such button. Answers 0, 1 or 2 for the first, second or
// third button.
int Ask_YesNoCancel(int16_t dlog_id, int16_t prompt_str, int16_t yes_strx, int16_t cancel_strx,
                    int16_t no_strx);
// The same with ^0 := the project's file name.
int Confirm_Msg(int16_t dlog_id, int16_t prompt_str, int16_t yes_strx, int16_t can_strx, int16_t no_strx);

// The error hooks (fatal alerts 4, 5 and 6) and the one-time memory warning (24).
void OutOfMemory(int64_t needed);
void MissingKey(uint32_t kind, int16_t a, int16_t b, int16_t c, int16_t d);
void MissingResource(uint32_t kind, int16_t id);
void InternalError();
void Memory_Constraint();

// Hooks for platform/fail.h that lead to the alerts above.
platform::a_fail_hooks Msg_Fail_Hooks();

} // namespace tamrin::ui
