/*
 * Builds and fills a standalone quest row on top of UIHUDQuestMission. SetQuest lets the base fill
 * the row and then recolours the mission counts; UpdateUI lets the base lay the row out and then
 * hides one more line, so in both the base call has to come first.
 */
#include "features/quests/hud/UIHUDDungeonQuestMission.h"

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "features/quests/model/QuestState.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIHUDDungeonQuestMission::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName, {300, 90});
  row->SetActive(false);
  auto* item = row->AddComponent<UIHUDDungeonQuestMission>();
  // Has to run before the registration below, which dereferences the row's button.
  BuildParts(*row, *item, false);
  // A tutorial finds it as it finds the list rows: its button, by its index.
  TutorialsFace::Get().RegisterDynamicTarget(*item->_buttonClickbtn->sceneObject(), *item, *item, kTutorialTag);
  row->SetActive(true);
  return row;
}

UIHUDDungeonQuestMission::UIHUDDungeonQuestMission() {
  _writesFastBtnStatus = false;
  _checksGroggy = false;
}

void UIHUDDungeonQuestMission::SetQuest(int index, QuestState* quest) {
  UIHUDQuestMission::SetQuest(index, quest, false);
  if (quest) ColourCounts(*quest);
}

void UIHUDDungeonQuestMission::ColourCounts(QuestState& quest) {
  const GameQuestData::Ptr& row = quest.questData();
  const engine::Color colour = MirelIconCache::GetQuestTypeColor(quest.quest_tab(), 2);
  const int missions = row ? row->mission_count : 0;
  for (std::size_t line = 0; line < _missionCounts.size() && line < 2; ++line) {
    // The second count is coloured only for a quest with two or more missions: a mission_count of
    // 1 stops here, and a missing row counts as 0, so just the first label changes.
    if (line == 1 && missions <= 1) break;
    if (engine::Text* label = _missionCounts[line].Get()) label->SetColor(colour);
  }
}

void UIHUDDungeonQuestMission::UpdateUI(bool isFullMode) {
  UIHUDQuestMission::UpdateUI(isFullMode);
  if (isFullMode) return;
  if (UIHorizontalScrollText* line = _uiviewMission01ScrollText.Get()) UiParts::Show(line->sceneObject(), false);
}
