/*
 * Checks the manager's registry, pools, culling and lookups, then the choice of a target by
 * MirelActorTargetChange. The tests spawn actors through the fixture, advance time with Frame, and
 * read the outcome from manager queries or from the call strings that the recording faces collect.
 * Manager state and several hooks are static, so a test that repeats a scene or sets such a hook
 * has to put it back itself. Most distances are picked so that one rule alone decides the result.
 */
#include "actor/MirelActorManager.h"

#include <gtest/gtest.h>

#include "data/rows/GameActorData.h"

#include "actor/MirelActorCullingGroupManager.h"
#include "actor/MirelActorTargetChange.h"
#include "engine/camera/Camera.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPrivateLand.h"
#include "data/rows/GameNpcType.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;

class ManagerTest : public ActorTest {};

// Create answers null in two cases here: id 5 is already registered, and key 99999 has no row.
TEST_F(ManagerTest, CreateRegistersOnceAndRefusesAMissingRow) {
  MirelActor* a = MirelActorManager::Create(kMonsterKey, kMonsterType, "", 5, 0, "g5");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(MirelActorManager::GetActor(5), a);
  EXPECT_EQ(a->sceneObject()->name(), "MirelActor@5");
  EXPECT_EQ(a->ActorTypeValue(), ActorType::MONSTER);
  EXPECT_FLOAT_EQ(a->PlayerData().OriginRunSpd(), 3.0f);
  EXPECT_EQ(MirelActorManager::Create(kMonsterKey, kMonsterType, "", 5, 0, "g5"), nullptr);
  EXPECT_EQ(MirelActorManager::Create(99999, kMonsterType, "", 6, 0, "g6"), nullptr);
  // Still one entry, so neither refused call left a half-made actor behind.
  EXPECT_EQ(MirelActorManager::GetActorValueList().size(), 1u);
  // The pool took one batch and handed one actor out.
  EXPECT_EQ(MirelActorManager::PooledCount(ActorType::MONSTER), MirelActorManager::kFieldBatch - 1);
  EXPECT_EQ(MirelActorTargetChange::Candidates().size(), 1u);
}

TEST_F(ManagerTest, TheClassBitComesFromTheRowsClassName) {
  MirelActor* player = MirelActorManager::Create(kPlayerKey, kPlayerType, "", 8, 0, "g8");
  MirelActor* monster = MirelActorManager::Create(kMonsterKey, kMonsterType, "", 9, 0, "g9");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(player->ActorKlassType(), MirelActor::KlassType::humanM);
  // A monster's class is none of the player classes.
  EXPECT_EQ(monster->ActorKlassType(), MirelActor::KlassType::None);
}

TEST_F(ManagerTest, TheUpdateIntervalFollowsThePlayerCount) {
  // The player counts 41, 21 and 0 each give their own interval. Removing ids 100 to 119 takes the
  // count from 41 to 21.
  for (int i = 0; i < 41; ++i) MirelActorManager::Create(kPlayerKey, kPlayerType, "", 100 + i, 0, "");
  EXPECT_FLOAT_EQ(MirelActorManager::ACTOR_UPDATE_INTERVAL(), 0.3f);
  for (int i = 0; i < 20; ++i) MirelActorManager::RemoveActor(100 + i, 0.0f, TemporaryActorType::None, 0);
  EXPECT_EQ(MirelActorManager::ActivePCActorCount(), 21);
  EXPECT_FLOAT_EQ(MirelActorManager::ACTOR_UPDATE_INTERVAL(), 0.2f);
  // A monster's removal leaves the player count alone.
  MirelActorManager::Create(kMonsterKey, kMonsterType, "", 7, 0, "");
  MirelActorManager::RemoveActor(7, 0.0f, TemporaryActorType::None, 0);
  EXPECT_EQ(MirelActorManager::ActivePCActorCount(), 21);
  MirelActorManager::Clear(false);
  EXPECT_FLOAT_EQ(MirelActorManager::ACTOR_UPDATE_INTERVAL(), 0.01f);
  EXPECT_EQ(MirelActorManager::ActivePCActorCount(), 0);
}

