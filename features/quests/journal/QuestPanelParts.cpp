#include "features/quests/journal/QuestPanelParts.h"

#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/quests/hud/QuestHudParts.h"
#include "services/TutorialsFace.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

engine::ScrollRect* QuestPanelParts::ScrollArea(const char* name, engine::Transform* parent, engine::Vector2 size,
                                                engine::Vector2 at, engine::Transform** content) {
  engine::SceneObject* scroll = QuestHudParts::Box(name, parent, size, at);
  auto* rect = scroll->AddComponent<engine::ScrollRect>();
  engine::SceneObject* viewport = QuestHudParts::Box("Viewport", scroll->transform(), size);
  engine::SceneObject* inner = QuestHudParts::Box("Content", viewport->transform(), size);
  rect->SetViewport(engine::RectTransform::Of(viewport));
  rect->SetContent(engine::RectTransform::Of(inner));
  rect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  rect->SetInertia(false);
  *content = inner->transform();
  return rect;
}

UICatagoryTab* QuestPanelParts::TabStrip(engine::SceneObject& tabs, int count) {
  auto* group = tabs.AddComponent<engine::ToggleGroup>();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* item = QuestHudParts::Box("Tab", tabs.transform(), {200, 56}, {-450.0f + 210 * i, 0});
    UICatagoryTabItem::BuildTemplate(*item);
    if (auto* toggle = item->GetComponent<engine::Toggle>()) toggle->SetGroup(group);
  }
  return tabs.AddComponent<UICatagoryTab>();
}

bool QuestPanelParts::SetRepeatContentLock(engine::Image* lock, engine::Button* condition, std::string& conditionText) {
  const GameContentsMapData::Ptr row = GameContentsMapData::FindByContenttype("quest_repeat");
  TutorialsFace& tutorials = TutorialsFace::Get();
  const bool open = !row || tutorials.IsOpenContentsMapData(row.get());
  conditionText = row ? tutorials.GetOpeningConditionString(row.get()) : std::string();
  if (lock) QuestHudParts::Show(lock->sceneObject(), !open);
  if (condition) QuestHudParts::Show(condition->sceneObject(), !open);
  return open;
}
