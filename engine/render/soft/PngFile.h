#pragma once

#include <optional>
#include <string>

#include "engine/render/soft/RgbaImage.h"

namespace engine {

// Pictures as PNG files (8-bit RGBA), through libpng.
class PngFile {
 public:
  // Writes the picture to `path` (through a temporary file beside it, so a
  // reader never sees half a file). False with the reason otherwise.
  static bool Write(const std::string& path, const RgbaImage& image, std::string& error);
  // The bytes of the picture's PNG file; none with the reason otherwise.
  static std::optional<std::string> Encode(const RgbaImage& image, std::string& error);
  // The picture of a PNG file, whatever its colour type, as RGBA; none
  // with the reason when it cannot be read.
  static std::optional<RgbaImage> Read(const std::string& path, std::string& error);
};

}  // namespace engine
