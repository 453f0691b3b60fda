#include "ui/hud/menu/HudMenuParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

UICatagoryTab* HudMenuParts::Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth) {
  engine::SceneObject* row = UiParts::Rect(parent, name, {tabWidth * static_cast<float>(count), 40});
  auto* group = row->AddComponent<engine::ToggleGroup>();
  const float first = -tabWidth * static_cast<float>(count - 1) / 2.0f;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* item = UiParts::Rect(row->transform(), "Tab" + std::to_string(i), {tabWidth, 40});
    UICatagoryTabItem::BuildTemplate(*item);
    // The tab keeps the row's width, not the item's own size.
    engine::RectTransform::Of(item)->SetSizeDelta({tabWidth, 40});
    engine::RectTransform::Of(item)->SetAnchoredPosition({first + tabWidth * static_cast<float>(i), 0.0f});
    item->GetComponent<engine::Toggle>()->SetGroup(group);
  }
  return row->AddComponent<UICatagoryTab>();
}
