/*
 * Declares a view for message lines that stand apart from the top lines: it has its own
 * UIMessageLines and id prefix, and takes plain text without a button.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/menu/UIMessageLines.h"

namespace UI::Message {

// The secondary top message lines, kept as the top lines are.
class UIMessageTopSub : public Core::UI::BaseUIView<UIMessageTopSub> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageTopSub";
  // With layer 100 a line's id is MessageTopSub#100, so it can't clash with MessageTop#100 of the
  // top lines.
  static constexpr const char* kLineIdPrefix = "MessageTopSub#";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .isPool = true};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageTopSub();

  UIMessageTopSub* Set(const std::string& message, float duration, int layer);
  const std::vector<std::string>& OpenKeys() const { return _lines.OpenKeys(); }

  engine::Ref<engine::SceneObject> _sceneObjectRoot;

  void OnClose() override;

 private:
  UIMessageLines _lines;
};

}  // namespace UI::Message
