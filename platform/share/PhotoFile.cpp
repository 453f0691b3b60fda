/*
 * Picks where a photo is saved and writes a texture there as an RGB PNG. SavePath prepares the
 * folder and returns a path without creating the file; WritePng encodes in memory and hands the
 * finished bytes to the engine's atomic write. The two share no state, so a desktop name counts as
 * taken only once its file has been written.
 */
#include "platform/share/PhotoFile.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "engine/assets/Texture2D.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// With Screenshot_t.png and Screenshot_t_1.png on disk, the loop stops at n = 2 and returns
// Screenshot_t_2.png.
fs::path Unused(const fs::path& folder, const std::string& stem) {
  fs::path file = folder / (stem + ".png");
  for (int n = 1; fs::exists(file); ++n) file = folder / (stem + "_" + std::to_string(n) + ".png");
  return file;
}

}  // namespace

fs::path PhotoFile::SavePath(Platform platform, const fs::path& dataFolder, const fs::path& picturesFolder,
                             const std::string& productName, const std::string& localTime) {
  std::error_code ec;
  switch (platform) {
    case Platform::Phone: {
      const fs::path folder = dataFolder / "photo";
      fs::create_directories(folder, ec);
      // The error code is tested, not the return value, which is also false when the folder
      // already exists.
      if (ec) return dataFolder / "Error_Screenshot.png";
      return folder / "Screenshot.png";
    }
    case Platform::Desktop: {
      const fs::path folder = (picturesFolder.empty() ? dataFolder : picturesFolder) / productName;
      fs::create_directories(folder, ec);
      if (ec) return dataFolder / "Error_Screenshot.png";
      return Unused(folder, "Screenshot_" + localTime);
    }
    default:
      return dataFolder / "Default_Screenshot.png";
  }
}

bool PhotoFile::WritePng(const fs::path& file, const engine::Texture2D& texture) {
  const int width = texture.width();
  const int height = texture.height();
  // At the limit the buffer takes 16384 * 16384 * 3 = 805306368 bytes, a count that still fits an
  // int.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  // The texture's rows run from the bottom, the file's from the top; a
  // texture without pixels is written grey.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3, 128);
  const std::vector<std::uint8_t>& rgb = texture.rgbPixels();
  // The exact size match keeps the row copies in bounds. With height 4, file row 0 comes from
  // texture row 3.
  if (rgb.size() == pixels.size()) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
      std::copy_n(rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)), row,
                  pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  std::string png;
  if (stbi_write_png_to_func(&Append, &png, width, height, 3, pixels.data(), width * 3) == 0) return false;
  return engine::Files::WriteAtomic(file, png);
}
