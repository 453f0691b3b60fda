/*
 * Runs a package box through its phases, each phase's end report choosing the next. With touch
 * opening, start leads to loop, which waits for a touch before end; without it, start leads
 * straight to end. The close callback runs when the end animation finishes, or from Hide if the
 * view goes earlier or its model never came.
 */
#include "features/tutorials/directing/UIDirectingPackageOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "features/tutorials/directing/DirectingStateName.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

void UIDirectingPackageOpen::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIDirectingPackageOpen>();
  BuildParts(root, *view);
  engine::SceneObject* visuals = view->_transformRoot->sceneObject();
  view->_richTextLabelJackpotTitle = UiParts::RichLabel(visuals->transform(), "jackpotTitle");
  view->_richTextLabelJackpotDesc = UiParts::RichLabel(visuals->transform(), "jackpotDesc");
}

void UIDirectingPackageOpen::InitControl() {
  // Once set up, a repeated call must not hide jackpot lines that a request has since shown.
  if (_isInit) return;
  DirectingOpenCore::InitControl();
  ShowJackpot(false);
}

IDirectingUI* UIDirectingPackageOpen::SetData(const DirectingData& data) {
  KeepRequest(data);
  _jackpotValue = data.intParam2;
  DirectingUICore::SetData(data);
  // Comes after the base call, so the lines end up as this request wants them whatever that call
  // did to them.
  SetJackpotTexts();
  return this;
}

IDirectingUI* UIDirectingPackageOpen::Show(std::function<void()> onLoadCompleted) {
  KeepLoadCompleted(std::move(onLoadCompleted));
  StartRoutine(StartAfter(kStartDelaySeconds));
  return this;
}

void UIDirectingPackageOpen::Hide() {
  ShowSkipHint(false);
  ShowJackpot(false);
  // Before its end the directing tells its requester it is over; so does
  // one whose model never came.
  if (_curState != DirectingState::none || !_isReady) RunCloseEvent();
  DirectingUICore::Hide();
}

void UIDirectingPackageOpen::OnFinishedAnimationEnd(const std::string& context) {
  // Only the end phase matters here; the other phases move on in OnFinishedNormalizedTimeEnd.
  if (DirectingStateName::Parse(context) != DirectingState::end) return;
  // Set before the callback, so that a Hide on a ready view, whether called from the callback or
  // after the end delay, does not run the close event again.
  _curState = DirectingState::none;
  // The view is only moved away here; it is hidden when the end phase's delay has passed.
  MoveTo(kOutOfSight);
  RunCloseEvent();
}

void UIDirectingPackageOpen::OnFinishedNormalizedTimeEnd(const std::string& context) {
  // The context names the phase that has just finished, so none leads to start.
  switch (DirectingStateName::Parse(context)) {
    case DirectingState::end:
      Hide();
      return;
    case DirectingState::loop:
      SetButtonState(true);
      // With touch opening nothing is played here: the loop goes on until OnClickClose moves to
      // the end phase.
      if (_useTouchOpen) {
        ShowTouchPrompt(true);
        ShowSkipHint(false);
        return;
      }
      Play(DirectingState::end);
      return;
    case DirectingState::start:
      if (_useTouchOpen) {
        Play(DirectingState::loop);
        return;
      }
      if (_directingData.isShowSkipText) ShowSkipHint(true);
      SetButtonState(true);
      Play(DirectingState::end);
      return;
    case DirectingState::none:
      if (!_useTouchOpen) SetButtonState(false);
      Play(DirectingState::start);
      return;
  }
}

void UIDirectingPackageOpen::OnClickClose() {
  // A touch in the loop opens the box. Any other touch hides the view, and during a phase that
  // also runs the close callback early.
  if (_useTouchOpen && _curState == DirectingState::loop) {
    ShowTouchPrompt(false);
    if (_directingData.isShowSkipText) ShowSkipHint(true);
    ShowJackpot(false);
    Play(DirectingState::end);
    return;
  }
  Hide();
}

void UIDirectingPackageOpen::SetJackpotTexts() {
  // Values below 1 mean no jackpot. A value of 3 looks up "jackpot_name_3" and "jackpot_desc_3".
  if (_jackpotValue < 1) {
    ShowJackpot(false);
    return;
  }
  ShowJackpot(true);
  StringsFace& strings = StringsFace::Get();
  const std::string value = std::to_string(_jackpotValue);
  if (engine::RichTextLabel* title = _richTextLabelJackpotTitle.Get())
    title->SetText(strings.Find2(CompositeFormat::Format("jackpot_name_{0}", {value})));
  if (engine::RichTextLabel* desc = _richTextLabelJackpotDesc.Get())
    desc->SetText(strings.Find2(CompositeFormat::Format("jackpot_desc_{0}", {value})));
}

void UIDirectingPackageOpen::ShowJackpot(bool shown) {
  if (engine::RichTextLabel* title = _richTextLabelJackpotTitle.Get()) title->sceneObject()->SetActive(shown);
  if (engine::RichTextLabel* desc = _richTextLabelJackpotDesc.Get()) desc->sceneObject()->SetActive(shown);
}

bool UIDirectingPackageOpen::IsJackpotShown() const {
  engine::RichTextLabel* title = _richTextLabelJackpotTitle.Get();
  // The title stands for both lines, since ShowJackpot switches them together; without a title the
  // answer is false.
  return title && title->sceneObject()->activeSelf();
}
