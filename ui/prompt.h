#pragma once
// The floating prompt: a small borderless window just inside the top-left of the document area
// telling the user the next step of a multi-step drag. At most one exists.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gworld.h"
#include "platform/types.h"

namespace tamrin::ui {

struct a_prompt_inputs {
    std::function<int32_t(const std::string& text)> text_width; // pixels in the prompt's font
    std::function<Rect()> doc_area;                             // screen coordinates
    // Draws text centred in box of the world (the drawing target is the world).
    std::function<void(platform::a_gworld_rec* world, const Rect& box, const std::string& text)> draw_text;
};

constexpr int16_t PROMPT_HEIGHT = 36, PROMPT_MARGIN = 36, PROMPT_INSET = 4;

void Prompt_Init(a_prompt_inputs inputs);
void Prompt_Reset(); // hides the prompt and forgets the inputs

// Shows entry msgix of the interface list (replacing a prompt on screen). Without a way to
// measure text the prompt cannot be sized and is not shown.
void Prompt_Show(int16_t msgix);
void Prompt_Hide();
bool Prompt_Visible();
Rect Prompt_Bounds(); // screen coordinates of the prompt on screen

} // namespace tamrin::ui
