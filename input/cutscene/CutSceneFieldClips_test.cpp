// The cut-scene clips that reach into the field, played by the cut-scene
// player on the manual clock: fog and main light, actor placement and
// visibility, the camera's targets and the sound layers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "engine/timeline/PlayableDirector.h"
#include "input/testing/CutSceneFieldClipsBed.h"
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"
#include "input/cutscene/CameraTargetPlayableBehaviour.h"
#include "input/cutscene/FogControlPlayableBehaviour.h"
#include "input/cutscene/LightControlPlayableBehaviour.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/PositionActorPlayableBehaviour.h"
#include "input/cutscene/PositionPlayableBehaviour.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "services/FaceSlot.h"

namespace {

// Sets density, end distance and colour, leaving the fog start distance at the asset's default,
// since the tests below compare no start distance.
std::shared_ptr<FogControlPlayableBehaviour> Fog(float density, float end, engine::Color colour) {
  FogControlPlayableBehaviour::Asset asset;
  asset.fogDensity = density;
  asset.fogEndDistance = end;
  asset.fogColor = colour;
  return std::make_shared<FogControlPlayableBehaviour>(asset);
}

// Two fog clips share the second from 1.0 to 2.0 s, where the first eases out as the second eases
// in. The fog is their blend by the first clip's weight, and the field's own fog has to come back
// once the run ends.
TEST_F(CutSceneFieldClipsTest, OverlappingFogClipsCrossFadeAndTheSceneFogReturnsAtTheStop) {
  engine::TimelineClip a = Clip("a", 0.0, 2.0, Fog(0.1f, 100.0f, {1, 0, 0, 1}));
  a.easeOutDuration = 1.0;
  engine::TimelineClip b = Clip("b", 1.0, 2.0, Fog(0.3f, 200.0f, {0, 0, 1, 1}));
  b.easeInDuration = 1.0;
  Template({a, b});
  PlayIt();
  frames.Step();  // 0.25 s: the first clip's own fog at once
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_CUTSCENE);
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.1f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogEnd, 100.0f);

  // The first clip's weight is the part of its ease-out still to come: (2.0 - 1.5) / 1.0 = 0.5.
  // Density is then 0.1 * 0.5 + 0.3 * 0.5 = 0.2 and the end distance 100 * 0.5 + 200 * 0.5 = 150.
  frames.StepSeconds(1.25);  // 1.5 s: the first clip at half weight
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.2f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogEnd, 150.0f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogColor.r, 0.5f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogColor.b, 0.5f);
  // With weight 0.25 for the first clip the density is 0.1 * 0.25 + 0.3 * 0.75 = 0.25.
  frames.Step();  // 1.75 s: a quarter
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.25f);

  // 1.75 + 1.5 = 3.25 s lies past the second clip's end at 3.0 s, so the run ends by itself,
  // without a call to Stop().
  frames.StepSeconds(1.5);  // the end stops the cut scene
  EXPECT_FALSE(Player().IsRemainPlayItem());
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogEnd, 50.0f);
}

// The status still goes to the cut scene, so the field's fog counts as taken over, yet no SetFog
// call is made and the density stays at the field's 0.05 rather than the clip's 0.4. Checking at
// 1.5 s, after the ease-in is done, shows that reaching full weight makes no difference.
TEST_F(CutSceneFieldClipsTest, AFogClipThatOnlyEasesInAppliesNothingOfItsOwn) {
  engine::TimelineClip alone = Clip("alone", 0.0, 2.0, Fog(0.4f, 300.0f, {0, 1, 0, 1}));
  alone.easeInDuration = 1.0;
  Template({alone});
  PlayIt();
  frames.StepSeconds(1.5);
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_CUTSCENE);
  EXPECT_EQ(world.Count("SetFog("), 0);
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.05f);
}

