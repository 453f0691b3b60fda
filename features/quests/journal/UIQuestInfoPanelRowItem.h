#pragma once

#include <functional>
#include <string>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/quests/journal/QuestInfoMode.h"

namespace engine {
class Transform;
}
class QuestAutoQuest;
class QuestManager;
class UIQuestInfoPanelMissionListItem;
class UIQuestInfoPanelQuestListItem;

// A cell of a quest list: a quest row or the detail row under an expanded
// quest, exactly one of them shown. Every bind sets the cell anew.
class UIQuestInfoPanelRowItem : public engine::Behaviour {
 public:
  // A new cell's parts under `parent`.
  static UIQuestInfoPanelRowItem* Build(engine::Transform* parent);

  void SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest);
  void SetQuest(const GameQuestData::Ptr& quest, bool isCompletedQuest, int subTabStatus,
                std::function<void()> onClickListener);
  void SetMission(QuestInfoMode questInfoMode, const GameQuestData::Ptr& quest, const GameMissionInfo::Ptr& mission);
  void SetGiveUpEvent(std::function<void(const std::string&)> listener);
  void SetQuestActionEvent(std::function<void(int)> listener);

  engine::Ref<UIQuestInfoPanelQuestListItem> _uiQuestItem;
  engine::Ref<UIQuestInfoPanelMissionListItem> _uiMissionItem;

 private:
  void ShowOnly(bool quest);
};