// Removal has two stages: the id stops resolving and the event fires at once, while the actor
// object waits in the delayed list before it is pooled.
TEST_F(ManagerTest, ADelayedRemovalLeavesTheRegistryAtOnceAndPoolsWhenTheTickRunsOut) {
  SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType);
  ASSERT_NE(a, nullptr);
  int reason = -1;
  // The handler captures the local reason by reference and the hook outlives this test, so it is
  // cleared below before the local goes away.
  MirelActorManager::OnRemoveActorEvent() = [&](MirelActor&, int r) { reason = r; };
  MirelActorManager::RemoveActor(5, 1.0f, TemporaryActorType::None, ActorRemoveReason::DEATH);
  EXPECT_EQ(reason, ActorRemoveReason::DEATH);
  MirelActorManager::OnRemoveActorEvent() = nullptr;
  EXPECT_EQ(MirelActorManager::GetActor(5), nullptr);
  EXPECT_EQ(MirelActorManager::DelayedRemovalCount(), 1u);
  // The one-second delay must still be running after 20 frames and be over after 32.
  Frame(20);
  EXPECT_EQ(MirelActorManager::DelayedRemovalCount(), 1u);
  Frame(12);
  EXPECT_EQ(MirelActorManager::DelayedRemovalCount(), 0u);
  // The pointer can still be read here because the actor went back to the pool instead of being
  // destroyed. Its id is now -1.
  EXPECT_EQ(a->InstanceID(), -1);
  EXPECT_TRUE(a->Context().IsContainPool);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
}

// The target panel lets go of the actor it shows when that actor goes back
// to the pool; another actor's return leaves it alone.
TEST_F(ManagerTest, AnActorBackInThePoolLeavesTheTargetPanel) {
  SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 2});
  SpawnOther(6, kMonsterKey, kMonsterType, {0, 0, 4});
  fieldHud.selectActorInfoShow = true;
  fieldHud.selectActorInfoActorId = 5;
  // The actor not shown goes first, since recorded calls pile up: after the removal of 5 the
  // absence of the call could no longer be checked.
  MirelActorManager::RemoveActor(6, 0.0f, TemporaryActorType::None, 0);
  EXPECT_FALSE(fieldHud.Has("ChangeToTargetOrHide(false)"));
  MirelActorManager::RemoveActor(5, 0.0f, TemporaryActorType::None, 0);
  EXPECT_TRUE(fieldHud.Has("ChangeToTargetOrHide(false)"));
}

// A summon removed as TemporaryActorType::Summon is parked, not pooled. A later Create with the
// same key and owner takes it back under a new id.
TEST_F(ManagerTest, AParkedSummonIsReusedForTheSameOwnerAndKey) {
  SpawnSelf();
  MirelActor* stone = MirelActorManager::Create(kStoneKey, kStoneType, "", 50, 1, "");
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->ActorTypeValue(), ActorType::STONE_MONSTER);
  MirelActorManager::RemoveActor(50, 0.0f, TemporaryActorType::Summon, 0);
  EXPECT_TRUE(MirelActorManager::IsContainTempSummonActor(50));
  // The name serves as a mark. If it survives Create, the object was taken over as it stood and
  // not set up afresh.
  stone->sceneObject()->SetName("kept");
  MirelActor* again = MirelActorManager::Create(kStoneKey, kStoneType, "", 51, 1, "");
  EXPECT_EQ(again, stone);
  // The effects are cleared under the old id 50, not the new id 51.
  EXPECT_TRUE(fieldCombat.Has("ClearActorBuffEffects(50)"));
  EXPECT_EQ(again->sceneObject()->name(), "kept");
  EXPECT_EQ(MirelActorManager::ParkedSummonCount(), 0u);
  // Another owner gets a fresh one.
  MirelActorManager::RemoveActor(51, 0.0f, TemporaryActorType::Summon, 0);
  // Key and type match the parked stone, but the owner is 9 instead of 1, so it must not be handed
  // out.
  EXPECT_NE(MirelActorManager::Create(kStoneKey, kStoneType, "", 52, 9, ""), stone);
}

