#pragma once

#include <cstdint>
#include <optional>

#include "features/rankings/ui/UIRankingItem.h"

// An entry of the character-level ranking: the level as its value and how
// far the place moved since the level-rank record was taken.
class UIRankingCharacterLevelItem : public UIRankingItem {
 public:
  static UIRankingCharacterLevelItem* Build(engine::Transform* parent, const char* name, float x, float y);

  // The change shows only for a recorded previous place other than the
  // current one: up for a better place, down for a worse one, and the
  // distance.
  void SetLevelVariation(std::optional<std::int64_t> preRank, std::int64_t curRank);
  void SetLevel();
};
