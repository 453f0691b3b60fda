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

// One day of the attendance page: its number, its first reward, and
// whether it is to come, to collect or collected. Tapping a day that can
// be collected collects it. Main thread only.
class UICashShopPageAttendanceItem : public engine::Behaviour {
 public:
  static UICashShopPageAttendanceItem* Build(engine::Transform* parent);

  void SetData(int uid, int day, bool isAttendance, bool isPurchased,
               const MirelCashShopManager::ConditionReward& rewardInfo, std::function<void(int, int)> onClickReward);
  void SetItemStatus();
  void OnClickReward();
  int Day() const { return _curDay; }

  // Plain or collected, milestone, collectable.
  std::array<engine::Ref<engine::SceneObject>, 3> dayBackgrounds;
  engine::Ref<engine::RichTextLabel> dayLabel, rewardLabel;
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
