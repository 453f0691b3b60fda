/*
 * Runs the party board against recording fakes for assets, connector, strings, platform and
 * widgets. SetUp loads small tables, spawns a level 20 player and builds the board from its
 * template; each test then shows the board, clicks its tabs or feeds it answers, and checks the
 * tabs, the cells and the requests sent. Dungeon info answers and icon loads wait until the test
 * lets them through, which is how late arrivals are staged.
 */
#include "features/party/board/UIPartyBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelPlayer.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameDungeonListData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GamePartyBoardData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/model/MirelPartyManager.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"

namespace {

class PartyBoardTest : public actortest::ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Content 1 is tower 101 and content 2 the dungeon list, whose dungeon 40 has the three
    // difficulties 4001 to 4003. Floor 3 of the tower is named "null" and is absent from the tabs
    // the tests expect, which start at 2F.
    t.Add("GamePartyBoardData", R"([
          {"key": 1, "type_1": "ttower", "type_1_text": "party_tower", "type_1_value": "101"},
          {"key": 2, "type_1": "InstantDungeon", "type_1_text": "party_dungeon", "type_1_value": "0"}])")
        .Add("GameTowerStageData", R"([
          {"primaryKey": 1, "key": 101, "floor": 1, "towerName": "t"},
          {"primaryKey": 2, "key": 101, "floor": 2, "towerName": "t"},
          {"primaryKey": 3, "key": 101, "floor": 3, "towerName": "null"}])")
        .Add("GameDungeonListData", R"([{"key": 1, "dungeon_group": 7, "dungeon_key": 40, "dungeon_sting": "dg"}])")
        .Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 40, "DungeonID": 4001}, {"key": 2, "Index": 40, "DungeonID": 4002},
          {"key": 3, "Index": 40, "DungeonID": 4003}])")
        .Add("GameInstantTableData", R"([
          {"Index": 4001, "Dungeon_Name": "cave", "DungeonLevel": 1},
          {"Index": 4002, "Dungeon_Name": "cave", "DungeonLevel": 2},
          {"Index": 4003, "Dungeon_Name": "cave", "DungeonLevel": 3}])")
        .Add("GameItemData", R"([{"Key": 7001, "itemtype": "bow", "itemTypeIcon": "it_bow"}])");
  }
  void SetUp() override {
    ActorTest::SetUp();
    strings.texts = {{"party_tower", "Tower"},           {"party_dungeon", "Dungeons"},
                     {"comn_FailMsg_lock", "Locked"},    {"party_board_msg_09", "No parties"},
                     {"party_board_msg_04", "Join us!"}, {"instant_dungeon_middlelv", "Normal"}};
    GamePartyBoardData::ReadAll();
    GameDungeonListData::ReadAll();
    GameInstantGroupData::ReadAll();
    MirelIconCache::ResetForTests();
    self = SpawnSelf();
    // Below the limit of 30 that Entry sets, so the red level label is expected.
    self->PlayerData().SetLevel(20);
    MirelPlayer::instanceId = self->InstanceID();
    party.Start();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyBoard");
    // The template is built before the object is switched on, so the board's references are filled
    // by then.
    UIPartyBoard::BuildTemplate(*object);
    board = object->GetComponent<UIPartyBoard>();
    object->SetActive(true);
  }
  void TearDown() override {
    // The board goes first, while the faces and the party manager it uses still live. The tables,
    // icon cache and player id reset below are shared between tests.
    if (board) engine::Object::DestroyImmediate(board->sceneObject());
    GameInstantGroupData::Clear();
    GamePartyBoardData::Clear();
    MirelIconCache::ResetForTests();
    MirelPlayer::instanceId = -1;
    ActorTest::TearDown();
  }
  std::vector<std::string> TabTexts() const {
    std::vector<std::string> texts;
    for (const LeftTabData& tab : board->LeftTabs()) texts.push_back(tab.TabText);
    return texts;
  }
  const KVNF::cs_partyboard_list_req* LastList() const {
    const auto sent = connector.SentOf<KVNF::cs_partyboard_list_req>();
    return sent.empty() ? nullptr : sent.back();
  }
  // Goes in through the party manager, the way a server answer does; calling
  // ResponsePartyBoardList on the board skips that step.
  void AnswerList(const KVNF::sc_partyboard_list_res& res) { party.On_sc_partyboard_list_res(AGENTTYPE::FIELD, 0, res); }
  static KVNF::PartyBoardInfo Entry(std::int64_t id, std::int64_t leader, int members, bool notAllow) {
    KVNF::PartyBoardInfo info;
    info.set_party_id(id);
    info.set_master_aid(leader);
    info.set_limit_lv(30);
    info.set_not_allow(notAllow);
    // Entry 1 has no introduction and gets the default text; the others carry markup that must not
    // take effect.
    info.set_intro_msg(id == 1 ? "" : "<size=200>big</size>");
    // Counts down so that the leader comes last: four members under leader 500 are 504, 503, 502,
    // 500. A check that the leader is shown first would prove nothing if he were added first.
    for (int i = members; i >= 1; --i) info.add_member()->set_id(i == 1 ? leader : leader + i);
    return info;
  }
  std::string EmptyText() const { return board->_emptyBoardText->text(); }

  // Each fake is declared before the scope that points to it, and the party manager after them
  // all. Members are destroyed in reverse order, so the manager goes first and each scope ends
  // before its fake.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  MirelPartyManager party;
  MirelControlActor* self = nullptr;
  UIPartyBoard* board = nullptr;
};

