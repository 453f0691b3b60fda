/*
 * Builds and fills one filter toggle, whose icon colour follows the toggle state. The listener
 * added in BuildTemplate recolours the icon when the toggle reports a change, and Set does so
 * itself after loading the icon.
 */
#include "features/servants/ui/slots/UIViewFilterItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Servant {

using Core::UI::View::Element::ElementSaveColor;
using Core::UI::View::Element::ElementToggle;

UIViewFilterItem* UIViewFilterItem::BuildTemplate(engine::SceneObject& root) {
  UITheme::Paint(root, UITheme::kCard);
  auto* item = root.AddComponent<UIViewFilterItem>();
  item->_toggle = root.AddComponent<ElementToggle>();
  engine::SceneObject* icon = UiParts::Rect(root.transform(), "Icon");
  item->_icon = icon->AddComponent<engine::Image>();
  item->_iconColor = icon->AddComponent<ElementSaveColor>();
  engine::Ref<UIViewFilterItem> self(item);
  item->_toggle->OnToggleChange.Add([self](bool isOn) {
    if (UIViewFilterItem* i = self.Get()) i->SetColor(isOn);
  });
  return item;
}

void UIViewFilterItem::SetColor(bool isOn) {
  _colorIndex = isOn ? 0 : 1;
  if (ElementSaveColor* color = _iconColor.Get()) color->Set(_colorIndex);
}

UIViewFilterItem* UIViewFilterItem::Set(const std::string& value, const std::string& iconPath) {
  FilterValue = value;
  if (engine::Image* icon = _icon.Get()) {
    icon->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(iconPath));
    // Native size comes from the sprite, so it has to be applied after the new one is set.
    icon->SetNativeSize();
  }
  // A pooled item can be refilled while its toggle is already on, so the colour is taken from the
  // current state; without a toggle it counts as off.
  const ElementToggle* toggle = _toggle.Get();
  SetColor(toggle && toggle->IsToggle());
  return this;
}

}  // namespace UI::Servant
