// The maze's entry state (servant slots and conditions) and run state
// (summon slots, joker, pick) on the data observer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/rows/GameInstantSummonConditionData.h"
#include "engine/testing/EngineTest.h"
#include "features/dungeons/maze/InstantMazeClasses.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/FaceSlot.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using namespace Data::InstantMaze;
using EntryInfo::ConditionFlag;
using EntryInfo::SourceEntryInfo;
using EntryInfo::TargetEntryInfo;
using DungeonInfo::SourceDungeonInfo;
using DungeonInfo::TargetDungeonInfo;

class InstantMazeDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Through the weapon table a sword counts as blade and a bow as range; staff has no row there.
    // Actors 11 and 21 are therefore the two blades, 12 is the range one and 13 has no weapon
    // type. Condition 7 has a type the checks do not know.
    tables
        .Add("GameActorData", R"([
          {"key": 11, "Attribute": "fire", "ethnic": "2", "klass": "sword"},
          {"key": 12, "Attribute": "water", "ethnic": "3", "klass": "bow"},
          {"key": 13, "Attribute": "fire", "ethnic": "3", "klass": "staff"},
          {"key": 21, "Attribute": "earth", "ethnic": "3", "klass": "sword"}])")
        .Add("GameSkillWeaponType", R"([
          {"index": 1, "klass": "sword", "itemType": "blade"},
          {"index": 2, "klass": "bow", "itemType": "range"}])")
        .Add("GameInstantSummonConditionData", R"([
          {"key": 1, "conditionType": "element", "conditionStr01": "fire", "conditionValue01": 1},
          {"key": 2, "conditionType": "element", "conditionStr01": "water", "conditionValue01": 1},
          {"key": 3, "conditionType": "smLv_high", "conditionValue01": 10},
          {"key": 4, "conditionType": "weapon", "conditionStr01": "blade", "conditionValue01": 2},
          {"key": 5, "conditionType": "ethnic_diff", "conditionValue02": 2},
          {"key": 6, "conditionType": "weapon_diff", "conditionStr01": "blade"},
          {"key": 7, "conditionType": "unknown_kind", "conditionValue01": 5}])")
        .Open();
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    InstantMazeClasses::AddDataObserverClasses(*registry);
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
  }
  void TearDown() override {
    // Reset runs against an empty registry, so the maze's classes are no longer registered when
    // the observer starts over; null goes in only after that.
    Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    Core::DataObserver::DataObserverRegistry::Install(nullptr);
    EngineTest::TearDown();
  }
  static DataSummonInfo::Servant Servant(int actorKey, int rank = 1, int level = 1) {
    return ServantRecord{nullptr, actorKey, rank, level};
  }
  // The source gets the address of a local list, so Update has to run before this method returns.
  static void Conditions(const std::vector<int>& keys) {
    SourceEntryInfo::ConditionList list;
    for (int key : keys) list.push_back(GameInstantSummonConditionData::Find(key));
    SourceEntryInfo::Get().Set(&list).Update();
  }
  // Takes two updates, because a servant goes into whichever slot is selected: an int picks the
  // slot, a servant fills it. The slot stays selected afterwards, which later steps of the tests
  // build on.
  static void Place(int slot, DataSummonInfo::Servant servant) {
    SourceEntryInfo::Get().Set(slot).Update();
    SourceEntryInfo::Get().Set(std::move(servant)).Update();
  }
  static TargetEntryInfo& Entry() { return *Main::EntryInfo(); }
  static TargetDungeonInfo& Run() { return *Main::DungeonInfo(); }

  tablebuilder::FixtureTables tables;
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
};

