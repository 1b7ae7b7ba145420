#include "tools/art_generator/sound_items.h"

#include <algorithm>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace {

constexpr uint32_t kRate = 22050;

// One voice of a sound: a sine sweep from f0 to f1 Hz with an attack and an exponential decay.
struct Voice {
    double start_ms, length_ms, f0, f1, gain, decay; // decay: 1/e time in ms
};

struct Recipe {
    int16_t id;
    const char* purpose;
    std::vector<Voice> voices;
    double noise_ms; // a short filtered click at the start (0: none)
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> r = {
        {130, "toggle click", {{0, 40, 2200, 1800, 0.45, 9}}, 4},
        {131, "grid cell click", {{0, 45, 1600, 1500, 0.42, 11}}, 3},
        {132, "slider step", {{0, 22, 3000, 2900, 0.30, 5}}, 0},
        {133, "choice made", {{0, 70, 880, 880, 0.35, 25}, {35, 80, 1320, 1320, 0.30, 30}}, 0},
        {135, "soft pop", {{0, 60, 500, 900, 0.40, 18}}, 0},
        {136, "nothing to do", {{0, 90, 220, 180, 0.40, 40}}, 0},
        {146, "colour picked", {{0, 60, 1320, 1760, 0.35, 22}}, 0},
        {147, "layer cleared", {{0, 220, 1200, 300, 0.40, 90}}, 6},
        {167, "alert", {{0, 180, 660, 660, 0.40, 80}, {0, 180, 990, 990, 0.20, 60}}, 0},
        {170, "confirm", {{0, 60, 660, 660, 0.35, 25}, {60, 90, 990, 990, 0.35, 35}}, 0},
        {171, "point placed", {{0, 35, 2600, 2400, 0.35, 8}}, 2},
        {172, "view centred", {{0, 120, 400, 800, 0.35, 45}}, 0},
        {173, "point set", {{0, 50, 1760, 1760, 0.35, 15}}, 2},
        {174, "extent set", {{0, 50, 1760, 1760, 0.30, 15}, {50, 70, 2350, 2350, 0.30, 20}}, 0},
        {176, "previous row", {{0, 80, 1100, 800, 0.35, 30}}, 0},
        {177, "index", {{0, 60, 900, 900, 0.30, 20}, {45, 60, 1200, 1200, 0.25, 20}}, 0},
        {178, "next row", {{0, 80, 800, 1100, 0.35, 30}}, 0},
    };
    return r;
}

} // namespace

const std::vector<SoundDef>& Sound_Defs() {
    static const std::vector<SoundDef> defs = [] {
        std::vector<SoundDef> d;
        for (const Recipe& r : Recipes())
            d.push_back({r.id, r.purpose});
        return d;
    }();
    return defs;
}

Bytes Wave_Image(const std::vector<int16_t>& samples, uint32_t rate) {
    Bytes out;
    auto le16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto le32 = [&](uint32_t v) {
        le16(uint16_t(v));
        le16(uint16_t(v >> 16));
    };
    const uint32_t data = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    le32(36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le32(16);
    le16(1); // PCM
    le16(1); // mono
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    le32(data);
    for (int16_t s : samples)
        le16(uint16_t(s));
    return out;
}

Bytes Sound_Wave(int16_t id) {
    const auto& all = Recipes();
    auto it = std::find_if(all.begin(), all.end(), [&](const Recipe& r) { return r.id == id; });
    if (it == all.end()) return {};
    double end_ms = 0;
    for (const Voice& v : it->voices)
        end_ms = std::max(end_ms, v.start_ms + v.length_ms);
    const size_t n = size_t(end_ms * kRate / 1000.0) + 1;
    std::vector<double> mix(n, 0.0);
    for (const Voice& v : it->voices) {
        const size_t s0 = size_t(v.start_ms * kRate / 1000.0);
        const size_t len = size_t(v.length_ms * kRate / 1000.0);
        double phase = 0;
        for (size_t i = 0; i < len && s0 + i < n; ++i) {
            const double t = double(i) / len;
            const double ms = i * 1000.0 / kRate;
            const double f = v.f0 + (v.f1 - v.f0) * t;
            phase += 2 * M_PI * f / kRate;
            const double attack = std::min(1.0, ms / 2.0);
            const double release = std::min(1.0, (len - i) / (kRate * 0.004));
            mix[s0 + i] += v.gain * attack * release * std::exp(-ms / v.decay) * std::sin(phase);
        }
    }
    // A click: a decaying burst from a fixed linear congruential sequence, low-pass filtered.
    uint32_t seed = 12345u + uint32_t(id);
    double lp = 0;
    const size_t click = size_t(it->noise_ms * kRate / 1000.0);
    for (size_t i = 0; i < click && i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double white = double(int32_t(seed >> 8) - (1 << 23)) / double(1 << 23);
        lp += 0.35 * (white - lp);
        mix[i] += 0.5 * lp * (1.0 - double(i) / click);
    }
    std::vector<int16_t> pcm(n);
    for (size_t i = 0; i < n; ++i)
        pcm[i] = int16_t(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000.0));
    return Wave_Image(pcm, kRate);
}

} // namespace tamrin::tools::art_generator
