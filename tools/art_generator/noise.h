#pragma once
// Deterministic randomness for the art: a small fixed-seed generator and lattice value noise.

#include <cstdint>

namespace tamrin::tools::art_generator {

class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unit() { return (next() >> 8) / double(1 << 24); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % uint32_t(n)); }

  private:
    uint32_t s_;
};

// Smooth value noise in [0, 1] on an integer lattice, seeded.
double Value_Noise(double x, double y, uint32_t seed);
// Sum of `octaves` noise layers, each twice the frequency and half the weight; in [0, 1].
double Fbm(double x, double y, int octaves, uint32_t seed);

} // namespace tamrin::tools::art_generator
