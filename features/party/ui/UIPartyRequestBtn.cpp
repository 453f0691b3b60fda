/*
 * Drives an invite button through four states and counts down a pending request. SetStatus is
 * where the state changes: it clears the previous countdown, sets the widgets and, for
 * RequestingParty, starts a timer under the button's own name. The timer feeds
 * UpdatePartyRequestTimer, and at its end FinishPartyRequestTimer informs the owner through
 * onFinishedRequest. The state does not change by itself then; the owner has to call SetStatus
 * again.
 */
#include "features/party/ui/UIPartyRequestBtn.h"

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

// A generated name for each button keeps the entries of one list from stopping each other's
// timers. It is const because Stop must use the name that Play was given.
UIPartyRequestBtn::UIPartyRequestBtn() : partyRequestTimerHash(MirelUtil::GetGuidHashString()) {}

UIPartyRequestBtn* UIPartyRequestBtn::Build(engine::SceneObject& root) {
  auto* button = root.AddComponent<UIPartyRequestBtn>();
  engine::Transform* t = root.transform();
  engine::RichTextLabel* join = nullptr;
  button->partyReqBtn = UiParts::CaptionButton(t, "partyReqBtn", {160, 50}, {0, 0}, UITheme::kControl,
                                               "partyReqBtnText", UITheme::kFontLarge, &join);
  button->acJoinText = join;
  button->acDescText = UiParts::RichLabel(t, "acDescText", {160, 30}, {0, 35}, 18);
  // The gauge and the seconds are children of this bar, so switching the bar on or off shows or
  // hides both.
  button->acTimeBar = UiParts::Rect(t, "acTimeBar", {160, 12}, {0, -32});
  button->acTimeLimitImage =
      UiParts::Panel(button->acTimeBar->transform(), "acTimeLimitImage", {160, 12}, {0, 0}, UITheme::kControl);
  button->acTimeLimitText =
      UiParts::RichLabel(button->acTimeBar->transform(), "acTimeLimitText", {60, 20}, {100, 0}, 16);
  button->acTimeBar->SetActive(false);
  return button;
}

// Replaces the reference only; the new button gets its interactable flag at the next SetStatus.
void UIPartyRequestBtn::SetPartyReqBtn(engine::Button* button) { partyReqBtn = button; }

void UIPartyRequestBtn::SetStatus(PartyRequestBtnStateType type, float currentTime, float targetTime) {
  if (acTimeBar) acTimeBar->SetActive(false);
  // Done for each state, so setting RequestingParty again starts the countdown afresh from the
  // times passed in. The other states ignore both times.
  MirelTimerEvent::Stop(partyRequestTimerHash, false);
  _stateType = type;
  // Without a key the label keeps its text and only its visibility changes. In each state exactly
  // one of acDescText and acJoinText is on.
  auto show = [](engine::Ref<engine::RichTextLabel>& label, bool on, const char* key = nullptr) {
    if (!label) return;
    if (key) label->SetText(StringsFace::Text(key));
    label->sceneObject()->SetActive(on);
  };
  switch (type) {
    case PartyRequestBtnStateType::PosibleParty:
      if (partyReqBtn) partyReqBtn->SetInteractable(true);
      show(acDescText, false);
      show(acJoinText, true);
      break;
    case PartyRequestBtnStateType::RequestingParty: {
      if (partyReqBtn) partyReqBtn->SetInteractable(false);
      // Emptied before the bar appears, so the fill of an earlier countdown is not seen until the
      // first update.
      if (acTimeLimitImage) acTimeLimitImage->SetFillAmount(0);
      if (acTimeBar) acTimeBar->SetActive(true);
      engine::Ref<UIPartyRequestBtn> self(this);
      MirelTimerEvent::Play(
          this, partyRequestTimerHash, currentTime, targetTime,
          MirelTimerEvent::UpdateEvent::Function([self](float cur, float target) {
            if (UIPartyRequestBtn* b = self.Get()) b->UpdatePartyRequestTimer(cur, target);
          }),
          MirelTimerEvent::FinishEvent::Function([self] {
            if (UIPartyRequestBtn* b = self.Get()) b->FinishPartyRequestTimer();
          }));
      show(acDescText, true, "System_party_invite2");
      show(acJoinText, false);
      break;
    }
    case PartyRequestBtnStateType::MyParty:
      if (partyReqBtn) partyReqBtn->SetInteractable(false);
      show(acDescText, true, "System_party_play");
      show(acJoinText, false);
      break;
    // Looks like PosibleParty, with the join text on and no description, but the button cannot be
    // pressed.
    case PartyRequestBtnStateType::OffLine:
      if (partyReqBtn) partyReqBtn->SetInteractable(false);
      show(acDescText, false);
      show(acJoinText, true);
      break;
  }
}

void UIPartyRequestBtn::UpdatePartyRequestTimer(float cur, float target) {
  // A hidden entry skips only the drawing. The timer runs on, and FinishPartyRequestTimer has no
  // such check, so the owner is still told.
  if (!sceneObject()->activeInHierarchy()) return;
  PartyRequestCountdown::Show(acTimeLimitText.Get(), acTimeLimitImage.Get(), cur, target);
}

void UIPartyRequestBtn::FinishPartyRequestTimer() {
  if (onFinishedRequest) onFinishedRequest();
}

// Ends the countdown but leaves _stateType and the visible time bar as they are; SetStatus is
// needed to change those.
void UIPartyRequestBtn::Reset() { MirelTimerEvent::Stop(partyRequestTimerHash, false); }

void UIPartyRequestBtn::OnDestroy() { MirelTimerEvent::Stop(partyRequestTimerHash, false); }
