/*
 * Counts a wait down in two labels and sends the follow-up request when it ends. On builds the
 * parts once per host, Start later writes the fixed texts and wires the help button, and SetHP
 * runs a timer whose updates reach UpdateTimer. The tower and floors from SetReReqInfo are read
 * only when that timer finishes, so they may be set before or after SetHP. Hide stops both timers
 * and clears the floor range, so a gauge shown again needs its floors anew.
 */
#include "features/dungeons/boss/UIBossAppearTimeGage2.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/boss/UIBossAppearTimeGage.h"
#include "services/CombatFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kGage2HelpSeconds = 3.2f;

}  // namespace

UIBossAppearTimeGage2& UIBossAppearTimeGage2::On(engine::SceneObject& host) {
  if (UIBossAppearTimeGage2* gauge = host.GetComponent<UIBossAppearTimeGage2>()) return *gauge;
  auto* gauge = host.AddComponent<UIBossAppearTimeGage2>();
  gauge->Build();
  return *gauge;
}

// The wait and the help message run under separate timer keys, so that stopping or restarting one
// leaves the other alone.
UIBossAppearTimeGage2::UIBossAppearTimeGage2()
    : _bossAppearTimerHash(MirelUtil::GetGuidHashString()), _helpMsgTimerHash(MirelUtil::GetGuidHashString()) {}

void UIBossAppearTimeGage2::Build() {
  engine::Transform* top = transform();
  _titleText = UiParts::RichLabel(top, "_titleText", {160, 24}, {-40, 10}, 18);
  _minuteTimeText = UiParts::RichLabel(top, "_minuteTimeText", {40, 24}, {70, 10}, 18);
  _secondTimeText = UiParts::RichLabel(top, "_secondTimeText", {40, 24}, {110, 10}, 18);
  _helpMessageBtn = UiParts::Button(top, "_helpMessageBtn", {30, 30}, {150, 0}, UITheme::kNavyPanel);
  // HelpGroup finds this panel again as the parent of the help label, so the label has to stay its
  // direct child.
  engine::SceneObject* help =
      UiParts::Panel(top, "_helpMessage", {320, 80}, {0, -70}, UITheme::kNavyPanel)->sceneObject();
  _helpMessageText = UiParts::RichLabel(help->transform(), "_helpMessageText", {300, 60}, {0, 0}, 16);
}

void UIBossAppearTimeGage2::Start() {
  engine::Ref<UIBossAppearTimeGage2> self(this);
  if (_helpMessageBtn) EngineEventExtensions::AddListener(_helpMessageBtn->onClick, [self] {
    if (UIBossAppearTimeGage2* gauge = self.Get()) gauge->OnClickHelpMessage();
  }, UISoundType::ButtonClick);
  if (_helpMessageText) _helpMessageText->SetText(kHelpText);
  UiParts::Show(HelpGroup(), false);
  if (_titleText) _titleText->SetText(kTitleText);
}

void UIBossAppearTimeGage2::OnDestroy() { MirelTimerEvent::Stop(_bossAppearTimerHash, false); }

void UIBossAppearTimeGage2::Show() { sceneObject()->SetActive(true); }

void UIBossAppearTimeGage2::Hide() {
  MirelTimerEvent::Stop(_bossAppearTimerHash, false);
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
  sceneObject()->SetActive(false);
  _req_begin_floor = 0;
  _req_end_floor = 0;
}

void UIBossAppearTimeGage2::SetHP(int cur, int max) {
  // This also covers a `max` below `cur`. SetHP(10, 10) returns before Play, so the labels and a
  // wait already running stay as they were.
  if (max - cur <= 0) return;
  engine::Ref<UIBossAppearTimeGage2> self(this);
  MirelTimerEvent::Play(
      this, _bossAppearTimerHash, static_cast<float>(cur), static_cast<float>(max),
      MirelTimerEvent::UpdateEvent([self](float c, float t) {
        if (UIBossAppearTimeGage2* gauge = self.Get()) gauge->UpdateTimer(c, t);
      }),
      MirelTimerEvent::FinishEvent([self] {
        // The gauge is looked up through the Ref when the timer ends, and one that is gone by then
        // asks for nothing.
        if (UIBossAppearTimeGage2* gauge = self.Get())
          UIBossAppearTimeGage::AskGaugesAgain(gauge->_tower_key, gauge->_req_begin_floor, gauge->_req_end_floor);
      }));
}

// The minutes wrap at the hour: the gauge is for waits shorter than one.
void UIBossAppearTimeGage2::UpdateTimer(float cur, float tot) {
  // The fraction is cut off before the wrap: 0.5 s into a wait of 3725 s, 3724.5 becomes 3724, and
  // the remainder 124 shows as "02" and "04".
  const int seconds = static_cast<int>(std::trunc(tot - cur)) % 3600;
  const std::string clock = CountdownText::Format(seconds, CountdownText::kMinutes);  // "mm:ss"
  // The fixed cut positions need two-digit minutes, which the wrap above ensures, since at most 59
  // minutes are left.
  if (_minuteTimeText) _minuteTimeText->SetText(clock.substr(0, 2));
  if (_secondTimeText) _secondTimeText->SetText(clock.substr(3));
}

void UIBossAppearTimeGage2::SetReReqInfo(int tower_key, int req_begin_floor, int req_end_floor) {
  _tower_key = tower_key;
  _req_begin_floor = req_begin_floor;
  _req_end_floor = req_end_floor;
}

engine::SceneObject* UIBossAppearTimeGage2::HelpGroup() const {
  if (!_helpMessageText) return nullptr;
  engine::Transform* group = _helpMessageText->transform()->parent();
  return group ? group->sceneObject() : nullptr;
}

bool UIBossAppearTimeGage2::IsHelpMessageShown() const {
  const engine::SceneObject* group = HelpGroup();
  return group && group->activeSelf();
}

void UIBossAppearTimeGage2::OnClickHelpMessage() {
  CombatFace::Get().HideRewardBoxHelpMsg();
  UiParts::Show(HelpGroup(), true);
  // A click while the help is open ends the running timer first, so the message gets its full 3.2
  // seconds again.
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
  engine::Ref<UIBossAppearTimeGage2> self(this);
  MirelTimerEvent::Play(this, _helpMsgTimerHash, 0.0f, kGage2HelpSeconds, nullptr, MirelTimerEvent::FinishEvent([self] {
                          if (UIBossAppearTimeGage2* gauge = self.Get()) gauge->CloseHelpMessage();
                        }));
}

void UIBossAppearTimeGage2::CloseHelpMessage() {
  UiParts::Show(HelpGroup(), false);
  // When the help is closed early, its timer must go too, or it would later close a message opened
  // in the meantime.
  MirelTimerEvent::Stop(_helpMsgTimerHash, false);
}
