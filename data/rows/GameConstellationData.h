#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameConstellationDataFields.h"

// A constellation with its six talent skills, preloaded at start-up; the
// screens read Caches directly.
class GameConstellationData : public GameConstellationDataFields {
 public:
  using Ptr = std::shared_ptr<GameConstellationData>;

  static constexpr std::size_t kCacheCapacity = 5;

  static std::vector<Ptr> Caches;

  // Replaces Caches with every row, in store order.
  static void ReadAll();
  static void Clear() { Caches.clear(); }
  static std::vector<Ptr>& GetCache() { return Caches; }

  // "UI/Mirel/Horoscope_icon/<icon>.png" and ".../<icon>_s.png".
  std::string GetBigIconPath() const;
  std::string GetSmallIconPath() const;
};
