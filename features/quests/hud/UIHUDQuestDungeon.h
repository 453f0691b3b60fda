#pragma once

#include <map>
#include <string>

#include "data/rows/GameQuestData.h"
#include "features/quests/hud/UIHUDQuestSection.h"

// The tower-dungeon section of the quest HUD: the dungeon side quests of
// the type "keep", completable ones first and completed ones last, with
// the count of the finished ones. A quest seen in progress that comes back
// completed opens its reward window.
class UIHUDQuestDungeon : public UIHUDQuestSection {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr float kRewardShowSeconds = 2.0f;
  void OnUpdateQuests() override;
  void SetDungeonMode(bool isDungeon) override;
  void SetQuestRectSize(float height) override;
  void DefferedCompletedReward();
  void SetCompeltedQuestResult(const GameQuestData::Ptr& qdata);
  static int SortWeight(int status, const std::string& tab);

  std::map<std::string, int> _questStateDic;
  GameQuestData::List _questCompletedList;

 protected:
  const char* TitleKey() const override { return "QuestHud_sdungeonsection"; }
  int PoolSize() const override { return kPoolSize; }
  bool IsDungeonMission() const override { return true; }
  void ChangeRowLayout(int /*index*/) override {}
};
