#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Button;
class Image;
class SceneObject;
}  // namespace engine
namespace Core::UI::View::Element {
class ElementLongPressButton;
}

// The auto-battle button of the skill HUD: a tap switches auto battle on
// or off through the AI mode manager, its markers follow the AI state and
// the stored auto-battle option (skills used or not), and a long press
// opens the auto setting view instead (the tap of that press does not
// count). Owned by the panel; main thread only.
class UISkillHUDAutoButton {
 public:
  // The option type of the auto-battle settings and the record of "use
  // skills in auto battle" in it.
  static constexpr int kAutoBattleSetting = 8;
  static constexpr int kAutoBattleOptionId = 1;
  static constexpr int kAIStateNone = 0;

  engine::Ref<engine::Button> _buttonAuto;
  engine::Ref<Core::UI::View::Element::ElementLongPressButton> _elementLongPressButtonAuto;
  engine::Ref<engine::SceneObject> _autoOn;
  engine::Ref<engine::SceneObject> _autoOff;
  engine::Ref<engine::SceneObject> _autoLock;
  engine::Ref<engine::SceneObject> _skillOn;
  engine::Ref<engine::SceneObject> _skillOff;
  engine::Ref<engine::Image> _pressRing;

  UISkillHUDAutoButton() = default;
  ~UISkillHUDAutoButton();
  UISkillHUDAutoButton(const UISkillHUDAutoButton&) = delete;
  UISkillHUDAutoButton& operator=(const UISkillHUDAutoButton&) = delete;

  // Binds the tap and the long press, asks the server for the stored
  // auto-battle options (shown when they come) and hides the ring. `host`
  // runs the next-frame step.
  void Init(engine::Behaviour* host);
  void OnClickAutoBtn();
  void UpdateAutoBtnState();
  void RefreshAutoButtonOptionView();
  void SetViewAutoButton(bool value);
  void HideAutoLock();

 private:
  void RequestAutoBattleOption();
  void OnLongPress(std::uint32_t state);
  void OnPressProgress(float ratio);
  // The option view's refresh, safe to run after the panel went.
  std::function<void()> Refresher();

  engine::Behaviour* _host = nullptr;
  engine::EventToken _pressToken;
  engine::EventToken _progressToken;
  std::shared_ptr<UISkillHUDAutoButton*> _life = std::make_shared<UISkillHUDAutoButton*>(this);
};
