// The servant list's order: summoned servants first in either direction,
// then the sort choice's keys in the chosen direction, equal servants by
// actor key ascending in both; each card's red dot follows its servant's
// notice keys and a summoned servant's card shows the summoned mark.
#include "features/servants/ui/UIViewServantList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameRarityData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "net/connector/records/servant.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Keys and rarities: 40001 hero, 40002 magic, 40003 legend, 40004 hero.
constexpr const char* kActors = R"([
  {"key": 40001, "stringKey": "wolf", "rarity": "hero"},
  {"key": 40002, "stringKey": "fox", "rarity": "magic"},
  {"key": 40003, "stringKey": "bear", "rarity": "legend"},
  {"key": 40004, "stringKey": "owl", "rarity": "hero"}
])";

// Fixture of four owned servants with a list built over them. The faces are members, so they stand
// before SetUp builds the list, and each ScopedFace is declared after the recorder it points to,
// so it goes away first when the fixture is destroyed.
class UIViewServantListTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The revive row's key 5 matches the dead owl's level and its Rank1 column the owl's rank,
    // which gives the cost of 30 that the revive test expects.
    tables.Add("GameActorData", kActors)
        .Add("GameSmReviveData", R"([{"key": 5, "itemkey": 102, "Rank1": 30, "Rank2": 60}])")
        .Add("GameRarityData", R"([{"key": 2, "name": "magic", "Opt_slot": 2}, {"key": 4, "name": "hero", "Opt_slot": 4},
                                   {"key": 5, "name": "legend", "Opt_slot": 5}])")
        .Open();
    // The rarity rows are read from the opened tables, so this has to follow Open; TearDown clears
    // them again.
    GameRarityData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    bed->strings.texts = {{"comn_ascending", "Up"}, {"comn_descending", "Down"}};
    // The wolf and the owl are alike in level, rarity and rank.
    KVNF::sc_get_monster_book_list_res res;
    // Each triple is actor key, level, rank. The levels 5, 9, 3, 5 and ranks 1, 1, 2, 1 put the
    // fox first by level but the bear first by rank, so the two sort choices can be told apart.
    for (const auto [key, level, rank] : {std::array<int, 3>{40001, 5, 1}, std::array<int, 3>{40002, 9, 1},
                                          std::array<int, 3>{40003, 3, 2}, std::array<int, 3>{40004, 5, 1}}) {
      KVNF::ThumbnailMonster& t = *res.add_pc_owned_sm();
      t.set_actor_key(key);
      t.set_level(level);
      t.set_rank(rank);
      if (key == 40004) t.set_status(Data::Servant::DataInformation::kStatusDead);
    }
    // The owned servants arrive before the list is built, so its first showing already finds them.
    bed->Deliver(res);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("List");
    list = UIViewServantList::BuildTemplate(*root);
  }
  // The held items and rarity rows are static and would carry over into the next test. The bed was
  // made after the engine's own SetUp, so it is dropped before the engine's TearDown.
  void TearDown() override {
    MirelPlayer::dicHaveCommonItem.clear();
    GameRarityData::Clear();
    bed.reset();
    EngineTest::TearDown();
  }
  // Reads the sorted list rather than the cards, so servants scrolled out of view count too.
  std::vector<int> Order() const {
    std::vector<int> keys;
    for (const auto& servant : list->ViewServantList()) keys.push_back(servant->ActorKey);
    return keys;
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  UIViewServantList* list = nullptr;
};

TEST_F(UIViewServantListTest, TheSummonedComeFirstThenTheSortChoiceInItsDirection) {
  actors.equippedSummons = {40002};
  list->RefreshViewList();
  // Level first, highest first: the fox is summoned, so it leads anyway.
  EXPECT_EQ(Order(), (std::vector<int>{40002, 40001, 40004, 40003}));
  // Toggle on means ascending. The bear's level 3 now comes before the 5 of the wolf and the owl,
  // while the summoned fox leads despite its level 9, and the tied pair keeps 40001 before 40004
  // instead of turning round.
  list->_orderToggle->SetIsOn(true);
  EXPECT_EQ(list->_orderText->text(), "Up");
  EXPECT_EQ(Order(), (std::vector<int>{40002, 40003, 40001, 40004})) << "equal servants stay by actor key";
  // Back to descending before the sort choice changes, as the orders expected below are highest
  // first.
  list->_orderToggle->SetIsOn(false);
  // Grade: the legend bear, then the heroes, then the magic fox (summoned first).
  list->_sortDropdown->SetValue(1);
  EXPECT_EQ(Order(), (std::vector<int>{40002, 40003, 40001, 40004}));
  // Rank: the bear's rank 2 leads the rest.
  list->_sortDropdown->SetValue(2);
  EXPECT_EQ(Order(), (std::vector<int>{40002, 40003, 40001, 40004}));
  actors.equippedSummons.clear();
  list->RefreshViewList();
  // Still sorted by rank, highest first, but with nobody summoned: the bear's rank 2 leads, then
  // the three of rank 1 are split by level, the fox's 9 before 5. Had grade been compared before
  // level, the two heroes would stand ahead of the magic fox.
  EXPECT_EQ(Order(), (std::vector<int>{40003, 40002, 40001, 40004}));
}

