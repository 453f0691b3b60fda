#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One level of the season pass track: the level, whether it is the
// player's level, and the free and the paid reward with their marks. A
// reward that can be taken calls the click callback with its product uid
// and the level. Main thread only.
class UICashShopSeasonPassItem : public engine::Behaviour {
 public:
  using Reward = std::optional<SeasonPassInfo::RewardData>;
  using ClickReward = std::function<void(std::int32_t uid, std::int32_t level)>;

  static UICashShopSeasonPassItem* Build(engine::Transform* parent, int index);
  // Places the cell at that position of the track.
  void Place(int slot);

  void SetData(std::int32_t level, bool isSelected, bool isPurchased, const Reward& freeReward,
               const Reward& paidReward, ClickReward onClickReward);
  void OnClickRewad(std::int32_t uid, std::int32_t level);
  // After a claim of that product's reward at that level: the world
  // positions of this cell's slots that show it, one per item the slots
  // hold (none while the cell is off the track).
  std::vector<engine::Vector3> OnReceiveRewardEffect(std::int32_t uid, std::int32_t level);
  std::int32_t Level() const { return level_; }

  engine::Ref<engine::RichTextLabel> levelLabel, freeLabel, paidLabel;
  engine::Ref<engine::SceneObject> selectMark, freeCompleted, freeLock, freeDot, paidCompleted, paidLock, paidDot;
  engine::Ref<engine::Button> freeButton, paidButton;

 private:
  void OnClickSlot(const Reward& reward);

  Reward free_, paid_;
  std::int32_t level_ = 0;
  bool purchased_ = false;
  bool listening_ = false;
  ClickReward onClick_;
};
