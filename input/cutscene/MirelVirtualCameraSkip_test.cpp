// The cut-scene skip: the hold on the skip button, the local skip that
// fades out and stops the cut scene, and the party skip that only asks the
// server and stops when the server sets the player idle again.
#include "input/cutscene/MirelVirtualCameraSkip.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/camera/Screen.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestScene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/UICutSceneSkip.h"
#include "data/strings/GameStringData.h"
#include "input/testing/SentCommands.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingQuests.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/MirelTimerEvent.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"

namespace {

// The local player, made the control actor in SetUp, and a second player, so that the party cut
// scene has two watchers.
constexpr std::int64_t kSelf = 1;
constexpr std::int64_t kMate = 2;

// A cut scene 10 s long.
engine::SceneObject* CutSceneObject(const std::string& name) {
  engine::SceneObject* root = engine::SceneObject::Create(name);
  // The director sits on a child, not on the root, so the player has to find it below the object
  // it instantiates.
  engine::SceneObject* timeline = engine::SceneObject::Create("Timeline", root->transform());
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->tracks = {engine::TimelineTrack{"Cinemachine", "VirtualCameraBrain", false, {{"shot", 0.0, 10.0, "CinemachineShot", nullptr}}}};
  engine::PlayableDirector* director = timeline->AddComponent<engine::PlayableDirector>();
  // Creating the object must not start the timeline; the player starts it after its start
  // handling. One shot covers 0 to 10 s and no test runs longer than about 4 s, so a stop counted
  // in a test does not come from the timeline's end.
  director->SetPlayOnAwake(false);
  director->SetExtrapolationMode(engine::PlayableDirector::WrapMode::None);
  director->SetAsset(asset);
  return root;
}

// Gives the player a real cut scene for paths under "Events/" and null for the rest, with the base
// class called first in both cases. "story_01/alone" is asked for as
// "Events/story_01/alone.template", so the prefix matches.
struct MirelVirtualCameraSkipTestTemplateAssets : RecordingAssets {
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    RecordingAssets::Instantiate(assetPath);
    if (assetPath.starts_with("Events/")) return CutSceneObject(std::string(assetPath));
    return nullptr;
  }
};

