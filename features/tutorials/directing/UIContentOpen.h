#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Animator;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The content-unlocked banner: the content's name in its opening line,
// closing itself once its animation has run through
// (Shortcut.Directing.ContentOpenPlay opens it).
class UIContentOpen : public Core::UI::BaseUIView<UIContentOpen> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Directing/UIContentOpen";
  static constexpr const char* kBuilder = "UIContentOpen";
  static constexpr const char* kOpenState = "UI_contentsOpenType";
  // The banner's animation in the template.
  static constexpr float kOpenSeconds = 2.5f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Directing, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Animator> _animatorRoot;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;
  engine::Ref<engine::RichTextLabel> _richTextLabelOpen;

  // Shows the opening line of the content's text key and plays the banner.
  void Set(const std::string& text_key);

 protected:
  void Awake() override;
  void Update() override;
};
