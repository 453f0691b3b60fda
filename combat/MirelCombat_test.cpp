/*
 * Exercises the combat object through its public calls against a running test world, with
 * recording doubles for assets, presentation, platform and dungeons. Tests usually start the play
 * scene, give a command, let time pass and then check both the combat's answers and what the
 * doubles recorded. Two clocks matter: Tick runs the actors and the engine, while
 * SceneLifecycle::Update runs the play scene's frame, and a test needs whichever one drives the
 * feature it checks. The scene's running state is shared by the whole process, so it is ended
 * after each test.
 */
#include "combat/MirelCombat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "actor/SkillEffectTargetType.h"
#include "actor/state/MirelActorStates.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/buff/MirelBuffManager.h"
#include "combat/range/MirelControlSkillRange.h"
#include "actor/GameSkillManage.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelControlStateManager.h"
#include "combat/skill/MirelDoSkillManager.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/range/MirelTargetFocusEffects.h"
#include "combat/range/MirelSelectOutlineFeature.h"
#include "combat/range/MirelTargetSearchingProjector.h"
#include "combat/range/SkillRangeTemplates.h"
#include "combat/testing/BuildingAssets.h"
#include "combat/testing/CombatTestFixture.h"
#include "combat/testing/InstantiatingAssets.h"
#include "combat/testing/LoadingActorPresentation.h"
#include "core/MirelClock.h"
#include "data/rows/GameSkillEmitterActData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingDungeons.h"
#include "ui/framework/UIViewState.h"

namespace {

using namespace combattest;

// Holds one combat object, installed as the CombatFace, and an assets double that records load
// requests. The play scene is not started here, since several tests check behaviour without it.
// The local player `self` and the helpers for spawning and ticking come from the base fixture.
class MirelCombatTest : public CombatTest {
 protected:
  void TearDown() override {
    // A failed ASSERT leaves a test before its own End call, and the running scene would then leak
    // into the next test. The check skips tests that have already ended it. The scene ends before
    // the base fixture tears down the world it works on.
    if (SceneLifecycle::IsRunning(LifecycleScene::Play)) SceneLifecycle::End(LifecycleScene::Play);
    CombatTest::TearDown();
  }

  // A buff of 3 seconds and the packet that adds it to the player.
  static KVNF::Buff ThreeSecondBuff(std::int64_t id) {
    KVNF::Buff buff;
    buff.set_id(id);
    buff.set_key(500);
    // In milliseconds, while the looks and the shown buffs count in seconds: 3000 here is checked
    // as 3.0f further down.
    buff.set_timeout(3000);
    return buff;
  }
  // The packet stores the address of the buff, not a copy, so pass a named buff that outlives the
  // packet's use. A temporary would bind to the parameter as well and leave a dangling pointer.
  MirelBuffPacket AddingPacket(const KVNF::Buff& buff) const {
    MirelBuffPacket packet;
    packet.actorId = self->InstanceID();
    packet.addList = {&buff};
    return packet;
  }

