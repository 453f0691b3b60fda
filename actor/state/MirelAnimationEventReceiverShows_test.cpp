#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actor/MirelAnimationEventType.h"
#include "actor/state/MirelActorStates.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameAnimatorClipEffectData.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingPlatform.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;
using T = MirelActorStateType;

// The sounds, camera events, looks and attack trails the clip events of
// an actor's animation start.
class ReceiverShowsTest : public ActorTest {
 protected:
  // Skill 92 with its act row 902 is what Cast uses. Camera preset 7 follows the boss and preset 8
  // does not, which gives the camera test one key for each branch.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillActData", R"([{"key": 902, "skillKey": 92, "skillFireRes": "skill01",
                                   "skillReadyRes": "cast_ready", "skillCastRes": "cast_loop",
                                   "skillCastEndRes": "cast_end"}])")
        .Add("GameSkillData", R"([{"key": 92, "skillSectionKey": 1}])")
        .Add("GameCameraPreset", R"([{"key": 7, "mode": "follow_boss"}, {"key": 8, "mode": "normal"}])");
  }
  // The audio manager has to be switched on, or OnSoundEvent returns before it creates a clip. Of
  // the known events only the charge sound loops; the swing sound therefore takes the one-shot
  // path.
  void SetUp() override {
    ActorTest::SetUp();
    platform.hasAudioManager = true;
    platform.knownEvents = {{"event:/fx/swing", true}, {"event:/fx/charge", true}, {"event:/fx/call_fire", true}};
    platform.loopingEvents = {"event:/fx/charge"};
  }

  MirelActor* Monster() { return LoadedMonster(); }
  static MirelModel* ModelOf(MirelActor* actor) { return actor->sceneObject()->GetComponent<MirelModel>(); }
  static MirelAnimationEventReceiver* ReceiverOf(MirelActor* actor) { return ModelOf(actor)->GameAnimEvent(); }

  // Builds a row with just a type, a text and an optional effect, and hands it to the receiver as
  // event 0 of the clip "skill01". The event acts at once, whatever time the row would have in a
  // schedule.
  static void Fire(MirelActor* actor, int type, const std::string& param,
                   std::shared_ptr<GameAnimatorClipEffectData> effect = nullptr) {
    GameAnimatorClipEventData row;
    row.eventType = type;
    row.paramStr = param;
    row.effectInfoData = std::move(effect);
    ReceiverOf(actor)->OnAnimationEvent(row, "skill01", 0, 0);
  }

  // Puts the actor into Skill_Casting through the state machine, with 92 and 902 matching the
  // fixture's rows. The target is what the boss-follow camera compares with the local player; 0
  // serves the tests that do not care about it. The closing assertion shows a refused state change
  // here and not as a puzzling failure further on.
  void Cast(MirelActor* actor, std::int64_t target = 0) {
    auto event = std::make_shared<MirelActorEvent>();
    event->targetInstanceId = target;
    event->value = 92;
    event->value2 = 902;
    event->subId = 1000;
    event->created_time = MirelClock::RealtimeSinceStartup();
    actor->ActorStateMachine().ChangeState(T::Skill_Casting, event);
    ASSERT_TRUE(actor->ActorStateMachine().IsState(T::Skill_Casting));
  }

  // Each recorder is declared before the face that points to it: members are built in this order
  // and destroyed in reverse, so no face outlives its recorder.
  MirelActorStates states;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
};

// Covers the three outcomes of the sound cap: another actor plays while there is room, is silent
// when the cap is full, and the local player plays even then.
TEST_F(ReceiverShowsTest, OtherActorsSoundsAreCappedAndTheLocalPlayersAlwaysPlay) {
  struct Case {
    bool own;
    bool capFull;
    bool plays;
  };
  MirelActor* monster = Monster();
  for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "own " << c.own << " cap full " << c.capFull);
    MirelActor* actor = c.own ? static_cast<MirelActor*>(MirelControlActor::Get()) : monster;
    // All three recorders start empty for each case, so the sizes below count this one event
    // alone.
    platform.kept.clear();
    platform.released.clear();
    presentation.calls.clear();
    presentation.limitFull = c.capFull;
    Fire(actor, MirelAnimationEventType::SOUND, "event:/fx/swing");
    ASSERT_EQ(platform.kept.size(), c.plays ? 1u : 0u);
    if (!c.plays) continue;
    // A one-shot plays out; only other actors' sounds are counted.
    ASSERT_EQ(platform.released.size(), 1u);
    // False means released without a stop, which lets the one-shot play to its end.
    EXPECT_FALSE(platform.released[0].second);
    // The recorded 1.2 is the time for which another actor's sound counts against the cap; the
    // local player's sound must leave no such call.
    EXPECT_EQ(presentation.Has("AddLimitCount(1,1.2)"), !c.own);
  }
  // A hidden actor makes no sound.
  monster->SetRender(false, ModelRenderType::SKILL);
  // Hiding the actor for the single reason SKILL is enough, because the sound needs it rendered
  // for ALL reasons.
  platform.kept.clear();
  Fire(monster, MirelAnimationEventType::SOUND, "event:/fx/swing");
  EXPECT_TRUE(platform.kept.empty());
}