// The slots go from 11,0,0,0 to 11,0,12,0, and placing 12 in slot 0 then gives 12,0,11,0: the
// servant moves instead of standing in two slots, and the one it pushes out takes its former
// place.
TEST_F(InstantMazeDataTest, ChoosingAServantFromAnotherSlotSwapsTheTwoAndNoneEmptiesTheSlot) {
  Place(0, Servant(11));
  Place(2, Servant(12));
  Place(0, Servant(12));
  EXPECT_EQ(*Main::SelectSummonActorKeyList(), (std::vector<int>{12, 0, 11, 0}));
  EXPECT_EQ(Entry().CurSlotIndex, 0) << "the slot stays selected";
  // A servant built from nothing empties the selected slot, which is still 0; slot 2 keeps 11.
  SourceEntryInfo::Get().Set(DataSummonInfo::Servant()).Update();
  EXPECT_EQ(*Main::SelectSummonActorKeyList(), (std::vector<int>{0, 0, 11, 0}));
  EXPECT_TRUE(Entry().IsSelectedSummon(Servant(11)));
  EXPECT_FALSE(Entry().IsSelectedSummon(Servant(12)));
}

TEST_F(InstantMazeDataTest, SlotSelectionIgnoresIndexesPastTheLastAndLeavesWithMinusOne) {
  SourceEntryInfo::Get().Set(2).Update();
  // The slots run from 0 to 3, so 4 is ignored and 2 stays selected, whereas -1 is taken as
  // leaving the selection.
  SourceEntryInfo::Get().Set(4).Update();
  EXPECT_EQ(Entry().CurSlotIndex, 2);
  SourceEntryInfo::Get().Set(-1).Update();
  EXPECT_FALSE(Entry().IsSelectSummonMode());
}

TEST_F(InstantMazeDataTest, EntryNeedsAServantInTheFirstThreeSlotsAndEveryConditionMet) {
  EXPECT_TRUE(Entry().CheckSelectFilterByCondition(Servant(11))) << "no conditions accept every servant";
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::none);
  Place(3, Servant(11));
  EXPECT_FALSE(Entry().IsConditionAllPass(true)) << "slot 3 alone does not count";
  EXPECT_TRUE(Entry().IsConditionAllPass(false));
  Entry().Clear();
  Conditions({3});
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::smLv_high) << "empty slots fail a ban condition";
  Place(0, Servant(11, 1, 12));
  EXPECT_TRUE(Entry().IsConditionAllPass(true));
  // The filter judges a servant before it is placed: level 9 against the required 10 is refused.
  // Placed anyway, it sets the fail flag although slot 0 still passes with level 12.
  EXPECT_FALSE(Entry().CheckSelectFilterByCondition(Servant(12, 1, 9)));
  Place(1, Servant(12, 1, 9));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::smLv_high);
}

TEST_F(InstantMazeDataTest, RowsOfOneNeedCountTypeAreMetTogether) {
  // Both rows are of type element and share one flag bit. The fire servant meets row 1 alone, so
  // the bit stays set until the water servant meets row 2.
  Conditions({1, 2});
  Place(0, Servant(11));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::element) << "no water servant yet";
  Place(1, Servant(12));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::none);
}

TEST_F(InstantMazeDataTest, ARowAskingForTwoMatchingServantsIsMetByTwo) {
  // The row wants two blades. Actor 11 is one of two, and 21, also a sword, completes the count.
  Conditions({4});
  Place(0, Servant(11));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::weapon);
  Place(1, Servant(21));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::none);
}

TEST_F(InstantMazeDataTest, BanRowsCheckEveryPlacedServantAndUnknownTypesNeverSetABit) {
  // Row 5 bars ethnic 2 and row 6 bars blades. Actor 12, ethnic 3 with a bow, breaks neither.
  Conditions({5, 6, 7});
  Place(0, Servant(12));
  EXPECT_EQ(Entry().EntryConditionFailFlag, ConditionFlag::none);
  // A row of unknown type reports as not passed, yet it has no bit, so it does not keep the fail
  // flag from being none.
  EXPECT_FALSE(Entry().GetConditionPassState(GameInstantSummonConditionData::Find(7)));
  EXPECT_TRUE(Entry().CheckSelectFilterByCondition(Servant(13))) << "a staff has no weapon row: it passes";
  EXPECT_FALSE(Entry().CheckSelectFilterByCondition(Servant(11)));
  Place(1, Servant(11));
  // Actor 11 is of ethnic 2 and a blade, so it breaks both bans at once, although actor 12 beside
  // it is fine.
  EXPECT_EQ(static_cast<int>(Entry().EntryConditionFailFlag),
            static_cast<int>(ConditionFlag::ethnic_diff) | static_cast<int>(ConditionFlag::weapon_diff));
}