TEST_F(UIViewServantListTest, ACardsRedDotFollowsItsServantsNoticesAndASummonedOneIsMarked) {
  // A notice key is the notice's name, a # and the actor key. The bear gets a value above 0, the
  // owl an entry that is present but 0.
  bed->hud.noticeValues = {{"summon_notice_evolvable#40003", 1}, {"summon_notice_new#40004", 0}};
  actors.equippedSummons = {40002};
  list->RefreshViewList();
  // The card indices below rest on this order: 0 is the fox, 2 the owl, 3 the bear. A different
  // order would make the later checks look at the wrong servants, so the test stops here.
  ASSERT_EQ(Order(), (std::vector<int>{40002, 40001, 40004, 40003}));
  EXPECT_FALSE(list->Cell(0)->IsRedDot());
  EXPECT_TRUE(list->Cell(3)->IsRedDot()) << "the bear may rank up";
  EXPECT_FALSE(list->Cell(2)->IsRedDot()) << "a notice of value 0 is off";
  EXPECT_TRUE(list->Cell(0)->_equipMark->activeSelf());
  EXPECT_FALSE(list->Cell(3)->_equipMark->activeSelf());
  EXPECT_EQ(list->Cell(3)->_rankText->text(), "2");
  bed->hud.noticeValues.clear();
  list->RefreshViewList();
  EXPECT_FALSE(list->Cell(3)->IsRedDot());
}

TEST_F(UIViewServantListTest, ADeadServantsReviveButtonCountsTheCommonItemItCosts) {
  // Stands in for the server's answer to a request for details, which is what selects a servant;
  // no card has to be tapped. The status is part of the answer, so the owl is reported dead here
  // as well as in the owned list.
  const auto select = [&](int key) {
    KVNF::sc_get_summoned_monster_stats_res res;
    auto& data = *res.add_monsterinfos()->mutable_data();
    data.set_actor_key(key);
    data.set_level(5);
    data.set_rank(1);
    if (key == 40004) data.set_status(Data::Servant::DataInformation::kStatusDead);
    bed->Deliver(res);
  };
  list->RefreshViewList();
  // The owl (level 5, rank 1) is dead: its revival costs 30 of item 102.
  select(40004);
  ASSERT_TRUE(list->_reviveButton->sceneObject()->activeSelf());
  EXPECT_FALSE(list->_summonButton->sceneObject()->activeSelf());
  EXPECT_EQ(list->_reviveCostText->text(), "30");
  EXPECT_FALSE(list->_reviveButton->interactable()) << "none held";
  // Exactly the cost is enough: 30 held against 30 needed. The details are delivered again so that
  // the button is worked out from the new count.
  MirelPlayer::dicHaveCommonItem[102] = 30;
  select(40004);
  EXPECT_TRUE(list->_reviveButton->interactable()) << "the common item covers the cost";
  // Looks the card up by actor key because the index depends on the sorting. It also gives false
  // when the servant is not listed or has no bound card, so a false result alone does not prove an
  // unframed card.
  const auto frameOn = [&](int key) {
    for (int i = 0; i < static_cast<int>(list->ViewServantList().size()); ++i) {
      if (list->ViewServantList()[static_cast<std::size_t>(i)]->ActorKey == key) {
        const UIViewServantIcon* cell = list->Cell(i);
        return cell && cell->_selectFrame->activeSelf();
      }
    }
    return false;
  };
  EXPECT_TRUE(frameOn(40004));
  select(40001);
  EXPECT_FALSE(list->_reviveButton->sceneObject()->activeSelf()) << "a living servant shows no revival";
  EXPECT_TRUE(frameOn(40001)) << "the frames follow the selection";
  EXPECT_FALSE(frameOn(40004));
}

