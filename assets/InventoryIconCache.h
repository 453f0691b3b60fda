#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ClientCoreFace.h"

namespace engine {
class Sprite;
}

// Reference-counted item icon sprites of the player's inventories: filled
// while the loading screen is up when the client enters a channel, so that
// inventory screens never wait for icons, and emptied when the field scene
// ends.
//
// The inventory lists are the relay-start response's records
// (KVNF::InvenItemQueryResult with `inven_type()` and `item()`, each item a
// KVNF::InvenItem with `item().id()` and `item().key()`); any types with
// those accessors are taken, so this library needs no protocol code. An
// item's icon path comes from its item row (ResourcePathExtensions' rule);
// items without a row or without an icon are not cached.
class InventoryIconCache {
 public:
  struct SpriteRef {
    engine::Ref<engine::Sprite> sprite;
    std::int32_t refCount = 0;
  };
  struct ItemEntry {
    std::int64_t id = 0;
    std::int32_t key = 0;
  };
  static bool IsInit() { return _isInit; }

  // Only while the client core's loading screen shows: caches the icons of the character
  // inventory (2), depository (3), private shop (5), raw materials (7) and
  // costume inventory (12).
  template <class Results>
  static void SetRelayStartRes(const Results& results) {
    if (!ClientCoreFace::Get().IsLoadingScreenShowing()) return;
    for (const auto& result : results) {
      if (IsCachedInventory(result.inven_type())) SetCache(result.item());
    }
    _isInit = true;
  }
  template <class Items>
  static void SetCache(const Items& items) {
    std::vector<ItemEntry> entries;
    for (const auto& inven : items) entries.push_back({inven.item().id(), inven.item().key()});
    SetCacheEntries(entries);
  }
  static void SetCacheEntries(const std::vector<ItemEntry>& items);

  static void AddCache(std::string_view iconPath);
  static bool TryGetCache(std::string_view iconPath, engine::Sprite*& sprite);
  static bool ReleaseCache(std::string_view iconPath);
  static bool ReleaseCache(std::int64_t itemId);
  static void Clear();

  static bool IsCachedInventory(std::int32_t invenType);
  // The reference count of a cached path; 0 when uncached (diagnostics).
  static std::int32_t RefCount(std::string_view iconPath);

 private:
  static inline bool _isInit = false;
  static inline std::unordered_map<std::int64_t, std::string> _cachedItemIds;
  static inline std::unordered_map<std::string, SpriteRef> _iconCache;
};