// Actor 5 is listed in the main area and 7 in an extra one, while 6 is listed nowhere and must go.
// Actor 1, the player's own, stays although no list names it.
TEST_F(ManagerTest, RelayStartKeepsTheActorsItListsInAnyArea) {
  SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType);
  SpawnOther(6, kMonsterKey, kMonsterType);
  MirelActor* seven = SpawnOther(7, kMonsterKey, kMonsterType);
  seven->SetCurCUID("cap2");
  KVNF::sc_channel_relaystart_res res;
  res.set_cuid(kCapsule);
  res.add_pc()->set_id(5);
  // The first extra area lists nobody and is not the one actor 7 is in, so the search has to go on
  // to the second.
  auto* first = res.add_extra_fieldinfo();
  first->set_cuid("cap9");
  auto* second = res.add_extra_fieldinfo();
  second->set_cuid("cap2");
  second->add_pc()->set_id(7);
  MirelActorManager::CheckRemoveActor(res);
  EXPECT_NE(MirelActorManager::GetActor(1), nullptr);
  EXPECT_NE(MirelActorManager::GetActor(5), nullptr);
  EXPECT_EQ(MirelActorManager::GetActor(6), nullptr);
  EXPECT_NE(MirelActorManager::GetActor(7), nullptr);
  EXPECT_EQ(MirelActorManager::DelayedRemovalCount(), 1u);  // 3 s, not a reconnect
}

TEST_F(ManagerTest, RelayStartInPrivateLandDropsTheUnlistedActorsAtOnce) {
  RecordingPrivateLand land;
  // Declared after land, so it is destroyed first and the face never outlives the object it points
  // to.
  ScopedFace<PrivateLandFace> landFace{&land};
  land.privateLandEnter = true;
  SpawnSelf();
  SpawnOther(6, kMonsterKey, kMonsterType);
  KVNF::sc_channel_relaystart_res res;
  res.set_cuid(kCapsule);
  MirelActorManager::CheckRemoveActor(res);
  EXPECT_EQ(MirelActorManager::GetActor(6), nullptr);
  // Zero delayed removals is the difference from the test above, where the unlisted actor waited
  // in the list.
  EXPECT_EQ(MirelActorManager::DelayedRemovalCount(), 0u);
}

// The mask is changed on the camera alone, and the next frames must carry it to the actors. The
// monster and the player's own actor both disappear, then both return with the full mask.
TEST_F(ManagerTest, AnEmptyCameraMaskHidesEveryActorAtTheCullingPass) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
  auto* gameCamera = cameraObject->AddComponent<engine::Camera>();
  MirelActorCullingGroupManager::Instance().SetCamera(gameCamera, 37.0f);
  MirelControlActor* self = SpawnSelf();
  MirelActor* monster = SpawnOther(6, kMonsterKey, kMonsterType, {0, 0, 5});
  ASSERT_TRUE(self && monster);
  monster->Context().SetCameraCulling(true);
  Frame(2);
  EXPECT_TRUE(monster->IsRender(ModelRenderType::MODEL_CULL));
  gameCamera->SetCullingMask(0u);
  Frame(2);
  EXPECT_FALSE(monster->IsRender(ModelRenderType::MODEL_CULL));
  EXPECT_FALSE(self->IsRender(ModelRenderType::MODEL_CULL));
  gameCamera->SetCullingMask(engine::Camera::kEverything);
  monster->Context().SetCameraCulling(true);
  Frame(2);
  EXPECT_TRUE(monster->IsRender(ModelRenderType::MODEL_CULL));
  EXPECT_TRUE(self->IsRender(ModelRenderType::MODEL_CULL));
  // The culling manager is a shared instance, so it is disposed of here rather than carried into
  // the next test with this test's camera.
  MirelActorCullingGroupManager::Instance().Dispose();
}

TEST_F(ManagerTest, AnActorWithoutACapsuleWaitsWhileTheOthersGoOn) {
  SpawnSelf();
  // Made with Create directly instead of the fixture's SpawnOther, which leaves it without a valid
  // capsule.
  MirelActor* stuck = MirelActorManager::Create(kMonsterKey, kMonsterType, "", 4, 0, "");
  ASSERT_NE(stuck, nullptr);
  MirelActor* other = SpawnOther(5, kUncullType == 7 ? kMonsterKey : kMonsterKey, kUncullType, {3, 0, 0});
  ASSERT_NE(other, nullptr);
  Frame(2);
  EXPECT_FALSE(stuck->Context().IsValidationCapsule);
  EXPECT_FALSE(stuck->Model().IsLoadedBaseModel());
  // The uncullable actor behind it is always shown and loads.
  EXPECT_TRUE(other->Model().IsLoadedBaseModel());
}

