// The maze HUD's monster list: near-target rows in a recycling list, one
// per monster of the room, their HP gauges, the pick from a tap and the
// monsters that fall.
#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "features/dungeons/maze/InstantMazeClasses.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace {

// An npc type whose actors are listed as the room's monsters.
constexpr int kMobType = 10;
// More monsters than the view has room for, so the last row is missing until the list scrolls.
constexpr int kMonsters = 12;

// The list runs against live actors with the instance ids 100 to 111, added in that order. Row i
// therefore belongs to monster 100 + i until one of them falls.
class InstantMazeMonsterListTest : public actortest::ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The key has to equal kMobType, since the spawned monsters name their type by it.
    t.Add("GameNpcType", R"([{"key": 10, "stringKey": "mob", "npcTypeGroup": 12, "selectOn": true, "hitOn": true,
                               "searchListTab": "mob", "defaultEnemyTarget": true}])");
  }
  // The maze's data classes are registered before the data observer is reset, as the pick is
  // stored in the run's state, which is null until the observer has built its targets. The list is
  // built before the monsters are added to it.
  void SetUp() override {
    ActorTest::SetUp();
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    InstantMazeClasses::AddDataObserverClasses(*registry);
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    SpawnSelf();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Hud");
    list = UIHUDInstantMazeMonsterInfo::Build(root->transform());
    for (int i = 0; i < kMonsters; ++i) {
      MirelActor* mob = SpawnOther(100 + i, actortest::kMonsterKey, kMobType, {static_cast<float>(i), 0, 3});
      ASSERT_NE(mob, nullptr);
      list->SetAddMonsterActor(mob->InstanceID());
    }
    // The tests ask for shown rows at once, so the list gets a few frames to place them first.
    Frame(3);
  }
  // The HUD goes first, with a frame to finish, while the data states are still there. The
  // observer is then reset on an empty registry, which takes the maze's classes out before the
  // registry itself is removed.
  void TearDown() override {
    engine::SceneObject::Destroy(root);
    Frame();
    Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
    Core::DataObserver::DataObserver::Reset();
    Core::DataObserver::DataObserverRegistry::Install(nullptr);
    ActorTest::TearDown();
  }
  MirelActor* Mob(int i) { return MirelActorManager::GetActor(100 + i); }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  // Both faces are declared after their recorders, so they are destroyed before the objects they
  // point to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
  UIHUDInstantMazeMonsterInfo* list = nullptr;
};

// ShownRow gives a row only while its monster is in view and null otherwise. The number on a row
// is its place in the list counted from 1, so index 0 shows 1 and index 11 shows 12.
TEST_F(InstantMazeMonsterListTest, EveryMonsterGetsANumberedRowAsTheListScrolls) {
  ASSERT_EQ(list->_targetAllList.size(), static_cast<std::size_t>(kMonsters));
  UINearTargetListItem* first = list->ShownRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->orderText->text(), "1");
  EXPECT_EQ(first->InstanceId, 100);
  EXPECT_EQ(list->ShownRow(kMonsters - 1), nullptr) << "out of view";
  // Moving the panel is not enough by itself: the row for the new place is read only after two
  // more frames.
  list->_scrollViewMonsterList->ListView()->MovePanelToItemIndex(kMonsters - 1);
  Frame(2);
  UINearTargetListItem* last = list->ShownRow(kMonsters - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->orderText->text(), std::to_string(kMonsters));
}

TEST_F(InstantMazeMonsterListTest, ATapPicksTheMonsterAndItsRowKeepsTheFrame) {
  UINearTargetListItem* row = list->ShownRow(1);
  ASSERT_NE(row, nullptr);
  // One pick has to reach three places: the list's own selection, the field HUD and the run's
  // shared state, where other views read it.
  list->OnClickMonster(row->InstanceId);
  EXPECT_EQ(list->SelectedItem, std::optional<std::int64_t>(101));
  EXPECT_TRUE(fieldHud.Has("ShowSelectActorInfo(101)"));
  const auto* run = Data::InstantMaze::Main::DungeonInfo();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->CurPickActor, std::optional<std::int64_t>(101));
  EXPECT_TRUE(row->selectedFrame->activeSelf());
  EXPECT_FALSE(list->ShownRow(0)->selectedFrame->activeSelf());
}

TEST_F(InstantMazeMonsterListTest, AHitMovesTheGaugeAndAFallenMonsterLeavesTheList) {
  UINearTargetListItem* row = list->ShownRow(2);
  ASSERT_NE(row, nullptr);
  // The server's HP of the monster, as a field update tells it.
  Mob(2)->PlayerData().EventChangeHp2.Invoke(102, 25, 100);
  EXPECT_FLOAT_EQ(row->hpFillImage->fillAmount(), 0.25f);
  // At 0 hit points monster 102 leaves the list. The rows are then asked for again instead of
  // using `row`, because a recycling list may give that object to another monster.
  Mob(2)->PlayerData().EventChangeHp2.Invoke(102, 0, 100);
  Frame(2);
  ASSERT_EQ(list->_targetAllList.size(), static_cast<std::size_t>(kMonsters - 1));
  ASSERT_NE(list->ShownRow(2), nullptr);
  EXPECT_EQ(list->ShownRow(2)->InstanceId, 103) << "the next monster takes its place";
  // The number follows the place and not the monster: 103 was fourth and now shows 3.
  EXPECT_EQ(list->ShownRow(2)->orderText->text(), "3");
  EXPECT_TRUE(fieldPresentation.Has("HideHeadInfo(102)")) << "the fallen monster's plate goes with its row";
  EXPECT_FALSE(fieldPresentation.Has("HideHeadInfo(103)"));
}

}  // namespace
