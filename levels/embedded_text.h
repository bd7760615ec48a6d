#pragma once

#include <string_view>

// The level files, built into the program from levels/*/levels.txt by embed_text.cmake.
namespace levels::embedded {

extern const std::string_view block1_199_levels;
extern const std::string_view block200_400_levels;
extern const std::string_view block401_601_levels;

}  // namespace levels::embedded