// The player and the monster stand at the same spot, so their distance cannot explain why one is
// hidden and the other shown.
TEST_F(ManagerTest, TheNpcCloseUpCullsOtherPlayersInViewButNeitherThePlayerNorTheOthers) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* player = SpawnOther(5, kPlayerKey, kPlayerType, {0, 0, 30});  // beyond loading reach
  MirelActor* monster = SpawnOther(6, kMonsterKey, kMonsterType, {0, 0, 30});
  ASSERT_TRUE(player && monster);
  for (MirelActor* a : {static_cast<MirelActor*>(self), player, monster}) a->Context().SetCameraCulling(true);
  EXPECT_EQ(MirelActorManager::CheckCullActor(*player), ActorCullingType::SHOW);
  camera.cameraState = InputCameraFace::CAMERA_MODE_NPC_INTERACTION;
  // The flag was set to true above, yet the answer turns false with the camera state alone.
  EXPECT_FALSE(player->Context().IsCameraCulling());
  EXPECT_EQ(MirelActorManager::CheckCullActor(*player), ActorCullingType::HIDE);
  EXPECT_EQ(MirelActorManager::CheckCullActor(*monster), ActorCullingType::SHOW);
  EXPECT_EQ(MirelActorManager::CheckCullActor(*self), ActorCullingType::ALWAYS_SHOW);
  // The per-frame culling pass applies it; leaving the close-up shows them again.
  Frame(2);
  EXPECT_FALSE(player->IsRender(ModelRenderType::MODEL_CULL));
  EXPECT_TRUE(monster->IsRender(ModelRenderType::MODEL_CULL));
  // No culling flag is set again here. Restoring the camera state is enough to bring the player
  // back.
  camera.cameraState = 0;
  Frame(2);
  EXPECT_TRUE(player->IsRender(ModelRenderType::MODEL_CULL));
}

// Both previews use the same data key, so their scene objects share a name. The recorded names
// "one" and "two" are what tells them apart.
TEST_F(ManagerTest, PreviewActorsAreNamedByTheirDataKeyAndFoundByTheirRecordedName) {
  MirelActor* a = MirelActorManager::CreateDummy("one", kPlayerKey, ActorType::DUMMY_LOBBY, "", -5);
  MirelActor* b = MirelActorManager::CreateDummy("two", kPlayerKey, ActorType::DUMMY_LOBBY, "", -6);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->sceneObject()->name(), b->sceneObject()->name());
  EXPECT_EQ(MirelActorManager::GetDummyActor("two"), b);
  EXPECT_EQ(MirelActorManager::GetAssignedNameFromInstanceId(-5), "one");
  EXPECT_EQ(a->NpcType()->stringKey.str(), "thumbnail_player");
  EXPECT_EQ(MirelActorManager::GetActor(-5), nullptr);  // previews are not field actors
  EXPECT_TRUE(MirelActorManager::RemoveDummyActor(-5));
  // A second removal of the same id reports false and does no harm.
  EXPECT_FALSE(MirelActorManager::RemoveDummyActor(-5));
  EXPECT_EQ(MirelActorManager::GetDummyActor("one"), nullptr);
}

