#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerScale;

namespace UI::Message {

// The floor or stage title on entering a map piece: it shows while its
// scale tween plays and closes when the tween ends.
class UIMessageFloorInformation : public Core::UI::BaseUIView<UIMessageFloorInformation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIMessage/UIMessageFloorInformation";
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Hud}; }
  static void BuildTemplate(engine::SceneObject& root);

  UIMessageFloorInformation* Set(const std::string& floor, const std::string& name);
  void OnOpen() override;

  engine::Ref<TweenerScale> _tweenScale;
  engine::Ref<engine::RichTextLabel> _richTextLabelFloor;
  engine::Ref<engine::RichTextLabel> _richTextLabelName;

 protected:
  void Awake() override;
};

}  // namespace UI::Message