  // Declared before the face that points to it, so the face is taken down first and never refers
  // to a destroyed combat. The assets double and its face follow the same order.
  MirelCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
};

TEST_F(MirelCombatTest, TheSlotManagerLivesWithThePlaySceneAndTheSessionFillsItsSlots) {
  CombatFace& face = CombatFace::Get();
  EXPECT_FALSE(face.HasSkillSlotManager());
  // No manager exists yet, so this push has to vanish. The same key is pushed again after the
  // start, where it must be found.
  face.PushSkillSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  EXPECT_FALSE(face.GetSlotByKey(kDirectNone));
  SceneLifecycle::Start(LifecycleScene::Play);
  ASSERT_TRUE(face.HasSkillSlotManager());
  // The pool holds exactly one batch as soon as the scene has started, before any skill has fired.
  EXPECT_EQ(combat.DoSkillManager().PoolCount(), MirelDoSkillManager::kPoolBatch) << "the projectiles are made at start";
  face.InitSkillSlots();
  face.PushSkillSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  // A second skill goes to the revive slot without a push first. It has a key of its own, so the
  // two lookups below cannot be satisfied by the same slot.
  face.UpdateSkillSlot(kImmediate, kSword, SkillRecord(kImmediate, 0), SkillSlotType::Reivive);
  const std::optional<MirelSkillSlotInfo> placed = face.GetSlotByKey(kDirectNone);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->slotIndex, 1);
  EXPECT_EQ(placed->slotType, SkillSlotType::Active);
  const std::optional<MirelControlSkillSlot> revive = face.GetReviveSlot();
  ASSERT_TRUE(revive);
  EXPECT_EQ(revive->skillKey, kImmediate);
  face.RemoveSkillSlot(kDirectNone);
  EXPECT_FALSE(face.GetSlotByKey(kDirectNone));
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(face.HasSkillSlotManager());
}

TEST_F(MirelCombatTest, ThePlaySceneFrameAdvancesTheAimingAndTheFaceStopsIt) {
  SceneLifecycle::Start(LifecycleScene::Play);
  // The monster stands far enough from the player that the skill cannot fire from where the player
  // is, which forces the walk checked below.
  MirelActor* monster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {12, 0, 1});
  self->SetTarget(monster);
  combat.PushSkillSlot(kDirectEnemy, 1, kSword, SkillSlotType::Active);
  // This skill needs an enemy, so using it enters the control state instead of casting at once.
  combat.SkillSlotManager()->UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kDirectEnemy), 1.0f, -1, {});
  ASSERT_TRUE(combat.IsSkillControlState());
  Tick();
  // Tick alone does not advance the aiming. The scene's frame does, and it gets the same step as
  // the driver so that both clocks agree.
  SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
  ASSERT_EQ(Actions().size(), 1u);  // the walk toward the target
  // The player is still walking, so the skill has not been used yet and no slot waits.
  EXPECT_FALSE(combat.IsSkillSlotClickStateReserve());
  combat.StopSkillControlState();
  EXPECT_FALSE(combat.IsSkillControlState());
  EXPECT_EQ(Actions().size(), 2u);  // and its stop
}

TEST_F(MirelCombatTest, AServerAnswerEndsTheWaitOfEverySlot) {
  SceneLifecycle::Start(LifecycleScene::Play);
  combat.PushSkillSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  // A skill that needs no target goes straight into its wait, unlike the enemy skill in the test
  // above, so no frame has to pass before the check.
  combat.SkillSlotManager()->UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kDirectNone), 1.0f, -1, {});
  EXPECT_TRUE(combat.IsSkillSlotClickStateReserve());
  combat.ResetSkillSlotReserveStatus();
  EXPECT_FALSE(combat.IsSkillSlotClickStateReserve());
}

// Disabling every slot (the server's skill block) ends only the client's
// own wait: a slot waiting for the server keeps waiting; without the play
// scene nothing happens.
TEST_F(MirelCombatTest, DisablingEverySlotLeavesTheServersWaitAndNeedsThePlayScene) {
  // These two calls have no manager to reach. There is nothing to read back, so the check is that
  // they return without failing.
  combat.DisableAllSlot();
  combat.EnableAllSlot();
  SceneLifecycle::Start(LifecycleScene::Play);
  combat.PushSkillSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  combat.SkillSlotManager()->UseSkill(MirelControlActorSkillSlot::GetSlotByKey(kDirectNone), 1.0f, -1, {});
  combat.DisableAllSlot();
  // The used skill is waiting for the server, and neither disabling nor enabling may end that. If
  // it did, the slot could be used again before the answer came.
  EXPECT_TRUE(combat.IsSkillSlotClickStateReserve());
  combat.EnableAllSlot();
  EXPECT_TRUE(combat.IsSkillSlotClickStateReserve());
}