TEST_F(PartyBoardTest, ShowingOpensTheFirstTowerGroupAndAsksForItsAllFloorsTab) {
  board->OnShow(nullptr, {});
  EXPECT_EQ(board->ContentsNames().size(), 2u);
  // Two contents fit: each tab takes half of the bar.
  EXPECT_FLOAT_EQ(board->ContentsTabWidth(), 600.0f);
  EXPECT_EQ(board->SelectedContentsIndex(), 0);
  // Two floors make one group: its parent, the tab for all floors, then the single floors from the
  // top down.
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{"2 ~ 1F", "2 ~ 1F(ALL)", "2F", "1F"}));
  EXPECT_EQ(board->SelectedParentID(), 202);
  EXPECT_EQ(board->SelectedChildID(), 201);
  ASSERT_NE(LastList(), nullptr);
  EXPECT_EQ(LastList()->contents_type(), 1);
  EXPECT_EQ(LastList()->sub_value_size(), 2);
  // No entries yet: the empty board.
  EXPECT_EQ(EmptyText(), "No parties");

  // Clicking the opened parent closes it and keeps the selected child.
  board->ClickSelectTab(board->LeftTabs()[0]);
  EXPECT_EQ(board->LeftTabs().size(), 1u);
  EXPECT_EQ(board->SelectedParentID(), 0);
  EXPECT_EQ(board->SelectedChildID(), 201);
}

TEST_F(PartyBoardTest, DungeonDifficultiesComeWithTheDungeonsAnswerAndLockBeyondTheCleared) {
  board->OnShow(nullptr, {});
  // Showing the tower has already sent a list request, so the dungeon's is counted from here.
  const std::size_t listsBefore = connector.SentOf<KVNF::cs_partyboard_list_req>().size();
  board->ClickContentsTab(1);
  ASSERT_EQ(fieldDungeons.infoAnswers.size(), 1u);
  EXPECT_EQ(board->LeftTabs().size(), 1u);  // the parent alone until the answer
  // Set before the answer runs, because the answer brings the children with their locks. One
  // cleared dungeon opens two difficulties: tabs 1 and 2 are free, tab 3 is locked.
  fieldDungeons.clearedDungeonCount = 1;
  fieldDungeons.infoAnswers[0]();
  ASSERT_EQ(board->LeftTabs().size(), 4u);
  EXPECT_FALSE(board->LeftTabs()[2].DungeonLock);
  EXPECT_EQ(board->LeftTabs()[2].TabText, "Normal");
  EXPECT_TRUE(board->LeftTabs()[3].DungeonLock);
  // Exactly one more request: the answer selects the first difficulty, 4001, and asks for its
  // list.
  ASSERT_EQ(connector.SentOf<KVNF::cs_partyboard_list_req>().size(), listsBefore + 1);
  EXPECT_EQ(LastList()->contents_type(), 2);
  EXPECT_EQ(LastList()->contents_type_value(), 40);
  EXPECT_EQ(LastList()->sub_value(0), 4001);

  // A locked difficulty asks the server nothing.
  board->ClickSelectTab(board->LeftTabs()[3]);
  EXPECT_EQ(connector.SentOf<KVNF::cs_partyboard_list_req>().size(), listsBefore + 1);
  EXPECT_EQ(EmptyText(), "Locked");
}

