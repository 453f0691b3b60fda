/*
 * Builds the shared tab strip and applies the repeat-quest lock to whichever parts the caller has.
 */
#include "features/quests/journal/QuestPanelParts.h"

#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

// Tabs are 200 wide and 210 apart, which leaves a gap of 10. With a count of 4 they sit at x =
// -450, -240, -30 and 180.
UICatagoryTab* QuestPanelParts::TabStrip(engine::SceneObject& tabs, int count) {
  UICatagoryTabStrip::Build(tabs, UICatagoryTabStrip::Alike("Tab", count), {.size = engine::Vector2{200, 56}, .first = engine::Vector2{-450, 0}, .step = {210, 0}});
  return tabs.AddComponent<UICatagoryTab>();
}

bool QuestPanelParts::SetRepeatContentLock(engine::Image* lock, engine::Button* condition, std::string& conditionText) {
  const GameContentsMapData::Ptr row = GameContentsMapData::FindByContenttype("quest_repeat");
  TutorialsFace& tutorials = TutorialsFace::Get();
  const bool open = !row || tutorials.IsOpenContentsMapData(row.get());
  // The text is filled in even when the content is open, and is emptied without a row, so the
  // caller never keeps an outdated condition.
  conditionText = row ? tutorials.GetOpeningConditionString(row.get()) : std::string();
  if (lock) UiParts::Show(lock->sceneObject(), !open);
  if (condition) UiParts::Show(condition->sceneObject(), !open);
  return open;
}
