#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;

namespace UI::Message {

// The rolling operator-notice banner: pass after pass it shows each rolling
// notification that is open, in its time window and written in the app's
// language; a text wider than the banner scrolls left, a narrower one is
// centred and held. It closes after a pass that showed nothing, or by its
// close button, which closes every notification. Texts show as written
// (markup escaped).
class UIMessageNotice : public Core::UI::BaseUIView<UIMessageNotice> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageNotice";
  // Used when the system values are missing or not positive.
  static constexpr float kDefaultStopDelay = 3.0f;
  static constexpr float kDefaultScrollDelay = 1.0f;
  static constexpr int kDefaultScrollSpeed = 100;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::NoticeMessage, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnOpen() override;
  void OnClickClose();

  engine::Ref<engine::CanvasGroup> _canvasGroupRoot;
  engine::Ref<TweenerScale> _tweenScaleRoot;
  engine::Ref<engine::RectTransform> _mask;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;
  engine::Ref<engine::Button> _buttonClose;

  float _stopNextMessageDelay = kDefaultStopDelay;
  float _scrollNextMessageDelay = kDefaultScrollDelay;
  int _scrollSpeed = kDefaultScrollSpeed;

 protected:
  void Awake() override;

 private:
  static float SecondsOf(const char* key, float fallback);
  engine::Routine Play();

  engine::RoutineHandle _play;
};

}  // namespace UI::Message
