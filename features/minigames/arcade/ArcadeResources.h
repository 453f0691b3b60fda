#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeSprite.h"

// Where a game pack's files come from: raw bytes, pictures, picture sheets
// sliced into pictures, sound clips (their length in seconds) and held
// assets, each named by a path. A missing path gives an empty answer.
class ArcadeResources {
 public:
  virtual ~ArcadeResources() = default;

  virtual std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) = 0;
  virtual std::shared_ptr<ArcadeSprite> LoadPicture(const std::string& path) = 0;
  // Every picture of a sheet, in sheet order; empty when there is none.
  virtual std::vector<std::shared_ptr<ArcadeSprite>> LoadAllPictures(const std::string& path) = 0;
  virtual std::optional<float> LoadClip(const std::string& path) = 0;
  // Loads and holds an asset; false when it cannot be loaded.
  virtual bool LoadAsset(const std::string& path) = 0;
  virtual void ReleaseAsset(const std::string& path) = 0;
};