TEST_F(MirelCombatTest, BuffPacketsQueueOnTheActorAndItsQueueStartsTheLook) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  SceneLifecycle::Start(LifecycleScene::Play);
  const KVNF::Buff buff = ThreeSecondBuff(9);
  MirelBuffPacket packet = AddingPacket(buff);
  combat.DisposePacket(packet);
  // The packet has only put a command on the actor's queue. Without this tick the lookup below
  // would find no look for the buff.
  Tick();
  const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(self->InstanceID());
  ASSERT_TRUE(effects);
  ASSERT_TRUE(effects->GetBuffEffect(9));
  EXPECT_FLOAT_EQ(effects->GetBuffEffect(9)->time_out, 3.0f);
  // The packet is reused, so the added buff has to be cleared. Otherwise the second packet would
  // carry both an add and a removal of buff 9.
  packet.addList.clear();
  packet.delList = {9};
  combat.DisposePacket(packet);
  Tick();
  // The pointer found earlier is still usable: removing the last buff empties the actor's effects
  // but does not destroy them. Only the end of the play scene does, so `effects` must not be read
  // after that.
  EXPECT_FALSE(effects->GetBuffEffect(9));
  packet.actorId = 4242;  // no such actor
  combat.DisposePacket(packet);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(MirelActorBuffEffects::Find(self->InstanceID()));
}

TEST_F(MirelCombatTest, ABuffIconListenerHearsTheNoticesWhileItsTokenLivesAndTheShownBuffsAreListed) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  std::vector<std::int64_t> added, removed;
  BuffIconListener listener;
  // The callbacks capture the vectors by reference, so the vectors are declared before the token
  // and outlive the subscription.
  listener.add = [&added](MirelActor&, int, std::int64_t id, float, int, MirelPlayerOpposition) { added.push_back(id); };
  listener.remove = [&removed](MirelActor&, std::int64_t id) { removed.push_back(id); };
  std::shared_ptr<void> token = combat.SubscribeBuffIcons(std::move(listener));
  // The icon notices are sent directly to the listeners, with no play scene running and no tick
  // needed.
  MirelBuffManager::AddBuffIcon(*self, 500, 9, 3.0f, 2, MirelPlayerOpposition::Fire);
  MirelBuffManager::RemoveBuffIcon(*self, 9);
  EXPECT_EQ(added, std::vector<std::int64_t>{9});
  EXPECT_EQ(removed, std::vector<std::int64_t>{9});
  token.reset();
  // A new id makes a late notice visible: had the listener still been connected, `added` would
  // hold 9 and 10.
  MirelBuffManager::AddBuffIcon(*self, 500, 10, 3.0f, 1, MirelPlayerOpposition::None);
  EXPECT_EQ(added, std::vector<std::int64_t>{9}) << "a dropped token hears nothing";

  // Icon 10 was added and never removed, yet the list is empty, because it is built from the looks
  // on the actor and not from icon notices.
  EXPECT_TRUE(combat.ShownBuffs(self->InstanceID()).empty());
  SceneLifecycle::Start(LifecycleScene::Play);
  const KVNF::Buff buff = ThreeSecondBuff(11);
  // The packet is a temporary and is gone before the tick, so the queued command cannot depend on
  // it. The buff it points to is a named local that lives to the end of the test.
  combat.DisposePacket(AddingPacket(buff));
  Tick();
  const std::vector<ShownBuff> shown = combat.ShownBuffs(self->InstanceID());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, 11);
  EXPECT_EQ(shown[0].key, 500);
  EXPECT_FLOAT_EQ(shown[0].timeOut, 3.0f);
  SceneLifecycle::End(LifecycleScene::Play);
}

