#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameGuildEmblemColorDataFields.h"
#include "data/tables/GameGuildEmblemObjectDataFields.h"

// One colour of a guild emblem part, keyed by the legacy hash of
// "<Type>_<number>" (the key text of the emblem parts).
class GameGuildEmblemColorData : public GameGuildEmblemColorDataFields {
 public:
  using Ptr = std::shared_ptr<GameGuildEmblemColorData>;

  // New rows of every colour of the type, in store order; never null.
  static std::vector<Ptr> Find(UIGuildEmblemObjectType type);
  static Ptr Find(UIGuildEmblemObjectType type, std::int32_t key);
  static std::int32_t MakeHashKey(UIGuildEmblemObjectType type, std::int32_t key);
};
