#pragma once

// The quest HUD's fixture, shared by its two test files (UIHUDQuest_test.cpp
// and UIQuestRewardPanel_test.cpp): the widgets' bed with the HUD's, the
// settle button's and the reward windows' templates, the quest rows, the
// quest model and the faces' doubles, and the logins, pushes and reward
// answers the tests give. Its body is in QuestHudTest.cpp, compiled once.

#include <string>
#include <tuple>
#include <vector>

#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class UIHUDQuest;
class UIHUDQuestMission;
class UIHUDQuestSection;

class QuestHudTest : public widgets_test::WidgetsTestBed {
 protected:
  QuestHudTest();
  ~QuestHudTest() override;

  void SetUp() override;
  void TearDown() override;
  UIHUDQuest* Open();
  void Login(const std::vector<KVNF::Quest>& quests);
  void Push(const std::vector<KVNF::Quest>& updates, const std::vector<std::string>& deleted = {});
  static std::vector<std::string> Listed(const UIHUDQuestSection& section);
  static UIHUDQuestMission* Row(UIHUDQuestSection& section, int index);
  std::vector<const KVNF::cs_quest_action_req*> Sent();

  QuestViewFaces faces;
  RecordingConnector& connector = faces.connector;
  RecordingActors& actors = faces.actors;
  RecordingWidgets& widgets = faces.widgets;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  // Reward info of a quest: (item key, count, count change).
  void Rewards(const std::string& id, const std::vector<std::tuple<int, int, int>>& entries);
  QuestRowTables rows;
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};

 private:
  template <class T>
  void AddView(const std::string& root);
};