// Runs the real player, skip rule and button against recording doubles, with time moved by the
// frame driver. Tests go through Play and Hold, then read the rule, the button and the stop
// counter.
class CutSceneSkipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // Timers are static and would carry over from the test before, so they are cleared here and
    // again in TearDown.
    MirelTimerEvent::ClearVariables();
    frames.Install();
    // Row 1 may be skipped alone, row 2 is also synced with the server and so takes the party way,
    // and row 3 leaves skipAvailable out and may not be skipped. No row sets fadeOut, so Play
    // starts the cut scene without a delay.
    tables
        .Add("GameCutSceneEventData", R"([
          {"key": "1", "cutSceneName": "story_01/alone", "type": "cutscene", "skipAvailable": 1},
          {"key": "2", "cutSceneName": "story_01/party", "type": "cutscene", "skipAvailable": 1, "serverSync": 1},
          {"key": "3", "cutSceneName": "story_01/fixed", "type": "cutscene"}])")
        .Open();
    // Both players already watch when a cut scene starts. The party tests rely on it: the button
    // shows for a local player who is in the view state.
    for (std::int64_t id : {kSelf, kMate}) {
      MirelPickActor& a = actors.pickActors[id];
      a.instanceId = id;
      a.npcTypeStringKey = "player";
      a.serverActorState = MirelVirtualCameraSkip::kViewScene;
      actors.pcActorIds.push_back(id);
    }
    actors.SetControlActor(kSelf);
    // Copies the engine clock to the client core and then runs the timers in every frame, so that
    // both advance with frames.StepSeconds.
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [this] {
      core.realtime = static_cast<float>(engine::Time::realtimeSinceStartup());
      MirelTimerEvent::Update();
    });
    // Reads memberIcons, so a derived fixture has to change it before this SetUp runs.
    ui = UICutSceneSkip::Create(engine::SceneObject::Create("main scene")->transform(), memberIcons);
  }
  // The run-wide instances are released here, while the doubles they call are still alive; the
  // fixture's members are destroyed only after TearDown.
  void TearDown() override {
    MirelVirtualCameraSkip::ReleaseDefault();
    MirelVirtualCameraTimeLine::ReleaseDefault();
    MirelSceneObjectHideControlManager::Clear();
    MirelTimerEvent::ClearVariables();
    engine::Engine::Reset();
  }
  MirelVirtualCameraTimeLine& Player() { return *MirelVirtualCameraTimeLine::getDefault(); }
  MirelVirtualCameraSkip& Skip() { return *MirelVirtualCameraSkip::getDefault(); }
  // Plays with the table row but without CONTROL_UI, so the HUD and the popup windows are left
  // alone. The stop callback counts into stops, which lets a test tell no stop, one stop and a
  // repeated one apart.
  void Play(const char* name) {
    Player().Play(name, std::string(), nullptr, [this](const GameCutSceneEventData*) { ++stops; },
                  CutSceneOption::READ_DATA, CutSceneMode::INGAME, false);
  }
  // Holds the finger on the button for `seconds`, then lets go.
  void Hold(float seconds) {
    // The touch goes to the input source and the pointer event straight to the button, so no event
    // system is needed. The rule asks for 0.5 s: Hold(0.6f) completes and Hold(0.3f) does not.
    keys().BeginTouch(0, {10, 10});
    ui->OnPointerDown();
    frames.StepSeconds(seconds);
    keys().EndTouch(0);
    ui->OnPointerUp();
    // One more frame after the release lets the button take it in before the test looks.
    frames.Step();
  }
  engine::ManualInputSource& keys() { return engine::Input::manualSource(); }
  int CutSceneEnds() { return inputtest::SentCommandCount(port, MirelVirtualCameraSkip::kCutSceneEnd); }

  int memberIcons = 3;
  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  RecordingClientCore core;
  RecordingConnector port;
  MirelVirtualCameraSkipTestTemplateAssets assets;
  // Members are destroyed in reverse order, so each face has to stand after its double: it then
  // goes first and never points to a dead one.
  ScopedFace<ActorsFace> actorsFace{&actors};
  ScopedFace<AssetsFace> assetsFace{&assets};
  ScopedFace<ClientCoreFace> coreFace{&core};
  ScopedFace<ConnectorFace> portFace{&port};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  engine::testing::FrameDriver frames;
  UICutSceneSkip* ui = nullptr;
  int stops = 0;
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_F(CutSceneSkipTest, AHeldSkipFadesOutAndStopsTheCutSceneHalfASecondLater) {
  Play("story_01/alone");
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_EQ(ui->ShowStatus(), 1);
  EXPECT_EQ(ui->Message(), GameStringData::Find2(NullableString("cutscene_skip")));
  frames.StepSeconds(0.9f);  // the hold indicator shows after 0.8 s
  ASSERT_TRUE(ui->IsHoldIndicatorShown());
  Hold(0.6f);
  EXPECT_TRUE(Skip().IsSkipping());
  // The hold completes after 0.5 s of the 0.6 s, so about 0.1 s of the half-second delay has
  // passed here and the stop is still to come. The next 0.6 s carry the clock past it.
  EXPECT_EQ(stops, 0);
  frames.StepSeconds(0.6f);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_EQ(ui->ShowStatus(), 0);  // the stop resets the rule and hides the button
}

