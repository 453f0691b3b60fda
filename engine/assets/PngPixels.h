#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pixels of a PNG file's bytes, whatever its colour type, as 8-bit
// RGBA rows from the top (libpng).
class PngPixels {
 public:
  // False, with the reason, for bytes that are not a whole PNG image.
  static bool Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string& error);
};

}  // namespace engine
