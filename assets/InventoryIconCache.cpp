/*
 * Keeps item icon sprites in two static maps: one counts references per icon path, the other
 * remembers the path recorded for each item id. Filling resolves an item to its row, then to a
 * path, and adds one reference per newly seen item. Users of an icon take further references by
 * path; references go back by path or by item id, and the last one removes the entry.
 */
#include "assets/InventoryIconCache.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "services/InvenType.h"
#include "util/ResourcePathExtensions.h"

bool InventoryIconCache::IsCachedInventory(std::int32_t invenType) {
  using namespace Define::Inventory;
  return invenType == kCharInven || invenType == kDepositoryInven || invenType == kShopInven ||
         invenType == kRawMaterialInven || invenType == kCostumeInven;
}

void InventoryIconCache::SetCacheEntries(const std::vector<ItemEntry>& items) {
  if (items.empty()) return;
  std::vector<std::string> paths;
  for (const ItemEntry& item : items) {
    // An id already recorded keeps its one reference, so handing in the same inventory twice does
    // not count it again. Two different items sharing an uncached icon leave its path at 2.
    if (_cachedItemIds.count(item.id)) continue;
    std::shared_ptr<const GameItemData> row = GameItemData::Find(item.key);
    if (!row) continue;
    std::string path = ResourcePathExtensions::GetItemIconPath(*row);
    if (path.empty()) continue;
    _cachedItemIds.emplace(item.id, path);
    paths.push_back(std::move(path));
  }
  for (const auto& path : paths) AddCache(path);
}

void InventoryIconCache::AddCache(std::string_view iconPath) {
  if (iconPath.empty()) return;
  auto it = _iconCache.find(std::string(iconPath));
  if (it != _iconCache.end()) {
    ++it->second.refCount;
    return;
  }
  if (auto* sprite = MirelAddressables::LoadAsset<engine::Sprite>(iconPath)) {
    _iconCache.emplace(std::string(iconPath), SpriteRef{sprite, 1});
  }
}

// A hit adds a reference, so each true result needs its own ReleaseCache with the same path.
bool InventoryIconCache::TryGetCache(std::string_view iconPath, engine::Sprite*& sprite) {
  sprite = nullptr;
  if (iconPath.empty()) return false;
  auto it = _iconCache.find(std::string(iconPath));
  if (it == _iconCache.end()) return false;
  ++it->second.refCount;
  sprite = it->second.sprite.Get();
  return true;
}

bool InventoryIconCache::ReleaseCache(std::string_view iconPath) {
  if (iconPath.empty()) return false;
  auto it = _iconCache.find(std::string(iconPath));
  if (it == _iconCache.end()) return false;
  const std::int32_t before = it->second.refCount;
  it->second.refCount = before > 0 ? before - 1 : 0;
  // From 2 the count drops to 1 and the sprite stays; from 1 the entry goes.
  if (before <= 1) {
    MirelAddressables::ReleaseAsset(it->second.sprite.Get());
    _iconCache.erase(it);
  }
  return true;
}

bool InventoryIconCache::ReleaseCache(std::int64_t itemId) {
  auto it = _cachedItemIds.find(itemId);
  if (it == _cachedItemIds.end()) return false;
  // Moved to a local before the erase, because the view passed on below must outlive the map node.
  std::string path = std::move(it->second);
  _cachedItemIds.erase(it);
  return ReleaseCache(std::string_view(path));
}

void InventoryIconCache::Clear() {
  for (auto& [path, ref] : _iconCache) MirelAddressables::ReleaseAsset(ref.sprite.Get());
  _iconCache.clear();
  _cachedItemIds.clear();
  _isInit = false;
}

std::int32_t InventoryIconCache::RefCount(std::string_view iconPath) {
  auto it = _iconCache.find(std::string(iconPath));
  return it == _iconCache.end() ? 0 : it->second.refCount;
}
