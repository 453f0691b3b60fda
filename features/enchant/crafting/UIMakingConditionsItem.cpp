/*
 * Builds a line from a label and a badge; SetData keeps its values as strings before it passes
 * them to the widgets, so the getters do not depend on the widgets being there.
 */
#include "features/enchant/crafting/UIMakingConditionsItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"

UIMakingConditionsItem* UIMakingConditionsItem::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {300, 40});
  auto* item = object->AddComponent<UIMakingConditionsItem>();
  item->titleText_ = UiParts::Label(object->transform(), "titleText", {140, 36}, {-80, 0});
  item->icon_ = UICountryLangueageIcon::On(*UiParts::Rect(object->transform(), "languageIcon", {140, 36}, {75, 0}));
  return item;
}

void UIMakingConditionsItem::SetData(const std::string& title, const std::string& iconPath,
                                     const std::string& languageName) {
  title_ = title;
  iconPath_ = iconPath;
  languageName_ = languageName;
  UiParts::SetText(titleText_.Get(), title);
  UICountryLangueageIcon* icon = icon_.Get();
  if (!icon) return;
  icon->SetLanguageText(languageName);
  // Hidden on each call before a path is looked at, so a line filled again with an empty path does
  // not keep the earlier flag.
  icon->SetShowRegionSprite(false);
  if (!iconPath.empty()) icon->SetRegionSprite(iconPath);
}
