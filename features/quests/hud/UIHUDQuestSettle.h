#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class QuestState;

namespace Core::UI::View::Element {
class ElementToggle;
}
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The settle button of the HUD: one settlement quest in progress or ready
// to hand in. A touch hands in a completable quest; one still in progress
// shows its description instead. The reward toggle is lit while the quest
// can be handed in.
class UIHUDQuestSettle : public Core::UI::BaseUIView<UIHUDQuestSettle> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/QuestAndParty/UIHUDQuestSettle";
  static constexpr const char* kBuilder = "UIHUDQuestSettle";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDQuestSettle", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetQuestData(QuestState* questState);
  static void Hide();
  bool IsQuestCompleteable() const;
  void SetRewardToggle(bool isOn);
  void OnClickAction();

  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleReward;
  std::vector<engine::Ref<engine::Text>> _labels;
  engine::Ref<engine::Button> _buttonAction;
  // The quest is looked up by id whenever it is needed: the store may
  // have dropped it since.
  int _status = -1;
  std::string _questId;

 protected:
  void Awake() override;

 private:
  void Init();
  bool _isInit = false;
};
