#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class QuestState;
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One mission of the mission window: its title, description and progress,
// and the button that follows its state: go and do it, explain its lock,
// claim its reward, or nothing.
class UIMissionItem : public engine::Behaviour {
 public:
  enum class MissionState : int { None = 0, Auto_Mission_Content_Lock = 1, Auto_Mission_Open = 2, Completable = 3, Completed = 4 };
  static constexpr const char* kTemplateName = "PanelMissionItem";
  static constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";

  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(QuestState* state);
  void OnClickGetRewardButton();
  static MissionState StateOf(QuestState& state, std::string& contentMapMsg);

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _desc;
  engine::Ref<engine::Text> _count;
  engine::Ref<engine::Text> _completeTime;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _buttonLabel;
  engine::Ref<engine::SceneObject> _buttonNoti;
  engine::Ref<engine::SceneObject> _lockIcon;
  QuestState* _questState = nullptr;
  std::string _questId;
  MissionState _curState = MissionState::None;
  std::string _contentMapMsg;

 protected:
  void Awake() override;

 private:
  void SetButtonState();
};
