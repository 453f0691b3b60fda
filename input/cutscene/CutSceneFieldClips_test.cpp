// The cut-scene clips that reach into the field, played by the cut-scene
// player on the manual clock: fog and main light, actor placement and
// visibility, the camera's targets, the sound layers, the boss-clear names
// and reward box, the action menu and the root's anchor at the dialog's NPC.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"
#include "input/cutscene/BossClearNickNamePlayableBehaviour.h"
#include "input/cutscene/CameraTargetPlayableBehaviour.h"
#include "input/cutscene/ExcuteActionMenuPlayableBehaviour.h"
#include "input/cutscene/FMODEventPlayableBehaviour.h"
#include "input/cutscene/MirelFMODEventTrack.h"
#include "input/cutscene/FogControlPlayableBehaviour.h"
#include "input/cutscene/LightControlPlayableBehaviour.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/PlayBossClearRewardPlayableBehaviour.h"
#include "input/cutscene/PositionActorPlayableBehaviour.h"
#include "input/cutscene/PositionPlayableBehaviour.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingCombat.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

constexpr std::int64_t kMe = 7;
constexpr std::int64_t kOther = 8;
constexpr std::int64_t kNpc = 9;
constexpr const char* kPath = "clips/field";

// The asset loader hands out the test's cut-scene object.
struct OneTemplate : RecordingAssets {
  std::function<engine::SceneObject*()> make;
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    RecordingAssets::Instantiate(assetPath);
    const bool known = assetPath == kPath || assetPath == std::string("Events/") + kPath + ".template";
    return known && make ? make() : nullptr;
  }
};

class CutSceneFieldClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  void TearDown() override {
    MirelVirtualCameraTimeLine::ReleaseDefault();
    MirelSceneObjectHideControlManager::Clear();
    engine::Engine::Reset();
  }
  MirelVirtualCameraTimeLine& Player() { return *MirelVirtualCameraTimeLine::getDefault(); }

  // A cut-scene object of `seconds` with the given clips, each on its own
  // track; `extra` adds the template's objects (marks, cameras, labels).
  using Extra = std::function<void(engine::SceneObject&)>;
  void Template(std::vector<engine::TimelineClip> clips, double seconds = 3.0, Extra extra = nullptr) {
    assets.make = [clips = std::move(clips), seconds, extra = std::move(extra)] {
      engine::SceneObject* root = engine::SceneObject::Create("cut");
      engine::SceneObject* timeline = engine::SceneObject::Create("Timeline", root->transform());
      auto asset = std::make_shared<engine::TimelineAsset>();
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
  void PlayIt() {
    Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false);
    ASSERT_TRUE(Player().IsPlaying());
  }
  template <class B>
  static engine::TimelineClip Clip(std::string name, double start, double duration, std::shared_ptr<B> behaviour) {
    return engine::TimelineClip{std::move(name), start, duration, B::kAssetType, std::move(behaviour)};
  }

  tablebuilder::FixtureTables tables;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  OneTemplate assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // The player hides the skill pad while it plays.
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  engine::testing::FrameDriver frames{0.25};
};

std::shared_ptr<FogControlPlayableBehaviour> Fog(float density, float end, engine::Color colour) {
  FogControlPlayableBehaviour::Asset asset;
  asset.fogDensity = density;
  asset.fogEndDistance = end;
  asset.fogColor = colour;
  return std::make_shared<FogControlPlayableBehaviour>(asset);
}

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

  frames.StepSeconds(1.25);  // 1.5 s: the first clip at half weight
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.2f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogEnd, 150.0f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogColor.r, 0.5f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogColor.b, 0.5f);
  frames.Step();  // 1.75 s: a quarter
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.25f);

  frames.StepSeconds(1.5);  // the end stops the cut scene
  EXPECT_FALSE(Player().IsRemainPlayItem());
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
  EXPECT_FLOAT_EQ(world.appliedFog.fogDensity, 0.05f);
  EXPECT_FLOAT_EQ(world.appliedFog.fogEnd, 50.0f);
}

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