// A finger held anywhere on the screen, pressed through the event system,
// skips: the button has its own screen canvas and raycaster under the main
// scene, and its touch area covers the screen. Its rings lie apart.
TEST_F(CutSceneSkipTest, AFingerHeldAnywhereOnTheScreenSkipsThroughTheEventSystem) {
  engine::Screen::SetResolution(1280, 720);
  engine::testing::UiTestScene::MakeEventSystem();
  Play("story_01/alone");
  ASSERT_EQ(ui->ShowStatus(), 1);
  frames.StepSeconds(0.9f);
  ASSERT_TRUE(ui->IsHoldIndicatorShown());
  keys().BeginTouch(0, {60, 650});  // far from the button, near the top left
  // The event system needs a frame to turn the touch into a pointer press. Nothing calls
  // OnPointerDown by hand here, so the raycast and the size of the touch area are tested too.
  frames.Step();
  frames.StepSeconds(0.6f);
  keys().EndTouch(0);
  frames.Step();
  EXPECT_TRUE(Skip().IsSkipping());

  std::vector<engine::Rect> rings;
  // The bound is inclusive because the player's own ring comes on top of the members': with 3
  // members the names run from userInfo0 to userInfo3.
  for (int i = 0; i <= memberIcons; ++i) {
    engine::Transform* ring = ui->transform()->Find("root")->Find("userInfo" + std::to_string(i));
    ASSERT_NE(ring, nullptr);
    rings.push_back(engine::testing::UiTestScene::ScreenRectOf(ring->sceneObject()));
  }
  for (std::size_t a = 0; a < rings.size(); ++a) {
    EXPECT_TRUE(engine::Rect(0, 0, 1280, 720).Contains(rings[a].center())) << "ring " << a << " on the screen";
    // Starting at a + 1 compares each pair once and never a ring with itself.
    for (std::size_t b = a + 1; b < rings.size(); ++b) EXPECT_FALSE(rings[a].Overlaps(rings[b])) << a << " and " << b;
  }
}

