// The pictorial book's monster tab: the floor it opens on, the floor index,
// the monster entries with their kill ranks, claims and the tooltip, the
// capsule ids a reply waits for, and action replies redrawing an entry.
#include "features/collections/book/ControlMonster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "data/rows/GamePictorialFilterData.h"
#include "data/rows/GamePictorialMonsterMaxFloorData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/book/PictorialBookWindowTestBed.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {

// These keys also stand as plain numbers in the JSON rows of SetUp, so a change here needs the
// same change there.
constexpr int kTower = 101;
constexpr int kWolf = 20001;
constexpr int kBear = 20002;
constexpr int kBoar = 20003;

class ControlMonsterTest : public PictorialBookWindowTestBed {
 protected:
  // The rows and the capsule ids are put in place before OpenWindow, so whatever the window reads
  // while it opens already finds them. A test that needs a floor without ids clears worldMap.suids
  // afterwards.
  void SetUp() override {
    PictorialBookWindowTestBed::SetUp();
    // The three kill rows are steps that add up, as the rank expectations below show: rank 1 takes
    // 10 kills, rank 2 takes 10 + 20 = 30, rank 3 takes 30 + 30 = 60. Only floor 2 has such rows,
    // so the tests about ranks reply for that floor.
    tables
        .Add("GamePictorialFilterData", R"([{"key": 1, "filter_string": "f_monster"}])")
        .Add("GameWorldmapInfoData", R"([{"index": 1, "name": "tower_a", "order": 1, "showType": "ttower",
                                          "showTypeValue01_int": 101, "isOpen": 1}])")
        .Add("GamePictorialMonsterMaxFloorData", R"([{"key": 1, "ttower": 101, "max_floor": 3}])")
        .Add("GamePictorialMonsterKillData", R"([
          {"key": 1, "ttower": 101, "floor": 2, "grade": 1, "order": 1, "kill_count": 10},
          {"key": 2, "ttower": 101, "floor": 2, "grade": 1, "order": 2, "kill_count": 20},
          {"key": 3, "ttower": 101, "floor": 2, "grade": 1, "order": 3, "kill_count": 30}])")
        .Add("GameActorData", R"([
          {"key": 20001, "stringKey": "a_wolf", "grade": 1, "Attribute": "water", "rank": 2},
          {"key": 20002, "stringKey": "a_bear", "grade": 1, "Attribute": "fire", "rank": 3},
          {"key": 20003, "stringKey": "a_boar", "grade": 2, "Attribute": "none", "rank": 1}])");
    worldMap.hasWaypointManager = true;
    for (int floor = 1; floor <= 3; ++floor) {
      // The last part of the id key is the side of the floor: 0 for the field, 1 for the tower.
      // Entries are later checked against these strings, for example field_2 on floor 2.
      worldMap.suids[{kTower, floor, 0}] = "field_" + std::to_string(floor);
      worldMap.suids[{kTower, floor, 1}] = "tower_" + std::to_string(floor);
    }
    OpenWindow();
  }
  // Picks the monster category; the tower's waypoints answer.
  ControlMonster& OpenTower(int cleared) {
    // The cleared floor is set before the category is picked, because it decides which floor the
    // tab asks for once the waypoints have answered.
    worldMap.clearFloors[kTower] = cleared;
    book->ShowPanelRoot(1);
    EXPECT_TRUE(worldMap.Has("SendWayPointListReq(101)"));
    for (auto& answer : worldMap.wayPointListAnswers) answer();
    // Answers already given are dropped, so that a test which opens the tower more than once does
    // not run them a second time.
    worldMap.wayPointListAnswers.clear();
    frames.Step(2);
    return *book->Monster();
  }
  // Gives the newest list request, or null when none was sent, so a test asserts on the pointer
  // before it reads a field.
  const KVNF::cs_collection_book_list_req* LastList() {
    const auto sent = connector.SentOf<KVNF::cs_collection_book_list_req>();
    return sent.empty() ? nullptr : sent.back();
  }
  static KVNF::sc_collection_book_list_res Floor(int floor, int context) {
    KVNF::sc_collection_book_list_res res;
    res.set_context(context);
    res.set_ttowerkey(kTower);
    res.set_floor(floor);
    res.set_max_floor(3);
    // Calling the mutable accessor marks the sub-message as present. A floor built without
    // monsters therefore carries an empty collection, not a missing one.
    res.mutable_collections();
    return res;
  }
  // A template because registered and unregistered monsters are separate message types that share
  // these four setters but no base class that has them.
  template <class R>
  static void Fill(R& r, int key, int kills, int minLv, int maxLv) {
    r.set_key(key);
    r.set_kill_count(kills);
    r.set_min_lvl(minLv);
    r.set_max_lvl(maxLv);
  }
  // Hands the reply to the manager instead of calling the tab's Refresh, so the way from the
  // manager to the tab is tested as well. The context goes in twice, as an argument and inside the
  // message, and the two stay equal here.
  void Reply(const KVNF::sc_collection_book_list_res& res) {
    manager.On_sc_collection_book_list_res(AGENTTYPE::FIELD, res.context(), res);
    frames.Step(2);
  }
  // Keeps the order of the list, so one comparison checks both which monsters are there and how
  // they are sorted.
  std::vector<int> Keys(const std::vector<PictorialMonsterData>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.actorKey);
    return out;
  }
};

