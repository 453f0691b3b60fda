// The main road's quests in play: the wolf quest accepted, counted and
// handed in, the quest journal's floor, the quest board's quest and the
// quest markers.

#include <gtest/gtest.h>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/board/UIQuestBoardPanel.h"
#include "features/quests/board/UIQuestBoardPanelFloorListItem.h"
#include "features/quests/board/UIQuestBoardPanelPublicQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "features/quests/journal/UIQuestInfoPanel.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/markers/MirelQuestIconManager.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "services/QuestsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

// The sample world's quest: the elder's quest of the login list is taken,
// the wolf's kill is pushed and counts, and the quest is handed in, all
// through the quest store the quests face answers from.
TEST_F(ClientMainRoadTest, TheWolfQuestIsAcceptedCountedAndHandedIn) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr int kElder = 30001;
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // The forced first tutorial's overlay covers the HUD until it goes.
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  QuestsFace& face = QuestsFace::Get();
  auto* quests = dynamic_cast<MirelQuests*>(&face);
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  ASSERT_NE(manager.GetQuest(kQuest), nullptr) << "the login list held no quest";
  EXPECT_EQ(manager.GetQuest(kQuest)->status(), QuestStat::ACTIVE);
  ASSERT_EQ(face.GetQuestsByNpcID(kElder).size(), 1u);
  ASSERT_TRUE(Pump([&] { return face.FindActorQuestIcon(kElder).has_value(); }, 600)) << "the elder has no mark";
  EXPECT_EQ(face.FindActorQuestIcon(kElder)->locationNaviItemType, QuestMarks::Quest_Accept);
  EXPECT_EQ(face.GetFormattedQuestParameters(kQuest, "[npc_start]"), "Elder");
  ASSERT_TRUE(Pump([&] { return face.GetQuestReward(kQuest) != nullptr; }, 600)) << "no reward info came";
  EXPECT_EQ(face.GetQuestReward(kQuest)->at(0).item().key(), 5001);

  int accepted = -1;
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kQuest, 77,
                          [&](int result, int) { accepted = result; });
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACCEPTED); }, 600));
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(manager.SelectedQuestId(), kQuest);
  EXPECT_TRUE(face.GetQuestsByNpcID(kElder).empty());
  EXPECT_FALSE(face.FindActorQuestIcon(kElder).has_value());

  // Two hits of the slash kill the wolf; its kill is pushed as progress.
  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }, 3000))
      << "the kill was not counted";
  const QuestState* state = manager.GetQuest(kQuest);
  ASSERT_EQ(state->missions.size(), 1u);
  EXPECT_EQ(state->missions[0].progress, 1);
  EXPECT_TRUE(state->missions[0].completed);
  ASSERT_EQ(face.GetQuestsByNpcID(kElder).size(), 1u);
  EXPECT_EQ(face.GetQuestsByNpcID(kElder)[0].status, QuestStat::COMPLETABLE);
  EXPECT_EQ(face.FindActorQuestIcon(kElder)->locationNaviItemType, QuestMarks::Quest_Complete);

  int handedIn = -1;
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, kQuest, 78,
                          [&](int result, int) { handedIn = result; });
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kQuest) == nullptr; }, 600)) << "the quest was not handed in";
  EXPECT_EQ(handedIn, 0);
  EXPECT_TRUE(manager.IsCompletedQuestList(kQuest));
  EXPECT_TRUE(face.GetQuestsByNpcID(kElder).empty());
  EXPECT_FALSE(face.FindActorQuestIcon(kElder).has_value());
}

// The HUD menu's quest button opens the journal; its main tab lists the
// first field's floor and, once the server has named the open sub-tabs and
// the reward, the wolf quest's row.
TEST_F(ClientMainRoadTest, TheQuestJournalListsTheWolfQuestOnItsFloor) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  QuestsFace::Get().OpenQuestInfoPanel(-1);
  ASSERT_TRUE(Pump([] {
    UIQuestInfoPanel* panel = UIQuestInfoPanel::GetDefault();
    return panel && panel->IsShow() && panel->TabMain() && !panel->TabMain()->Rows().empty() &&
           !panel->IsEmptyShown();
  }, 600)) << "the journal listed no quest";
  UIQuestInfoPanel* panel = UIQuestInfoPanel::GetDefault();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  ASSERT_EQ(panel->TabMain()->ShownFloors().size(), 1u);
  EXPECT_EQ(panel->TabMain()->Rows()[0].quest_id, "main_100_1_1");
  ASSERT_TRUE(Pump([&] {
    UIQuestInfoPanelRowItem* cell = panel->QuestList()->Get(0);
    return cell && cell->_uiQuestItem->_titleText->text() == "The wolf at the gate";
  }));
  UIQuestInfoPanelFloorListItem* floor = panel->FloorList()->Get(0);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->_floorText->text(), "The first field");
  UIContentsTopbar::PopContent<UIQuestInfoPanel>();
  ASSERT_TRUE(Pump([] { return UIQuestInfoPanel::GetDefault() == nullptr; }));
}

