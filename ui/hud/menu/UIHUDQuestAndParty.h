#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/tween/TweenerType.h"

class TweenerMoveUI;

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementCopyLayout;
}

namespace UI::HUD::QuestAndParty {

// The side block of the play screen that holds the quest HUD and the party
// member list, with the two tabs that choose between them. It mirrors itself
// for layout 1, slides out of the screen and back, locks on the party tab in
// boss rooms and hides in instant-maze mode.
class UIHUDQuestAndParty : public Core::UI::BaseUIView<UIHUDQuestAndParty> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/QuestAndParty/UIHUDQuestAndParty";
  static constexpr const char* kBuilder = "UIHUDQuestAndParty";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDQuestAndParty", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kQuestTab = 0, kPartyTab = 1;
  static constexpr int kNotSlid = 0, kShown = 1, kHidden = 2;

  UIHUDQuestAndParty* SetSelectTab(int index, bool isOnlyChangeTab);
  void SetLayout(int index);
  void RefreshQuest();
  void SetHUDHide();
  void SetHUDHideRevert();
  void SetEnterBossRoom(bool isEnter);
  void HideAnimationPlay(float duration, TweenerType tweenType);
  void ShowAnimationPlay(float duration, TweenerType tweenType);

  int _currentTab = kQuestTab;
  bool _isTabInteractable = true;
  int _saveTab = kQuestTab;
  bool _isOriginActiveQuestState = false;
  bool _isOriginActivePartyState = false;
  engine::Vector3 _showPosition;
  engine::Vector3 _hidePosition;
  int _showState = kNotSlid;

  engine::Ref<engine::SceneObject> _tabRoot;
  engine::Ref<engine::SceneObject> _sectionRoot;
  engine::Ref<engine::Button> _questTabButton;
  engine::Ref<engine::SceneObject> _questTabOn;
  engine::Ref<engine::SceneObject> _questTabOff;
  engine::Ref<engine::Button> _partyTabButton;
  engine::Ref<engine::SceneObject> _partyTabOn;
  engine::Ref<engine::SceneObject> _partyTabOff;
  std::vector<engine::Ref<engine::RectTransform>> _arrows;
  engine::Ref<TweenerMoveUI> _tweenMove;
  engine::Ref<Core::UI::View::Element::ElementCopyLayout> _copyLayout;

 protected:
  void Awake() override;
  void Start() override;

 private:
  UIHUDQuestAndParty* SelectTab(int index, bool isOnlyChangeTab, bool sectionsStarted);
  void Slide(int state, const engine::Vector3& from, const engine::Vector3& to, float duration,
             TweenerType tweenType);
};

}  // namespace UI::HUD::QuestAndParty