// The opening floor is the cleared floor held between 1 and the max_floor of the table, which is
// 3: 0 and -1 are raised to 1, 2 stays, and 7 is cut to 3.
TEST_F(ControlMonsterTest, ATowerOpensOnItsClearedFloorWithinTheBooksTopFloor) {
  struct Case {
    int cleared;
    int floor;
  };
  // -1: the map does not know the tower; it opens on the first floor too.
  for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{2, 2}, Case{7, 3}}) {
    // Without this, LastList could return the request of the case before and hide that the current
    // one sent nothing.
    connector.sent.clear();
    OpenTower(c.cleared);
    ASSERT_NE(LastList(), nullptr) << c.cleared;
    EXPECT_EQ(LastList()->ttowerkey(), kTower);
    EXPECT_EQ(LastList()->floor(), c.floor) << "cleared " << c.cleared;
    EXPECT_EQ(LastList()->context(), ControlMonster::kContextTower);
    book->OnClickTopBarBackBtn();
  }
}

// The map knows tower 102 and its cleared floor, but GamePictorialMonsterMaxFloorData has no row
// for it, and that alone must stop the request. The loop also passes when no list request was sent
// for any tower.
TEST_F(ControlMonsterTest, ATowerWithoutABookTopFloorAsksNothing) {
  worldMap.clearFloors[102] = 2;
  book->Monster()->Show(102);
  for (const auto* req : connector.SentOf<KVNF::cs_collection_book_list_req>()) EXPECT_NE(req->ttowerkey(), 102);
}

