/*
 * Builds a list cell holding two overlapping rows, one for a quest and one for a mission, and
 * routes each call to the row concerned. Build creates both rows once, so a later bind only
 * switches visibility and refills one row. The models go to both rows, while the two event setters
 * each reach a single row.
 */
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"

#include "engine/core/SceneObject.h"
#include "features/quests/journal/UIQuestInfoPanelMissionListItem.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "ui/framework/UiParts.h"

// Does not choose a row: the first SetQuest or SetMission does that through ShowOnly.
UIQuestInfoPanelRowItem* UIQuestInfoPanelRowItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelRowItem", {900, 150});
  auto* cell = root->AddComponent<UIQuestInfoPanelRowItem>();
  cell->_uiQuestItem = UIQuestInfoPanelQuestListItem::Build(root->transform());
  cell->_uiMissionItem = UIQuestInfoPanelMissionListItem::Build(root->transform());
  return cell;
}

void UIQuestInfoPanelRowItem::SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest) {
  if (auto* row = _uiQuestItem.Get()) row->SetQuestModel(manager, autoQuest);
  if (auto* row = _uiMissionItem.Get()) row->SetQuestModel(manager, autoQuest);
}

// One flag drives both rows with opposite values, so a cell reused for the other kind cannot keep
// its old row showing.
void UIQuestInfoPanelRowItem::ShowOnly(bool quest) {
  UiParts::Show(_uiQuestItem ? _uiQuestItem->sceneObject() : nullptr, quest);
  UiParts::Show(_uiMissionItem ? _uiMissionItem->sceneObject() : nullptr, !quest);
}

void UIQuestInfoPanelRowItem::SetQuest(const GameQuestData::Ptr& quest, bool isCompletedQuest, int subTabStatus,
                                       std::function<void()> onClickListener) {
  ShowOnly(true);
  if (auto* row = _uiQuestItem.Get()) {
    row->Set(quest, isCompletedQuest, subTabStatus);
    // Replaces the listener of the previous bind, so a reused cell does not report a press for its
    // earlier quest.
    row->SetOnClickListener(std::move(onClickListener));
  }
}

void UIQuestInfoPanelRowItem::SetMission(QuestInfoMode questInfoMode, const GameQuestData::Ptr& quest,
                                         const GameMissionInfo::Ptr& mission) {
  ShowOnly(false);
  if (auto* row = _uiMissionItem.Get()) row->Set(questInfoMode, quest, mission);
}

// Reaches the mission row even while it is hidden, so it may be called before SetMission.
void UIQuestInfoPanelRowItem::SetGiveUpEvent(std::function<void(const std::string&)> listener) {
  if (auto* row = _uiMissionItem.Get()) row->SetGiveUpEvent(std::move(listener));
}

void UIQuestInfoPanelRowItem::SetQuestActionEvent(std::function<void(int)> listener) {
  if (auto* row = _uiQuestItem.Get()) row->SetEventQuestActionResult(std::move(listener));
}
