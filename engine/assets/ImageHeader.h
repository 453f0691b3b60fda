#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The size of a PNG image, read from its header chunk. Images are kept as
// their files; nothing here decodes pixels.
struct ImageHeader {
  int width = 0;
  int height = 0;

  // Nothing (and `error`) unless `bytes` start with the PNG signature and a
  // well-formed IHDR chunk of a non-empty image.
  static std::optional<ImageHeader> ReadPng(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