TEST_F(MirelCombatTest, APlayerUpdatesTargetsDrawFocusLinesUntilThePlaySceneEnds) {
  InstantiatingAssets assets;
  // Lets the double produce the focus line's template.
  assets.instantiable.insert(std::string(MirelTargetFocusEffect2::kTemplate));
  ScopedFace<AssetsFace> assetsFace{&assets};
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  SceneLifecycle::Start(LifecycleScene::Play);
  SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 1});
  // Called through the face, as the actors do it, with the id of the monster spawned above as the
  // target.
  CombatFace::Get().PlayTargetFocusEffect(*self, 2);
  ASSERT_TRUE(MirelTargetFocusEffects::Find(self->InstanceID()));
  EXPECT_EQ(MirelTargetFocusEffects::Find(self->InstanceID())->ActiveEffects().size(), 1u);
  // The steps are passed by hand because the lines advance with the scene's frame, not with Tick.
  // Together they make 2.6 seconds, and the check waits until both have run.
  SceneLifecycle::Update(LifecycleScene::Play, 2.5f);  // drawn, then past its two seconds
  SceneLifecycle::Update(LifecycleScene::Play, 0.1f);
  EXPECT_TRUE(MirelTargetFocusEffects::Find(self->InstanceID())->ActiveEffects().empty());
  // Starts a fresh line, so the scene ends while one is still active. The actor's whole set must
  // then be gone, not merely empty as it is after a line times out.
  CombatFace::Get().PlayTargetFocusEffect(*self, 2);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(MirelTargetFocusEffects::Find(self->InstanceID()));
}

TEST_F(MirelCombatTest, TheOutlineFollowsThePlayersTargetAndStaysASecondAfterItIsDropped) {
  SceneLifecycle::Start(LifecycleScene::Play);
  MirelActor* wolf = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 1});
  MirelActor* other = SpawnOther(3, actortest::kMonsterKey, actortest::kMonsterType, {6, 0, 1});
  // One step is a tick followed by a scene update of the same length. The outline is refreshed in
  // the scene update, so the target set before a step shows after it.
  const auto frame = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
    }
  };
  self->SetTarget(wolf);
  frame(1);
  EXPECT_EQ(MirelSelectOutlineFeature::OutlinedActor(MirelSelectOutlineFeature::kSelectEnemy), 2);
  // Going from one target to another moves the outline in a single frame. The one second delay
  // applies only when the target is dropped.
  self->SetTarget(other);
  frame(1);
  EXPECT_EQ(MirelSelectOutlineFeature::OutlinedActor(MirelSelectOutlineFeature::kSelectEnemy), 3);
  self->UnTarget();
  // The counts depend on the driver's frame length: 20 frames must fall short of the one second
  // hold and 35 in all must pass it, so a frame has to last between 1/35 and 1/20 of a second.
  frame(20);
  EXPECT_EQ(MirelSelectOutlineFeature::OutlinedActor(MirelSelectOutlineFeature::kSelectEnemy), 3);
  frame(15);
  // Zero means that nothing is outlined.
  EXPECT_EQ(MirelSelectOutlineFeature::OutlinedActor(MirelSelectOutlineFeature::kSelectEnemy), 0);
}

TEST_F(MirelCombatTest, TheSearchRingGrowsAroundThePlayerOnceItsTemplateIsInAndEndsWithItsCallback) {
  int ended = 0;
  // The scene has not started, so there is no ring, and the callback runs inside this call. That
  // is why the counter is already 1 on the next line, and why 2 marks the end of the real search
  // later.
  combat.PlayTargetSearchingProjector([&] { ++ended; });
  EXPECT_EQ(ended, 1) << "without a ring the search ends at once";
  BuildingAssets assets;
  // Maps the ring's template path to a builder made in code. Register below has to run before the
  // template is asked for, or the builder's name would mean nothing.
  assets.builders["GUI/Templates/GamePlay/DrawRingProjector.template"] = std::string(SkillRangeTemplates::kRingBuilder);
  ScopedFace<AssetsFace> assetsFace{&assets};
  SkillRangeTemplates::Register();
  SceneLifecycle::Start(LifecycleScene::Play);
  // The ring is requested during a scene frame rather than at the start, so one update is needed
  // before it can exist.
  SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
  ASSERT_NE(combat.TargetSearchingProjector(), nullptr);
  combat.PlayTargetSearchingProjector([&] { ++ended; });
  EXPECT_TRUE(combat.TargetSearchingProjector()->IsPlaying());
  // Ticks alone are enough here: once playing, the ring grows without scene updates. It must still
  // be growing after 40 ticks and have finished by 50, so a change in its duration or the frame
  // length moves these counts.
  Tick(40);
  EXPECT_EQ(ended, 1);
  Tick(10);
  EXPECT_EQ(ended, 2);
  SceneLifecycle::End(LifecycleScene::Play);
  // The ring belongs to the play scene, and its end destroys it. A pointer taken earlier must not
  // be kept across it.
  EXPECT_EQ(combat.TargetSearchingProjector(), nullptr);
}