// Follows a looping sound through its three fates: stopped at once outside a cast, held during
// one, and stopped when another loop or the end of the cast comes.
TEST_F(ReceiverShowsTest, ALoopingSoundStopsAtOnceUnlessItIsTheCastsSound) {
  MirelActor* monster = Monster();
  Fire(monster, MirelAnimationEventType::SOUND, "event:/fx/charge");
  ASSERT_EQ(platform.released.size(), 1u);
  EXPECT_TRUE(platform.released[0].second);  // stopped with fade-out at once
  EXPECT_EQ(ReceiverOf(monster)->SkillCastSound(), nullptr);

  Cast(monster);
  // Entering the cast may release clips of its own, so the list is emptied to count only what the
  // next events release.
  platform.released.clear();
  Fire(monster, MirelAnimationEventType::SOUND, "event:/fx/charge");
  // The test holds its own reference, so the clip can still be compared after the receiver has let
  // it go.
  const std::shared_ptr<MirelSoundClip> first = ReceiverOf(monster)->SkillCastSound();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(platform.released.empty());
  // A second looping sound replaces the first, which stops.
  Fire(monster, MirelAnimationEventType::SOUND, "event:/fx/charge");
  ASSERT_EQ(platform.released.size(), 1u);
  EXPECT_EQ(platform.released[0].first, first);
  EXPECT_TRUE(platform.released[0].second);
  const std::shared_ptr<MirelSoundClip> second = ReceiverOf(monster)->SkillCastSound();
  // The same path was fired twice, yet each event creates its own clip, so the two handles must
  // differ.
  ASSERT_NE(second, first);
  // The cast's end stops it.
  ReceiverOf(monster)->OnStopSound(MirelAnimationEventReceiver::OnStopSoundType::SKILL_CASTING_END);
  EXPECT_EQ(ReceiverOf(monster)->SkillCastSound(), nullptr);
  // The list was not cleared since the replacement: entry 0 is the first clip and entry 1 the
  // second.
  ASSERT_EQ(platform.released.size(), 2u);
  EXPECT_EQ(platform.released[1].first, second);
}

TEST_F(ReceiverShowsTest, SoundStopsAndSummonSoundsGoToTheSoundManager) {
  MirelActor* monster = Monster();
  Fire(monster, MirelAnimationEventType::SOUND_STOP, "event:/fx/charge");
  EXPECT_TRUE(platform.Has("StopEvent(event:/fx/charge,true)"));
  // Without a summoning skill there is no attribute, and nothing plays.
  Fire(monster, MirelAnimationEventType::SOUND_ATTRIBUTE, "event:/fx/call");
  EXPECT_EQ(platform.Count("Play3dEvent"), 0);
  // Without a sound manager nothing is stopped.
  platform.hasAudioManager = false;
  // The earlier StopEvent call is still recorded, so without this clear the count below could not
  // be 0.
  platform.calls.clear();
  Fire(monster, MirelAnimationEventType::SOUND_STOP, "event:/fx/charge");
  EXPECT_EQ(platform.Count("StopEvent"), 0);
}