// Pins a difference between the two kinds of clip on a second entry: the light is applied once per
// run, guarded by _isSetLight, while the fog is applied again. Counting the calls matters here, as
// the applied values would look the same either way.
TEST_F(CutSceneFieldClipsTest, ALightClipLitOnceStaysSoOnALoopBackWhileAFogClipAppliesAgain) {
  auto light = std::make_shared<LightControlPlayableBehaviour>(LightControlPlayableBehaviour::Asset{2.0f, {1, 0.5f, 0, 1}});
  Template({Clip("light", 0.0, 1.0, light), Clip("fog", 0.0, 1.0, Fog(0.1f, 100.0f, {1, 1, 1, 1}))});
  PlayIt();
  frames.Step();
  EXPECT_EQ(world.lightStatus, 1);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 2.0f);
  // Now at 1.25 s, past the end of both clips at 1.0 s, so that the jump back really enters them a
  // second time.
  frames.StepSeconds(1.0);
  Player().SetCurrentPlayTime(0.25);  // back into both clips
  frames.Step();
  EXPECT_EQ(world.Count("SetMainLight("), 1);
  EXPECT_EQ(world.Count("SetFog("), 2);
  EXPECT_TRUE(light->_isSetLight);

  // The stop returns the light to the field as well as the fog: 0.8 is not the clip's 2.0, and the
  // status drops from 1 to 0.
  Player().Stop();
  EXPECT_EQ(world.lightStatus, 0);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 0.8f);
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
}

// The light follows the same rule as the fog: in the overlap the older clip drives the blend by
// its own falling weight.
TEST_F(CutSceneFieldClipsTest, OverlappingLightClipsCrossFadeFromTheOlderToTheNewer) {
  using Light = LightControlPlayableBehaviour;
  engine::TimelineClip a = Clip("a", 0.0, 2.0, std::make_shared<Light>(Light::Asset{2.0f, {1, 0, 0, 1}}));
  a.easeOutDuration = 1.0;
  engine::TimelineClip b = Clip("b", 1.0, 2.0, std::make_shared<Light>(Light::Asset{4.0f, {0, 0, 1, 1}}));
  b.easeInDuration = 1.0;
  Template({a, b});
  PlayIt();
  frames.Step();  // 0.25 s: the first clip's own light at once
  EXPECT_EQ(world.lightStatus, 1);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 2.0f);
  // Half of 2.0 and half of 4.0 give 3.0, and red and blue come out at 0.5 each in the same way.
  frames.StepSeconds(1.25);  // 1.5 s: the first clip at half weight hands over
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 3.0f);
  EXPECT_FLOAT_EQ(world.appliedLight.color.r, 0.5f);
  EXPECT_FLOAT_EQ(world.appliedLight.color.b, 0.5f);
  // 2.0 * 0.25 + 4.0 * 0.75 = 3.5, the last blend before the older clip ends at 2.0 s. The check
  // at 2.25 s therefore still finds 3.5 and not the newer clip's 4.0.
  frames.Step();  // 1.75 s: a quarter
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 3.5f);
  // The newer clip, easing in, never applies its own light.
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 3.5f);
}

TEST_F(CutSceneFieldClipsTest, ALightClipWithoutADayControlDoesNothing) {
  // Cleared before the play starts, so the clip finds no main light setting on its first frame.
  // Two frames are stepped to cover a later frame inside the clip as well as the entry.
  world.hasMainLightSetting = false;
  Template({Clip("light", 0.0, 1.0,
                 std::make_shared<LightControlPlayableBehaviour>(LightControlPlayableBehaviour::Asset{}))});
  PlayIt();
  frames.Step(2);
  EXPECT_EQ(world.Count("SetMainLight"), 0);
}

// A mark of the template at (5, 0, 5), turned 90 degrees.
engine::Ref<engine::Transform> Mark(engine::SceneObject& root) {
  // A child of the template's root, so its position is set within the template's own hierarchy.
  engine::SceneObject* mark = engine::SceneObject::Create("Mark", root.transform());
  mark->transform()->SetPosition({5, 0, 5});
  mark->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
  return mark->transform();
}

