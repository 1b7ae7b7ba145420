#pragma once
// The tool picture cache: the interface pictures of the controls on screen, loaded once per
// configuration into 20 shared slots and referenced by every item that uses them.

#include <cstdint>

#include "art/pixt_cache.h"

namespace tamrin::ui {

constexpr int NTOOL_PIXT = 20;

void Tool_Pixt_Init(); // every slot free
void Tool_Pixt_Reset();
void Tool_Pixt_Shutdown(); // every slot unloaded

// The picture to load for number n: from 160 to 400, n + the language offset when the art
// database has it (localised artwork), else n itself.
int16_t Localised_Pixt(int16_t n, int16_t language);

// After every reconciliation: each control or custom node on screen references its item's
// picture (sliders also the light stripe of their background); items get their slot's picture;
// slots nobody references are unloaded. More than 20 pictures at once is an internal error.
void Load_Tool_Pixt();

// The loaded picture `n` (after localisation), nullptr when no slot holds it.
art::a_pixt* Tool_Pixt_Find(int16_t n);

} // namespace tamrin::ui