// Walks the camera event through its conditions in order: preset mode, target of the skill,
// readable parameter, same capsule, and at last whether the follow is still the current camera
// change.
TEST_F(ReceiverShowsTest, CameraEventsFollowTheBossOrReturnToTheGameCamera) {
  MirelActor* monster = Monster();
  MirelControlActor* self = MirelControlActor::Get();
  // Both actors need the same capsule, or OnBeginCameraEvent returns before it looks at the
  // parameter.
  monster->SetCurCUID(kCapsule);
  self->SetCurCUID(kCapsule);
  // A preset that is not a boss follow reverts the game camera.
  Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, "8;3");
  EXPECT_TRUE(camera.Has("RevertIngameContentSet()"));
  // A boss follow needs the actor's skill to aim at the local player.
  camera.calls.clear();
  Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, "7;3");
  // The monster has no cast yet, so no skill aims at the player, and the follow preset neither
  // starts a follow nor reverts the camera.
  EXPECT_EQ(camera.Count("SetContentSet"), 0);
  // Malformed parameters and an actor of another capsule do nothing.
  for (const char* param : {"7", "x;3", "7;", "70000;3"}) Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, param);
  monster->SetCurCUID("cap2");
  Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, "8;3");
  // Of the malformed texts, "7" has no semicolon, "x;3" has no numeric key, "7;" has no seconds
  // and 70000 does not fit 16 bits. The last event is well formed and fails only because of its
  // capsule.
  EXPECT_TRUE(camera.calls.empty());
  // No camera event of this receiver: its finish does nothing.
  Fire(monster, MirelAnimationEventType::FINISH_CAMERA_EVENT, "");
  EXPECT_TRUE(camera.calls.empty());
  // No follow has started so far, so the context is still -1 and the finish event had nothing to
  // end.
  EXPECT_EQ(ReceiverOf(monster)->CameraEventContext(), -1);

  // A cast aimed at the local player follows the boss; its finish reverts.
  monster->SetCurCUID(kCapsule);
  // The target is the local player's instance id, the value the receiver compares with the skill's
  // TargetAID.
  Cast(monster, self->InstanceID());
  Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, "7;3");
  EXPECT_TRUE(camera.Has("SetContentSet(23,false)"));
  EXPECT_EQ(ReceiverOf(monster)->CameraEventContext(), camera.CurrentCameraContext());
  Fire(monster, MirelAnimationEventType::FINISH_CAMERA_EVENT, "");
  // The calls were last cleared before the cast, so this single revert is the one made by the
  // finish event.
  EXPECT_EQ(camera.Count("RevertIngameContentSet"), 1);
  // Once another camera change took over, the finish leaves it.
  Fire(monster, MirelAnimationEventType::BEGIN_CAMERA_EVENT, "7;3");
  // Stands for any other part of the game taking the camera: the current context moves on and no
  // longer equals the one the receiver noted.
  camera.SetContentSet(InputCameraFace::CONTENT_SET_KEY_ATTENTION, false);
  Fire(monster, MirelAnimationEventType::FINISH_CAMERA_EVENT, "");
  // Still 1: the second finish added no revert and left the attention camera in place.
  EXPECT_EQ(camera.Count("RevertIngameContentSet"), 1);
}

// A vignette needs both a play camera manager and an actor in the capsule the player has entered;
// the test takes away one of them at a time.
TEST_F(ReceiverShowsTest, VignetteEventsOfTheEnteredCapsuleReachThePlayCamera) {
  MirelActor* monster = Monster();
  MirelEnterPacketContext::getDefault()->SetCapusleCUID(kCapsule);  // the capsule entered
  monster->SetCurCUID(kCapsule);
  // Without the play camera manager nothing shows.
  Fire(monster, MirelAnimationEventType::BEGIN_VIGNETTE, "common/vignette_red");
  EXPECT_EQ(camera.Count("PlayVignetteEffect"), 0);
  camera.cameraManager = true;
  Fire(monster, MirelAnimationEventType::BEGIN_VIGNETTE, "common/vignette_red");
  Fire(monster, MirelAnimationEventType::END_VIGNETTE, "common/vignette_red");
  EXPECT_TRUE(camera.Has("PlayVignetteEffect(common/vignette_red)"));
  EXPECT_TRUE(camera.Has("StopVignetteEffect(common/vignette_red)"));
  // An actor of another capsule changes nothing.
  camera.calls.clear();
  monster->SetCurCUID("cap2");
  Fire(monster, MirelAnimationEventType::BEGIN_VIGNETTE, "common/vignette_red");
  EXPECT_TRUE(camera.calls.empty());
  // The default context is shared beyond this fixture, so the capsule is emptied again to keep it
  // out of later tests.
  MirelEnterPacketContext::getDefault()->SetCapusleCUID("");
}