// An NPC's quest board lists the public board's quest that the field server
// names; its quick accept closes the board and opens the simple quest
// window, whose accept takes the quest, and the quest HUD then lists it.
TEST_F(ClientMainRoadTest, TheQuestBoardListsABoardQuestThatIsAcceptedFromItAndShowsInTheQuestHud) {
  constexpr const char* kBoardQuest = "board_100_1";
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  ASSERT_TRUE(Pump([] { return UIHUDQuest::Get() != nullptr; }, 600)) << "the quest HUD never opened";
  UIContentsTopbar::CreateOrGetDefault();
  ASSERT_TRUE(quests->NpcMenu().Invoke("call_quest_board", {}));
  auto board = [] { return UIQuestBoardPanel::GetDefault(); };
  ASSERT_TRUE(Pump([&] { return board() && board()->PublicQuest() && board()->QuestListCount() > 0; }, 600))
      << "the board listed no quest: " << ::testing::PrintToString(Requests());
  ASSERT_EQ(board()->PublicQuest()->Rows().size(), 1u);
  EXPECT_EQ(board()->PublicQuest()->Rows()[0].quest_id, kBoardQuest);
  EXPECT_EQ(board()->PublicQuest()->Rows()[0].status, QuestStat::ACTIVE);
  auto cell = [&]() -> UIQuestInfoPanelQuestListItem* {
    UIQuestInfoPanelRowItem* item = board() && board()->QuestList() ? board()->QuestList()->Get(0) : nullptr;
    return item ? item->_uiQuestItem.Get() : nullptr;
  };
  ASSERT_TRUE(Pump([&] { return cell() && cell()->_titleText->text() == "Wolves on the notice board"; }));
  ASSERT_TRUE(cell()->_quickQuestButton->sceneObject()->activeSelf());
  ASSERT_NE(board()->PublicQuest()->FloorList(), nullptr);
  UIQuestBoardPanelFloorListItem* floor = board()->PublicQuest()->FloorList()->Get(0);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->_floorText->text(), "The village board");

  // The quick accept shows the simple quest window over the board, which
  // stays open under it.
  cell()->_quickQuestButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UINPCInteractionSimple::GetDefault() && UINPCInteractionSimple::GetDefault()->IsShow(); }))
      << "no simple quest window";
  EXPECT_NE(board(), nullptr) << "the quick accept closed the board";
  UINPCInteractionSimple::GetDefault()->_button->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kBoardQuest, QuestStat::ACCEPTED); }, 600))
      << "the board quest was not accepted";
  ASSERT_TRUE(Pump([&] {
    UIHUDQuestMission* row = HudQuestRow(kBoardQuest);
    return row && row->_uiviewQuestTitleScrollText->_textValue->text() == "Wolves on the notice board";
  }, 600)) << "the quest HUD does not list the accepted board quest";
  UIContentsTopbar::PopContents();
  ASSERT_TRUE(Pump([&] { return board() == nullptr; }, 600)) << "the board did not close";
  // The board told the server it opened and closed.
  std::vector<std::string> pushes;
  for (const devfield::DevFieldRequest& request : field_.Requests()) {
    if (request.text.find("quest_board") != std::string::npos) pushes.push_back(request.name);
  }
  EXPECT_EQ(pushes.size(), 2u) << ::testing::PrintToString(pushes);
}

// Once the play scene has opened its HUD the quest markers ask where the
// quests lead and number them; the first field's map piece lists the wolf
// quest.
TEST_F(ClientMainRoadTest, TheQuestMarkersNumberTheQuestsAndTheFieldListsTheWolfQuest) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  MirelQuestIconManager& markers = quests->QuestIcons();
  ASSERT_TRUE(Pump([&] { return !markers.GetQuestIconStateByCUID("field_cap1").empty(); }, 600))
      << ::testing::PrintToString(Requests());
  const QuestInfoData entry = markers.GetQuestIconStateByCUID("field_cap1").front();
  EXPECT_EQ(entry.quest_id, "main_100_1_1");
  EXPECT_EQ(entry.quest_number, 1);  // main quests are numbered first
}

}  // namespace