TEST_F(CutSceneFieldClipsTest, ThePlacedNpcStandsAtItsMarkOncePerRunAndGoesBackWhenTheGraphStops) {
  // The INGAME_QUEST_NPC kind finds its actor through the quest side, so the focus has to be set
  // before the clip starts.
  quests.focusActor = kNpc;
  auto place = std::make_shared<PositionActorPlayableBehaviour>(
      nullptr, PositionActorPlayableBehaviour::VirtualCameraActorPositionType::INGAME_QUEST_NPC);
  // The mark exists only once the template has a root, so the target is filled in by the callback.
  // The template's 3.0 s outlast the clip's 1.0 s, which keeps the clip's end apart from the end
  // of the graph.
  Template({Clip("place", 0.0, 1.0, place)}, 3.0, [place](engine::SceneObject& root) { place->_targetPosition = Mark(root); });
  PlayIt();
  frames.Step();
  // A reference into the map, so the position written through the map further down is seen through
  // npc too.
  const RecordingActors::Actor& npc = actors.spawned.at(kNpc);
  EXPECT_EQ(npc.transformStatus, ActorsFace::TRANSFORM_STATUS_CUTSCENE);
  EXPECT_EQ(npc.position, engine::Vector3(5, 0, 5));
  EXPECT_NEAR(npc.rotation.EulerAngles().y, 90.0f, 0.01f);

  frames.StepSeconds(1.0);
  actors.spawned.at(kNpc).position = {9, 0, 9};  // it walked within the cut scene
  Player().SetCurrentPlayTime(0.25);             // a loop back into the clip
  frames.Step();
  // A second placement would have pulled the actor back from (9, 0, 9) to the mark, so the single
  // call keeps what it did within the cut scene.
  EXPECT_EQ(actors.Count("SetTransformPosition"), 1);
  EXPECT_EQ(npc.position, engine::Vector3(9, 0, 9));

  // From 0.5 s to 3.5 s, past the template's 3.0 s. The end of the graph, not the clip's, gives
  // the actor back and clears _isPlayed, so a new run can place it again.
  frames.StepSeconds(3.0);
  EXPECT_FALSE(Player().IsRemainPlayItem());
  EXPECT_EQ(npc.transformStatus, ActorsFace::TRANSFORM_STATUS_DEFAULT);
  EXPECT_EQ(npc.modelResets, 1);
  EXPECT_FALSE(place->_isPlayed);
}

// The clip lasts as long as the template, so Stop() cuts it off in the middle: an early stop has
// to hand the player back just as a natural end does.
TEST_F(CutSceneFieldClipsTest, ThePlayerLeavesItsCutScenePlaceWhenTheCutSceneStops) {
  auto place = std::make_shared<PositionActorPlayableBehaviour>(
      nullptr, PositionActorPlayableBehaviour::VirtualCameraActorPositionType::INGAME_ME);
  Template({Clip("place", 0.0, 3.0, place)}, 3.0, [place](engine::SceneObject& root) { place->_targetPosition = Mark(root); });
  PlayIt();
  frames.Step();
  EXPECT_EQ(actors.spawned.at(kMe).transformStatus, ActorsFace::TRANSFORM_STATUS_CUTSCENE);
  Player().Stop();
  EXPECT_EQ(actors.spawned.at(kMe).transformStatus, ActorsFace::TRANSFORM_STATUS_DEFAULT);
  EXPECT_GE(actors.spawned.at(kMe).modelResets, 1);
}

// The first argument picks the main kinds, here the local player alone; the other two switch on
// the sub-actor choice and give its value.
TEST_F(CutSceneFieldClipsTest, AShowClipShowsOnlyTheKindsItNamesUntilTheStop) {
  auto show = std::make_shared<ShowControlPlayableBehaviour>(1, true, 2);  // InGameMe; followers
  Template({Clip("show", 0.5, 1.0, show)});
  PlayIt();
  // Three frames reach 0.75 s, inside the clip, which starts at 0.5 s.
  frames.Step(3);
  EXPECT_EQ(Player().CutSceneActorShowType(), 1);
  EXPECT_TRUE(Player().IsUseShowSubActor());
  EXPECT_EQ(Player().CutSceneShowSubActorType(), 2);
  EXPECT_TRUE(actors.spawned.at(kMe).cutSceneShown);
  EXPECT_FALSE(actors.spawned.at(kOther).cutSceneShown);
  EXPECT_FALSE(actors.spawned.at(kNpc).cutSceneShown);

  Player().Stop();
  EXPECT_TRUE(actors.spawned.at(kOther).cutSceneShown);
  EXPECT_FALSE(Player().IsUseShowSubActor());
  EXPECT_FALSE(actors.cutScenePlaying);
}

