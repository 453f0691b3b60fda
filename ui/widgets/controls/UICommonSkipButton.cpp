/*
 * Runs a button that skips on a short press and does a larger skip when held. Pointer events from
 * the touch area start and stop a routine that fills the progress image; if it completes, it fires
 * the long click while the pointer is still down. A flag carries that outcome to the release,
 * which then leaves out the short click and resets the visuals for the next press.
 */
#include "ui/widgets/controls/UICommonSkipButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

void UICommonSkipButton::BuildTemplate(engine::SceneObject& root) {
  auto child = [](engine::SceneObject& parent, const char* name) {
    return UiParts::Rect(parent.transform(), name);
  };
  // Kept inactive while it is assembled, because Awake needs the touch area and label already
  // assigned. Activation at the end runs it.
  root.SetActive(false);
  auto* button = root.AddComponent<UICommonSkipButton>();
  engine::SceneObject* skip = child(root, "Skip");
  skip->AddComponent<engine::Image>();
  engine::RectTransform::Of(skip)->SetSizeDelta({160.0f, 80.0f});
  button->_sceneObjectSkip = skip;
  // The looks sit under the touch area, so that its events reach it.
  button->_sceneObjectAllSkipIcon = child(*skip, "AllSkipIcon");
  engine::SceneObject* progress = child(*skip, "ProgressIcon");
  button->_imageProgressIcon = progress->AddComponent<engine::Image>();
  // The tween is added while its object is inactive and is disabled before reactivation, so it
  // doesn't play until a long click completes.
  progress->SetActive(false);
  auto* move = progress->AddComponent<TweenerMoveUI>();
  move->repeat_ = 1;
  move->SetEnabled(false);
  progress->SetActive(true);
  button->_tweenerMoveUIProgressIcon = move;
  button->_sceneObjectEffCommonButtonReaction01 = child(*skip, "Reaction");
  button->_richTextLabelSkip = child(*skip, "Label")->AddComponent<engine::RichTextLabel>();
  root.SetActive(true);
}

void UICommonSkipButton::Awake() {
  _isEnableLongTouch = true;
  if (_sceneObjectAllSkipIcon) _sceneObjectAllSkipIcon->SetActive(true);
  if (engine::TextBase* label = _richTextLabelSkip.Get()) {
    label->sceneObject()->SetActive(true);
    label->SetText(StringsFace::Text("cutscene_skip"));
  }
  engine::SceneObject* skip = _sceneObjectSkip.Get();
  // Without a touch area there is nothing to receive pointer events, so no trigger is set up.
  if (!skip) return;
  engine::EventTrigger* trigger = skip->GetComponent<engine::EventTrigger>();
  // An existing trigger is reused, and the handlers are added to it.
  if (!trigger) trigger = skip->AddComponent<engine::EventTrigger>();
  _eventTrigger = trigger;
  engine::Ref<UICommonSkipButton> self(this);
  AddEvent(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
    if (self) self->OnPointerDown();
  });
  AddEvent(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
    if (self) self->OnPointerUp();
  });
}

void UICommonSkipButton::AddEvent(engine::EventTriggerType type, std::function<void(engine::BaseEventData&)> callback) {
  if (engine::EventTrigger* trigger = _eventTrigger.Get()) trigger->Add(type).Add(std::move(callback));
}

// Turning this off also hides the icon and label, but a short press still works because
// OnPointerUp doesn't check the flag.
void UICommonSkipButton::SetEnableLongClick(bool enable) {
  if (_sceneObjectAllSkipIcon) _sceneObjectAllSkipIcon->SetActive(enable);
  if (_richTextLabelSkip) _richTextLabelSkip->sceneObject()->SetActive(enable);
  _isEnableLongTouch = enable;
}

void UICommonSkipButton::OnPointerDown() {
  if (!_isEnableLongTouch) return;
  // Ends any earlier count, so two routines never drive the progress image together.
  LongClickStop();
  _longClickProcess = StartRoutine(LongClickProcess());
}

void UICommonSkipButton::OnPointerUp() {
  // The flag must be read before Reset clears it. After a completed long click it is true, and the
  // release fires nothing more.
  if (!_isExcuteLongClick && _onClick) _onClick();
  Reset();
}

void UICommonSkipButton::LongClickStop() {
  if (_longClickProcess.IsRunning()) StopRoutine(_longClickProcess);
  _longClickProcess = {};
}

void UICommonSkipButton::Reset() {
  LongClickStop();
  _isExcuteLongClick = false;
  if (_tweenerMoveUIProgressIcon) _tweenerMoveUIProgressIcon->SetEnabled(false);
  if (_imageProgressIcon) _imageProgressIcon->SetFillAmount(0.0f);
  if (_sceneObjectEffCommonButtonReaction01) _sceneObjectEffCommonButtonReaction01->SetActive(false);
}

engine::Routine UICommonSkipButton::LongClickProcess() {
  _isExcuteLongClick = false;
  float t = 0.0f;
  // With a time of 1 and frames of 0.25, t = 1 still passes the test, so five frames run. A time
  // of 0 gives one pass, where the fill is set to 1 to avoid dividing by zero.
  while (t <= _longClickTime) {
    t += engine::Time::deltaTime();
    if (_imageProgressIcon) _imageProgressIcon->SetFillAmount(_longClickTime > 0.0f ? t / _longClickTime : 1.0f);
    co_await engine::NextFrame();
  }
  EngineEventExtensions::Play(UISoundType::Skip);
  if (_tweenerMoveUIProgressIcon) _tweenerMoveUIProgressIcon->SetEnabled(true);
  if (engine::SceneObject* effect = _sceneObjectEffCommonButtonReaction01.Get()) {
    effect->SetActive(true);
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  }
  // The handle is dropped before the callback, so a LongClickStop reached from _onLongClick finds
  // nothing to stop instead of stopping the routine it is called from.
  _longClickProcess = {};
  // Set before the callback and only after the full hold, so a press released early still counts
  // as a click.
  _isExcuteLongClick = true;
  if (_onLongClick) _onLongClick();
}
