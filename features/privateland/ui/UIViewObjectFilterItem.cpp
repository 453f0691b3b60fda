/*
 * Builds one theme entry of a filter list and fills it from a housing theme row. The component
 * sits on the toggle's own object, so the entry and its switch share one scene object.
 */
#include "features/privateland/ui/UIViewObjectFilterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIIcon.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

UIViewObjectFilterItem* UIViewObjectFilterItem::Build(engine::Transform* parent) {
  Core::UI::View::Element::ElementToggle* toggle =
      PrivateLandPieces::Switch(parent, "UIViewObjectFilterItem", {300, 56}, {0, 0});
  auto* item = toggle->sceneObject()->AddComponent<UIViewObjectFilterItem>();
  item->_toggle = toggle;
  item->_icon = UiParts::Panel(toggle->sceneObject()->transform(), "_icon", {44, 44}, {-120, 0}, UITheme::kLandFill);
  item->_name = UiParts::RichLabel(toggle->sceneObject()->transform(), "_name", {220, 40}, {30, 0}, UITheme::kFontBody);
  return item;
}

void UIViewObjectFilterItem::SetData(const GameHousingThemeData& data) {
  // The key is kept so that ThemeKey can tell which theme this toggle stands for; before the first
  // SetData it is 0. The name is written from the theme's string key, not from finished text.
  _themeKey = data.key;
  if (_icon) _icon->SetSprite(UIIcon::GetItem(data.theme_icon.str()));
  UiParts::Write(_name.Get(), data.theme_string_key.str());
}

}  // namespace UI::PrivateLand