// No frame is stepped before the first check: hiding comes with the start of the play, not with a
// clip, and the stop undoes it for the same three actors.
TEST_F(CutSceneFieldClipsTest, ACutSceneWithoutShowClipsHidesEveryActorUntilItStops) {
  Template({});
  PlayIt();
  for (std::int64_t id : {kMe, kOther, kNpc}) EXPECT_FALSE(actors.spawned.at(id).cutSceneShown) << id;
  Player().Stop();
  for (std::int64_t id : {kMe, kOther, kNpc}) EXPECT_TRUE(actors.spawned.at(id).cutSceneShown) << id;
}

TEST_F(CutSceneFieldClipsTest, ACameraTargetClipPointsTheCameraAtThePlayersSockets) {
  engine::SceneObject* head = engine::SceneObject::Create("head");
  engine::SceneObject* chest = engine::SceneObject::Create("chest");
  // Sockets are looked up by number: follow is 5, the chest, and look-at is 3, the head. Two
  // different sockets make a swap of the two fields show up.
  actors.spawned.at(kMe).sockets = {{3, head->transform()}, {5, chest->transform()}};
  CameraTargetPlayableBehaviour::Asset asset;
  asset._follow = 5;
  asset._lookAt = 3;
  asset._targetType = CameraTargetPlayableBehaviour::VirtualCameraCameraTargetType::InGameMe;
  auto target = std::make_shared<CameraTargetPlayableBehaviour>(asset);
  engine::VirtualCamera* camera = nullptr;
  asset._targetType = CameraTargetPlayableBehaviour::VirtualCameraCameraTargetType::BossClear;
  auto boss = std::make_shared<CameraTargetPlayableBehaviour>(asset);
  Template({Clip("target", 0.0, 1.0, target), Clip("boss", 1.0, 1.0, boss)}, 3.0,
           [&camera, target](engine::SceneObject& root) {
             camera = engine::SceneObject::Create("vcam", root.transform())->AddComponent<engine::VirtualCamera>();
             *target = CameraTargetPlayableBehaviour(
                 {5, 3, camera, CameraTargetPlayableBehaviour::VirtualCameraCameraTargetType::InGameMe});
           });
  PlayIt();
  frames.Step();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->follow(), chest->transform());
  EXPECT_EQ(camera->lookAt(), head->transform());
  // 1.25 s is inside the second clip, which runs from 1.0 to 2.0 s.
  frames.StepSeconds(1.0);  // the boss-clear target changes nothing
  EXPECT_EQ(camera->follow(), chest->transform());
}

TEST_F(CutSceneFieldClipsTest, AnAudioClipChoosesTheLayersAndKeepsThemPastTheStopWhenAsked) {
  using PlayLayer = PlatformFace::PlayLayer;
  Template({});
  PlayIt();  // a cut scene mutes the field's music and effects
  EXPECT_FALSE(platform.IsAudioLayerHeard(PlayLayer::MainBGM));
  EXPECT_FALSE(platform.IsAudioLayerHeard(PlayLayer::MainSE));
  EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::CutScene));
  Player().Stop();
  EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainBGM));
  EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainSE));

  // The order counts: the run with keep set comes last, so the cut-scene layer is still silent
  // after the loop and the forced reset below has something to undo.
  for (bool keep : {false, true}) {
    // 12 is the bits 4 and 8 together, and the checks show the field's music and effects heard and
    // the cut-scene layer silent.
    Template({Clip("audio", 0.0, 1.0, std::make_shared<AudioActiveControlPlayableBehaviour>(12, keep))});
    PlayIt();
    frames.Step();
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainBGM)) << keep;
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainSE)) << keep;
    EXPECT_FALSE(platform.IsAudioLayerHeard(PlayLayer::CutScene)) << keep;
    Player().Stop();
    // Without keep the stop brings the cut-scene layer back; with it the clip's choice outlives
    // the run.
    EXPECT_EQ(platform.IsAudioLayerHeard(PlayLayer::CutScene), !keep);
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainBGM)) << keep;
  }
  Player().SetStopAudioActive(true);  // a reward panel's forced reset
  EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::CutScene));
  EXPECT_EQ(Player().OnStopSetType(), AudioActiveControlPlayableBehaviour::AudioActiveControlType::ALL);
}

}  // namespace
