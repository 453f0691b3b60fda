#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionRewardSlotInfo.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UICommonPoolManager.h"

class QuestState;
class UIMissionPanel;
class UIMissionRewardSlot;
namespace engine {
class Slider;
class Button;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The progress area of the daily, guild and weekly tabs: how many of the
// tab's missions are done, the gauge toward the last step of the reward
// chain with a chest at every step, the button that claims every finished
// mission at once and the time until the missions refresh.
class UIMissionDailyWeeklyPanel : public engine::Behaviour {
 public:
  static constexpr float kLayoutWidth = 600.0f;

  static UIMissionDailyWeeklyPanel* Build(engine::Transform* parent);

  void Show(UIMissionPanel& panel);
  void Hide();
  void SetRewardSlots(UIMissionPanel& panel);
  void GainReward(const QuestState& state);
  void GainAllReward();
  // The count text and the fill (0 to 1) of a gauge.
  void SetSlider(int cur, int max);
  // The chest of a normal reward, else the chest of the other rewards;
  // none while the view is hidden.
  engine::Sprite* GetRewardIcon(bool isNormalReward) const;

  static constexpr std::array<const char*, 2> rewardIconPath = {"UI/Mirel/Mission/mission_box_01.png",
                                                                "UI/Mirel/Mission/mission_box_05.png"};

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _totalCount;
  engine::Ref<engine::Text> _remainTime;
  engine::Ref<engine::Text> _gaugeCount;
  engine::Ref<engine::SceneObject> _layout;
  // The reward slot template under the layout; the pool hands it out first,
  // then copies of it, five made ahead.
  engine::Ref<UIMissionRewardSlot> _rewardSlotTemplate;
  static constexpr int kRewardSlotPoolAhead = 5;
  engine::Ref<engine::Button> _buttonAllTake;
  std::vector<engine::Ref<UIMissionRewardSlot>> _rewardSlotList;
  std::vector<QuestState*> _rewardList;
  engine::Ref<engine::Slider> _gauge;
  long long _timeout = 0;
  // The icon of the chain's last step's item.
  MirelImage _missionItemIcon;
  std::string _missionItemIconPath;
  std::array<engine::Ref<engine::Sprite>, 2> rewardIconResource;
  const UICommonPoolManager<UIMissionRewardSlot>* RewardSlotPool() const { return _uiRewardSlotPool.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnGainRewardListener();
  void ShowMissionItemIcon(int itemKey);
  void LoadRewardIcons();
  void ReleaseRewardIcons();
  std::unique_ptr<UICommonPoolManager<UIMissionRewardSlot>> _uiRewardSlotPool;
};