TEST_F(CutSceneFieldClipsTest, ALightClipLitOnceStaysSoOnALoopBackWhileAFogClipAppliesAgain) {
  auto light = std::make_shared<LightControlPlayableBehaviour>(LightControlPlayableBehaviour::Asset{2.0f, {1, 0.5f, 0, 1}});
  Template({Clip("light", 0.0, 1.0, light), Clip("fog", 0.0, 1.0, Fog(0.1f, 100.0f, {1, 1, 1, 1}))});
  PlayIt();
  frames.Step();
  EXPECT_EQ(world.lightStatus, 1);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 2.0f);
  frames.StepSeconds(1.0);
  Player().SetCurrentPlayTime(0.25);  // back into both clips
  frames.Step();
  EXPECT_EQ(world.Count("SetMainLight("), 1);
  EXPECT_EQ(world.Count("SetFog("), 2);
  EXPECT_TRUE(light->_isSetLight);

  Player().Stop();
  EXPECT_EQ(world.lightStatus, 0);
  EXPECT_FLOAT_EQ(world.appliedLight.intensity, 0.8f);
  EXPECT_EQ(world.fogStatus, WorldFace::FOG_STATUS_DEFAULT);
}

TEST_F(CutSceneFieldClipsTest, ALightClipWithoutADayControlDoesNothing) {
  world.hasMainLightSetting = false;
  Template({Clip("light", 0.0, 1.0,
                 std::make_shared<LightControlPlayableBehaviour>(LightControlPlayableBehaviour::Asset{}))});
  PlayIt();
  frames.Step(2);
  EXPECT_EQ(world.Count("SetMainLight"), 0);
}

// A mark of the template at (5, 0, 5), turned 90 degrees.
engine::Ref<engine::Transform> Mark(engine::SceneObject& root) {
  engine::SceneObject* mark = engine::SceneObject::Create("Mark", root.transform());
  mark->transform()->SetPosition({5, 0, 5});
  mark->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
  return mark->transform();
}

TEST_F(CutSceneFieldClipsTest, ThePlacedNpcStandsAtItsMarkOncePerRunAndGoesBackWhenTheGraphStops) {
  quests.focusActor = kNpc;
  auto place = std::make_shared<PositionActorPlayableBehaviour>(
      nullptr, PositionActorPlayableBehaviour::VirtualCameraActorPositionType::INGAME_QUEST_NPC);
  Template({Clip("place", 0.0, 1.0, place)}, 3.0, [place](engine::SceneObject& root) { place->_targetPosition = Mark(root); });
  PlayIt();
  frames.Step();
  const RecordingActors::Actor& npc = actors.spawned.at(kNpc);
  EXPECT_EQ(npc.transformStatus, ActorsFace::TRANSFORM_STATUS_CUTSCENE);
  EXPECT_EQ(npc.position, engine::Vector3(5, 0, 5));
  EXPECT_NEAR(npc.rotation.EulerAngles().y, 90.0f, 0.01f);

  frames.StepSeconds(1.0);
  actors.spawned.at(kNpc).position = {9, 0, 9};  // it walked within the cut scene
  Player().SetCurrentPlayTime(0.25);             // a loop back into the clip
  frames.Step();
  EXPECT_EQ(actors.Count("SetTransformPosition"), 1);
  EXPECT_EQ(npc.position, engine::Vector3(9, 0, 9));

  frames.StepSeconds(3.0);
  EXPECT_FALSE(Player().IsRemainPlayItem());
  EXPECT_EQ(npc.transformStatus, ActorsFace::TRANSFORM_STATUS_DEFAULT);
  EXPECT_EQ(npc.modelResets, 1);
  EXPECT_FALSE(place->_isPlayed);
}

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

