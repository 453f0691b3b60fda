/*
 * Keeps one container per kind of resource, keyed by path, so a Load method finds what the
 * matching Add method stored under the exact same string. Adding bytes, a picture, a sheet or a
 * clip again under one path replaces the earlier entry. Pictures and sheet cells are shared, so
 * callers get the same sprite objects that the maps hold, while bytes are copied out. Held assets
 * are counted apart from the set of known ones.
 */
#include "features/minigames/arcade/ArcadeMemoryResources.h"

void ArcadeMemoryResources::AddBytes(const std::string& path, std::vector<std::uint8_t> bytes) {
  bytes_[path] = std::move(bytes);
}

void ArcadeMemoryResources::AddPicture(const std::string& path, std::shared_ptr<ArcadeTexture> texture) {
  texture->Apply();
  pictures_[path] = ArcadeSprite::WholeTopLeft(std::move(texture));
}

void ArcadeMemoryResources::AddSheet(const std::string& path, std::shared_ptr<ArcadeTexture> texture, int cellW,
                                     int cellH, int count) {
  texture->Apply();
  std::vector<std::shared_ptr<ArcadeSprite>> cells;
  // A cell width of zero or less, or one wider than the texture, gives 0 here, and the loop then
  // makes no cells.
  const int perRow = cellW > 0 ? texture->width() / cellW : 0;
  for (int i = 0; perRow > 0 && i < count; ++i) {
    auto s = std::make_shared<ArcadeSprite>();
    s->texture = texture;
    s->rectX = (i % perRow) * cellW;
    // Cells run down from the top but rectangles count from the bottom: in a texture 64 high with
    // cellH 16, the first row gets 48 and the fourth 0. A fifth would get -16 and end the loop, so
    // a sheet may hold fewer cells than count.
    s->rectY = texture->height() - (i / perRow + 1) * cellH;
    if (s->rectY < 0) break;
    s->rectW = cellW;
    s->rectH = cellH;
    s->pivotY = static_cast<float>(cellH);
    cells.push_back(std::move(s));
  }
  sheets_[path] = std::move(cells);
}

void ArcadeMemoryResources::AddClip(const std::string& path, float lengthSeconds) { clips_[path] = lengthSeconds; }
void ArcadeMemoryResources::AddAsset(const std::string& path) { assets_.insert(path); }

std::optional<std::vector<std::uint8_t>> ArcadeMemoryResources::LoadBytes(const std::string& path) {
  auto it = bytes_.find(path);
  if (it == bytes_.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<ArcadeSprite> ArcadeMemoryResources::LoadPicture(const std::string& path) {
  auto it = pictures_.find(path);
  return it == pictures_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ArcadeSprite>> ArcadeMemoryResources::LoadAllPictures(const std::string& path) {
  auto it = sheets_.find(path);
  return it == sheets_.end() ? std::vector<std::shared_ptr<ArcadeSprite>>{} : it->second;
}

std::optional<float> ArcadeMemoryResources::LoadClip(const std::string& path) {
  auto it = clips_.find(path);
  if (it == clips_.end()) return std::nullopt;
  return it->second;
}

bool ArcadeMemoryResources::LoadAsset(const std::string& path) {
  if (!assets_.count(path)) return false;
  ++held_[path];
  return true;
}

void ArcadeMemoryResources::ReleaseAsset(const std::string& path) {
  auto it = held_.find(path);
  // Releasing a path that is not held changes nothing, so the count cannot go below zero.
  if (it != held_.end() && it->second > 0) --it->second;
}

int ArcadeMemoryResources::heldAssetCount(const std::string& path) const {
  auto it = held_.find(path);
  return it == held_.end() ? 0 : it->second;
}