TEST_F(ManagerTest, LookupsAndRangeTests) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* a = SpawnOther(5, kMonsterKey, kMonsterType, {5, 0, 0});
  a->PlayerData().SetBodyRadius(1.0f);
  self->PlayerData().SetBodyRadius(0.5f);
  using Check = MirelActorManager::ActorRangeCheckType;
  // The centres are 5 apart and 1.0 + 0.5 + 3.5 gives exactly 5.0, so the inclusive test passes.
  // OVRLAP lowers the reach to 4.85 and the same pair fails.
  EXPECT_TRUE(MirelActorManager::IsInRangeBody(*self, *a, 3.5f, Check::NORMAL));
  EXPECT_FALSE(MirelActorManager::IsInRangeBody(*self, *a, 3.5f, Check::OVRLAP));
  // Exactly 10 apart in height counts in full 3-D.
  EXPECT_FALSE(MirelActorManager::IsInRange({0, 0, 0}, {3, 10, 0}, 4.0f, true, Check::NORMAL));
  // A gap of 9.9 is levelled out, which leaves a distance of 3 against a range of 4.
  EXPECT_TRUE(MirelActorManager::IsInRange({0, 0, 0}, {3, 9.9f, 0}, 4.0f, true, Check::NORMAL));
  // Source and target coincide, so the direction is zero and the result is the target's own
  // position.
  EXPECT_EQ(MirelActorManager::GetToTargetFrontPos(*a, *a), a->Position());
  EXPECT_EQ(MirelActorManager::GetActorByGuid("g5"), a);
  EXPECT_EQ(MirelActorManager::GetActorByKey(kMonsterKey), a);
  a->ActorData()->stringKey = std::string("wolf_grey");
  EXPECT_EQ(MirelActorManager::GetNPCByActorStringKey("wolf_grey"), a);
  // The key has to match in full; a prefix finds nothing.
  EXPECT_EQ(MirelActorManager::GetNPCByActorStringKey("wolf"), nullptr);
  EXPECT_TRUE(MirelActorManager::IsExistActor(5, kCapsule));
  // An owner without summons gives null, not an empty list, so callers must check the pointer.
  EXPECT_EQ(MirelActorManager::GetSummonActors(77), nullptr);
  ASSERT_NE(MirelActorManager::GetPCActors(), nullptr);
  // The monster is registered too but is not counted among the players.
  EXPECT_EQ(MirelActorManager::GetPCActors()->size(), 1u);
}

TEST_F(ManagerTest, TheSkillTargetNeedsHitOnAndTheNearestEnemyNeedsALoadedModel) {
  SpawnSelf();
  MirelActor* npc = SpawnOther(5, kNpcKey, kNpcType, {1, 0, 0});
  MirelActor* wolf = SpawnOther(6, kMonsterKey, kMonsterType, {3, 0, 0});
  ASSERT_TRUE(npc && wolf);
  // The NPC at distance 1 is nearer than the wolf at 3, yet the wolf is chosen. A useType of 0 and
  // wide limits leave the row flags to decide.
  EXPECT_EQ(MirelActorManager::GetSelectActor({0, 0, 0}, 5.0f, 10.0f, 0), wolf);
  EXPECT_EQ(MirelActorManager::GetAdjacentActor(), nullptr);  // nothing loaded yet
  // This starts the load; the model arrives during the next frame, and until then the
  // nearest-enemy search skips the wolf.
  wolf->RunPendingModelLoad();
  Frame();
  EXPECT_EQ(MirelActorManager::GetAdjacentActor(), wolf);
}

// The capsule goes from x = 100 to x = 130, so its actors shift by 30: the player from 101 to 131
// and the wolf from 104 to 134.
TEST_F(ManagerTest, MovedCapsulesCarryTheirActorsOnceAndRebuildThePortalAreas) {
  world.capsuleRecords[kCapsule].worldPos = {100, 0, 0};
  MirelControlActor* self = SpawnSelf({101, 0, 2});
  MirelActor* wolf = SpawnOther(5, kMonsterKey, kMonsterType, {104, 0, 0});
  // Set after the player has spawned, so the areas checked below can only come from a rebuild
  // during the update.
  world.portalAreas[kCapsule] = {{{110, 0, 0}, 2.0f}};
  world.capsuleRecords[kCapsule].worldPos = {130, 0, 0};
  MirelActorManager::UpdateChangeCapsulePosition();
  EXPECT_EQ(self->Position(), engine::Vector3(131, 0, 2));
  EXPECT_EQ(wolf->Position(), engine::Vector3(134, 0, 0));
  ASSERT_EQ(self->PortalOuted().Areas().size(), 1u);
  // The portal area is taken as the world face gives it, at 110, without adding the shift of 30.
  EXPECT_EQ(self->PortalOuted().Areas()[0].Pos, engine::Vector3(110, 0, 0));
  // The same move reported again moves nobody.
  ActorsFace::Get().UpdateChangeCapsulePosition();
  // Applying the shift twice would put the wolf at 164.
  EXPECT_EQ(wolf->Position(), engine::Vector3(134, 0, 0));
}

}  // namespace

