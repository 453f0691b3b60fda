#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class UIFusionMileageItem;

// The fusion window's mileage widget, shared by the servant and the costume
// tab: a description and two gauges (the lower grade first). At most one
// gauge is selected; a click on the selected one unselects it. The active
// screen hears each selection with the gauge's grade.
class UIFusionMileage : public engine::Behaviour {
 public:
  static constexpr int kGaugeCount = 2;
  static UIFusionMileage* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _descText;
  std::array<engine::Ref<UIFusionMileageItem>, kGaugeCount> _uiFusionMileageItems;

  // Every gauge unselected.
  void Clear();
  UIFusionMileageItem* MileageItem(int index) const;
  void SetDescText(const std::string& text);
  // The shown tab's set-up: every gauge unselected, and a gauge's selection
  // (selected, its rarity) goes to `action`.
  void OnInitialized(std::function<void(bool, int)> action);

 protected:
  void Start() override;

 private:
  void OnSelected(bool value, UIFusionMileageItem& item);

  std::function<void(bool selected, int rarity)> OnSelectedMileageItem;
};
