// The assembled client's party board and instant dungeon window against the
// local servers, on the manual clock over loopback. In play the party board
// opens under the contents top bar; its dungeon content asks the dungeons
// for the wolf den's difficulties, which come with the character's cleared
// dungeon (the second open, the third locked), and the first difficulty's
// board list is asked of the field server. The instant dungeon window opens
// on the wolf den, lists its three difficulties from the server's answer,
// shows the highest open one, and its enter button's request reaches the
// server, whose answer closes the window. The server plays that run to a
// win at once: the result panel shows the clear time and the reward, and
// the end of its countdown asks to leave the dungeon once. Opened without a
// group, the window shows its menu of dungeon kinds: the solo kind, the
// only one the server opens, is uncovered and its entrance asks the server
// which group to show, which the window then lists. A tower boss clear
// pushed to the player grows the reward box of the play scene's clear
// steps, whose confirm asks the server for the next tower gauge.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelect.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"
#include "features/party/board/UIPartyBoard.h"
#include "services/DungeonsFace.h"
#include "services/WidgetsFace.h"
#include "tests/dungeons/DungeonsRoadTest.h"

namespace {

constexpr int kDungeonContents = 1;

TEST_F(DungeonsRoadTest, ThePartyBoardsDungeonDifficultiesComeFromTheServer) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WidgetsFace::Get().PushContents("UIPartyBoard");
  ASSERT_TRUE(Pump([] { return UIPartyBoard::GetDefault() != nullptr; }, 600)) << "the party board did not open";
  UIPartyBoard* board = UIPartyBoard::GetDefault();
  ASSERT_EQ(board->ContentsNames().size(), 2u);

  board->ClickContentsTab(kDungeonContents);
  ASSERT_TRUE(Pump([&] { return board->LeftTabs().size() == 4; }, 600))
      << "no difficulties: " << servers_.FieldCount("cs_instance_dungeon_info_req") << " info requests";
  EXPECT_FALSE(board->LeftTabs()[2].DungeonLock) << "one dungeon cleared: the second difficulty is open";
  EXPECT_TRUE(board->LeftTabs()[3].DungeonLock);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_partyboard_list_req") >= 1; }, 600))
      << "the first difficulty's list was not asked for";
  // Nobody waits on the board: the empty board.
  ASSERT_TRUE(Pump([&] { return board->_emptyBoardObject->activeSelf(); }, 600));
  EXPECT_TRUE(board->BoardInfos().empty());
}

TEST_F(DungeonsRoadTest, TheInstantDungeonWindowShowsTheGroupAndAsksToEnter) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  DungeonsFace::Get().ShowDungeonUI(kWolfDen, 0, true);
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  ASSERT_TRUE(Pump([&] { return window->SelectItems().size() == 4; }, 600))
      << "the group was not listed: " << servers_.FieldCount("cs_instance_dungeon_info_req") << " info requests";
  EXPECT_TRUE(window->SelectItems()[3].IsLock);
  EXPECT_EQ(window->SelectedDungeonID(), 1012) << "the highest open difficulty";
  ASSERT_NE(window->CurInstanceDungeonInfo(), nullptr);
  EXPECT_EQ(window->limitTimeText->text(), "10:00");

  window->OnClickPlayDungeonBtn();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 1; }, 600))
      << "the entry never reached the field server";
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() == nullptr; }, 600))
      << "the server's answer did not close the window";

  ASSERT_TRUE(Pump([] { return UIInstantDungeonResultPanel::Get() != nullptr; }, 600)) << "no result panel";
  UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get();
  EXPECT_EQ(panel->_clearTimeText->text(), "00:05:12");
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  EXPECT_EQ(panel->RewardItems()[0]->GetKey(), 1001);
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 1) << "nobody asked to leave yet";
  ASSERT_TRUE(Pump([] { return !UIInstantDungeonResultPanel::IsOpened(); }, 2000))
      << "the countdown did not close the result";
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 2; }, 600))
      << "the countdown's end did not ask to leave";
  for (int i = 0; i < 60; ++i) frames_.Step();
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 2) << "the exit is asked once";
}

TEST_F(DungeonsRoadTest, TheWindowsMenuOpensTheSoloKindTheServerOffers) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  road_.LetTheFirstTutorialAndTheEventPageGo();
  DungeonsFace::Get().ShowDungeonUI(0, true);
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  UIInstantDungeonSelect* menu = window->DungeonSelectUI();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Pump([&] { return menu->sceneObject()->activeInHierarchy() && menu->IsOpendAloneDungeon(); }, 600))
      << "the menu did not show: " << servers_.FieldCount("cs_instance_dungeon_list_req") << " list requests";
  using Kind = UIInstantDungeonSelect::DungeonType;
  // The entries take their groups and wire their buttons at their first frame.
  for (int i = 0; i < 3; ++i) frames_.Step();
  EXPECT_FALSE(menu->Entry(Kind::Alone)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Attribute)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Party)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Guild)->_lockStatus->activeSelf());
  EXPECT_EQ(menu->Entry(Kind::Alone)->_dungeonGroupKey, kWolfDen);

  menu->Entry(Kind::Alone)->_entranceBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_recommand_req") == 1; }, 600))
      << "the entrance did not ask which group to show";
  ASSERT_TRUE(Pump(
      [] {
        UIInstantDungeon* shown = UIInstantDungeon::GetDefault();
        return shown && shown->SelectItems().size() == 4 && shown->CurInstanceDungeonInfo();
      },
      600))
      << "the recommended group was not listed";
  window = UIInstantDungeon::GetDefault();
  EXPECT_FALSE(window->DungeonSelectUI()->sceneObject()->activeSelf()) << "the menu stays over the group";
  EXPECT_TRUE(window->dungeonInfoTab->activeSelf());
}

}  // namespace