namespace {

using namespace actortest;

// Adds a recording connector for the selection tests. The member order matters: connector is built
// before the face that points to it and destroyed after it.
class LockOnTest : public ActorTest {
 protected:
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
};

// Actor 5 at distance 2 is nearer than actor 6 at distance 6, so a plain nearest choice would fail
// here.
TEST_F(LockOnTest, ThePKTargetWinsAndTheSelectionShowsItsCursorAndPanel) {
  SpawnSelf();
  SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 2});
  SpawnOther(6, kMonsterKey, kMonsterType, {0, 0, 6});
  fieldPvp.pkTarget = 6;
  MirelActorTargetChange::SelectNearTarget();
  EXPECT_TRUE(camera.Has("HideMoveCursor()"));
  EXPECT_TRUE(camera.Has("ShowSelectCursor(6,0)"));
  EXPECT_TRUE(fieldHud.Has("ShowSelectActorInfo(6)"));
  EXPECT_TRUE(fieldQuests.Has("CloseActionMenuPanels()"));
  EXPECT_FALSE(camera.Has("ShowSelectCursor(5,0)"));
}

TEST_F(LockOnTest, AForcedKeyNoActorHasEndsWithTheCursorHidden) {
  SpawnSelf();
  // The monster is loaded and in sight, so only the forced key keeps the
  // nearest-monster walk from taking it.
  SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 2})->RunPendingModelLoad();
  Frame(3);
  MirelActorTargetChange::ForceTargetActorKey() = 424242;
  MirelActorTargetChange::SelectNearTarget();
  // The forced key is static. It is put back to -1 before the checks so that it cannot steer later
  // tests.
  MirelActorTargetChange::ForceTargetActorKey() = -1;
  EXPECT_TRUE(camera.Has("HideSelectCursor()"));
  EXPECT_EQ(MirelActorTargetChange::GetSelectedAID(), -1);
  EXPECT_FALSE(fieldHud.Has("ShowSelectActorInfo(5)"));
}

// In a PvP room or on the alliance battle map a player in battle sight is
// preferred to a nearer monster; a waiting room is no PvP room.
TEST_F(LockOnTest, APlayerFarOffWinsOverANearMonsterOnlyWherePlayersFight) {
  // Each case sets the three map flags and names the actor expected to win: 5 is the monster at 5,
  // 8 the player at 12.
  struct Case {
    const char* where;
    bool pvpMap, pvpRoom, alliance;
    std::int64_t chosen;
  };
  const Case cases[] = {{"field", false, false, false, 5},
                        {"waiting room", true, false, false, 5},
                        {"pvp room", true, true, false, 8},
                        {"alliance battle", false, false, true, 8}};
  // Players may attack each other here: only the room decides the choice.
  world.capsuleRecords[kCapsule].pkType = MirelControlActor::PKType::FreePK;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SpawnSelf();
    MirelActor* monster = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 5});
    MirelActor* player = SpawnOther(8, kPlayerKey, kPlayerType, {0, 0, 12});
    monster->RunPendingModelLoad();
    player->RunPendingModelLoad();
    Frame(3);
    monster->GetPickableObject().id = 5;
    player->GetPickableObject().id = 8;
    fieldPvp.isPvpMap = c.pvpMap;
    fieldPvp.isPvpRoom = c.pvpRoom;
    fieldPvp.isAllianceMap = c.alliance;
    // Drops the calls recorded while spawning, so the cursor check sees those of this selection.
    camera.calls.clear();
    MirelActorTargetChange::SelectNearTarget();
    EXPECT_TRUE(camera.Has("ShowSelectCursor(" + std::to_string(c.chosen) + ",0)"));
    // The next case spawns the same ids again, and Create refuses an id that is still registered.
    MirelActorManager::Clear(true);
  }
}

}  // namespace
