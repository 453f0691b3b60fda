/*
 * Shows one grade's points as a gauge and offers a select button while the points cover at least
 * one fusion. SetItemRarity and SetGauge fill in the display, while the text beside the gauge
 * comes ready-made from the caller. A click passes through OnClickSelect to the OnSelected
 * listener and only then changes the gauge's own mark. The flag and the highlight change together
 * in SetActiveSelectedImage, which the owner also uses to clear the gauge.
 */
#include "features/enchant/fusion/UIFusionMileageItem.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

// The button, its count label and the dark overlay share this size and position, so that they
// cover one another exactly.
constexpr engine::Vector2 kSelectSize{100, 36};
constexpr engine::Vector2 kSelectPosition{110, -18};
const engine::Color kSelectLook(0.22f, 0.3f, 0.44f, 1.0f);
// The low alpha matters: this panel covers the whole gauge, and its texts must stay readable
// through it.
const engine::Color kSelectedLook(1.0f, 0.85f, 0.2f, 0.25f);
const engine::Color kDisabledLook(0.0f, 0.0f, 0.0f, 0.55f);

}  // namespace

UIFusionMileageItem* UIFusionMileageItem::BuildTemplate(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIFusionMileageItem>();
  engine::Transform* t = root.transform();
  // Top line: the grade, its points gauge and the grade it leads to; bottom
  // line: the grade's colour, the points, and the select button with the
  // number of fusions the points allow.
  item->_gradeText =
      engine::RectLayout::At({0.5f, 0.5f}, {-120, 18}, {80, 30}).Place(UiParts::MarkupLabel(t, "GradeText"));
  item->_gauge = UiParts::Slider(t, "Gauge", {200, 14}, {20, 18});
  item->_currentGradeFill =
      engine::RectLayout::At({0.5f, 0.5f}, {-155, -18}, {24, 24}).Place(UiParts::Image(t, "CurrentGradeFill"));
  item->_targetGradeImage =
      engine::RectLayout::At({0.5f, 0.5f}, {145, 18}, {24, 24}).Place(UiParts::Image(t, "TargetGradeImage"));
  item->_gaugeCountText =
      engine::RectLayout::At({0.5f, 0.5f}, {-50, -18}, {160, 28}).Place(UiParts::MarkupLabel(t, "GaugeCountText"));
  engine::SceneObject* select =
      engine::RectLayout::At({0.5f, 0.5f}, kSelectPosition, kSelectSize).Place(UiParts::Rect(t, "SelectButton"));
  select->AddComponent<engine::Image>()->SetColor(kSelectLook);
  item->_selectBtn = select->AddComponent<engine::Button>();
  // A sibling laid over the button, not its child. It must let touches through, or it would catch
  // the presses meant for the button.
  item->_fusionAbleCountText =
      UiParts::WithoutTouches(engine::RectLayout::At({0.5f, 0.5f}, kSelectPosition, kSelectSize)
                                  .Place(UiParts::MarkupLabel(t, "FusionAbleCountText")));
  item->_selectedLineImage = engine::RectLayout::Fill()
                                 .Place(UiParts::WithoutTouches(UiParts::Panel(t, "SelectedLine", kSelectedLook)))
                                 ->sceneObject();
  // Hidden at the start to agree with _isSelected, which begins as false.
  item->_selectedLineImage->SetActive(false);
  item->_disableImage = engine::RectLayout::At({0.5f, 0.5f}, kSelectPosition, kSelectSize)
                            .Place(UiParts::WithoutTouches(UiParts::Panel(t, "Disable", kDisabledLook)))
                            ->sceneObject();
  return item;
}

void UIFusionMileageItem::Start() {
  // The click callback holds a Ref and looks the item up on each press, so a press after the item
  // is gone does nothing.
  engine::Ref<UIFusionMileageItem> self(this);
  if (engine::Button* button = _selectBtn.Get()) {
    button->onClick.Add([self] {
      if (UIFusionMileageItem* item = self.Get()) item->OnClickSelect();
    });
  }
}

void UIFusionMileageItem::OnClickSelect() {
  // The wish is worked out before the listener runs, because the listener may clear this gauge.
  // With the gauge selected, the wish is false; inverting the flag after the clearing would give
  // true and select it again.
  const bool selected = !_isSelected;
  if (OnSelected) OnSelected(selected, *this);
  // Has to follow OnSelected: the mileage widget clears every gauge in there, and this line puts
  // the clicked one's mark back.
  SetActiveSelectedImage(selected);
}

void UIFusionMileageItem::SetItemRarity(int rarity) {
  _rarity = rarity;
  if (engine::Text* text = _gradeText.Get()) text->SetText(MirelHelper::ItemRarityToString(rarity));
  if (engine::Image* fill = _currentGradeFill.Get()) fill->SetColor(MirelUtil::GetGradeColor(rarity));
  // A fusion leads one grade up, so rarity 3 shows the colour of 4 as its target.
  if (engine::Image* target = _targetGradeImage.Get()) target->SetColor(MirelUtil::GetGradeColor(rarity + 1));
}

// Fills the bar and opens or closes the select button from the same two numbers. With 250 of 100
// the bar stands full at 100 and the count is 2; with 99 of 100 the count is 0 and the button is
// closed.
void UIFusionMileageItem::SetGauge(int current, int max) {
  if (engine::Slider* gauge = _gauge.Get()) {
    gauge->SetMaxValue(static_cast<float>(max));
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires the
    // lower bound not to exceed the upper one.
    gauge->SetValueWithoutNotify(static_cast<float>(std::clamp(current, 0, std::max(max, 0))));
  }
  // Whole fusions only, as the division drops the rest. A max of 0 or less gives 0 instead of
  // dividing by it, so 5 of 0 closes the button.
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

// Does not call OnSelected, so the owner can clear gauges without the listener hearing of it.
void UIFusionMileageItem::SetActiveSelectedImage(bool value) {
  _isSelected = value;
  if (engine::SceneObject* line = _selectedLineImage.Get()) line->SetActive(value);
}
