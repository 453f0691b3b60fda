#include "features/privateland/edit/UIViewObjectViewMode.h"

#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/UIIcon.h"

namespace UI::PrivateLand::Editing {

UIViewObjectViewMode* UIViewObjectViewMode::Build(engine::Transform* parent, int index) {
  using UI::PrivateLand::PrivateLandPieces;
  engine::Button* button =
      UiParts::CaptionButton(parent, "_uiViewFilterItem", {70, 50}, {-560.0f + index * 80.0f, 0}, PrivateLandPieces::kPress, "_uiViewFilterItemLabel", PrivateLandPieces::kLargeType);
  auto* tab = button->sceneObject()->AddComponent<UIViewObjectViewMode>();
  tab->_button = button;
  tab->_imageIcon = UiParts::Panel(button->sceneObject()->transform(), "_imageIcon", {40, 40}, {0, 0}, PrivateLandPieces::kFill);
  return tab;
}

UIViewObjectViewMode* UIViewObjectViewMode::Set(const Row& row) {
  _viewMode = row;
  if (row) ShowFilterIcon(_imageIcon.Get(), *row);
  return this;
}

void UIViewObjectViewMode::ShowFilterIcon(engine::Image* image, const SceneObjectFilterData& row) {
  if (!image) return;
  image->SetSprite(UIIcon::GetPrivateLandObjectFilter("ui/mirel/housing/" + row.slot_icon.str() + ".png"));
  image->SetNativeSize();
}

std::vector<std::string> UIViewObjectViewMode::ItemTypes(const SceneObjectFilterData& row) {
  std::vector<std::string> types;
  if (row.itemtype) {
    for (const auto& type : *row.itemtype) types.push_back(type.str());
  }
  return types;
}

}  // namespace UI::PrivateLand::Editing
