#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One level of the season pass track: the level, whether it is the
// player's level, the free reward's first item and the paid reward's items
// in item icon slots (in the shop's look, with their tooltips) with their
// marks. A touch on a reward that can be taken calls the click callback
// with its product uid and the level and opens no tooltip. Main thread only.
class UICashShopSeasonPassItem : public engine::Behaviour {
 public:
  using Reward = std::optional<SeasonPassInfo::RewardData>;
  using ClickReward = std::function<void(std::int32_t uid, std::int32_t level)>;

  // A cell of the level track's template under `parent`.
  static UICashShopSeasonPassItem* Build(engine::Transform* parent);

  void SetData(std::int32_t level, bool isSelected, bool isPurchased, const Reward& freeReward,
               const Reward& paidReward, ClickReward onClickReward);
  void OnClickRewad(std::int32_t uid, std::int32_t level);
  // After a claim of that product's reward at that level: the world
  // positions of this cell's slots that show it, one per item the slots
  // hold (none while the cell is off the track).
  std::vector<engine::Vector3> OnReceiveRewardEffect(std::int32_t uid, std::int32_t level);
  std::int32_t Level() const { return level_; }

  static constexpr int kPaidSlotCount = 2;

  engine::Ref<engine::RichTextLabel> levelLabel;
  engine::Ref<engine::SceneObject> selectMark, freeCompleted, freeLock, freeDot;
  // The item icon slots (UIInvenItem, made there on first use).
  engine::Ref<engine::SceneObject> freeSlot;
  std::array<engine::Ref<engine::SceneObject>, kPaidSlotCount> paidSlots, paidCompleted, paidLock, paidDot;

  // A slot's touch: a reward that can be taken is claimed and no tooltip
  // opens (false); otherwise a selection plays its sound and the tooltip
  // behaves as usual (true).
  bool OnClickSlot(bool paid, bool isOn);

 private:
  void ShowSlot(engine::SceneObject* slot, const KVNFCopyClass::InvenItem* item, bool paid);

  Reward free_, paid_;
  std::int32_t level_ = 0;
  bool purchased_ = false;
  ClickReward onClick_;
};