TEST_F(InstantMazeDataTest, FlagsAreSetClearedAndAskedByName) {
  ConditionFlag flag = ConditionFlag::none;
  const std::vector<std::string> names{"weapon", "nonsense", "element"};
  TargetEntryInfo::FlagAdd(flag, &names);
  // The bits of weapon and element together make 5; the unknown name adds nothing.
  EXPECT_EQ(static_cast<int>(flag), 5);
  EXPECT_TRUE(TargetEntryInfo::HasFlag(flag, &names));
  const std::vector<std::string> none;
  EXPECT_FALSE(TargetEntryInfo::HasFlag(flag, &none));
  const std::vector<std::string> weapon{"weapon"};
  TargetEntryInfo::FlagRemove(flag, &weapon);
  EXPECT_EQ(flag, ConditionFlag::element);
}

TEST_F(InstantMazeDataTest, AControlPushBringsTheDungeonAndJokerAndNoRecordEmptiesThem) {
  EXPECT_TRUE(Run().HasJoker()) << "an empty joker record before the first push";
  KVNF::PCControlInstanceDungeon push;
  push.set_dungeon_id(4001);
  push.set_dungeontype(4);
  push.mutable_choose_stones()->add_choose_list()->set_actor_key(77);
  SourceDungeonInfo::Get().SetDungeonInfo(&push).Update();
  EXPECT_TRUE(Run().IsDungeonArea());
  ASSERT_TRUE(Run().HasJoker());
  EXPECT_EQ(Run().JokerSummonSlot->actor_key(), 77);
  SourceDungeonInfo::Get().SetJokerChangeMode(true).Update();
  SourceDungeonInfo::Get().SetDungeonInfo(nullptr).Update();
  EXPECT_EQ(Run().CurDungeonID, 0);
  EXPECT_FALSE(Run().HasJoker());
  EXPECT_FALSE(Run().IsChangeSummonMode);
}

TEST_F(InstantMazeDataTest, SummonSlotsFillOneAtATimeAndAnEmptySlotTapDropsThePick) {
  KVNF::ThumbnailMonster summon;
  summon.set_actor_key(11);
  // Filling slot 2 also creates the slots before it, without a servant, hence the size of 3.
  SourceDungeonInfo::Get().SetSummonSlot(2, &summon).Update();
  EXPECT_EQ(Run().SummonSlotDic.size(), 3u);
  EXPECT_FALSE(Run().SummonSlotDic[1].has_value());
  EXPECT_EQ(Run().SummonSlotDic[2]->actor_key(), 11);
  SourceDungeonInfo::Get().SetPickActor(555).Update();
  EXPECT_EQ(Run().CurPickActor, 555);
  // The tap on empty slot 0 replaces the pick of 555 by a slot selection; the actor key to be
  // changed is 0, as the slot holds nobody.
  SourceDungeonInfo::Get().SetEmptySummonSlot(0).Update();
  EXPECT_FALSE(Run().CurPickActor.has_value());
  EXPECT_EQ(Run().SelectSummonSlotIndex, 0);
  EXPECT_EQ(Run().ChangeTargetActorKey, 0);
  SourceDungeonInfo::Get().SetChangeJockerPosition({1, 2, 3}).Update();
  EXPECT_FLOAT_EQ(Run().ChangeTargetSpawnPosition.y, 2.0f);
  // Setting the pick to no value also ends the slot selection, whose idle value is -1.
  SourceDungeonInfo::Get().SetPickActor(std::nullopt).Update();
  EXPECT_EQ(Run().SelectSummonSlotIndex, -1);
  Run().Clear();
  EXPECT_TRUE(Run().SummonSlotDic.empty());
}

}  // namespace
