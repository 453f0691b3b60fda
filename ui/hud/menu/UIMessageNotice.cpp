/*
 * Plays the current notices one after another in a masked banner and closes once a whole pass has
 * shown none. Awake reads the timings and the scroll speed and hooks up the close button; OnOpen
 * starts Play, which keeps going round the shared notification list. A text wider than the mask
 * scrolls, any other stands centred.
 */
#include "ui/hud/menu/UIMessageNotice.h"

#include <string>

#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "services/ContentRowsFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/DataMessage.h"
#include "ui/hud/menu/SourceNotificationClose.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace UI::Message {

namespace {

int ValueOf(const char* key) {
  return MirelUtil::ConvertStringtoInt(ContentRowsFace::Get().GetValueStringByKeystring(key));
}

}  // namespace

void UIMessageNotice::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageNotice>();
  view->_canvasGroupRoot = root.AddComponent<engine::CanvasGroup>();
  view->_tweenScaleRoot = UIMessageTweens::AddScale(root, {1.0f, 0.0f, 1.0f}, 0.2f);
  engine::SceneObject* mask = UiParts::Rect(root.transform(), "Mask");
  mask->AddComponent<engine::RectMask2D>();
  auto* maskRect = dynamic_cast<engine::RectTransform*>(mask->transform());
  // Play measures each text against this width: up to 1200 it stands still, beyond that it
  // scrolls.
  maskRect->SetSizeDelta({1200.0f, 48.0f});
  view->_mask = maskRect;
  auto* label = UiParts::Rect(mask->transform(), "Message")
                    ->AddComponent<engine::RichTextLabel>();
  view->_richTextLabelMessage = label;
  engine::SceneObject* close = UiParts::Rect(root.transform(), "Close");
  close->AddComponent<engine::Image>();
  view->_buttonClose = close->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

float UIMessageNotice::SecondsOf(const char* key, float fallback) {
  const int ms = ValueOf(key);
  // The setting is in milliseconds, so 2500 gives 2.5 seconds; zero or less gives the fallback.
  return ms > 0 ? static_cast<float>(ms) / 1000.0f : fallback;
}

void UIMessageNotice::Awake() {
  _stopNextMessageDelay = SecondsOf("noti_fit_expose_time", kDefaultStopDelay);
  const int speed = ValueOf("noti_rolling_speed");
  // Units per second, as Play multiplies it by the frame time.
  _scrollSpeed = speed > 0 ? speed : kDefaultScrollSpeed;
  _scrollNextMessageDelay = SecondsOf("noti_rolling_expose_time", kDefaultScrollDelay);
  EngineEventExtensions::AddListener(
      _buttonClose.Get(),
      [self = engine::Ref<UIMessageNotice>(this)] {
        if (self) self->OnClickClose();
      },
      UISoundType::ButtonClick);
}

void UIMessageNotice::OnOpen() {
  Data::Message::RollingTargetNotification* target = Data::Message::DataMessage::RollingNotification();
  if (!target) return;
  // This delay is read again at each opening, while the scroll speed and scroll delay keep their
  // values from Awake.
  _stopNextMessageDelay = SecondsOf("noti_fit_expose_time", kDefaultStopDelay);
  // Two Play routines would write to the same label, so the old one is stopped and the pass begins
  // again.
  if (_play.IsRunning()) StopRoutine(_play);
  if (sceneObject()->activeInHierarchy()) _play = StartRoutine(Play());
}

engine::Routine UIMessageNotice::Play() {
  for (;;) {
    int count = 0;
    Data::Message::RollingTargetNotification* target = Data::Message::DataMessage::RollingNotification();
    // The count is fixed for the pass: notices added meanwhile wait for the next pass, and a list
    // that shrinks ends this one early.
    const std::size_t n = target ? target->Messages().size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
      // The list may change while the banner waits: read it afresh each time.
      target = Data::Message::DataMessage::RollingNotification();
      if (!target || i >= target->Messages().size()) break;
      // This reference and the text found through it are used only before the first wait, because
      // the list may change during it.
      PopupNoticeData& notice = target->Messages()[i];
      if (notice.IsClose || !notice.IsViewByTime(MirelUtil::UnixTimeNow())) continue;
      const auto text = notice.Texts.find(MirelLanguageSetting::GetLanguageApp().str());
      if (text == notice.Texts.end()) {
        // A notice without a text in the app's language is marked closed, so later passes skip it.
        notice.IsClose = true;
        continue;
      }
      ++count;
      engine::RichTextLabel* label = _richTextLabelMessage.Get();
      if (label) label->SetText(UIRichText::Escape(text->second));
      UIMessageTweens::Restart(_tweenScaleRoot.Get());
      // The width is measured a frame after the text is set. The label and mask are then fetched
      // again, since either may be gone after the wait.
      co_await engine::NextFrame();
      label = _richTextLabelMessage.Get();
      engine::RectTransform* mask = _mask.Get();
      if (!label || !mask) continue;
      auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
      const float maskWidth = mask->rect().width;
      const float preferred = label->preferredWidth();
      const float overflow = preferred - maskWidth;
      if (overflow > 0.0f) {
        float x = 0.0f;
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        co_await MirelHelper::WaitForSeconds(_scrollNextMessageDelay);
        // A text of 1500 in a mask of 1200 overflows by 300, so x runs from 0 to -300 or just past
        // it, with a pause before and after.
        while (x > -overflow) {
          x -= engine::Time::deltaTime() * static_cast<float>(_scrollSpeed);
          rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
          co_await engine::NextFrame();
        }
        co_await MirelHelper::WaitForSeconds(_scrollNextMessageDelay);
      } else {
        // A text of 400 in a mask of 1200 gets x = 600 - 200 = 400.
        rect->SetAnchoredPosition({maskWidth / 2.0f - preferred / 2.0f, rect->anchoredPosition().y});
        co_await MirelHelper::WaitForSeconds(_stopNextMessageDelay);
      }
    }
    // Nothing was open, in its time and in the app's language. Stopping here also keeps the loop
    // from spinning, as a pass that shows no notice never waits.
    if (count == 0) break;
  }
  Close();
}

void UIMessageNotice::OnClickClose() {
  Data::Message::SourceNotificationClose::Get().Update();
  // Stopped before Close, so that Play does not carry on with the next notice.
  if (_play.IsRunning()) StopRoutine(_play);
  Close();
}

}  // namespace UI::Message
