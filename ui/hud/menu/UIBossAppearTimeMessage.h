#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;

namespace UI::Message {

// The ordeal tower's open or close time: one line that fades after its
// duration (0 or less: it stays); a new message replaces the text and
// restarts the time.
class UIBossAppearTimeMessage : public Core::UI::BaseUIView<UIBossAppearTimeMessage> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIBossAppearTimeMessage";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIBossAppearTimeMessage* Set(const std::string& message, float duration);
  // The action run when the message closes (once); a null action is ignored.
  UIBossAppearTimeMessage* SetOnClose(std::function<void()> onClose);

  engine::Ref<engine::CanvasGroup> _canvasGroupRoot;
  engine::Ref<TweenerScale> _tweenScaleRoot;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  // At the end of the first frame the label lays itself out again.
  engine::Routine RelayoutLabel();

  engine::RoutineHandle _fade;
  std::function<void()> _onClose;
};

}  // namespace UI::Message
