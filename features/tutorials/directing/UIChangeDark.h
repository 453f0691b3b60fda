#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The screen going dark with a line of text, closing itself 3 seconds
// after its last text (Shortcut.Directing.ChangeDarkPlay opens it).
class UIChangeDark : public Core::UI::BaseUIView<UIChangeDark> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Directing/UIChangeDark";
  static constexpr const char* kBuilder = "UIChangeDark";
  static constexpr double kShowSeconds = 3.0;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Directing, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // ChangeDarkPlay: opens the view and shows the (already localised) text.
  static void Play(const std::string& text);

  engine::Ref<engine::RichTextLabel> _textMessage;

  // Shows the text; the 3 seconds start again.
  void Set(const std::string& text);

 private:
  engine::Routine CloseLater();

  engine::RoutineHandle _playRoutine;
};
