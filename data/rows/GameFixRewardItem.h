#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameFixRewardItemFields.h"

// An item with fixed properties, referred to by its fixed reward key from
// shop products, default equipment, rewards and tutorial targets. The
// lookups never return null.
class GameFixRewardItem : public GameFixRewardItemFields {
 public:
  static std::shared_ptr<GameFixRewardItem> SingleData;

  // The shared row holding that reward, overwritten by the next hit. A key
  // the table lacks gives a blank row of its own (itemkey 0), never the
  // previous key's reward; the shared row is then left as it was.
  static std::shared_ptr<GameFixRewardItem> FindSingle(std::int32_t fixstat);
  // A new row; a blank one when the table lacks the key.
  static std::shared_ptr<GameFixRewardItem> Find(std::int32_t fixstat);
};
