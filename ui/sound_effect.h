#pragma once
// Sound effects: the numbered sound items of the art database (RIFF/WAVE, PCM), played through
// the host. A sound that is absent or damaged, or a host without an audio device, is silence.

#include <cstdint>

namespace tamrin::ui {

// sound_option: the preference that turns sounds on (null: on). It stays owned by the caller.
void Sound_Init(const bool* sound_option);
void Sound_Reset();

// Plays sound n (0 plays nothing) when sounds are on.
void Sound_Effect(int16_t n);
// The last sound played has come to its end (by the host's clock).
bool Sound_Finished();

} // namespace tamrin::ui
