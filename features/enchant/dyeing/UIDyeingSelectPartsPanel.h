#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

// The dye parts of the picked item: one toggle per part with the part's
// colour; turning one on reports its index on the dyeing state (a shown
// part stays picked).
class UIDyeingSelectPartsPanel : public KVUI::UITemplateBehaviour<UIDyeingSelectPartsPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Dyeing/UIDyeingSelectPartsPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int kPartCount = 3;
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> title;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::vector<engine::Ref<engine::Toggle>> partToggles;
  std::vector<engine::Ref<engine::Image>> partColorIcons;

  void Show(int dyeCount, const std::vector<engine::Color>& colorArray);
  void Hide();
  void OnValueChanged(int index, bool isOn);

 protected:
  void Start() override;
};
