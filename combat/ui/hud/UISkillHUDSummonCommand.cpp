/*
 * Drives the summon command button and the summon slot beside it. A click plays the effect and
 * sends the next command mode, while SetSummonCommandSlot stores a mode and shows its image.
 * SummonCommandContentsOpenCheck writes the content-open flag into the shared view state, and
 * ApplyViewState reads it to show or hide the button, so the check has to come before it.
 */
#include "combat/ui/hud/UISkillHUDSummonCommand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIOnOffButton.h"
#include "ui/framework/UIViewState.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

void Show(engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void UISkillHUDSummonCommand::Init() {
  if (UIOnOffButton* onOff = _summonSkillOnOffBtn.Get()) {
    // The handlers are crossed on purpose: pressing the button in its On state hides the slot, and
    // pressing it in the Off state shows it.
    onOff->SetButtonEvent([this] { OffSummonSlot(); }, UIOnOffButton::Type::On);
    onOff->SetButtonEvent([this] { OnSummonSlot(); }, UIOnOffButton::Type::Off);
  }
  if (engine::Button* button = _summonCommandBtn.Get()) {
    EngineEventExtensions::AddListener(button, [this] { OnClickSummonCommandBtn(); }, UISoundType::ButtonClick);
  }
  Show(_summonCommandEffect.Get(), false);
}

void UISkillHUDSummonCommand::OnSummonSlot() { Show(_summonSlot.Get(), true); }

void UISkillHUDSummonCommand::OffSummonSlot() { Show(_summonSlot.Get(), false); }

void UISkillHUDSummonCommand::PlayEffect() {
  if (engine::SceneObject* effect = _summonCommandEffect.Get()) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

void UISkillHUDSummonCommand::OnClickSummonCommandBtn() {
  engine::Button* button = _summonCommandBtn.Get();
  if (!button || !button->sceneObject()->activeInHierarchy()) return;
  PlayEffect();
  // The click only sends the request; _mode and the images stay as they are until
  // SetSummonCommandSlot is called.
  MirelNetworkFieldServer::SendSummonCommandModeChange(GetNextSummonCommand());
}

void UISkillHUDSummonCommand::SetSummonCommandSlot(int mode) {
  // A _mode of -1 marks the first call, which also brings the content-open flag up to date,
  // without the effect.
  if (_mode == -1) SummonCommandContentsOpenCheck(false);
  const int count = static_cast<int>(_summonCommandImages.size());
  if (mode < 1 || mode > count) mode = GetNextSummonCommand();
  _mode = mode;
  // Modes count from 1 and images from 0, so mode 2 shows image 1 and hides the others.
  for (int i = 0; i < count; ++i) Show(_summonCommandImages[static_cast<std::size_t>(i)].Get(), i == mode - 1);
}

bool UISkillHUDSummonCommand::SummonCommandContentsOpenCheck(bool useEffect) {
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto row = tutorials.FindFirstContentMapDataByContentType(kServantContent);
  // Without a row for this content it counts as open, and the view state keeps its flag.
  if (!row) return true;
  const bool open = tutorials.IsOpenContentsMapData(row.get());
  UI::Util::UIViewState::SetIsContentOpenForServant(open);
  if (useEffect) PlayEffect();
  return open;
}

void UISkillHUDSummonCommand::ApplyViewState() {
  using UI::Util::UIViewState;
  SetShown(UIViewState::IsContentOpenForServant() && !UIViewState::IsPrivateLand() &&
           !UIViewState::IsProloguePlaying());
}

void UISkillHUDSummonCommand::SetShown(bool value) {
  if (engine::Button* button = _summonCommandBtn.Get()) Show(button->sceneObject(), value);
}
