#pragma once

#include <map>
#include <set>

#include "features/minigames/arcade/ArcadeResources.h"

// Resources held in memory, filled by whoever unpacks a game pack (and by
// tests). Pictures are uploaded when they are added.
class ArcadeMemoryResources final : public ArcadeResources {
 public:
  void AddBytes(const std::string& path, std::vector<std::uint8_t> bytes);
  void AddPicture(const std::string& path, std::shared_ptr<ArcadeTexture> texture);
  // A sheet sliced into pictures of cellW x cellH, left to right and top to
  // bottom, count of them.
  void AddSheet(const std::string& path, std::shared_ptr<ArcadeTexture> texture, int cellW, int cellH, int count);
  void AddClip(const std::string& path, float lengthSeconds);
  void AddAsset(const std::string& path);

  std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path) override;
  std::shared_ptr<ArcadeSprite> LoadPicture(const std::string& path) override;
  std::vector<std::shared_ptr<ArcadeSprite>> LoadAllPictures(const std::string& path) override;
  std::optional<float> LoadClip(const std::string& path) override;
  bool LoadAsset(const std::string& path) override;
  void ReleaseAsset(const std::string& path) override;

  int heldAssetCount(const std::string& path) const;

 private:
  std::map<std::string, std::vector<std::uint8_t>> bytes_;
  std::map<std::string, std::shared_ptr<ArcadeSprite>> pictures_;
  std::map<std::string, std::vector<std::shared_ptr<ArcadeSprite>>> sheets_;
  std::map<std::string, float> clips_;
  std::set<std::string> assets_;
  std::map<std::string, int> held_;
};
