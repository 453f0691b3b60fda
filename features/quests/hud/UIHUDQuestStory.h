#pragma once

#include <vector>

#include "features/quests/hud/UIHUDQuestSection.h"

class QuestState;

// The story section of the quest HUD: the main, side, quest-board and
// repeat quests in progress or on offer, ordered by their HUD order, their
// tab and their status.
class UIHUDQuestStory : public UIHUDQuestSection {
 public:
  static constexpr int kPoolSize = 20;
  void OnUpdateQuests() override;
  void SetDungeonMode(bool isDungeon) override;
  void SetQuestRectSize(float height) override;
  // Appends the quests of one list of the store that the section shows.
  void SetQuestData(const std::vector<QuestState*>& rowData);
  static int TabWeight(const std::string& tab);
  static int StatusWeight(int status);

 protected:
  const char* TitleKey() const override { return "QuestHud_storysection"; }
  int PoolSize() const override { return kPoolSize; }
  bool IsDungeonMission() const override { return false; }
  void ChangeRowLayout(int index) override;
};
