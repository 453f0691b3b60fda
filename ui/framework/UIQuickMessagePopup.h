#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

// A bubble of text that opens at the pointer, kept 20 pixels inside the
// screen, and closes on its button or on the next press outside it (not
// while a forced tutorial plays).
class UIQuickMessagePopup : public Core::UI::BaseUIView<UIQuickMessagePopup> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/UIQuickMessagePopup", .Layer = Core::UI::Layer::Popup};
  }
  // The template builder: the bubble with its message and close button.
  static constexpr const char* kBuilder = "UIQuickMessagePopup";
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RectTransform> _transformRoot;
  engine::Ref<engine::SceneObject> _sceneObjectTouchArea;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;
  engine::Ref<engine::Button> _buttonClose;
  std::function<void()> EventClose;

  void Show(const std::string& message, std::function<void()> onCloseEvent = nullptr);
  void SetOnScreenPosition(engine::Vector2 targetPos);
  void Hide();
  // The primary pointer is held, the panel is active and the pointer is not
  // inside the panel's rectangle.
  static bool OnClickOutside(engine::SceneObject* panel);

 protected:
  void Start() override;
  void Update() override;
};