TEST_F(ControlMonsterTest, AReplyListsTheFloorsTopDownAndSortsTheMonsters) {
  ControlMonster& tab = OpenTower(2);
  KVNF::sc_collection_book_list_res res = Floor(2, ControlMonster::kContextTower);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kBear, 0, 5, 9);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kWolf, 0, 5, 9);
  Fill(*res.mutable_collections()->add_regist_field_monsters(), kBoar, 3, 1, 2);
  // The question-mark key stands in the place of a real actor key and has no row in GameActorData.
  // The entry must still be listed, with the question stage.
  Fill(*res.mutable_collections()->add_notreg_tower_monsters(), PictorialMonsterData::kQuestionMarkActorKey, 0, 1, 1);
  Reply(res);
  // The number of rows comes from the highest floor, 3, and not from the floor of the reply, 2.
  EXPECT_EQ(tab.IndexLabels().size(), 3u);
  EXPECT_EQ(tab.IndexLabels().front(), "W!UI_floorInfo");
  // Grade first (the boar's 2), then the element (fire 1 before water 2).
  EXPECT_EQ(Keys(tab.FieldMonsters()), (std::vector<int>{kBoar, kBear, kWolf}));
  ASSERT_EQ(tab.TowerMonsters().size(), 1u);
  EXPECT_EQ(tab.TowerMonsters()[0].stageType, PictorialMonsterData::kStageQuestion);
  EXPECT_EQ(tab.FieldMonsters()[0].suid, "field_2");
  UIPictorialItem* question = book->GetUICollectionPanel()->GetTowerCollectionItem(0);
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->ImageQuestion->activeSelf());
  // Sounds played while the window opened are cleared, so the check after the tap sees only what
  // the tap itself caused.
  platform.played.clear();
  question->OnClick();
  EXPECT_TRUE(platform.played.empty()) << "an undiscovered monster takes no tap";
  // Different lowest and highest levels are written as a range. Equal ones give a single number,
  // as the tooltip test expects with Lv.5.
  EXPECT_EQ(ControlMonster::LevelText(tab.FieldMonsters()[0]), "Lv.1~2");
}

TEST_F(ControlMonsterTest, AReachedRankIsClaimedForTheFloorOfTheReplyElseTheTooltipOpens) {
  ControlMonster& tab = OpenTower(2);
  KVNF::sc_collection_book_list_res res = Floor(2, ControlMonster::kContextTower);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kWolf, 35, 5, 5);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kBear, 5, 5, 5);
  Reply(res);
  // The wolf was added first but sits at index 1: both have grade 1, and the bear's fire sorts
  // before the wolf's water.
  const ControlMonster::Ranks wolf = tab.RanksOf(tab.FieldMonsters()[1]);
  // 35 kills pass the 30 needed for rank 2 but not the 60 for rank 3. No reward has been claimed
  // yet, so the next step is still the first one, 10, and all 35 kills count towards it.
  EXPECT_EQ(wolf.reachedRank, 2);
  EXPECT_EQ(wolf.nextKillCount, 10);
  EXPECT_EQ(wolf.curRankKillCount, 35);
  EXPECT_TRUE(wolf.redDot);
  const ControlMonster::Ranks bear = tab.RanksOf(tab.FieldMonsters()[0]);
  // 5 kills are below the first step of 10, yet reachedRank is 1. So redDot, not reachedRank,
  // tells whether there is something to claim.
  EXPECT_EQ(bear.reachedRank, 1);
  EXPECT_FALSE(bear.redDot);
  // The player picks floor 3 and taps the wolf before that floor's reply.
  tab.ClickFloor(0);
  // Row 0 is the top floor: 3 - 0 = 3. Only the selection moves, while the entries and their ranks
  // stay those of floor 2 until a new reply is drawn.
  EXPECT_EQ(tab.SelectedFloor(), 3);
  tab.ClickMonster(false, 1);
  const auto actions = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]->floor(), 2) << "the floor whose ranks were drawn";
  EXPECT_EQ(actions[0]->mon_key(), kWolf);
  // One claim names the highest rank reached, 2, even though rank 1 was not claimed before it.
  EXPECT_EQ(actions[0]->rank_value(), 2);
  tab.ClickMonster(false, 0);
  ASSERT_FALSE(tooltips.calls.empty());
  // The capsule id is that of floor 2 as well: the tooltip follows the entry that was drawn, not
  // the floor just selected.
  EXPECT_EQ(tooltips.calls.back(), "ShowMonsterTooltip(20002,field_2,Lv.5,true)");
}