TEST_F(UIViewServantListTest, WhileTheMazeWaitsTheSummonButtonChoosesTheServantForIt) {
  // The mode has to be set before BuildTemplate, since a list keeps the mode it was made with. The
  // fixture's list was made earlier and serves as the contrast.
  bed->dungeons.mazeSelectSummonMode = true;
  UIViewServantList* maze =
      UIViewServantList::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("MazeList"));
  ASSERT_TRUE(maze->IsInstantMazeSelectMode());
  EXPECT_FALSE(list->IsInstantMazeSelectMode()) << "decided when each list is made";
  // Turns an owned servant into the record form the dungeon face holds; an actor key nobody owns
  // gives an empty record.
  const auto servant = [](int key) {
    for (const auto& info : Data::Servant::Main::Informations()) {
      if (info->ActorKey == key) return Data::Servant::DataInformation::ToRecord(info);
    }
    return ServantRecord();
  };
  bed->dungeons.mazeSelected = {servant(40003)};
  bed->dungeons.mazeFailing = {servant(40004)};
  // Standing in the field counts for nothing in the maze: its chosen bear leads.
  actors.equippedSummons = {40002};
  maze->RefreshViewList();
  // A new list sorts by level, highest first. The bear would be last with its 3 but leads as the
  // maze's choice; the fox follows by its 9, not because it is summoned, then the tied wolf and
  // owl by key.
  const std::vector<int> expected{40003, 40002, 40001, 40004};
  // Order() reads the fixture's list, so the maze list's order is gathered by hand.
  std::vector<int> order;
  for (const auto& s : maze->ViewServantList()) order.push_back(s->ActorKey);
  ASSERT_EQ(order, expected);
  EXPECT_TRUE(maze->Cell(0)->_equipMark->activeSelf()) << "the bear is marked as the maze's";
  EXPECT_FALSE(maze->Cell(1)->_equipMark->activeSelf());
  EXPECT_TRUE(maze->Cell(3)->_disableCover->activeSelf()) << "the owl fails the floor's conditions";
  EXPECT_FALSE(maze->Cell(2)->_disableCover->activeSelf());

  int closed = 0;
  maze->SummonSent.Add([&] { ++closed; });
  // Only the actor key matters for choosing, so level, rank and status keep their default values
  // in this answer.
  const auto select = [&](int key) {
    KVNF::sc_get_summoned_monster_stats_res res;
    res.add_monsterinfos()->mutable_data()->set_actor_key(key);
    bed->Deliver(res);
  };
  // The owl is among the failing servants, so the click yields a message and neither a choice nor
  // a closing.
  select(40004);
  maze->OnClickSummonButton();
  EXPECT_TRUE(bed->dungeons.mazeChosen.empty());
  EXPECT_EQ(closed, 0) << "the window stays open";
  EXPECT_NE(std::find(bed->hud.calls.begin(), bed->hud.calls.end(), "OpenTopMessageByKey(infiniteUI_battlecondition)"),
            bed->hud.calls.end());
  // The wolf is neither chosen nor failing. The click hands it to the dungeon face and raises
  // SummonSent once, though no summon request goes out.
  select(40001);
  maze->OnClickSummonButton();
  ASSERT_EQ(bed->dungeons.mazeChosen.size(), 1u);
  EXPECT_EQ(bed->dungeons.mazeChosen[0].actorKey, 40001);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_equip_summoned_monster_req>().empty()) << "nothing is summoned";
}

}  // namespace

namespace {
// The list area is laid out by the window's template (stretched under the
// sort row): the first servant's card starts at the area's top left.
TEST_F(UIViewServantListTest, TheFirstCardSitsAtTheTopOfTheListArea) {
  // The area is stretched over its parent, made 180 shorter and hung by its top edge 90 down,
  // which leaves 90 free above and 90 below.
  engine::RectTransform* area = engine::RectTransform::Of(list->_listRoot.Get());
  area->SetAnchors({0, 0}, {1, 1});
  area->SetPivot({0.5f, 1.0f});
  area->SetSizeDelta({0, -180});
  area->SetAnchoredPosition({0, -90});
  // The list is refreshed only after the area has its size, and a few frames pass so that the
  // layout has settled before corners are read.
  list->RefreshViewList();
  for (int i = 0; i < 3; ++i) frames.Step();
  UIViewServantIcon* first = list->Cell(0);
  ASSERT_NE(first, nullptr);
  const auto areaCorners = area->GetWorldCorners();
  const auto cardCorners = engine::RectTransform::Of(first->sceneObject())->GetWorldCorners();
  // Corners: bottom left, top left, top right, bottom right.
  EXPECT_NEAR(cardCorners[1].y, areaCorners[1].y, 1.0f) << "the card is not at the top";
  // Sideways the card may be up to 12 off, against 1 in height, which leaves room for a small side
  // margin.
  EXPECT_NEAR(cardCorners[1].x, areaCorners[1].x, 12.0f) << "the card is not at the left";
}
}  // namespace
