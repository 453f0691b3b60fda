/*
 * Drives the auto-battle button through two services: taps and the AI state go through
 * TutorialsFace, the stored skill option through ActorsFace. Init has to run first, since it binds
 * the callbacks and sends the request whose answer paints the option markers. During a long press
 * the button is locked from OnPress until the frame after OnEnd, so the release does not count as
 * a tap. Answers that may come late reach the object through a weak pointer.
 */
#include "combat/ui/hud/UISkillHUDAutoButton.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementLongPressButton.h"
#include "util/ExtensionSceneObject.h"
#include "util/EngineEventExtensions.h"

namespace {

using LongPress = Core::UI::View::Element::ElementLongPressButton;

}  // namespace

UISkillHUDAutoButton::~UISkillHUDAutoButton() {
  // Both long-press listeners capture this object, so they are taken off before it goes.
  if (LongPress* press = _elementLongPressButtonAuto.Get()) {
    press->RemoveOnPressed(_pressToken);
    press->RemoveOnPressProgress(_progressToken);
  }
}

void UISkillHUDAutoButton::Init(engine::Behaviour* host) {
  _host = host;
  if (engine::Button* button = _buttonAuto.Get()) button->onClick.Add([this] { OnClickAutoBtn(); });
  RequestAutoBattleOption();
  if (LongPress* press = _elementLongPressButtonAuto.Get()) {
    _pressToken = press->AddOnPressed([this](std::uint32_t state) { OnLongPress(state); });
    _progressToken = press->AddOnPressProgress([this](float ratio) { OnPressProgress(ratio); });
  }
  if (engine::Image* ring = _pressRing.Get()) Core::ExtensionSceneObject::SetShown(ring->sceneObject(), false);
}

void UISkillHUDAutoButton::OnClickAutoBtn() {
  EngineEventExtensions::Play(UISoundType::AutoToggle);
  TutorialsFace& tutorials = TutorialsFace::Get();
  // The argument is the wanted state: AI state none sends true, another state such as 1 sends
  // false. The markers stay untouched here and follow in UpdateAutoBtnState.
  tutorials.SendAutoModeSetting(tutorials.IsAIModeState(kAIStateNone));
}

void UISkillHUDAutoButton::UpdateAutoBtnState() {
  const bool off = TutorialsFace::Get().IsAIModeState(kAIStateNone);
  Core::ExtensionSceneObject::SetShown(_autoOff.Get(), off);
  Core::ExtensionSceneObject::SetShown(_autoOn.Get(), !off);
  RefreshAutoButtonOptionView();
}

void UISkillHUDAutoButton::RequestAutoBattleOption() {
  // No changes: the answer brings the stored auto-battle records.
  std::function<void()> refresh = Refresher();
  ActorsFace::Get().SendOptionChange(kAutoBattleSetting, {}, {}, [refresh](bool) { refresh(); });
}

void UISkillHUDAutoButton::RefreshAutoButtonOptionView() {
  const KVNF::Param* option = ActorsFace::Get().GetOption(kAutoBattleSetting, kAutoBattleOptionId);
  // Without a stored record the markers keep their last look. With one, 0 shows _skillOn, 1 shows
  // _skillOff, and a value such as 5 hides both.
  if (!option) return;
  Core::ExtensionSceneObject::SetShown(_skillOn.Get(), option->value() == 0);
  Core::ExtensionSceneObject::SetShown(_skillOff.Get(), option->value() == 1);
}

void UISkillHUDAutoButton::SetViewAutoButton(bool value) {
  if (engine::Button* button = _buttonAuto.Get()) Core::ExtensionSceneObject::SetShown(button->sceneObject(), value);
}

void UISkillHUDAutoButton::HideAutoLock() { Core::ExtensionSceneObject::SetShown(_autoLock.Get(), false); }

void UISkillHUDAutoButton::OnLongPress(std::uint32_t state) {
  // The ring stands for the hold in progress, so a state other than OnStart hides it.
  if (engine::Image* ring = _pressRing.Get()) Core::ExtensionSceneObject::SetShown(ring->sceneObject(), state == LongPress::PressState::OnStart);
  engine::Button* button = _buttonAuto.Get();
  if (state == LongPress::PressState::OnEnd && button && _host && _host->isActiveAndEnabled()) {
    engine::Ref<engine::Button> ref(button);
    _host->StartRoutine([ref]() -> engine::Routine {
      // Unlocking waits one frame so that the release ending this press still meets a locked
      // button. The Ref covers a button destroyed in between.
      co_await engine::NextFrame();
      if (engine::Button* b = ref.Get()) b->SetInteractable(true);
    });
  } else if (state == LongPress::PressState::OnPress) {
    if (button) button->SetInteractable(false);
    HudFace::Get().OpenHudSettingAuto(Refresher());
  }
}

std::function<void()> UISkillHUDAutoButton::Refresher() {
  std::weak_ptr<UISkillHUDAutoButton*> life = _life;
  return [life] {
    if (auto self = life.lock()) (*self)->RefreshAutoButtonOptionView();
  };
}

void UISkillHUDAutoButton::OnPressProgress(float ratio) {
  if (engine::Image* ring = _pressRing.Get()) ring->SetFillAmount(ratio);
}