TEST_F(CutSceneSkipTest, AShortHoldOrOneBeforeTheIndicatorShowsCountsNothing) {
  Play("story_01/alone");
  // Long enough to count, but it begins at 0 s and the indicator shows only after 0.8 s.
  Hold(0.6f);  // pressed while the indicator is still hidden
  EXPECT_FALSE(Skip().IsSkipping());
  frames.StepSeconds(0.5f);
  // By now 1.1 s have passed and the indicator is up, so this hold fails for its length alone: 0.3
  // s against the 0.5 s needed.
  Hold(0.3f);
  EXPECT_FALSE(Skip().IsSkipping());
  EXPECT_FLOAT_EQ(ui->LocalFill(), 0.0f);
  EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(CutSceneSkipTest, ACutSceneThatMayNotBeSkippedShowsNoButton) {
  Play("story_01/fixed");
  EXPECT_NE(ui->ShowStatus(), 1);
  // A watching state shows the button in a skippable cut scene, so it must not bring it up here.
  Skip().AddUserInfo(kSelf, MirelVirtualCameraSkip::kViewScene);
  EXPECT_NE(ui->ShowStatus(), 1);
}

TEST_F(CutSceneSkipTest, APartySkipAsksTheServerOnceAndStopsWhenThePlayerIsIdleAgain) {
  Play("story_01/party");
  EXPECT_EQ(ui->ShowStatus(), 1);  // the local player watches (ViewScene)
  ASSERT_EQ(Skip().SkipUsers().size(), 2u);
  frames.StepSeconds(0.9f);
  Hold(0.6f);
  EXPECT_FLOAT_EQ(ui->LocalFill(), 1.0f);  // stays full: no second hold
  frames.StepSeconds(0.6f);
  EXPECT_EQ(CutSceneEnds(), 1);
  // A second completed hold, handed straight to the rule because the full ring takes no further
  // one. The count has to stay at 1.
  Skip().DoCheckSkip();
  frames.StepSeconds(0.6f);
  EXPECT_EQ(CutSceneEnds(), 1);  // once per cut scene
  // More than the half-second delay has passed since the request, yet the cut scene runs on: the
  // party way waits for the server's idle state.
  EXPECT_TRUE(Player().IsPlaying());

  Skip().AddUserInfo(kMate, MirelVirtualCameraSkip::kViewSceneSkip);
  ASSERT_FALSE(ui->MemberIcons().empty());
  EXPECT_EQ(ui->MemberIcons()[0].aid, kMate);
  EXPECT_FLOAT_EQ(ui->MemberIcons()[0].ProgressValue(), 1.0f);
  // Once the server counts the local player among those who skip, there is nothing left to hold
  // for and the button goes.
  Skip().AddUserInfo(kSelf, MirelVirtualCameraSkip::kViewSceneSkip);
  EXPECT_EQ(ui->ShowStatus(), 0);
  Skip().AddUserInfo(kSelf, MirelVirtualCameraSkip::kIdle);
  // The idle state starts the same half-second delay as a local skip, so 0.6 s are enough to see
  // the stop.
  frames.StepSeconds(0.6f);
  EXPECT_EQ(stops, 1);
}

TEST_F(CutSceneSkipTest, AnIdleStateForAPlayerWhoNeverWatchedDoesNothing) {
  // Set before Play, so the rule never sees the local player watching. The idle state sent below
  // then is no change from watching to idle and must not count as the server's end.
  actors.pickActors[kSelf].serverActorState = MirelVirtualCameraSkip::kIdle;
  Play("story_01/party");
  Skip().AddUserInfo(kSelf, MirelVirtualCameraSkip::kIdle);
  frames.StepSeconds(1.0f);
  EXPECT_EQ(stops, 0);
  EXPECT_FALSE(Skip().IsSkipping());
}

TEST_F(CutSceneSkipTest, HidingTheButtonDuringTheDelayDropsThePendingStop) {
  Play("story_01/alone");
  frames.StepSeconds(0.9f);
  Hold(0.6f);
  Skip().ShowCutSceneSkip(false);
  // Twice the delay, so a stop that was still pending would have come by now.
  frames.StepSeconds(1.0f);
  EXPECT_EQ(stops, 0);
  EXPECT_TRUE(Player().IsPlaying());
}

// Under a canvas controller the button draws its canvas only while shown,
// and a full ring plays its move tween with the success effect until the
// ring is reset.
TEST_F(CutSceneSkipTest, TheButtonHoldsItsCanvasWhileShownAndAFullRingPlaysItsMoveTween) {
  engine::SceneObject* holder = engine::SceneObject::Create("skip canvas");
  engine::Canvas* canvas = holder->AddComponent<engine::Canvas>();
  // The holder is inactive while the control is added, so the control has its canvas before it
  // becomes active.
  holder->SetActive(false);
  holder->AddComponent<UICanvasControl>()->_Canvas = canvas;
  holder->SetActive(true);
  // Replaces the button made in SetUp; the assertion below makes sure that the new one is the
  // current one before the cut scene plays.
  ui = UICutSceneSkip::Create(holder->transform(), memberIcons);
  ASSERT_EQ(UICutSceneSkip::Current(), ui);
  EXPECT_FALSE(canvas->enabled());
  Play("story_01/alone");
  EXPECT_TRUE(ui->IsSetCanvas());
  EXPECT_TRUE(canvas->enabled());
  const TweenerMoveUI* tween = ui->MySkipIcon().tweenMoveUI.Get();
  ASSERT_NE(tween, nullptr);
  EXPECT_FALSE(tween->enabled());
  frames.StepSeconds(0.9f);
  Hold(0.6f);
  EXPECT_TRUE(tween->enabled()) << "the success effect moves the ring";
  frames.StepSeconds(0.6f);
  EXPECT_EQ(ui->ShowStatus(), 0);
  EXPECT_FALSE(tween->enabled()) << "hiding resets the ring";
  EXPECT_FALSE(ui->IsSetCanvas());
  EXPECT_FALSE(canvas->enabled()) << "the canvas is released";
}

class CutSceneSkipWithoutMembersTest : public CutSceneSkipTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which creates the button with this number.
    memberIcons = 0;
    CutSceneSkipTest::SetUp();
  }
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
};

TEST_F(CutSceneSkipWithoutMembersTest, TheHoldCountsWithoutMemberRings) {
  Play("story_01/alone");
  frames.StepSeconds(0.9f);
  Hold(0.6f);
  EXPECT_TRUE(Skip().IsSkipping());
}

}  // namespace