TEST_F(PartyBoardTest, AnAnswerForAContentNoLongerShownChangesNothing) {
  board->OnShow(nullptr, {});
  board->ClickContentsTab(1);
  board->ClickContentsTab(0);
  // Going back to the tower asked for no further info, so the one answer left belongs to the
  // dungeon.
  ASSERT_EQ(fieldDungeons.infoAnswers.size(), 1u);
  fieldDungeons.infoAnswers[0]();
  EXPECT_EQ(TabTexts().front(), "2 ~ 1F");
  EXPECT_EQ(board->LeftTabs().size(), 4u);
}

TEST_F(PartyBoardTest, EntriesShowTheLeaderFirstAndJoinOnlyWhereAllowed) {
  board->OnShow(nullptr, {});
  KVNF::sc_partyboard_list_res res;
  *res.add_info() = Entry(1, 500, 4, false);  // more members than places
  *res.add_info() = Entry(2, 600, 2, true);
  AnswerList(res);
  ASSERT_EQ(board->BoardInfos().size(), 2u);
  EXPECT_EQ(board->BoardInfos()[0]->record().member(0).id(), 500);
  UIPartyBoardItem* open = board->BoardCell(0);
  UIPartyBoardItem* refused = board->BoardCell(1);
  ASSERT_NE(open, nullptr);
  ASSERT_NE(refused, nullptr);
  // The entry allows joining and the player has no party; level 20 under limit 30 does not block
  // it.
  EXPECT_TRUE(open->IsJoinable());
  EXPECT_FALSE(refused->IsJoinable());
  EXPECT_EQ(open->_introText->text(), "Join us!");
  // The leader's introduction is shown as text, never as markup.
  EXPECT_EQ(refused->_introText->text().find("<size"), std::string::npos);
  // The player (level 20) is below the limit 30: the red label.
  EXPECT_TRUE(open->_redLevelText->sceneObject()->activeSelf());
  EXPECT_FALSE(open->_levelText->sceneObject()->activeSelf());

  // Called directly, past the disabled button, to show that the handler itself refuses.
  refused->OnClickJoinButton();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_partyboard_join_req>().empty());
  open->OnClickJoinButton();
  ASSERT_EQ(connector.SentOf<KVNF::cs_partyboard_join_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_partyboard_join_req>()[0]->party_id(), 1);

  // Joined: the board closes through the top bar's back button; a refused
  // join leaves it open.
  KVNF::sc_partyboard_join_res refusedJoin;
  refusedJoin.set_result(2);
  party.On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, refusedJoin);
  EXPECT_FALSE(widgets.Has("PressContentsTopbarBack()"));
  KVNF::sc_partyboard_join_res joined;
  // A result left unset reads as 0, which is success.
  party.On_sc_partyboard_join_res(AGENTTYPE::FIELD, 0, joined);
  EXPECT_TRUE(widgets.Has("PressContentsTopbarBack()"));
}

// The board list recycles its cells: a member's weapon icon asked for the
// entry a cell showed before, arriving after the cell took another entry,
// neither shows that weapon nor the slot of a member without one.
TEST_F(PartyBoardTest, ALateWeaponIconOfACellsEarlierEntryIsNotShown) {
  board->OnShow(nullptr, {});
  KVNF::sc_partyboard_list_res armed;
  KVNF::PartyBoardInfo bow = Entry(1, 500, 1, false);
  // Without a weapon key no icon would be asked for, and the slot would stay hidden anyway.
  bow.mutable_member(0)->set_weapon_item_key(7001);
  *armed.add_info() = bow;
  AnswerList(armed);
  UIPartyBoardItem* cell = board->BoardCell(0);
  ASSERT_NE(cell, nullptr);
  KVNF::sc_partyboard_list_res unarmed;
  *unarmed.add_info() = Entry(2, 600, 1, false);
  board->ResponsePartyBoardList(unarmed);
  // The test needs the same cell to be used again; with a new one the late bow could not reach it.
  ASSERT_EQ(board->BoardCell(0), cell);
  ASSERT_EQ(cell->Entry()->party_id(), 2);
  // Releases the bow asked for by the first filling, after the cell has taken entry 2, whose
  // member has no weapon.
  assets.CompleteAll();
  EXPECT_FALSE(cell->_memberSlots[0].slot->activeSelf()) << "the bow came for the entry before";

  // The icon asked for the cell's present entry is shown.
  board->ResponsePartyBoardList(armed);
  assets.CompleteAll();
  EXPECT_TRUE(cell->_memberSlots[0].slot->activeSelf());
}

}  // namespace