TEST_F(CutSceneFieldClipsTest, AShowClipShowsOnlyTheKindsItNamesUntilTheStop) {
  auto show = std::make_shared<ShowControlPlayableBehaviour>(1, true, 2);  // InGameMe; followers
  Template({Clip("show", 0.5, 1.0, show)});
  PlayIt();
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

  for (bool keep : {false, true}) {
    Template({Clip("audio", 0.0, 1.0, std::make_shared<AudioActiveControlPlayableBehaviour>(12, keep))});
    PlayIt();
    frames.Step();
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainBGM)) << keep;
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainSE)) << keep;
    EXPECT_FALSE(platform.IsAudioLayerHeard(PlayLayer::CutScene)) << keep;
    Player().Stop();
    EXPECT_EQ(platform.IsAudioLayerHeard(PlayLayer::CutScene), !keep);
    EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::MainBGM)) << keep;
  }
  Player().SetStopAudioActive(true);  // a reward panel's forced reset
  EXPECT_TRUE(platform.IsAudioLayerHeard(PlayLayer::CutScene));
  EXPECT_EQ(Player().OnStopSetType(), AudioActiveControlPlayableBehaviour::AudioActiveControlType::ALL);
}

TEST_F(CutSceneFieldClipsTest, TheBossClearNamesFillTheFirstThreeLabelsOfPlayersStillThere) {
  actors.spawned.at(kMe).displayName = "Aria";
  actors.spawned.at(kOther).displayName = "<b>Bo</b>";
  actors.AddActor(10).displayName = "Cy";
  dungeons.bossChallengeHud = std::vector<std::int64_t>{kMe, 99, kOther, 10};
  std::vector<engine::Text*> labels;
  std::shared_ptr<BossClearNickNamePlayableBehaviour> names;
  Template({}, 3.0, [&](engine::SceneObject& root) {
    for (int i = 0; i < 3; ++i) {
      labels.push_back(engine::SceneObject::Create("name", root.transform())->AddComponent<engine::Text>());
    }
    names = std::make_shared<BossClearNickNamePlayableBehaviour>(labels[0], labels[1], labels[2]);
    auto* director = root.GetComponentInChildren<engine::PlayableDirector>();
    director->asset()->tracks.push_back({"names", "PlayableTrack", false, {Clip("names", 0.5, 1.0, names)}});
  });
  PlayIt();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_FALSE(labels[0]->enabled());  // disabled when made
  frames.Step(3);
  EXPECT_TRUE(labels[0]->enabled());
  EXPECT_EQ(labels[0]->text(), "Aria");
  EXPECT_FALSE(labels[1]->enabled());  // the second player has gone
  EXPECT_TRUE(labels[2]->enabled());
  EXPECT_EQ(labels[2]->text().find("<b>"), std::string::npos);  // no markup of a player's takes effect
  EXPECT_NE(labels[2]->text().find("Bo"), std::string::npos);
}

TEST_F(CutSceneFieldClipsTest, TheRewardClipOpensAnUpgradedBoxOnly) {
  dungeons.hasBossClearStep = true;
  for (int step : {DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX, DungeonsFace::STORY_BOSS_NONE}) {
    dungeons.storyBossStep = step;
    Template({Clip("reward", 0.0, 1.0, std::make_shared<PlayBossClearRewardPlayableBehaviour>())});
    PlayIt();
    frames.Step();
    Player().Stop();
  }
  EXPECT_EQ(dungeons.Count("ChangeStoryBossStep"), 1);
  EXPECT_TRUE(dungeons.Has("ChangeStoryBossStep(2)"));
}

TEST_F(CutSceneFieldClipsTest, TheActionMenuClipRunsTheButtonOfItsRow) {
  tables.Add("GameActionMenuData", R"([{"key": 5}])").Open();
  Template({Clip("menu", 0.0, 1.0, std::make_shared<ExcuteActionMenuPlayableBehaviour>(5, "shop")),
            Clip("missing", 1.0, 1.0, std::make_shared<ExcuteActionMenuPlayableBehaviour>(6, "shop"))});
  PlayIt();
  frames.StepSeconds(2.5);
  EXPECT_EQ(quests.Count("ExcuteActionMenu"), 1);
  EXPECT_TRUE(quests.Has("ExcuteActionMenu(true,0,shop)"));
}

