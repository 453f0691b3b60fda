/*
 * Decodes in the two steps of libpng's simplified API, header then pixels, and writes the size and
 * pixel outputs only once both succeed.
 */
#include "engine/assets/PngPixels.h"

#include <png.h>

#include <cstring>

namespace engine {

bool PngPixels::Decode(std::string_view bytes, int& width, int& height, std::vector<std::uint8_t>& rgba,
                       std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  // The format must be set before this, since the size is computed from it: 3 x 2 pixels at four
  // bytes each need 24.
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return false;
  }
  width = static_cast<int>(png.width);
  height = static_cast<int>(png.height);
  rgba = std::move(pixels);
  return true;
}

}  // namespace engine
