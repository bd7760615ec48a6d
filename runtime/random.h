#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace rt {

// The one random generator of a run. Seeded once at start-up; a fixed seed makes a run repeat.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // A whole number from lo to hi, both included, each with equal chance.
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  // One of the given values, each with equal chance.
  template <class T>
  T choose(std::initializer_list<T> values) {
    auto i = static_cast<std::size_t>(range(0, static_cast<int>(values.size()) - 1));
    return *(values.begin() + i);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt
