/*
 * Checks how the local player's tower, floor, stage and teleport answers follow from the capsule
 * it stands in. SpawnInto prepares a capsule record and spawns the player there. The tests then
 * read the MirelPlayer statics, the field entry and the calls kept by the recording faces. Later
 * steps move the same player with SetupCurrentCapsule, by uid or by position, without a new spawn.
 * The last test covers the end of a flight between capsules, where the player and another actor
 * react differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "actor/testing/ActorTestFixture.h"
#include "core/MirelPlayer.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorldMap.h"
#include "util/MirelAreaType.h"
#include "world/capsule/PortalData.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "net/session/MirelEnterPacketContext.h"

namespace {

using namespace actortest;

constexpr int kField = static_cast<int>(MirelAreaType::Field);
constexpr int kTower = static_cast<int>(MirelAreaType::Tower);
constexpr int kUnion = static_cast<int>(MirelAreaType::Union);
constexpr int kWorld = static_cast<int>(MirelAreaType::World);

// The local player spawned into tower capsules ("ttower_{side}_{tower}_{floor}").
class ControlActorAreaTest : public ActorTest {
 protected:
  // The row's MapName is what a capsule's suid is matched against: a capsule with suid "dungeon_7"
  // counts as an instant dungeon, one with "stage1" does not.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameInstantTableData", R"([{"Index": 7, "MapName": "dungeon_7"}])");
  }

  // The floor and tower key are statics that outlive the fixture, so without this a spawn here
  // would leak into later tests.
  void TearDown() override {
    MirelPlayer::currentFloor = savedFloor_;
    MirelPlayer::currentTowerKey = savedTowerKey_;
    ActorTest::TearDown();
  }

  // The local player spawned into a capsule of the table whose stage is `suid`.
  MirelControlActor* SpawnInto(const std::string& cuid, const std::string& suid = "stage1") {
    // The record and the load uid must be in place before SpawnSelf, because the spawn itself
    // looks up the capsule and takes its floor and stage.
    world.capsuleTable.insert(cuid);
    world.capsuleRecords[cuid].suid = suid;
    MirelEnterPacketContext::getDefault()->SetcurrentLoadCapsuleGUID(cuid);
    return SpawnSelf();
  }

  // Each recorder is declared before the ScopedFace that holds its address, so it is built first
  // and destroyed after it.
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};

 private:
  // Initialised when the fixture object is built, before the test body spawns anyone, so these
  // hold the values from before the test.
  int savedFloor_ = MirelPlayer::currentFloor;
  int savedTowerKey_ = MirelPlayer::currentTowerKey;
};

// The uid says floor 3 and the stage id says floor 5, so that the two sources can be told apart:
// MirelPlayer::currentFloor comes from the cuid, CurFloor from the suid.
TEST_F(ControlActorAreaTest, TheSpawnTakesTowerFloorStageAndCameraOfTheCapsule) {
  world.capsuleCameraPreset["ttower_d_101_3"] = 7;
  MirelControlActor* self = SpawnInto("ttower_d_101_3", "ttower_d_101_5");
  EXPECT_EQ(MirelPlayer::currentTowerKey, 101);
  EXPECT_EQ(MirelPlayer::currentFloor, 3);
  EXPECT_EQ(self->CurFloor(), 5) << "the floor of the capsule's stage";
  EXPECT_EQ(self->GetSUID(), "ttower_d_101_5");
  EXPECT_EQ(MirelControlActor::GetTTowerKey(), 101);
  // Held by reference, so the checks after the second capsule set-up below see the updated entry.
  const MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  ASSERT_TRUE(entry.curCapsuleIdent.has_value());
  EXPECT_EQ(entry.curCapsuleIdent->suid, "ttower_d_101_5");
  EXPECT_EQ(entry.currentSUID(), std::optional<std::string>("ttower_d_101_5"));
  EXPECT_TRUE(world.Has("SetPositionByFloorHeight()"));
  EXPECT_TRUE(camera.Has("SetContentSet(7,false)"));
  // The HUD pieces that show the player hear of it; the world map, once its model is in.
  EXPECT_TRUE(chat.Has("UpdateControlActorInfo()"));
  EXPECT_TRUE(hud.Has("InitMinimapNavigation()"));
  EXPECT_EQ(hud.Count("CheckIntegratedAlarmReOpen"), 1) << "a new server map unit sweeps the action center";
  EXPECT_TRUE(hud.Has("SetCharacterTendencyState(0)"));
  Frame(2);
  // The world map is given the floor of the stage, 5, not the 3 in the capsule's uid.
  EXPECT_TRUE(worldMap.Has("SetControlActorTowerStageData(101,5)"));
  // Placed by position: the capsule there, its stage's floor and identity;
  // the field entry's stage id stays.
  world.capsuleTable.insert("ttower_f_102_8");
  world.capsuleRecords["ttower_f_102_8"].suid = "ttower_f_102_8";
  // The capsule's centre is at x = 200 with radius 10, so the position x = 203 used below lies 3
  // from the centre, inside it.
  world.capsuleOffsets["ttower_f_102_8"] = engine::Vector3(200, 0, 0);
  world.capsuleRadii["ttower_f_102_8"] = 10.0f;
  self->SetupCurrentCapsule(engine::Vector3(203, 0, 0));
  ASSERT_NE(self->Context().InCapsule(), nullptr);
  EXPECT_EQ(self->Context().InCapsule()->cuid, "ttower_f_102_8");
  EXPECT_EQ(self->CurFloor(), 8);
  EXPECT_EQ(entry.curCapsuleIdent->suid, "ttower_f_102_8");
  EXPECT_EQ(entry.currentSUID(), std::optional<std::string>("ttower_d_101_5"));
}

// A teleport entry writes the clear key of tower 101 and shows the title of
// a field floor or of an instant dungeon; another entry does neither.
TEST_F(ControlActorAreaTest, ATeleportEntryWritesTheClearKeyAndShowsTheFloorTitle) {
  struct Case {
    const char* cuid;
    const char* suid;
    MirelCapsuleEntryType entry;
    std::vector<std::string> keys;
    std::vector<std::string> titles;
  };
  using E = MirelCapsuleEntryType;
  // The key depends on tower 101 alone, the title on the side and floor. For "ttower_f_101_0" the
  // key "clear_field_0" is written, but floor 0 gets no field title, and "stage1" is no instant
  // dungeon, so no title opens at all. Tower 102 shows the opposite: a title without a key.
  const std::vector<Case> cases = {
      {"ttower_f_101_3", "stage1", E::TelePort, {"clear_field_3"}, {"OpenFloorInformationField(3)"}},
      {"ttower_d_101_4", "dungeon_7", E::TelePort, {"clear_tower_4"}, {"OpenFloorInformationDungeon()"}},
      {"ttower_d_101_4", "stage1", E::TelePort, {"clear_tower_4"}, {}},
      {"ttower_f_102_3", "stage1", E::TelePort, {}, {"OpenFloorInformationField(3)"}},
      {"ttower_f_101_0", "stage1", E::TelePort, {"clear_field_0"}, {}},
      {"ttower_f_101_3", "stage1", E::PortalToPortal, {}, {}},
  };
  for (const Case& c : cases) {
    // Each row needs a fresh spawn, since the key and title are produced while the player is being
    // placed; the recorders are emptied so that earlier rows do not count.
    MirelActorManager::Clear(true);
    platform.keyWrites.clear();
    hud.calls.clear();
    // Set before the spawn, because OnLocalPlayerPlaced reads the entry type during it.
    world.prevEntryType = c.entry;
    SpawnInto(c.cuid, c.suid);
    std::vector<std::string> keys;
    for (const auto& [type, key] : platform.keyWrites) {
      EXPECT_EQ(type, PlatformFace::WRITE_TYPE_GAME_CLEAR);
      keys.push_back(key);
    }
    EXPECT_EQ(keys, c.keys) << c.cuid << " " << c.suid;
    std::vector<std::string> titles;
    // The spawn also makes other HUD calls, such as InitMinimapNavigation, so only the title calls
    // are compared.
    for (const std::string& call : hud.calls) {
      if (call.starts_with("OpenFloorInformation")) titles.push_back(call);
    }
    EXPECT_EQ(titles, c.titles) << c.cuid << " " << c.suid;
  }
}

TEST_F(ControlActorAreaTest, TheTeleportAreaAnswersByTowerFloorAndSide) {
  EXPECT_EQ(ActorsFace::Get().IsPossibleTeleportArea(101, 3, kTower), ActorsFace::TELEPORT_NOT_POSSIBLE)
      << "no local player";
  MirelControlActor* self = SpawnInto("ttower_d_101_3");
  EXPECT_EQ(self->IsPossibleTeleportArea(101, 4, kTower), ActorsFace::TELEPORT_NOT_POSSIBLE) << "no waypoint screen";
  worldMap.hasWaypointManager = true;
  // Floors 3 and 4 are enabled on both sides; floor 5 is left out, which is why its row below is
  // refused.
  for (int floor : {3, 4}) {
    worldMap.enabledFloors.insert({101, floor, kField});
    worldMap.enabledFloors.insert({101, floor, kTower});
  }
  struct Case {
    const char* standsIn;
    int towerKey, floor, areaType;
    int answer;
  };
  // Both capsules are tower 101, floor 3, so the tower and floor taken at the spawn fit every row
  // and only the side changes. Standing in "ttower_d_101_3" and asking for the field side of floor
  // 3 passes the enabled check and matches tower and floor, but IsTowerArea is true while the
  // wanted side is not the tower, so the answer is possible rather than here.
  const std::vector<Case> cases = {
      {"ttower_d_101_3", 101, 3, kTower, ActorsFace::TELEPORT_HERE},
      {"ttower_d_101_3", 101, 3, kField, ActorsFace::TELEPORT_POSSIBLE},
      {"ttower_d_101_3", 101, 4, kTower, ActorsFace::TELEPORT_POSSIBLE},
      {"ttower_d_101_3", 101, 5, kTower, ActorsFace::TELEPORT_NOT_POSSIBLE},
      {"ttower_d_101_3", 101, 3, kUnion, ActorsFace::TELEPORT_POSSIBLE},
      {"ttower_d_101_3", 101, 3, kWorld, ActorsFace::TELEPORT_NOT_POSSIBLE},
      {"ttower_f_101_3", 101, 3, kField, ActorsFace::TELEPORT_HERE},
      {"ttower_f_101_3", 101, 3, kTower, ActorsFace::TELEPORT_POSSIBLE},
  };
  for (const Case& c : cases) {
    world.capsuleTable.insert(c.standsIn);
    self->SetupCurrentCapsule(std::string(c.standsIn));
    EXPECT_EQ(self->IsPossibleTeleportArea(c.towerKey, c.floor, c.areaType), c.answer)
        << c.standsIn << " " << c.floor << " " << c.areaType;
    EXPECT_EQ(ActorsFace::Get().IsPossibleTeleportArea(c.towerKey, c.floor, c.areaType), c.answer);
  }
  // The union answer follows the current stage, not the capsule: the same question was possible in
  // the table above and is refused now, though the player has not moved.
  world.stage = MirelStageInfo{engine::Vector3(), 4};
  EXPECT_EQ(self->IsPossibleTeleportArea(101, 3, kUnion), ActorsFace::TELEPORT_NOT_POSSIBLE) << "in the union";
  self->SetupCurrentCapsule(engine::Vector3(500, 0, 500));  // no capsule holds it
  // Floor 4 is enabled and was possible above, so only the lack of a capsule can refuse it here.
  EXPECT_EQ(self->IsPossibleTeleportArea(101, 4, kTower), ActorsFace::TELEPORT_NOT_POSSIBLE) << "in no capsule";
}

TEST_F(ControlActorAreaTest, AnInstantDungeonIsKnownByTheStageOfTheCapsule) {
  MirelControlActor* self = SpawnInto("ttower_d_101_3", "dungeon_7");
  EXPECT_TRUE(self->IsInstantDungeon());
  world.capsuleTable.insert("cap2");
  world.capsuleRecords["cap2"].suid = "stage1";
  // The stage is looked up anew on each question, so moving to another capsule changes the answer
  // without a respawn.
  self->SetupCurrentCapsule(std::string("cap2"));
  EXPECT_FALSE(self->IsInstantDungeon());
  EXPECT_EQ(self->GetSUID(), "stage1");
}

// The end of a flight into another capsule: the player's capsule music, or
// another actor shown again with the arrival sound; nothing for a portal
// record that is not valid.
TEST_F(ControlActorAreaTest, ArrivingInAnotherCapsulePlaysThePlayersMusicOrShowsTheOther) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* other = LoadedMonster();
  ASSERT_NE(self->Context().GameCapsuleMoveCtrl(), nullptr) << "made by the player's start";
  PortalData portal;
  // Hidden beforehand, so that being shown again on arrival can be observed.
  other->SetEnable(false, ModelEnableType::CLIENT);
  self->OnCompleteMoveToOherCapsule(portal);
  other->OnCompleteMoveToOherCapsule(portal);
  EXPECT_FALSE(core.Has("PlayCapsuleBGM()"));
  EXPECT_FALSE(other->IsEnable(ModelEnableType::CLIENT));
  EXPECT_EQ(platform.Count("Play3dShot"), 0);
  // Filling in the origin capsule is the only change to the record, and it is enough for the same
  // two calls to take effect.
  portal.from_cuid = "cap2";
  self->OnCompleteMoveToOherCapsule(portal);
  EXPECT_TRUE(core.Has("PlayCapsuleBGM()"));
  // Checked before the other actor arrives, because its sound goes to the same recorder.
  EXPECT_EQ(platform.Count("Play3dShot"), 0) << "the player hears its music only";
  other->OnCompleteMoveToOherCapsule(portal);
  EXPECT_TRUE(other->IsEnable(ModelEnableType::CLIENT));
  const engine::Vector3 at = other->Position();
  EXPECT_TRUE(platform.Has(fmt::format("Play3dShot(event:/se3d/effect/portal_in,{},{},{},1,20)", at.x, at.y, at.z)));
}

}  // namespace
