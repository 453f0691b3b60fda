#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
}  // namespace engine

// The description of a monthly product, opened inside its slot. Its close
// button or a press outside it closes it, except while a forced tutorial
// plays. Main thread only.
class UIMonthlyRewardInfoPopup : public Core::UI::BaseUIView<UIMonthlyRewardInfoPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UIMonthlyRewardInfoPopup";
  static constexpr const char* kBuilder = "UIMonthlyRewardInfoPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIMonthlyRewardInfoPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetDesc(const std::string& descKey);
  // A press outside the popup: it closes unless a forced tutorial plays.
  void OnClickOutside();
  bool IsClosed() const { return _closed; }

  engine::Ref<engine::RichTextLabel> titleLabel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RichTextLabel> descLabel;

 protected:
  void Awake() override;

 private:
  void Hide();

  bool _isInit = false;
  bool _closed = false;
};
