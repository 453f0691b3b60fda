/*
 * Turns pictures into PNG bytes and back, handing each failure out as text in `error`. Write
 * encodes the whole picture in memory before it touches the disk, so a failed encode leaves the
 * file at `path` as it was. Read loads the whole file first and then decodes it.
 */
#include "engine/render/soft/PngFile.h"

#include <png.h>

#include <cstring>

#include "engine/assets/PngPixels.h"
#include "engine/io/Files.h"

namespace engine {

std::optional<std::string> PngFile::Encode(const RgbaImage& image, std::string& error) {
  if (image.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  png_image png;
  // libpng's simplified interface wants the struct cleared and its version set before the first
  // call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width());
  png.height = static_cast<png_uint_32>(image.height());
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer given, this call only reports the size needed; the second call then writes into
  // a string of that size. The row stride of 0 means rows packed without gaps, as RgbaImage holds
  // them.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.bytes().data(), 0, nullptr)) {
    error = png.message;
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.bytes().data(), 0, nullptr)) {
    error = png.message;
    return std::nullopt;
  }
  // The second call sets `size` to the bytes really written, so the string is cut to that.
  bytes.resize(size);
  return bytes;
}

bool PngFile::Write(const std::string& path, const RgbaImage& image, std::string& error) {
  const std::optional<std::string> bytes = Encode(image, error);
  return bytes && Files::WriteAtomic(path, *bytes, &error);
}

std::optional<RgbaImage> PngFile::Read(const std::string& path, std::string& error) {
  const std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path, &error);
  if (!bytes) return std::nullopt;
  const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  if (!PngPixels::Decode(data, width, height, pixels, error)) return std::nullopt;
  RgbaImage image(width, height);
  // This replaces the buffer the constructor made, so the decoded pixels must be four bytes each
  // for width x height.
  image.bytes() = std::move(pixels);
  return image;
}

}  // namespace engine
