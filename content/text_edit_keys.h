#pragma once
// The keys of text editing: moves by character, word and line, extending the selection,
// deleting, line breaks and typed characters. Shift is SHIFTKEY and Ctrl OPTIONKEY. A key
// that is not taken goes on to the other handlers (Ctrl with a letter among them).

#include <cstdint>

#include "content/text_rec.h"
#include "platform/keys.h"

namespace tamrin::content {

enum a_edit_key_result : uint8_t {
    EDIT_KEY_NOT_TAKEN,
    EDIT_KEY_TAKEN,
    EDIT_KEY_OK,     // the keypad's Return: the edit is confirmed
    EDIT_KEY_CANCEL, // Escape: the edit is undone
};

// A key for the edited text omx (laid out); the text's selection is g_text.selection.
a_edit_key_result Edit_KeyDown(int32_t omx, a_om_rec& om, const platform::a_keystroke& k);

} // namespace tamrin::content
