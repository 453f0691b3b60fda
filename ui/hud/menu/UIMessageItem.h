#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;

namespace UI::Message {

// One message line: a text that shows for its duration, then fades for
// about half a second and closes; a duration of 0 or less keeps it until it
// is closed from outside. Button type 6 adds a move button that fades with
// the line.
class UIMessageItem : public Core::UI::BaseUIView<UIMessageItem> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageItem";
  static constexpr int kButtonMove = 6;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .OpenMode = Core::UI::OpenMode::Multi,
            .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageItem* Set(const std::string& message, float duration);
  UIMessageItem* SetButton(int buttonType, const std::string& title, std::function<void()> onClickEvent);
  // The action run when the line closes (once); a null action is ignored.
  UIMessageItem* SetOnClose(std::function<void()> onClose);

  float Duration() const { return _duration; }

  engine::Ref<engine::CanvasGroup> _canvasGroupRoot;
  engine::Ref<TweenerScale> _tweenScaleRoot;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;
  engine::Ref<engine::CanvasGroup> _canvasGroupButton;
  engine::Ref<TweenerScale> _tweenScaleButton;
  engine::Ref<engine::SceneObject> _sceneObjectButtonGroup;
  engine::Ref<engine::Button> _buttonMove;
  engine::Ref<engine::RichTextLabel> _richTextLabelButtonTitle;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ResetButtons();
  void StartFade(engine::RoutineHandle& handle, engine::CanvasGroup* target);
  engine::Routine MarkLayoutAtEndOfFrame();

  float _duration = 3.0f;
  engine::RoutineHandle _rootFade;
  engine::RoutineHandle _buttonFade;
  std::function<void()> _onClose;
  std::function<void()> _onPositiveAction;
};

}  // namespace UI::Message
