#pragma once
// Sound items: short clicks and tones synthesised in code, each a RIFF/WAVE image holding 16-bit
// mono PCM at 22,050 Hz.

#include "tools/art_generator/art_file_writer.h"

#include <vector>

namespace tamrin::tools::art_generator {

struct SoundDef {
    int16_t id;
    const char* purpose;
};

// Every sound the program plays, in id order.
const std::vector<SoundDef>& Sound_Defs();

// The WAVE image of sound `id` (empty for an unknown id). Deterministic: integer samples from a
// fixed recipe, no randomness.
Bytes Sound_Wave(int16_t id);

// A WAVE image of 16-bit mono PCM samples.
Bytes Wave_Image(const std::vector<int16_t>& samples, uint32_t rate);

} // namespace tamrin::tools::art_generator