TEST_F(ReceiverShowsTest, LookEventsGoToTheModel) {
  MirelActor* monster = Monster();
  struct Case {
    int type;
    const char* param;
    const char* call;  // none: nothing happens
  };
  // Each row pairs an event with the one call it must cause. Dissolve texts read "type;life" while
  // the call lists life first, so "2;1.5" becomes PlayDissolve(1.5,2). "x;1" and "2;" make the
  // parser throw and show nothing, "nan" parses but is not finite, and the last two kinds make no
  // presentation call.
  const Case cases[] = {
      {MirelAnimationEventType::FACIAL, "suprize", "SetFacial(5)"},
      {MirelAnimationEventType::FACIAL, "surprise", "SetFacial(5)"},
      {MirelAnimationEventType::FACIAL, "", nullptr},
      {MirelAnimationEventType::DISSOLVE, "2;1.5", "PlayDissolve(1.5,2)"},
      {MirelAnimationEventType::DISSOLVE, "fade", "PlayDissolve(1,0)"},
      {MirelAnimationEventType::DISSOLVE, "1;2;3", "PlayDissolve(1,0)"},
      {MirelAnimationEventType::DISSOLVE, "x;1", nullptr},
      {MirelAnimationEventType::DISSOLVE, "2;", nullptr},
      {MirelAnimationEventType::VISIBLE_WEAPON, "", "SetVisibleModelParts(6,true)"},
      {MirelAnimationEventType::INVISIBLE_WEAPON, "", "SetVisibleModelParts(6,false)"},
      {MirelAnimationEventType::TWINCLE_PLAY_START, "0.5", "PlayTwincle(0.5,0,1)"},
      {MirelAnimationEventType::TWINCLE_PLAY_STOP, "0.25", "PlayTwincle(0.25,1,0)"},
      {MirelAnimationEventType::TWINCLE_PLAY_START, "soon", nullptr},
      {MirelAnimationEventType::TWINCLE_PLAY_START, "nan", nullptr},
      {MirelAnimationEventType::BEGIN_TRAIL, "", nullptr},
      {MirelAnimationEventType::LIGHTNING, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.param);
    presentation.calls.clear();
    Fire(monster, c.type, c.param);
    if (c.call) {
      // Comparing the whole list also catches an extra call, which a search for the expected one
      // would miss.
      EXPECT_EQ(presentation.calls, std::vector<std::string>{c.call});
    } else {
      EXPECT_TRUE(presentation.calls.empty());
    }
  }
  // Without a bound actor no event has an effect.
  ReceiverOf(monster)->Clear();
  // Clear has unbound the actor, so any call recorded from here on would come from an event that
  // should have no effect.
  presentation.calls.clear();
  Fire(monster, MirelAnimationEventType::FACIAL, "smile");
  EXPECT_TRUE(presentation.calls.empty());
}

// Plays the loader's part by hand: the combat recorder keeps the load callback, and the test calls
// it with a trail, and later with null, to see what the model holds.
TEST_F(ReceiverShowsTest, TheAttackTrailsParticlesHoldWithTheAttackPause) {
  MirelActor* monster = Monster();
  auto effect = std::make_shared<GameAnimatorClipEffectData>();
  effect->effectFullPathName = std::string("FX/trail/sword");
  Fire(monster, MirelAnimationEventType::BEGIN_EFFECT_ATTACK_TRAIL, "", effect);
  ASSERT_TRUE(combat.lastLoaded);
  engine::SceneObject* trail = engine::SceneObject::Create("trail");
  auto* first = trail->AddComponent<engine::ParticleSystem>();
  // This system sits on a child object, so a count of 2 shows that both the trail itself and its
  // children are searched.
  auto* second = engine::SceneObject::Create("spark", trail->transform())->AddComponent<engine::ParticleSystem>();
  combat.lastLoaded(trail);
  MirelModel* model = ModelOf(monster);
  ASSERT_EQ(model->AttackTrailParticleSystemArray().size(), 2u);
  model->OnAttackPause(0.2f);
  EXPECT_TRUE(first->isPaused());
  EXPECT_TRUE(second->isPaused());
  // 0.3 seconds outlast the pause of 0.2, so the particles resume and the model drops its list.
  model->UpdatePauseAttackAnim(0.3f);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(model->AttackTrailParticleSystemArray().empty());
  // The next trail event drops the last list before its effect loads,
  // also when it names no effect.
  combat.lastLoaded(trail);
  // The load just repeated has filled the list again, so an empty one here can only come from this
  // event.
  Fire(monster, MirelAnimationEventType::BEGIN_EFFECT_ATTACK_TRAIL, "");
  EXPECT_TRUE(model->AttackTrailParticleSystemArray().empty());
  // A load without an effect leaves the model without a list.
  combat.lastLoaded(nullptr);
  EXPECT_TRUE(model->AttackTrailParticleSystemArray().empty());
}

TEST_F(ReceiverShowsTest, AClipRaisedSoundGoesToItsHook) {
  MirelAnimationEventReceiver* receiver = ReceiverOf(Monster());
  // The hook is an empty std::function at this point, and calling that would throw; the line
  // passes only if OnSound checks it first.
  receiver->OnSound("event:/fx/swing");  // no hook: nothing
  std::string heard;
  receiver->onCustomSoundPlayEvent = [&](const std::string& p) { heard = p; };
  receiver->OnSound("event:/fx/swing");
  EXPECT_EQ(heard, "event:/fx/swing");
}

}  // namespace
