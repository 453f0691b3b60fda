#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

namespace Data::OfflineReward {
class DataOfflineReward;
}

// What the offline-reward views draw alike: the three per-minute amounts,
// a row of item icons (with their tooltips) and the look of their buttons;
// the views build their parts with the UI framework's parts (UiParts).
class OfflineRewardParts {
 public:
  // The flat colour of the views' buttons.
  static constexpr engine::Color kButtonLook{0.25f, 0.35f, 0.55f, 1.0f};

  // The localised text of the key, formatted with the amount.
  static void PerMinute(engine::RichTextLabel* label, const std::string& key, std::int64_t amount);
  static void PerMinute(engine::RichTextLabel* exp, engine::RichTextLabel* gold, engine::RichTextLabel* mana,
                        const Data::OfflineReward::DataOfflineReward& reward);
  // One icon per item under `grid`, the icons of before gone.
  static void Icons(engine::Transform* grid, const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items);
  static void Clear(engine::Transform* grid);

};
