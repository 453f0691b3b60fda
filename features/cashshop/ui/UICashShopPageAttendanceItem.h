#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One day of the attendance page: its number, the icon of its first
// reward, and whether it is to come, to collect or collected. Tapping a
// day that can be collected, or its reward icon, collects it; on any other
// day the icon opens its item's tooltip. Main thread only.
class UICashShopPageAttendanceItem : public engine::Behaviour {
 public:
  static UICashShopPageAttendanceItem* Build(engine::Transform* parent);

  void SetData(int uid, int day, bool isAttendance, bool isPurchased,
               const MirelCashShopManager::ConditionReward& rewardInfo, std::function<void(int, int)> onClickReward);
  void SetItemStatus();
  // A collection of `day` was granted: the queued item-gain messages show,
  // and the claimed mark when it is the day after this cell's record.
  void OnReceiveRewardEffect(int UID, int day);
  void OnClickReward();
  // The reward icon's tap: a collectable day is collected and no tooltip
  // opens (false); otherwise the icon opens or closes its tooltip.
  bool OnClickRewardIcon(bool isOn);
  bool CanCollect() const;
  int Day() const { return _curDay; }

  // Plain or collected, milestone, collectable.
  std::array<engine::Ref<engine::SceneObject>, 3> dayBackgrounds;
  engine::Ref<engine::RichTextLabel> dayLabel;
  // The first reward's item icon (UIInvenItem, made there on first use).
  engine::Ref<engine::SceneObject> rewardIcon;
  engine::Ref<engine::SceneObject> claimedMark, lockMark;
  engine::Ref<engine::Button> claimButton;

 protected:
  void Awake() override;

 private:
  bool _isInit = false;
  std::optional<MirelCashShopManager::ConditionReward> _rewardInfo;
  int _curUid = 0;
  int _curDay = 0;
  bool _isPurchased = false;
  std::function<void(int, int)> _rewardClickEvent;
};
