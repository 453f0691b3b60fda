#include "ui/hud/menu/HudMenuParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

engine::SceneObject* HudMenuParts::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* part = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(part)->SetSizeDelta(size);
  return part;
}

engine::Text* HudMenuParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::Text* text = Rect(name, parent, size)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

engine::Button* HudMenuParts::Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::SceneObject* part = Rect(name, parent, size);
  engine::RectTransform::Of(part)->SetAnchoredPosition(at);
  part->AddComponent<engine::Image>();
  return part->AddComponent<engine::Button>();
}

UICatagoryTab* HudMenuParts::Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth) {
  engine::SceneObject* row = Rect(name, parent, {tabWidth * static_cast<float>(count), 40});
  auto* group = row->AddComponent<engine::ToggleGroup>();
  const float first = -tabWidth * static_cast<float>(count - 1) / 2.0f;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* item = Rect("Tab" + std::to_string(i), row->transform(), {tabWidth, 40});
    UICatagoryTabItem::BuildTemplate(*item);
    engine::RectTransform::Of(item)->SetAnchoredPosition({first + tabWidth * static_cast<float>(i), 0.0f});
    item->GetComponent<engine::Toggle>()->SetGroup(group);
  }
  return row->AddComponent<UICatagoryTab>();
}