TEST_F(ControlMonsterTest, TheTopRankClaimedShowsNoRedDotAndNoKillsShowGrey) {
  ControlMonster& tab = OpenTower(2);
  KVNF::sc_collection_book_list_res res = Floor(2, ControlMonster::kContextTower);
  KVNF::Collection_Mons_Regist& wolf = *res.mutable_collections()->add_regist_field_monsters();
  Fill(wolf, kWolf, 80, 5, 5);
  // 80 kills are past the full 60, so the only thing that keeps the red dot away is that rank 3,
  // the last one, is already claimed.
  wolf.set_last_reward_rank(3);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kBear, 0, 5, 5);
  Reply(res);
  const ControlMonster::Ranks top = tab.RanksOf(tab.FieldMonsters()[1]);
  EXPECT_TRUE(top.isMaxRank);
  EXPECT_FALSE(top.redDot);
  EXPECT_FALSE(tab.RanksOf(tab.FieldMonsters()[0]).redDot) << "no kills, no red dot";
  UIPictorialItem* bear = book->GetUICollectionPanel()->GetCollectionItemBy(0);
  ASSERT_NE(bear, nullptr);
  EXPECT_TRUE(bear->IsGrey());
}

// The tab has a single slot for a waiting reply, so a second reply takes the place of the first
// instead of queueing behind it.
TEST_F(ControlMonsterTest, RepliesWaitForTheCapsuleIdsAndTheNewestIsDrawn) {
  ControlMonster& tab = OpenTower(1);
  // Removes the ids that SetUp filled in, which forces the tab to ask the map for its key list.
  worldMap.suids.clear();
  KVNF::sc_collection_book_list_res first = Floor(1, ControlMonster::kContextTower);
  Fill(*first.mutable_collections()->add_notreg_field_monsters(), kBear, 0, 5, 5);
  Reply(first);
  KVNF::sc_collection_book_list_res second = Floor(1, ControlMonster::kContextFloor);
  Fill(*second.mutable_collections()->add_notreg_field_monsters(), kWolf, 0, 5, 5);
  Reply(second);
  EXPECT_TRUE(tab.HasPendingSuid());
  EXPECT_TRUE(tab.FieldMonsters().empty());
  // Each reply asks for the key list on its own, although only the later one is still waiting to
  // be drawn.
  ASSERT_EQ(worldMap.keyListAnswers.size(), 2u);
  worldMap.keyListAnswers[0](false);
  EXPECT_TRUE(tab.HasPendingSuid()) << "an empty key list ends the attempt";
  worldMap.suids[{kTower, 1, 0}] = "f";
  worldMap.suids[{kTower, 1, 1}] = "t";
  // This answer finds both ids, so the waiting reply is drawn and the slot is emptied.
  worldMap.keyListAnswers[1](true);
  EXPECT_FALSE(tab.HasPendingSuid());
  EXPECT_EQ(Keys(tab.FieldMonsters()), (std::vector<int>{kWolf})) << "the newer reply";
}

// The id of the field side alone is enough once the key list has answered. If the tab insisted on
// both ids, a floor with no tower side would ask again after each answer and never be drawn.
TEST_F(ControlMonsterTest, AFloorWithoutATowerSideIsDrawnAfterOneKeyList) {
  ControlMonster& tab = OpenTower(1);
  worldMap.suids.clear();
  worldMap.suids[{kTower, 1, 0}] = "f";
  KVNF::sc_collection_book_list_res res = Floor(1, ControlMonster::kContextTower);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kWolf, 0, 5, 5);
  Reply(res);
  ASSERT_EQ(worldMap.keyListAnswers.size(), 1u);
  worldMap.keyListAnswers[0](true);
  EXPECT_EQ(worldMap.keyListAnswers.size(), 1u) << "asked once, not again and again";
  EXPECT_FALSE(tab.HasPendingSuid());
  ASSERT_EQ(tab.FieldMonsters().size(), 1u);
  EXPECT_EQ(tab.FieldMonsters()[0].suid, "f");
}

