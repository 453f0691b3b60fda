#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/mission/MissionChestShake.h"

class QuestState;
class UIMissionPanel;
namespace engine {
class Slider;
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The record tab's progress area: the record level reached and the next,
// the gauge of completed record missions toward the level's reward, the
// chest that claims it, the claim-all button and the switch between the
// missions in progress and the completed ones.
class UIMissionRecordPanel : public engine::Behaviour {
 public:
  enum class ViewMode : int { InProgress = 0, Completed = 1 };

  static UIMissionRecordPanel* Build(engine::Transform* parent);

  void Show(UIMissionPanel& panel);
  void Hide();
  ViewMode GetViewMode() const { return _ViewMode; }
  void SetViewMode(ViewMode mode);
  // Fires on every change of the view mode; the mission window observes it.
  engine::Event<ViewMode> ViewModeChanged;
  void OnClickButton();
  void OnClickCompleteListButton();
  void OnClickPrevButton();
  bool IsAppealing() const { return _appealAniRoutine.IsRunning(); }
  void GainAllReward();
  // The level text and the next level's ("Max" at the top).
  static std::string NextLevelText(int level, int topLevel);

  engine::Ref<engine::Text> _level;
  engine::Ref<engine::Text> _nextLevel;
  engine::Ref<engine::Text> _gaugeCount;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::Button> _buttonGetReward;
  engine::Ref<engine::Image> ImageChest;
  engine::Ref<engine::SceneObject> _rewardSlotNoti;
  engine::Ref<engine::Button> _buttonCompleteList;
  engine::Ref<engine::Button> _buttonPrev;
  engine::Ref<engine::Button> _buttonAllTake;
  QuestState* _curReward = nullptr;
  int _curRewardMaxCount = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGainRewardListener();
  void SetAppeal(bool on);
  MissionChestShake _appealAniRoutine;
  bool _isDestroy = false;
  ViewMode _ViewMode = ViewMode::InProgress;

};
