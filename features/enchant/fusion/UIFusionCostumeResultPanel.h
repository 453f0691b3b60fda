#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace KVNF {
class InvenItem;
}

// The view of a costume fusion's new costume: the item detail panel in its
// fusion-result form (no buttons) over the effect of its grade, and a close
// button that closes the panel and the view.
class UIFusionCostumeResultPanel : public Core::UI::BaseUIView<UIFusionCostumeResultPanel> {
 public:
  static constexpr const char* kBuilder = "UIFusionCostumeResultPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Fusion/UIFusionCostumeResultPanel";
  static constexpr int kGrades = 5;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The item detail panel (UIItemDetailTooltipInvenPanel, made there on
  // first use).
  engine::Ref<engine::SceneObject> _uiItemDetailTooltipInvenPanel;
  engine::Ref<engine::Button> _closeBtn;
  std::vector<engine::Ref<engine::SceneObject>> _result0Effects;
  std::vector<engine::Ref<engine::SceneObject>> _result1Effects;

  void SetItemTooltip(const KVNF::InvenItem& item);
  // The effects of that index shown, the others hidden.
  void ShowEffect(int index);
  void HideEffects();
  int ShownItemKey() const { return _shownKey; }

 protected:
  void Start() override;

 private:
  int _shownKey = 0;
};
