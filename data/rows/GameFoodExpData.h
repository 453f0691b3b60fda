#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameFoodExpDataFields.h"

// The experience that one food item gives, preloaded at start-up.
class GameFoodExpData : public GameFoodExpDataFields {
 public:
  using Ptr = std::shared_ptr<GameFoodExpData>;

  static constexpr std::size_t kCacheCapacity = 11;

  static std::vector<Ptr> Cached;

  // Replaces Cached with every row, in store order.
  static void ReadAll();
  // The first preloaded row with `key`, or null; never asks the store.
  static Ptr Find(std::int32_t key);
  static void Clear() { Cached.clear(); }
};
