#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Message {

// The progress message: one text with a close button and a sound; it fades
// over a second after its duration (0 or less: it stays until closed).
class UIMessageProgress : public Core::UI::BaseUIView<UIMessageProgress> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageProgress";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Set(const std::string& message, float duration);
  void Stop();

  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::CanvasGroup> _canvasGroupRoot;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;

 protected:
  void Awake() override;

 private:
  engine::RoutineHandle _fade;
};

}  // namespace UI::Message
