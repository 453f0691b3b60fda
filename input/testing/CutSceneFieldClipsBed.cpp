/*
 * Plays cut scenes assembled in memory through the cut-scene player. Template only stores a
 * factory in the asset double, under the path that PlayIt hands to the player, so a test calls
 * Template before PlayIt. The objects are built when that path is instantiated.
 */
#include "input/testing/CutSceneFieldClipsBed.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"

CutSceneFieldClipsTest::CutSceneFieldClipsTest() = default;
CutSceneFieldClipsTest::~CutSceneFieldClipsTest() = default;

void CutSceneFieldClipsTest::SetUp() {
  engine::Engine::Reset();
  engine::Log::SetLevel(engine::LogLevel::Fatal);
  core.mainScene = true;
  core.playScene = true;
  actors.AddActor(kMe);
  actors.controlActorId = kMe;
  actors.AddActor(kOther);
  actors.AddActor(kNpc);
  world.appliedFog = MirelFogContext{true, 1, 0.05f, 5.0f, 50.0f, {0.2f, 0.2f, 0.2f, 1.0f}};
  world.hasMainLightSetting = true;
  world.lightContexts[0] = {0.8f, {1, 1, 1, 1}};
  world.appliedLight = world.lightContexts[0];
}

void CutSceneFieldClipsTest::TearDown() {
  // The player and the hide manager are reached through static calls and not owned by the fixture,
  // so they are let go here, before the engine is reset.
  MirelVirtualCameraTimeLine::ReleaseDefault();
  MirelSceneObjectHideControlManager::Clear();
  engine::Engine::Reset();
}

MirelVirtualCameraTimeLine& CutSceneFieldClipsTest::Player() { return *MirelVirtualCameraTimeLine::getDefault(); }

void CutSceneFieldClipsTest::Template(std::vector<engine::TimelineClip> clips, double seconds, Extra extra) {
  // The factory owns the clips and `extra`, since it runs after Template has returned; each run
  // builds a new object tree.
  assets.make = [clips = std::move(clips), seconds, extra = std::move(extra)] {
    engine::SceneObject* root = engine::SceneObject::Create("cut");
    engine::SceneObject* timeline = engine::SceneObject::Create("Timeline", root->transform());
    auto asset = std::make_shared<engine::TimelineAsset>();
    // The camera shot runs from 0 to `seconds`, whatever stretch the test's clips cover.
    asset->tracks.push_back({"brain", "VirtualCameraBrain", false, {{"shot", 0.0, seconds, "Shot", nullptr}}});
    for (const engine::TimelineClip& clip : clips) asset->tracks.push_back({clip.displayName, "PlayableTrack", false, {clip}});
    auto* director = timeline->AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    director->SetExtrapolationMode(engine::PlayableDirector::WrapMode::None);
    director->SetAsset(asset);
    if (extra) extra(*root);
    return root;
  };
}

void CutSceneFieldClipsTest::PlayIt() {
  Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false);
  // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(Player().IsPlaying());
}