TEST_F(CutSceneFieldClipsTest, TheRootAnchorsAtTheDialogNpcTurnedBackToItsStart) {
  quests.focusActor = kNpc;
  actors.spawned.at(kNpc).position = {3, 0, 4};
  actors.spawned.at(kNpc).originEuler = {0, 90, 0};
  actors.spawned.at(kNpc).rotation = engine::Quaternion::Euler({0, 10, 0});
  Template({Clip("anchor", 0.0, 1.0,
                 std::make_shared<PositionPlayableBehaviour>(
                     PositionPlayableBehaviour::VirtualCameraPositionType::INGAME_QUEST_NPC))});
  PlayIt();
  frames.Step();
  engine::SceneObject* root = Player().GetVirtualCameraObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform()->position(), engine::Vector3(3, 0, 4));
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(actors.spawned.at(kNpc).rotation.EulerAngles().y, 90.0f, 0.01f);

  actors.spawned.at(kNpc).containPool = true;  // returned to its pool: no anchor
  actors.spawned.at(kNpc).position = {8, 0, 8};
  Player().Stop();
  Template({Clip("anchor", 0.0, 1.0,
                 std::make_shared<PositionPlayableBehaviour>(
                     PositionPlayableBehaviour::VirtualCameraPositionType::INGAME_QUEST_NPC))});
  PlayIt();
  frames.Step();
  EXPECT_NE(Player().GetVirtualCameraObject()->transform()->position(), engine::Vector3(8, 0, 8));
}

TEST_F(CutSceneFieldClipsTest, TheStartClosesThePanelsAndPopupsAndTheStopOpensAnUpgradedRewardBox) {
  ui.uiManager = true;
  chat.chattingPanelShown = true;
  dungeons.hasBossClearStep = true;
  dungeons.storyBossStep = DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX;
  Template({});
  PlayIt();
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_TRUE(chat.Has("HideChattingPanel()"));
  EXPECT_TRUE(ui.Has("SetPopupWindowsVisible(false)"));
  EXPECT_EQ(dungeons.storyBossStep, DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX);
  Player().Stop();
  EXPECT_TRUE(ui.Has("SetPopupWindowsVisible(true)"));
  EXPECT_EQ(dungeons.storyBossStep, DungeonsFace::STORY_BOSS_OPEN_REWARD_BOX);

  // A start told to keep the content panels keeps them, once.
  widgets.calls.clear();
  Player().SetHideContents(false);
  PlayIt();
  EXPECT_FALSE(widgets.Has("HideContentsTopbar()"));
  int extraStops = 0;
  Player().SetOnStoppedEvent([&extraStops](const GameCutSceneEventData*) { ++extraStops; });
  Player().Stop();
  EXPECT_EQ(extraStops, 1);
  PlayIt();
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
}

TEST_F(CutSceneFieldClipsTest, AnInGameCutSceneStandsOnThePlayersCapsuleAndDrivesItsModel) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "cutscene"}])").Open();
  actors.spawned.at(kMe).info.inCapsule = "cap1";
  actors.klassTypes[kMe] = 8;  // humanM
  engine::SceneObject* capsule = engine::SceneObject::Create("cap1");
  capsule->transform()->SetPosition(engine::Vector3(100, 0, 50));
  capsule->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  world.capsuleTransforms["cap1"] = capsule->transform();
  engine::SceneObject* model = engine::SceneObject::Create("humanM");
  actors.fieldAnimators[kMe] = model->transform();
  Template({}, 3.0, [](engine::SceneObject& root) {
    auto* director = root.GetComponentInChildren<engine::PlayableDirector>(true);
    director->asset()->tracks.push_back({"pc_humanm_anim", "AnimationTrack", false, {}});
    director->asset()->tracks.push_back({"pc_humanw_anim", "AnimationTrack", false, {}});
  });
  Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  ASSERT_NE(Player().GetVirtualCameraObject(), nullptr);
  EXPECT_EQ(Player().GetRootTransform()->position(), engine::Vector3(100, 0, 50));
  EXPECT_NEAR(Player().GetRootTransform()->eulerAngles().y, 90.0f, 0.01f);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  EXPECT_EQ(director->GetGenericBinding("pc_humanm_anim"), model);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw_anim"), nullptr);
  Player().Stop();

  // Without the read-data option the root stays where the player put it.
  PlayIt();
  EXPECT_EQ(Player().GetRootTransform()->localPosition(), engine::Vector3());
}