TEST_F(MirelCombatTest, ThePlayersAimingRangeIsMadeHiddenAtTheFirstPlayFrameBeforeAnySkillAims) {
  BuildingAssets assets;
  // Without this builder no aiming range could be made, and the lookup after the first frame would
  // find null.
  assets.builders[MirelControlSkillRange::kTemplate] = std::string(SkillRangeTemplates::kControlBuilder);
  ScopedFace<AssetsFace> assetsFace{&assets};
  SkillRangeTemplates::Register();
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
  // The range is looked up by its actor, and no skill has been used so far, so the first frame
  // alone must have created it.
  MirelControlSkillRange* range = MirelControlSkillRange::Find(*MirelControlActor::Get());
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->transform()->parent(), MirelControlActor::Get()->transform());
  // A second frame must find the existing range and not build another. Comparing the pointers
  // shows that.
  SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
  EXPECT_EQ(MirelControlSkillRange::Find(*MirelControlActor::Get()), range) << "made once";
  SceneLifecycle::End(LifecycleScene::Play);
}

TEST_F(MirelCombatTest, SkillEffectsArePlacedByTheSkillTheActorIsUsing) {
  // Has to exist before the caster is spawned, since an actor receives its states when it is made.
  // The fixture's own player is older than this object, so tests that cast with it create its
  // states by hand.
  MirelActorStates states;
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  MirelActor* caster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 4});
  // Before any skill an effect at the chosen point has no point.
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, caster, "", "FX/a.template", 2.0f, nullptr, "");
  EXPECT_TRUE(presentation.effects.empty());
  auto event = std::make_shared<MirelActorEvent>();
  event->value = kDirectNone;
  event->value2 = 1001;
  event->skill_duration = 1000.0f;
  // The point chosen for the skill. It differs from the caster's place (4, 0, 4), so an effect
  // placed at the caster would be noticed.
  event->targetLocation.clientCoord = engine::Vector3(6, 0, 2);
  event->created_time = MirelClock::RealtimeSinceStartup();
  caster->ActorStateMachine().ChangeState(MirelActorStateType::Skill, event);
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, caster, "", "FX/a.template", 2.0f, nullptr, "");
  ASSERT_EQ(presentation.effects.size(), 1u);
  // The effect stands 0.1 above the chosen point: (6, 0, 2) becomes (6, 0.1, 2).
  EXPECT_EQ(presentation.effects[0].pos, engine::Vector3(6, 0.1f, 2));
  // Under the caster's root object, which stays at the origin: the point is
  // the world's, not one carried along with the caster.
  engine::Transform* holder = caster->transform()->parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(presentation.effects[0].parent, holder);
  // And a stop takes the caster's effects of that name.
  engine::SceneObject* shown = engine::SceneObject::Create("FX_a(Clone)", holder);
  combat.StopSkillEffect(SkillEffectTargetType::MYSELF_POSITION, *caster, "position", "FX_a", 0.0f);
  EXPECT_TRUE(shown->IsDestroying());
  // A clip after the skill state still places its effect at the skill's point.
  caster->DoIdle(IdleStatePlayType::None, false);
  ASSERT_FALSE(caster->ActorStateMachine().IsState(MirelActorStateType::Skill));
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, caster, "", "FX/a.template", 2.0f, nullptr, "");
  ASSERT_EQ(presentation.effects.size(), 2u);
  EXPECT_EQ(presentation.effects[1].pos, engine::Vector3(6, 0.1f, 2));
}

