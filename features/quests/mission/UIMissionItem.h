#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ButtonCustom;
class QuestState;
namespace KVNF {
class sc_quest_update_push;
}
namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

// One mission of the mission window: its icon, title, description, its
// progress on a gauge (or the running time of a timed mission), its reward
// items and the button that follows its state: go and do it, explain its
// lock, claim its reward, or nothing. While enabled it follows the quest
// update pushes for its mission.
class UIMissionItem : public engine::Behaviour {
 public:
  enum class MissionState : int { None = 0, Auto_Mission_Content_Lock = 1, Auto_Mission_Open = 2, Completable = 3, Completed = 4 };
  static constexpr const char* kTemplateName = "PanelMissionItem";
  // The mission type counted in seconds.
  static constexpr int kTimedMissionType = 17;
  static constexpr int kRewardIcons = 3;

  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(QuestState* state);
  void OnClickGetRewardButton();
  void EventQuestUpdatePushListener(const KVNF::sc_quest_update_push& push);
  static MissionState StateOf(QuestState& state, std::string& contentMapMsg);
  // Seconds as the timed missions show them ("1:15").
  static std::string TimeText(int seconds);
  bool IsTimeCounting() const { return _timeCounting; }

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _desc;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::Text> _count;
  engine::Ref<engine::Text> _completeTime;
  engine::Ref<ButtonCustom> _button;
  engine::Ref<engine::Text> _buttonLabel;
  engine::Ref<engine::SceneObject> _buttonNoti;
  engine::Ref<engine::SceneObject> _lockIcon;
  engine::Ref<engine::SceneObject> LayoutReward;
  std::vector<engine::Ref<engine::SceneObject>> _uiRewardItemSlotArray;
  QuestState* _questState = nullptr;
  std::string _questId;
  MissionState _curState = MissionState::None;
  std::string _contentMapMsg;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetButtonState();
  void SetRewardItems();
  bool IsTimedMission() const;
  void StartTimeCount();
  void TimeCountStep();
  void OnReceivedClickedGetButton(int result, int action);

  int _target = 0;
  bool _timeCounting = false;
  engine::EventToken _pushToken;
};
