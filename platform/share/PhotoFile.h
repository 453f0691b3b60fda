#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Texture2D;
}

// Where photos go and how they are written: a PNG of the captured texture's
// size (the engine holds no pixels, so the image is plain grey).
class PhotoFile {
 public:
  enum class Platform { Phone, Desktop, Other };

  static constexpr int kMaxSide = 16384;

  // Phones: "photo/Screenshot.png" in the persistent data folder, replaced
  // by each photo. Desktops: "Screenshot_{yyyyMMdd_HHmmss}.png" in a folder
  // named after the product inside the pictures folder (the data folder when
  // there is none); a photo of the same second gets "_1", "_2", ... so that
  // none is lost. Other platforms: "Default_Screenshot.png" in the data
  // folder; any failure: "Error_Screenshot.png" there.
  static std::filesystem::path SavePath(Platform platform, const std::filesystem::path& dataFolder,
                                        const std::filesystem::path& picturesFolder, const std::string& productName,
                                        const std::string& localTime);
  // False when the size is out of range or the file cannot be written; an
  // existing file is replaced.
  static bool WritePng(const std::filesystem::path& file, const engine::Texture2D& texture);
};