// The counterpart of the test above: with neither id known after the answer, the reply stays in
// its slot and nothing is drawn, but the map is not asked again either.
TEST_F(ControlMonsterTest, AKeyListStillWithoutEitherIdLeavesTheReplyWaiting) {
  ControlMonster& tab = OpenTower(1);
  worldMap.suids.clear();
  KVNF::sc_collection_book_list_res res = Floor(1, ControlMonster::kContextTower);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kWolf, 0, 5, 5);
  Reply(res);
  ASSERT_EQ(worldMap.keyListAnswers.size(), 1u);
  worldMap.keyListAnswers[0](true);
  EXPECT_EQ(worldMap.keyListAnswers.size(), 1u) << "not asked again";
  EXPECT_TRUE(tab.HasPendingSuid());
  EXPECT_TRUE(tab.FieldMonsters().empty()) << "no entry without a capsule id";
}

TEST_F(ControlMonsterTest, AnActionAddingAListedMonsterReplacesItInPlaceAndSounds) {
  ControlMonster& tab = OpenTower(2);
  KVNF::sc_collection_book_list_res res = Floor(2, ControlMonster::kContextTower);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kBear, 10, 5, 5);
  Fill(*res.mutable_collections()->add_notreg_field_monsters(), kWolf, 10, 5, 5);
  Reply(res);
  KVNF::sc_collection_book_action_res action;
  action.set_result(0);
  // The wolf arrives in the add list although it is already shown as unregistered. It has to
  // replace that entry; appending it would leave the wolf listed twice.
  KVNF::Collection_Mons_Regist& added = *action.mutable_collecion_change_list()->add_add_field_monsters();
  Fill(added, kWolf, 10, 5, 5);
  added.set_last_reward_rank(1);
  manager.On_sc_collection_book_action_res(AGENTTYPE::FIELD, 0, action);
  EXPECT_EQ(Keys(tab.FieldMonsters()), (std::vector<int>{kBear, kWolf}));
  EXPECT_EQ(tab.FieldMonsters()[1].lastRewardRank, 1);
  EXPECT_EQ(tab.FieldMonsters()[1].stageType, 0);
  const auto& played = platform.played;
  // The whole list of sounds is searched, because others may have been played before or after this
  // one.
  EXPECT_NE(std::find(played.begin(), played.end(), "event:/se2d/ui/ui_popup_pet_skillup"), played.end());
  UIPictorialItem* wolf = book->GetUICollectionPanel()->GetCollectionItemBy(1);
  ASSERT_NE(wolf, nullptr);
  // Its 10 kills meet exactly the first step, and that rank is now claimed. Nothing is left
  // towards the 20 of the next step.
  EXPECT_FALSE(wolf->ImageRedDot->activeSelf()) << "its rank is claimed";
}

TEST_F(ControlMonsterTest, FloorNoticesLightTheirRowAndTheRegisterAllButtonClaimsTheShownFloor) {
  ControlMonster& tab = OpenTower(2);
  // The first reply makes floor 2 the shown floor. The second one then brings the notice for it.
  Reply(Floor(2, ControlMonster::kContextTower));
  KVNF::sc_collection_book_list_res notices = Floor(2, ControlMonster::kContextFloor);
  KVNF::Notice& notice = *notices.add_notices();
  notice.set_category(1);
  // For a monster notice, index holds the tower and sub_index the floor. It matches the selected
  // floor 2, which is what enables the register-all button.
  notice.set_index(kTower);
  notice.set_sub_index(2);
  notice.set_value(1);
  Reply(notices);
  EXPECT_TRUE(book->_acRegistAllButton->sceneObject()->activeSelf());
  EXPECT_TRUE(book->_acRegistAllButton->IsInteractable()) << "floor 2 has a reward waiting";
  book->OnClickRegistAll();
  const auto actions = connector.SentOf<KVNF::cs_collection_book_action_req>();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]->action(), PictorialManager::kActionRegistAll);
  EXPECT_EQ(actions[0]->floor(), 2);
  EXPECT_EQ(tab.CurTowerKey(), kTower);
}

}  // namespace
