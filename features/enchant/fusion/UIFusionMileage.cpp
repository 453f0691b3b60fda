/*
 * Builds a caption with two gauges below it and keeps the gauges mutually exclusive. Each gauge
 * reports a click to the widget, which unselects both gauges and passes the wish and the gauge's
 * rarity to the one listener set through OnInitialized. The clicked gauge then marks itself, after
 * the listener has returned.
 */
#include "features/enchant/fusion/UIFusionMileage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "ui/framework/UiParts.h"

UIFusionMileage* UIFusionMileage::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIFusionMileage>();
  // The caption on top, the gauges one under the other below it.
  widget->_descText = engine::RectLayout::At({0.5f, 0.5f}, {0, 80}, {340, 36})
                          .Place(UiParts::MarkupLabel(root.transform(), "DescText"));
  for (int i = 0; i < kGaugeCount; ++i) {
    // Gauge 0 sits at y 20 and gauge 1 at -56; the step of 76 against a height of 70 leaves 6
    // between them.
    engine::SceneObject* gauge =
        engine::RectLayout::At({0.5f, 0.5f}, {0, 20.0f - 76.0f * static_cast<float>(i)}, {340, 70})
            .Place(UiParts::Rect(root.transform(), "MileageItem" + std::to_string(i)));
    widget->_uiFusionMileageItems[i] = UIFusionMileageItem::BuildTemplate(*gauge);
  }
  return widget;
}

void UIFusionMileage::Start() {
  engine::Ref<UIFusionMileage> self(this);
  for (auto& ref : _uiFusionMileageItems) {
    if (UIFusionMileageItem* item = ref.Get()) {
      item->OnSelected = [self](bool value, UIFusionMileageItem& gauge) {
        if (UIFusionMileage* widget = self.Get()) widget->OnSelected(value, gauge);
      };
    }
  }
}

void UIFusionMileage::OnSelected(bool value, UIFusionMileageItem& item) {
  // Clears the clicked gauge too. That works because the gauge sets its own mark once this call
  // returns; marking it here instead would be overwritten.
  Clear();
  if (OnSelectedMileageItem) OnSelectedMileageItem(value, item.Rarity());
}

void UIFusionMileage::Clear() {
  for (auto& ref : _uiFusionMileageItems) {
    if (UIFusionMileageItem* item = ref.Get()) item->SetActiveSelectedImage(false);
  }
}

UIFusionMileageItem* UIFusionMileage::MileageItem(int index) const {
  return index >= 0 && index < kGaugeCount ? _uiFusionMileageItems[index].Get() : nullptr;
}

void UIFusionMileage::SetDescText(const std::string& text) {
  if (engine::Text* label = _descText.Get()) label->SetText(text);
}

void UIFusionMileage::OnInitialized(std::function<void(bool, int)> action) {
  // Replaces the earlier listener, so only the latest caller hears clicks. The Clear that follows
  // does not reach it.
  OnSelectedMileageItem = std::move(action);
  Clear();
}
