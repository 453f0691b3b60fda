/*
 * Builds and fills one row that sets a placement cost against its limit. Set takes the name,
 * colour and icon from the static row of the cost type, and the numbers from the server's record.
 */
#include "features/privateland/ui/UIViewPlacementCostItem.h"

#include "data/rows/GamePlacementCostTypeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UIIcon.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIViewPlacementCostItem* UIViewPlacementCostItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewPlacementCostItem", {420, 36}, {0, 0});
  auto* row = root->AddComponent<UIViewPlacementCostItem>();
  row->_icon = UiParts::Panel(root->transform(), "_icon", {30, 30}, {-190, 0}, UITheme::kLandFill);
  row->_name = UiParts::RichLabel(root->transform(), "_name", {120, 30}, {-110, 0}, UITheme::kFontFine);
  row->_slider = PrivateLandPieces::Bar(root->transform(), "_slider", {160, 14}, {40, 0});
  // The fill colour is attached to the slider's object, so the bar has to be built before this
  // line.
  row->_fillColor = PrivateLandPieces::CostFill(*row->_slider->sceneObject());
  row->_value = UiParts::RichLabel(root->transform(), "_value", {90, 30}, {165, 0}, UITheme::kFontFine);
  return row;
}

void UIViewPlacementCostItem::Set(const KVNF::PrivateStage_Default_Info_Cost& cost) {
  // The static data holds a row for every cost type the server sends.
  const auto type = GamePlacementCostTypeData::GetByType(NullableString(cost.point_type()));
  if (type) {
    UiParts::Write(_name.Get(), type->name.str());
    if (_fillColor) _fillColor->Set(type->sort);
    if (_icon) _icon->SetSprite(UIIcon::GetPrivateLandObjectFilter(type->icon.str() + ".png"));
  }
  if (_slider) {
    // The range is set before the value, so that the value is placed against this record's maximum
    // and not the one from an earlier Set. A current cost of 30 with a maximum of 120 fills a
    // quarter of the bar. Setting the value without notifying keeps a redraw from looking like a
    // user's change.
    _slider->SetMinValue(0);
    _slider->SetMaxValue(static_cast<float>(cost.max()));
    _slider->SetValueWithoutNotify(static_cast<float>(cost.current()));
  }
  UiParts::WriteFormat(_value.Get(), "comn_max_rate",
                       {static_cast<double>(cost.current()), static_cast<double>(cost.max())});
}

}  // namespace UI::PrivateLand