// The field actors of a binding: each with a loaded animator and moving
// animator of its own, of the class given.
struct FieldModels {
  std::map<std::int64_t, engine::SceneObject*> anim, moving;
  void Add(RecordingActors& actors, std::int64_t id, int klass) {
    if (!actors.spawned.count(id)) actors.AddActor(id);
    actors.klassTypes[id] = klass;
    anim[id] = engine::SceneObject::Create("anim" + std::to_string(id));
    moving[id] = engine::SceneObject::Create("moving" + std::to_string(id));
    actors.fieldAnimators[id] = anim[id]->transform();
    actors.fieldMovingAnimators[id] = moving[id]->transform();
  }
};

// A sound clip of a sound track, boss-clear conditioned when `players` > 0.
engine::TimelineTrack SoundTrack(const std::string& name, int players) {
  auto behaviour = std::make_shared<FMODEventPlayableBehaviour>();
  behaviour->eventName = "event:/cut/" + name;
  behaviour->parameterLinks = {"pc_klass"};
  behaviour->track = std::make_shared<MirelFMODEventTrack>();
  if (players > 0) {
    behaviour->track->conditionType = MirelFMODEventTrack::BOSS_CLEAR_SOUND;
    behaviour->track->conditionValue_Int = players;
  }
  return {name, std::string(MirelFMODEventTrack::kTrackType), false,
          {{name, 0.0, 3.0, std::string(FMODEventPlayableBehaviour::kAssetType), behaviour}}};
}

TEST_F(CutSceneFieldClipsTest, ANextFloorCutSceneCarriesTheBossClearPlayersInClearOrder) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "nextfloor"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 8);      // humanM, first to clear
  models.Add(actors, kOther, 16);  // humanW, second
  world.capsuleManager = true;
  engine::SceneObject* capsule = engine::SceneObject::Create("cap9");
  capsule->transform()->SetPosition(engine::Vector3(30, 0, 10));
  world.capsuleTransforms["cap9"] = capsule->transform();
  dungeons.bossChallengeHud = std::vector<std::int64_t>{kMe, 99, kOther};  // 99 has gone: its number stays taken
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform())->transform()->SetLocalPosition(engine::Vector3(1, 0, 2));
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    for (const char* name : {"pc_humanm1_anim", "pc_humanm1_moving", "pc_humanw3_anim", "pc_humanw2_anim",
                             "slow1", "slow2", "slow3"}) {
      tracks.push_back({name, "MirelAnimationTrack", true, {}});
    }
    tracks.push_back(SoundTrack("fanfare3", 3));
    tracks.push_back(SoundTrack("fanfare4", 4));
  });
  Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(Player().GetRootTransform()->position(), engine::Vector3(30, 0, 10));
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_anim"), models.anim[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_moving"), models.moving[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw3_anim"), models.anim[kOther]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw2_anim"), nullptr);
  ASSERT_EQ(actors.cutScenePlaces.count(kMe), 1u);
  EXPECT_EQ(actors.cutScenePlaces[kMe].first, engine::Vector3(31, 0, 12));
  EXPECT_TRUE(Player().IsBossClearActor(kMe));
  EXPECT_TRUE(Player().IsBossClearActor(kOther));
  EXPECT_FALSE(Player().IsBossClearActor(kNpc));
  // Three players in the list: every slow track plays, the sound that
  // needs four stays muted.
  auto muted = [&](const char* name) { return director->asset()->FindTrack(name)->muted; };
  EXPECT_FALSE(muted("slow1"));
  EXPECT_FALSE(muted("slow3"));
  EXPECT_FALSE(muted("fanfare3"));
  EXPECT_TRUE(muted("fanfare4"));
}

