/*
 * Draws one placement cost as two overlaid bars, an icon and a text. Build makes an inactive gauge
 * that its user must activate, and Set fills it from a cost record plus the real-time cost that
 * Main reports for the same type. The difference between those two numbers drives both the text
 * and the blinking.
 */
#include "features/privateland/ui/UIPlacementCostGuage.h"

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/privateland/data/DataPlacementCost.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ElementAlphaAnimation.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UIIcon.h"
#include "util/CompositeFormat.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIPlacementCostGuage* UIPlacementCostGuage::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPlacementCostGuage", {260, 40}, {0, 0});
  auto* gauge = root->AddComponent<UIPlacementCostGuage>();
  // Both bars take the same rectangle, so their fills can be compared directly. The colour and the
  // blink belong to the confirm bar alone.
  gauge->_sliderRealTime = PrivateLandPieces::Bar(root->transform(), "_sliderRealTime", {200, 16}, {20, -8});
  gauge->_sliderConfirm = PrivateLandPieces::Bar(root->transform(), "_sliderConfirm", {200, 16}, {20, -8});
  engine::SceneObject* fill = gauge->_sliderConfirm->sceneObject();
  gauge->_fillColor = PrivateLandPieces::CostFill(*fill);
  gauge->_fillAlpha = fill->AddComponent<Core::UI::View::Element::ElementAlphaAnimation>();
  gauge->_icon = UiParts::Panel(root->transform(), "_icon", {32, 32}, {-115, 0}, UITheme::kLandFill);
  gauge->_value = UiParts::RichLabel(root->transform(), "_value", {200, 20}, {20, 10}, UITheme::kFontFine);
  root->SetActive(false);
  return gauge;
}

std::string UIPlacementCostGuage::ValueText(int value, int realTime, int max) {
  std::string out;
  if (realTime == value) {
    CompositeFormat::TryFormat("{0} / {1}", {value, max}, out);
    return out;
  }
  const std::int32_t difference = realTime - value;
  // The two values differ here, so the plus sign marks an increase and a decrease brings its own
  // minus: 120 stored, 135 in use and a maximum of 200 give 120(+15)/200, and 110 in use gives
  // 120(-10)/200.
  CompositeFormat::TryFormat("{0}<color=#f6c544>({1}{2})</color>/{3}",
                             {value, std::string(difference >= 0 ? "+" : ""), difference, max}, out);
  return out;
}

UIPlacementCostGuage* UIPlacementCostGuage::Set(const Data::PrivateLand::DataPlacementCost* cost) {
  if (!cost) return this;
  const int realTime = Data::PrivateLand::Main::GetRealTimeUsingPlacementCost(cost->Type);
  for (engine::Slider* slider : {_sliderConfirm.Get(), _sliderRealTime.Get()}) {
    if (!slider) continue;
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(cost->Max));
  }
  if (_sliderConfirm) _sliderConfirm->SetValueWithoutNotify(static_cast<float>(cost->Value));
  if (_sliderRealTime) _sliderRealTime->SetValueWithoutNotify(static_cast<float>(realTime));
  // An empty icon path leaves the sprite from the previous call in place.
  if (_icon && !cost->IconPath.empty()) _icon->SetSprite(UIIcon::GetPrivateLandObjectFilter(cost->IconPath));
  if (_fillColor) _fillColor->Set(cost->Sort);
  UiParts::SetText(_value.Get(), ValueText(cost->Value, realTime, cost->Max));
  if (_fillAlpha) {
    if (realTime == cost->Value) {
      // A gauge is reused for later costs, so a blink started earlier has to be stopped once the
      // values agree.
      _fillAlpha->Stop();
    } else {
      _fillAlpha->Play();
    }
  }
  return this;
}

}  // namespace UI::PrivateLand
