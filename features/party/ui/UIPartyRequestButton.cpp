/*
 * Drives an invite button that shows its state by icon and text and counts down a pending request.
 * SetStatus first makes sure the texts are loaded, then sets icon, text and timer bar, and last
 * starts or stops the timer named by TimerHash. Timer callbacks return through a Ref to draw the
 * remaining time or to call onFinishedRequest. What follows a finished countdown is up to the
 * owner, as the state stays RequestingParty until the next SetStatus.
 */
#include "features/party/ui/UIPartyRequestButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/PartyRequestCountdown.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

// The generated name keeps this button's timer apart from those of other buttons, and Play and
// Stop must both use it.
UIPartyRequestButton::UIPartyRequestButton() : TimerHash(MirelUtil::GetGuidHashString()) {}

UIPartyRequestButton* UIPartyRequestButton::Build(engine::SceneObject& root) {
  auto* button = root.AddComponent<UIPartyRequestButton>();
  engine::Transform* t = root.transform();
  button->_button = UiParts::Button(t, "_button", {160, 50}, {0, 0}, UITheme::kControl);
  button->_stateIconObject = UiParts::Rect(t, "_stateIconObject", {40, 40}, {-60, 0});
  // The position in _stateIcons is the state's numeric value, which SetPartyStateIcon compares
  // against, so the icons must be added in that order.
  for (int i = 0; i < 4; ++i) {
    const std::string name = "_stateIcon" + std::to_string(i);
    button->_stateIcons.emplace_back(
        UiParts::Panel(button->_stateIconObject->transform(), name.c_str(), {40, 40}, {0, 0}, UITheme::kControl));
  }
  // The label lies over the button, so it is kept from taking the touches meant for it.
  button->_descText = UiParts::WithoutTouches(UiParts::RichLabel(t, "_descText", {120, 40}, {20, 0}, 18));
  button->_timerBar = UiParts::Rect(t, "_timerBar", {160, 12}, {0, -32});
  button->_timerGauge =
      UiParts::Panel(button->_timerBar->transform(), "_timerGauge", {160, 12}, {0, 0}, UITheme::kControl);
  button->_timerText = UiParts::RichLabel(button->_timerBar->transform(), "_timerText", {60, 20}, {100, 0}, 16);
  button->_timerBar->SetActive(false);
  return button;
}

void UIPartyRequestButton::InitControl() {
  // SetStatus and PartyRequestButton both call this, so the texts are looked up at first use and
  // then kept.
  if (_isInit) return;
  _isInit = true;
  // Indexed by the numeric state: values 0 and 1 share the invite text, and value 2 gives
  // "System_party_invite2". A change in the order of the states needs the same change here.
  _textDescState = {StringsFace::Text("menu_icon_invite"), StringsFace::Text("menu_icon_invite"),
                    StringsFace::Text("System_party_invite2"), StringsFace::Text("btn_action02")};
}

engine::Button* UIPartyRequestButton::PartyRequestButton() {
  InitControl();
  return _button.Get();
}

void UIPartyRequestButton::SetPartyRequestButton(engine::Button* button) { _button = button; }

void UIPartyRequestButton::SetStatus(PartyRequestState state, float currentTime, float targetTime) {
  InitControl();
  _partyState = state;
  SetPartyStateIcon(state);
  SetPartyStateText(state);
  const bool requesting = state == PartyRequestState::RequestingParty;
  if (_timerBar) _timerBar->SetActive(requesting);
  // Leaving the request state stops the countdown, so a late finish does not reach the owner. The
  // two times matter only while requesting.
  if (!requesting) {
    MirelTimerEvent::Stop(TimerHash, false);
    return;
  }
  if (_timerGauge) _timerGauge->SetFillAmount(0);
  engine::Ref<UIPartyRequestButton> self(this);
  MirelTimerEvent::Play(
      this, TimerHash, currentTime, targetTime,
      MirelTimerEvent::UpdateEvent::Function([self](float cur, float target) {
        if (UIPartyRequestButton* b = self.Get()) b->UpdatePartyRequestTimer(cur, target);
      }),
      MirelTimerEvent::FinishEvent::Function([self] {
        if (UIPartyRequestButton* b = self.Get()) b->FinishPartyRequestTimer();
      }));
}

void UIPartyRequestButton::SetPartyStateIcon(PartyRequestState state) {
  if (!_stateIconObject || _stateIcons.empty()) return;
  // The whole icon holder is hidden during a request, so the icons under it need no change.
  if (state == PartyRequestState::RequestingParty) {
    _stateIconObject->SetActive(false);
    return;
  }
  // Needed because an earlier request may have hidden the holder. For state value 3 only
  // _stateIcons[3] is then switched on; a value beyond the list leaves all of them off.
  _stateIconObject->SetActive(true);
  for (std::size_t i = 0; i < _stateIcons.size(); ++i) {
    if (_stateIcons[i]) _stateIcons[i]->sceneObject()->SetActive(static_cast<int>(i) == static_cast<int>(state));
  }
}

void UIPartyRequestButton::SetPartyStateText(PartyRequestState state) {
  const auto index = static_cast<std::size_t>(state);
  // A state without an entry keeps the previous text. A negative value becomes a very large index
  // in the cast and fails the same check.
  if (_descText && index < _textDescState.size()) _descText->SetText(_textDescState[index]);
}

void UIPartyRequestButton::UpdatePartyRequestTimer(float cur, float target) {
  // Drawing needs both the gauge and the text; if one is missing, neither is updated, but the
  // countdown still runs to its end.
  if (!sceneObject()->activeInHierarchy() || !_timerGauge || !_timerText) return;
  PartyRequestCountdown::Show(_timerText.Get(), _timerGauge.Get(), cur, target);
}

void UIPartyRequestButton::FinishPartyRequestTimer() {
  if (onFinishedRequest) onFinishedRequest();
}

// Stops only the timer. The stored state, icon, text and bar stay until SetStatus is called.
void UIPartyRequestButton::Reset() { MirelTimerEvent::Stop(TimerHash, false); }

// Ends the timer with the button, so that it does not keep running under a name nobody will use
// again.
void UIPartyRequestButton::OnDestroy() { MirelTimerEvent::Stop(TimerHash, false); }