TEST_F(MirelCombatTest, TheLocalPlayersSlotAndItsCastShareOneSkillRecordWhileOtherActorsKeepTheirOwn) {
  MirelActorStates states;
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  self->ActorStateMachine().CreateState(MirelActorStates::Make(*self));  // spawned before the states' set-up
  KVNF::Skill record = SkillRecord(kDirectNone, 2, 4000);
  // A level that the slot update has to carry into the shared record. Reading 7 back through the
  // actor shows that no separate copy was written.
  record.set_level(7);
  const MirelControlActorSkillSlot::Slot slot =
      MirelControlActorSkillSlot::UpdateSlot(record, kSword, SkillSlotType::Active, nullptr);
  ASSERT_TRUE(slot);
  // The slot's record is the one the player's actor owns: the server's
  // level written through the slot is the actor's.
  const std::shared_ptr<MirelSkill> own = self->SkillManage().Get(kDirectNone);
  // Compares the pointers, not the contents: two equal records would pass a comparison of values
  // but drift apart at the next cast.
  EXPECT_EQ(slot->gameSkill, own);
  EXPECT_EQ(own->Level, 7);

  // Puts an actor into the skill state with a given target and place. The key is the same for both
  // actors on purpose, since only then could their records be mixed up.
  const auto cast = [](MirelActor& actor, std::int64_t target, const engine::Vector3& at) {
    auto event = std::make_shared<MirelActorEvent>();
    event->value = kDirectNone;
    event->value2 = 1001;
    event->skill_duration = 1000.0f;
    event->targetInstanceId = target;
    event->targetLocation.clientCoord = at;
    event->created_time = MirelClock::RealtimeSinceStartup();
    actor.ActorStateMachine().ChangeState(MirelActorStateType::Skill, event);
  };
  // The player's cast fills the record the slot holds.
  cast(*self, 2, engine::Vector3(6, 0, 2));
  ASSERT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::Skill));
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, self, "", "FX/a.template", 2.0f, nullptr, "");
  EXPECT_EQ(slot->gameSkill->TargetPosition, engine::Vector3(6, 0, 2));
  EXPECT_EQ(slot->gameSkill->TargetAID, 2);
  EXPECT_EQ(slot->gameSkill->OwnerAID, self->InstanceID());

  // A monster casting the same skill fills its own record, not the player's.
  MirelActor* caster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 4});
  cast(*caster, self->InstanceID(), engine::Vector3(1, 0, 1));
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, caster, "", "FX/a.template", 2.0f, nullptr, "");
  const std::shared_ptr<MirelSkill> theirs = caster->SkillManage().Get(kDirectNone);
  EXPECT_NE(theirs, own);
  EXPECT_EQ(theirs->TargetPosition, engine::Vector3(1, 0, 1));
  // The monster's cast wrote (1, 0, 1) into its own record. Had both actors shared one record per
  // skill key, that point and the monster's id would show up here in the player's slot.
  EXPECT_EQ(slot->gameSkill->TargetPosition, engine::Vector3(6, 0, 2));
  EXPECT_EQ(slot->gameSkill->OwnerAID, self->InstanceID());
}

