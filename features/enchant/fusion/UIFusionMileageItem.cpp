#include "features/enchant/fusion/UIFusionMileageItem.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

}  // namespace

UIFusionMileageItem* UIFusionMileageItem::BuildTemplate(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIFusionMileageItem>();
  item->_gradeText = UiParts::MarkupLabel(root.transform(), "GradeText");
  item->_gauge = UiParts::Rect(root.transform(), "Gauge")->AddComponent<engine::Slider>();
  item->_currentGradeFill = UiParts::Image(root.transform(), "CurrentGradeFill");
  item->_targetGradeImage = UiParts::Image(root.transform(), "TargetGradeImage");
  item->_gaugeCountText = UiParts::MarkupLabel(root.transform(), "GaugeCountText");
  engine::SceneObject* select = UiParts::Rect(root.transform(), "SelectButton");
  select->AddComponent<engine::Image>();
  item->_selectBtn = select->AddComponent<engine::Button>();
  item->_fusionAbleCountText = UiParts::WithoutTouches(UiParts::MarkupLabel(root.transform(), "FusionAbleCountText"));
  item->_selectedLineImage = UiParts::Rect(root.transform(), "SelectedLine");
  item->_selectedLineImage->SetActive(false);
  item->_disableImage = UiParts::Rect(root.transform(), "Disable");
  return item;
}

void UIFusionMileageItem::Start() {
  engine::Ref<UIFusionMileageItem> self(this);
  if (engine::Button* button = _selectBtn.Get()) {
    button->onClick.Add([self] {
      if (UIFusionMileageItem* item = self.Get()) item->OnClickSelect();
    });
  }
}

void UIFusionMileageItem::OnClickSelect() {
  const bool selected = !_isSelected;
  if (OnSelected) OnSelected(selected, *this);
  SetActiveSelectedImage(selected);
}

void UIFusionMileageItem::SetItemRarity(int rarity) {
  _rarity = rarity;
  if (engine::Text* text = _gradeText.Get()) text->SetText(MirelHelper::ItemRarityToString(rarity));
  if (engine::Image* fill = _currentGradeFill.Get()) fill->SetColor(MirelUtil::GetGradeColor(rarity));
  if (engine::Image* target = _targetGradeImage.Get()) target->SetColor(MirelUtil::GetGradeColor(rarity + 1));
}

void UIFusionMileageItem::SetGauge(int current, int max) {
  if (engine::Slider* gauge = _gauge.Get()) {
    gauge->SetMaxValue(static_cast<float>(max));
    gauge->SetValueWithoutNotify(static_cast<float>(std::clamp(current, 0, std::max(max, 0))));
  }
  const int count = max > 0 ? current / max : 0;
  SetFusionAbleCountText(CompositeFormat::Format(StringsFace::Text("comn_numCount"), {count}));
  if (engine::Button* button = _selectBtn.Get()) button->SetInteractable(count > 0);
  if (engine::SceneObject* overlay = _disableImage.Get()) overlay->SetActive(count < 1);
}

void UIFusionMileageItem::SetGaugeCountText(const std::string& text) {
  if (engine::Text* label = _gaugeCountText.Get()) label->SetText(text);
}

void UIFusionMileageItem::SetFusionAbleCountText(const std::string& text) {
  if (engine::Text* label = _fusionAbleCountText.Get()) label->SetText(text);
}

void UIFusionMileageItem::SetActiveSelectedImage(bool value) {
  _isSelected = value;
  if (engine::SceneObject* line = _selectedLineImage.Get()) line->SetActive(value);
}
