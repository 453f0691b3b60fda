#include "ui/hud/field/HudViewParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

engine::SceneObject* HudViewParts::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(obj)->SetSizeDelta(size);
  return obj;
}

engine::Text* HudViewParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::Text* text = Rect(name, parent, size)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

engine::Button* HudViewParts::Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::SceneObject* obj = Rect(name, parent, size);
  engine::RectTransform::Of(obj)->SetAnchoredPosition(at);
  obj->AddComponent<engine::Image>();
  return obj->AddComponent<engine::Button>();
}

void HudViewParts::TouchOnlyButtons(engine::SceneObject& root) {
  for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    bool control = false;
    for (engine::Transform* t = graphic->transform(); t && !control; t = t == root.transform() ? nullptr : t->parent())
      control = t->sceneObject()->GetComponent<engine::Selectable>() != nullptr;
    graphic->SetRaycastTarget(control);
  }
}

UICatagoryTab* HudViewParts::Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth) {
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

void HudViewParts::ShowRows(engine::RecyclingListView* list, bool& initialised, const char* templateName,
                            std::function<engine::SceneObject*(engine::Transform*)> build,
                            std::function<engine::RecyclingListItem*(engine::RecyclingListView&, int)> factory,
                            int count) {
  if (!list) return;
  if (!initialised) {
    initialised = true;
    list->AddTemplate(templateName, std::move(build));
    list->Initialize(10, std::move(factory));
  }
  list->SetListItemCount(count);
  list->RefreshAllShownItems();
}