// A command that fires the skill without a clip writes the actor's record,
// and the running skill's effects read that record at once.
TEST_F(MirelCombatTest, TheRunningSkillsEffectsReadWhatALaterCommandWroteIntoTheRecord) {
  MirelActorStates states;
  LoadingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  self->ActorStateMachine().CreateState(MirelActorStates::Make(*self));  // spawned before the states' set-up
  auto cast = std::make_shared<MirelActorEvent>();
  cast->value = 160;
  cast->value2 = 1001;
  cast->skill_duration = 1000.0f;
  cast->targetInstanceId = 2;
  cast->targetLocation.clientCoord = engine::Vector3(6, 0, 2);
  cast->created_time = MirelClock::RealtimeSinceStartup();
  self->ActorStateMachine().ChangeState(MirelActorStateType::Skill, cast);
  ASSERT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::Skill));
  // Held across the launch below, so the checks read the very object the running skill uses and
  // not one looked up afterwards.
  const std::shared_ptr<MirelSkill> record = self->SkillManage().Get(160);
  ASSERT_EQ(self->CurSkillState(), record);

  // Same skill key as the running cast, but a different target and place: target 2 becomes 3, and
  // (6, 0, 2) becomes (9, 0, 9). Each check can therefore tell the old values from the new.
  MirelActorEvent fired;
  fired.value = 160;
  fired.targetInstanceId = 3;
  fired.targetLocation.clientCoord = engine::Vector3(9, 0, 9);
  fired.attackspd = 2.0f;
  engine::SceneObject* hand = engine::SceneObject::Create("R_Hand");
  combat.LaunchWithoutAnimation(*self, fired, hand->transform(), GameSkillEmitterActData::Find(61));
  EXPECT_EQ(record->TargetAID, 3);
  EXPECT_FLOAT_EQ(record->AnimationSpeed, 2.0f);
  // The first skill is still running, and its effect is placed only now. It lands at (9, 0.1, 9),
  // so the effect reads the record when it is played. A copy of the place taken at the cast would
  // have given (6, 0.1, 2).
  combat.PlaySkillEffect(SkillEffectTargetType::SELECT_POSITION, 0, self, "", "FX/a.template", 2.0f, nullptr, "");
  ASSERT_EQ(presentation.effects.size(), 1u);
  EXPECT_EQ(presentation.effects[0].pos, engine::Vector3(9, 0.1f, 9));
}

TEST_F(MirelCombatTest, SummonSlotChangesReachTheMazeOnlyDuringMazePlay) {
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  KVNF::ThumbnailMonster servant;
  servant.set_actor_key(40001);
  combat.UpdateSummonMonsterSlot(1, &servant);
  // The same change as below, sent outside the maze, must not be reported to the dungeons.
  EXPECT_FALSE(dungeons.Has("SetInstantMazeSummonSlot(1,true)"));
  UI::Util::UIViewState::SetIsInstantMazePlay(true);
  combat.UpdateSummonMonsterSlot(1, &servant);
  combat.UpdateSummonMonsterSlot(2, nullptr);
  // The flag is static and would stay set for later tests, so it is cleared before the checks.
  // They read the calls already recorded and no longer need it.
  UI::Util::UIViewState::SetIsInstantMazePlay(false);
  EXPECT_TRUE(dungeons.Has("SetInstantMazeSummonSlot(1,true)"));
  EXPECT_TRUE(dungeons.Has("SetInstantMazeSummonSlot(2,false)"));
}

