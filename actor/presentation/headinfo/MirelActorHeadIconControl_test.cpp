/*
 * Checks which head icon an actor ends up with after a refresh, by reading the sprite name of the
 * icon piece on its plate. Each test spawns actors, gives them plates, sets the map, group or maze
 * state, and then refreshes through IconAfterRefresh. The alliance state comes from a recording
 * PvpFace, the maze state from a static flag.
 */
#include "actor/presentation/headinfo/MirelActorHeadIconControl.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "data/rows/GameActorData.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "services/testing/RecordingPvp.h"
#include "ui/framework/UIViewState.h"

namespace headinfo_test {
namespace {

// An actor must have its plate from PlateOf before IconAfterRefresh, which uses the result of Find
// without a null check.
class MirelActorHeadIconControlTest : public HeadInfoTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameActionMenuData", R"([{"key": 1, "type": "npc", "klass": "npc", "abilityIcon": ["ingame_npc_shop"]}])");
  }
  void TearDown() override {
    // The maze flag is static and would carry over into the next test.
    UI::Util::UIViewState::SetIsInstantMazePlay(false);
    MirelActorHeadIconControl::ReleaseDefault();
    HeadInfoTestBed::TearDown();
  }

  // The icon piece's sprite name after a refresh; "<none>" without a piece.
  std::string IconAfterRefresh(MirelActor& actor) {
    MirelActorHeadIconControl::getDefault()->Refresh(actor);
    UIActorHeadInfoIcon* icon = MirelActorHeadInfo::Find(actor)->HeadInfoAsset().HeadInfoIcon().Get().Get();
    return icon ? icon->CurIconName() : std::string("<none>");
  }

  // Declared before pvpFace, which takes its address: members are destroyed in reverse order, so
  // the face goes first.
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};

TEST_F(MirelActorHeadIconControlTest, AnNpcShowsItsActionIconAndNeverLosesItsIcon) {
  MirelActor* npc = SpawnOther(30, actortest::kNpcKey, actortest::kNpcType);
  // Matches the type of the fixture's menu row, without which no icon would be found.
  npc->ActorData()->type = "npc";
  PlateOf(*npc);
  EXPECT_EQ(IconAfterRefresh(*npc), "ingame_npc_shop");
  npc->ActorData()->klass = "nobody";  // no action menu row: the icon stays
  EXPECT_EQ(IconAfterRefresh(*npc), "ingame_npc_shop");
}

TEST_F(MirelActorHeadIconControlTest, OnTheAllianceMapOnlyPlayersOfAGroupCarryTheirSidesFlag) {
  SpawnSelf();
  MirelActor* ally = SpawnOther(31, actortest::kPlayerKey, actortest::kPlayerType);
  MirelActor* loner = SpawnOther(32, actortest::kPlayerKey, actortest::kPlayerType);
  PlateOf(*ally);
  PlateOf(*loner);
  pvp.isAllianceMap = true;
  // Group 5 has colour 1 and group 6 colour 2; both sides share one sprite name, so the checks
  // below expect the same flag.
  pvp.teamColors = {{5, 1}, {6, 2}};
  ally->PlayerData().AllianceGroupID = 5;
  EXPECT_EQ(IconAfterRefresh(*ally), UIActorHeadInfoIcon::kAllianceFlag);
  ally->PlayerData().AllianceGroupID = 6;
  EXPECT_EQ(IconAfterRefresh(*ally), UIActorHeadInfoIcon::kAllianceFlag);
  // Group 0 outside the maze: no flag, and a shown icon goes.
  MirelActorHeadInfo::Find(*loner)->ShowHeadIcon(ActorHeadIconType::FLAG, {});
  EXPECT_EQ(IconAfterRefresh(*loner), "<none>");
  // Off the alliance map the flag goes too.
  pvp.isAllianceMap = false;
  EXPECT_EQ(IconAfterRefresh(*ally), "<none>");
}

TEST_F(MirelActorHeadIconControlTest, InTheInstantMazeOnlyTheStoneGroupGetsTheMazeFlag) {
  MirelActor* stone = SpawnOther(33, actortest::kStoneKey, actortest::kStoneType);
  MirelActor* monster = SpawnOther(34, actortest::kMonsterKey, actortest::kMonsterType);
  PlateOf(*stone);
  PlateOf(*monster);
  EXPECT_EQ(IconAfterRefresh(*stone), "<none>") << "outside the maze";
  UI::Util::UIViewState::SetIsInstantMazePlay(true);
  EXPECT_EQ(IconAfterRefresh(*stone), UIActorHeadInfoIcon::kMazeFlag);
  EXPECT_EQ(IconAfterRefresh(*monster), "<none>");
}

}  // namespace
}  // namespace headinfo_test
