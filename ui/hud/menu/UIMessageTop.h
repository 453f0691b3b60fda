#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/menu/UIMessageLines.h"

namespace UI::Message {

// The top message lines: one line per line key, newest first; a message for
// an open key replaces that line's text and restarts its time.
class UIMessageTop : public Core::UI::BaseUIView<UIMessageTop> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageTop";
  static constexpr const char* kLineIdPrefix = "MessageTop#";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "MessageTop", .Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageTop();

  UIMessageTop* Set(const std::string& message, float duration, int layer);
  UIMessageTop* SetMessageWithButton(const std::string& message, float duration, int layer, int buttonType,
                                     const std::string& title, std::function<void()> onClick);
  const std::vector<std::string>& OpenKeys() const { return _lines.OpenKeys(); }

  engine::Ref<engine::SceneObject> _sceneObjectRoot;

  void OnClose() override;

 private:
  UIMessageLines _lines;
};

}  // namespace UI::Message
