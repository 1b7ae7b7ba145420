#include "ui/sound_effect.h"

#include "art/art_file.h"
#include "platform/host.h"

using namespace tamrin::art;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t CLASS_SOUND = 6;

const bool* g_sound_option = nullptr;
uint32_t g_end_ms = 0; // when the last sound ends

uint32_t Le(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Reads a RIFF/WAVE image of PCM samples (8 or 16 bits, one or two channels). Every chunk size
// is checked against what remains; anything else answers false.
bool Parse_Wave(const uint8_t* data, uint32_t len, a_host_sound& out) {
    if (len < 12 || Le(data, 4) != 0x46464952 /* RIFF */ || Le(data + 8, 4) != 0x45564157 /* WAVE */)
        return false;
    bool have_format = false;
    for (uint32_t pos = 12; pos + 8 <= len;) {
        const uint32_t id = Le(data + pos, 4), size = Le(data + pos + 4, 4);
        if (size > len - pos - 8) return false;
        const uint8_t* body = data + pos + 8;
        if (id == 0x20746D66 /* fmt */ && size >= 16) {
            if (Le(body, 2) != 1) return false; // PCM only
            out.channels = static_cast<uint8_t>(Le(body + 2, 2));
            out.rate = static_cast<int32_t>(Le(body + 4, 4));
            out.bits = static_cast<uint8_t>(Le(body + 14, 2));
            have_format = (out.channels == 1 || out.channels == 2) && (out.bits == 8 || out.bits == 16) &&
                          out.rate >= 1000 && out.rate <= 192000;
        } else if (id == 0x61746164 /* data */ && have_format) {
            out.samples.assign(body, body + size);
            return !out.samples.empty();
        }
        pos += 8 + size + (size & 1);
    }
    return false;
}

} // namespace

void Sound_Init(const bool* sound_option) {
    g_sound_option = sound_option;
    g_end_ms = 0;
}

void Sound_Reset() {
    Sound_Init(nullptr);
}

void Sound_Effect(int16_t n) {
    if (n == 0 || !g_host || (g_sound_option && !*g_sound_option)) return;
    a_keyset key;
    key.a = CLASS_SOUND;
    key.c = n;
    uint32_t len = 0;
    uint8_t* data = OP_Exists(key) ? OP_Lock(key, &len) : nullptr;
    if (!data) return;
    a_host_sound sound;
    sound.number = n;
    const bool ok = Parse_Wave(data, len, sound);
    OP_Unlock(data);
    if (!ok) return;
    const uint32_t frame = sound.channels * (sound.bits / 8u);
    const uint32_t ms = static_cast<uint32_t>(uint64_t{sound.samples.size()} / frame * 1000 / sound.rate);
    g_end_ms = g_host->Milliseconds() + ms;
    g_host->Sound_Play(sound);
}

bool Sound_Finished() {
    return !g_host || static_cast<int32_t>(g_host->Milliseconds() - g_end_ms) >= 0;
}

} // namespace tamrin::ui