TEST_F(CutSceneFieldClipsTest, TwoBossClearPlayersPlayTwoSlowTracksAndAZeroIdIsNoBossClearActor) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "nextfloor"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 8);
  models.Add(actors, 0, 8);
  world.capsuleManager = true;
  engine::SceneObject* capsule = engine::SceneObject::Create("cap9");
  world.capsuleTransforms["cap9"] = capsule->transform();
  dungeons.bossChallengeHud = std::vector<std::int64_t>{0, kMe};
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform());
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    for (const char* name : {"pc_humanm1_anim", "pc_humanm2_anim", "slow1", "slow2", "slow3"}) {
      tracks.push_back({name, "MirelAnimationTrack", false, {}});
    }
    tracks.push_back(SoundTrack("fanfare3", 3));
  });
  Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(director->asset()->FindTrack("slow1")->muted);
  EXPECT_FALSE(director->asset()->FindTrack("slow2")->muted);
  EXPECT_TRUE(director->asset()->FindTrack("slow3")->muted);
  EXPECT_TRUE(director->asset()->FindTrack("fanfare3")->muted);
  EXPECT_TRUE(Player().IsBossClearActor(kMe));
  EXPECT_FALSE(Player().IsBossClearActor(0));  // listed, but no actor id
}

TEST_F(CutSceneFieldClipsTest, AMyActorControlCutSceneTakesThePlayerFromIdleOrAfterItsLanding) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "myactorcontrol"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 16);  // humanW
  world.capsuleManager = true;
  world.capsuleTransforms["cap9"] = engine::SceneObject::Create("cap9")->transform();
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform());
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    tracks.push_back({"pc_humanw1_anim", "MirelAnimationTrack", false, {}});
    tracks.push_back({"pc_humanw1_moving", "MirelAnimationTrack", false, {}});
  });
  auto play = [&] {
    Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                  CutSceneMode::INGAME, false);
    return Player().CurPlayableDirector();
  };
  engine::PlayableDirector* director = play();
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(actors.Has("DoIdle(7,3,false)"));
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_anim"), models.anim[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), models.moving[kMe]);
  EXPECT_FALSE(Player().IsBossClearActor(kMe));  // the local player is no boss-clear actor here
  Player().Stop();

  // Mid-jump: the moving stream waits for the landing.
  actors.cutScenePlaces.clear();
  actors.calls.clear();
  actors.jumpFinishEvents[kMe];
  director = play();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(actors.Has("DoIdle"));
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), nullptr);
  actors.Land(kMe);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), models.moving[kMe]);
  EXPECT_EQ(actors.cutScenePlaces.count(kMe), 1u);
  // A landing after the cut scene went binds nothing.
  Player().Stop();
  actors.jumpFinishEvents[kMe];
  play();
  Player().Stop();
  actors.cutScenePlaces.clear();
  actors.Land(kMe);
  EXPECT_TRUE(actors.cutScenePlaces.empty());
}

TEST_F(CutSceneFieldClipsTest, TheSoundsKlassParameterFollowsThePlayersClass) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "cutscene"}])").Open();
  std::shared_ptr<FMODEventPlayableBehaviour> sound;
  Template({}, 3.0, [&sound](engine::SceneObject& root) {
    engine::TimelineTrack track = SoundTrack("voice", 0);
    sound = std::static_pointer_cast<FMODEventPlayableBehaviour>(track.clips[0].behaviour);
    root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks.push_back(track);
  });
  for (const auto& [klass, value] : {std::pair{16, 1.0f}, std::pair{8, 0.0f}}) {
    actors.klassTypes[kMe] = klass;
    Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                  CutSceneMode::INGAME, false);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->parameters["klass"], value) << klass;
    Player().Stop();
  }
}

}  // namespace
