/*
 * Drives the alarm from two sources, a timer for the battle window and the matching state, and
 * turns both into calls on the view. Each callback holds a Ref to the alarm and goes through it to
 * reach the control, so a late event finds an empty Ref and not a dead control. Subscribe and
 * Unsubscribe frame the following, and the timer's end closes the panels and the alarms.
 */
#include "features/pvp/alliance/UIAllianceBattleAlramControl.h"

#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/UIAllianceBattleAlram.h"
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "services/PlatformFace.h"
#include "ui/widgets/controls/UICommonEnterProcess.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

using Matching = MirelAllianceBattleMatchingControl;

// Each control draws its own key, so stopping or replaying its timer does not touch the timer of
// another alarm.
UIAllianceBattleAlramControl::UIAllianceBattleAlramControl(UIAllianceBattleAlram& ui)
    : _ui(&ui), _remainTimerHash(MirelUtil::GetGuidHashString()) {}

void UIAllianceBattleAlramControl::PlayRemainTimeText(float remainTime) {
  if (remainTime <= 0) {
    MirelTimerEvent::Stop(_remainTimerHash, false);
    // Returning here plays no timer, so the finish event that closes the views is not set up
    // either.
    return;
  }
  engine::Ref<UIAllianceBattleAlram> ui = _ui;
  // The timer counts up from 0 to remainTime, not down. Playing and stopping both use this
  // control's one key.
  MirelTimerEvent::Play(
      _remainTimerHash, 0.0f, remainTime, MirelTimerEvent::UpdateEvent([ui](float cur, float target) {
        if (UIAllianceBattleAlram* alarm = ui.Get()) alarm->Control().OnUpdateRemainTimeText(cur, target);
      }),
      MirelTimerEvent::FinishEvent([ui] {
        if (UIAllianceBattleAlram* alarm = ui.Get()) alarm->Control().OnFinishRemainTimeText();
      }));
}

void UIAllianceBattleAlramControl::Subscribe() {
  engine::Ref<UIAllianceBattleAlram> ui = _ui;
  _matching.Follow(
      [ui](int status) {
        if (UIAllianceBattleAlram* alarm = ui.Get()) alarm->Control().RefreshMatching(status);
      },
      [ui](int seconds) {
        if (UIAllianceBattleAlram* alarm = ui.Get()) alarm->Control().OnUpdateEnteringText(seconds);
      });
  UIAllianceBattleAlram* alarm = _ui.Get();
  if (UICommonEnterProcess* strip = alarm ? alarm->EnterProcess() : nullptr) {
    // The matching control is looked up at the tap and not kept, so the strip holds no pointer to
    // one that may have been released since.
    strip->OnClickCancelEvent = [] { Matching::getDefault()->SendCancelAllianceMatching(); };
  }
}

void UIAllianceBattleAlramControl::Unsubscribe() {
  // A matching control released since (the play is over) keeps nothing of
  // the alarm's, so none is made again only to undo it.
  _matching.Stop();
  // The timer is keyed and does not belong to the alarm, so it has to be stopped by hand when the
  // alarm goes.
  MirelTimerEvent::Stop(_remainTimerHash, false);
}

void UIAllianceBattleAlramControl::OpenAlliancePanelUI() {
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  UIAllianceBattlePanel::OpenAndGet();
}

void UIAllianceBattleAlramControl::OnUpdateRemainTimeText(float cur, float target) {
  // The time left is the target less the time run: in a window of 90 seconds, cur at 30 gives the
  // text for 60.
  if (UIAllianceBattleAlram* alarm = _ui.Get()) alarm->SetRemainTimeText(UIAllianceBattleAlram::RemainText(target - cur));
}

void UIAllianceBattleAlramControl::OnFinishRemainTimeText() {
  UIAllianceBattlePanel::CloseAll(true);
  // This can take away the alarm that owns this control, so it comes last and no member is read
  // after it.
  UIAllianceBattleAlram::CloseAll(true);
}

// Changes the number only; whether the strip shows at all is up to RefreshMatching.
void UIAllianceBattleAlramControl::OnUpdateEnteringText(int seconds) {
  UIAllianceBattleAlram* alarm = _ui.Get();
  if (UICommonEnterProcess* strip = alarm ? alarm->EnterProcess() : nullptr) strip->SetEnteringText(std::to_string(seconds));
}

void UIAllianceBattleAlramControl::RefreshMatching(int status) {
  UIAllianceBattleAlram* alarm = _ui.Get();
  UICommonEnterProcess* strip = alarm ? alarm->EnterProcess() : nullptr;
  if (!strip) return;
  if (status == 1) {
    strip->Show();
    strip->ShowEntering();
  } else if (status == 0) {
    strip->Show();
    strip->ShowSearching();
  } else {
    strip->Hide();
  }
}
