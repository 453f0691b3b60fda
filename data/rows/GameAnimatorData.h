#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "data/tables/GameAnimatorClipData.h"
#include "data/tables/GameAnimatorDataFields.h"

// The clip data of one animator set-up (key: the legacy hash of the
// override controller's name). Rows read are kept in Caches, which is
// emptied whole when it has grown past kMaxCached rows.
class GameAnimatorData : public GameAnimatorDataFields {
 public:
  using Ptr = std::shared_ptr<GameAnimatorData>;
  using ClipPtr = std::shared_ptr<GameAnimatorClipData>;

  static constexpr std::size_t kMaxCached = 512;

  static std::unordered_map<std::int32_t, Ptr> Caches;

  // The cached row, else a new row read from the store (with the large
  // buffer) and cached; false with null for a key without a row.
  static bool Find(std::int32_t key, Ptr& row);
  static void ClearCache() { Caches.clear(); }

  // The clip of a clip name's legacy hash; false with null when the row has
  // no such clip or no clip table.
  bool TryGet(std::int32_t hashKey, ClipPtr& clip) const;
};