TEST_F(MirelCombatTest, TheFacesBuffIconListenersHearEveryActorsIconsUntilTheyLetGo) {
  std::vector<std::string> heard;
  BuffIconListener listener;
  listener.add = [&](MirelActor&, int key, std::int64_t id, float, int, MirelPlayerOpposition) {
    heard.push_back("add " + std::to_string(key) + " " + std::to_string(id));
  };
  listener.update = [&](MirelActor&, float, std::int64_t id, int count) {
    heard.push_back("update " + std::to_string(id) + " " + std::to_string(count));
  };
  listener.remove = [&](MirelActor&, std::int64_t id) { heard.push_back("remove " + std::to_string(id)); };
  BuffIconListener addOnly;
  // Only the add callback is set. Calling an empty std::function throws, so the update and remove
  // notices have to skip this listener.
  addOnly.add = listener.add;
  // Passed as a copy, since both subscriptions are alive together and share the same add callback.
  std::shared_ptr<void> all = combat.SubscribeBuffIcons(listener);
  std::shared_ptr<void> adds = combat.SubscribeBuffIcons(addOnly);
  MirelBuffManager::AddBuffIcon(*self, 500, 9, 3.0f, 1, MirelPlayerOpposition::Fire);
  MirelBuffManager::UpdateBuffIcon(*self, 2.0f, 9, 2);
  MirelBuffManager::RemoveBuffIcon(*self, 9);
  // Two listeners hear the add, so it appears twice. The update and the removal reach only the
  // full listener and appear once each, giving four entries in the order they were sent.
  EXPECT_EQ(heard, (std::vector<std::string>{"add 500 9", "add 500 9", "update 9 2", "remove 9"}));
  adds.reset();
  all.reset();
  heard.clear();
  MirelBuffManager::AddBuffIcon(*self, 501, 10, 3.0f, 1, MirelPlayerOpposition::None);
  MirelBuffManager::RemoveBuffIcon(*self, 10);
  EXPECT_TRUE(heard.empty());
}

TEST_F(MirelCombatTest, AFeaturesSlotIconStandsOnTheGenericSkillButtonTheFaceAdds) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("ServantSlot");
  // The root stays inactive while its parts are put together and is switched on after
  // AddSkillIcon, so the first checks see the state that activation leaves.
  root->SetActive(false);
  auto* thumbnail = engine::SceneObject::CreateWith<engine::RectTransform>("Thumbnail", root->transform())
                        ->AddComponent<engine::Image>();
  auto* button = engine::SceneObject::CreateWith<engine::RectTransform>("Button", root->transform())
                     ->AddComponent<engine::Button>();
  auto* notice = engine::SceneObject::CreateWith<engine::RectTransform>("Notice", root->transform())
                     ->AddComponent<engine::Image>();
  combat.AddSkillIcon(*root, thumbnail, button, notice);
  root->SetActive(true);
  EXPECT_FALSE(thumbnail->enabled()) << "no sprite yet";
  EXPECT_FALSE(notice->sceneObject()->activeSelf());
  combat.SetSkillIconThumbnail(*root, "UI/Skill/s901");
  // Setting the thumbnail only asks for the sprite. The double keeps the request pending and never
  // answers it, so the image does not get its sprite in this test.
  ASSERT_EQ(assetsDouble_.pending.size(), 1u);
  EXPECT_EQ(assetsDouble_.pending[0].path, "UI/Skill/s901");
  combat.SetSkillIconSlotEnabled(*root, false);
  EXPECT_FALSE(button->interactable());
  combat.SetSkillIconSlotEnabled(*root, true);
  EXPECT_TRUE(button->interactable());
  // Switched on by hand because the sprite never arrives. Otherwise the image would already be
  // disabled and the reset would have nothing to undo.
  thumbnail->SetEnabled(true);
  combat.ResetSkillIcon(*root);
  EXPECT_FALSE(thumbnail->enabled());
  // An object without the button is left alone, and a selection without an
  // open skill HUD goes nowhere.
  engine::SceneObject* bare = engine::SceneObject::CreateWith<engine::RectTransform>("Bare");
  combat.SetSkillIconThumbnail(*bare, "UI/Skill/s902");
  combat.SetSkillIconSlotEnabled(*bare, false);
  combat.ResetSkillIcon(*bare);
  combat.OnSkillSelected(true, 901, {});
  // Still the one request from before: a load started for the bare object would have made it two.
  EXPECT_EQ(assetsDouble_.pending.size(), 1u);
  engine::SceneObject::Destroy(bare);
  engine::SceneObject::Destroy(root);
}

}  // namespace
