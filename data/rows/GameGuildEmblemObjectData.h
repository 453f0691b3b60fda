#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameGuildEmblemObjectDataFields.h"

// One part of a guild emblem, keyed by the legacy hash of "<Type>_<key>".
class GameGuildEmblemObjectData : public GameGuildEmblemObjectDataFields {
 public:
  using Ptr = std::shared_ptr<GameGuildEmblemObjectData>;

  // New rows of every part of the type, in store order; never null.
  static std::vector<Ptr> Find(UIGuildEmblemObjectType type);
  static Ptr Find(UIGuildEmblemObjectType type, std::int32_t key);
  static std::int32_t MakeHash(UIGuildEmblemObjectType type, std::int32_t key);
  // "Shape_3": the type's name (its number for a value without one), "_"
  // and the key in decimal.
  static std::string KeyText(UIGuildEmblemObjectType type, std::int32_t key);
};
