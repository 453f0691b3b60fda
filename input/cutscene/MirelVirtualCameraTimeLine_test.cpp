// The cut-scene player on cut-scene objects of the test's own: the slots
// of the loading and the playing cut scene, the jump points and the loop,
// the stop callbacks, the scene objects hidden meanwhile and the names
// that are refused.
#include "input/cutscene/MirelVirtualCameraTimeLine.h"

#include "core/CoreSessionServices.h"
#include "core/MirelMainScene.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/camera/Screen.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "input/cutscene/UICutSceneSkip.h"
#include "engine/ui/RectTransform.h"
#include "engine/timeline/PlayableDirector.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "services/FaceSlot.h"
#include "engine/ui/Button.h"
#include "input/cutscene/CutSceneTemplates.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingAssets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingWidgets.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "util/MirelTimerEvent.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "input/cutscene/MirelVirtualCameraSkip.h"
#include "input/testing/SentCommands.h"
#include "net/connector/records/channel.pb.h"

namespace {

// A cut-scene object: a director on a child with a brain track, a jump
// point "finishSelect" from 2 to 3 s, a loop from 0 to 1 s, 4 s long.
engine::SceneObject* MirelVirtualCameraTimeLineTestCutSceneObject(const std::string& name) {
  // Objects are created in the running engine and nothing here frees them. Passing a parent
  // transform puts Timeline and Characters under the root, so showing, hiding or destroying the
  // root takes the director with it.
  engine::SceneObject* root = engine::SceneObject::Create(name);
  engine::SceneObject* timeline = engine::SceneObject::Create("Timeline", root->transform());
  engine::SceneObject::Create("Characters", root->transform());
  auto asset = std::make_shared<engine::TimelineAsset>();
  // A clip's two numbers are its start and its length, not its start and end: finishSelect with
  // 2.0 and 1.0 covers 2 to 3 s. The shot is the clip that reaches furthest, 0.0 plus 4.0, and so
  // gives the timeline its 4 s.
  engine::TimelineTrack brain{"Cinemachine", "VirtualCameraBrain", false, {{"shot", 0.0, 4.0, "CinemachineShot", nullptr}}};
  engine::TimelineTrack points{"points", "PlayableTrack", false, {{"finishSelect", 2.0, 1.0, "GoToPointPlaybleAsset", nullptr}}};
  engine::TimelineTrack loop{"loop", "PlayableTrack", false, {{"loop", 0.0, 1.0, "TimeLoopPlaybleAsset", nullptr}}};
  asset->tracks = {brain, points, loop};
  engine::PlayableDirector* director = timeline->AddComponent<engine::PlayableDirector>();
  // Without play-on-awake a running director proves that the player started it, not the building
  // of the object.
  director->SetPlayOnAwake(false);
  // With no wrap the director ends after its 4 s instead of holding or repeating, which the login
  // test needs to see the stop at the end.
  director->SetExtrapolationMode(engine::PlayableDirector::WrapMode::None);
  director->SetAsset(asset);
  return root;
}

// The asset loader with the cut-scene templates of the test.
struct MirelVirtualCameraTimeLineTestTemplateAssets : RecordingAssets {
  // Swapped by tests that need another template. While it is empty a load gives null, which the
  // player has to take as a failed load.
  std::function<engine::SceneObject*(std::string_view)> instantiate;
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    // The base class still gets the call, but its result is dropped: the object comes from the
    // hook alone.
    RecordingAssets::Instantiate(assetPath);
    return instantiate ? instantiate(assetPath) : nullptr;
  }
};

// Common ground of the cut-scene tests: a small event table, a template loader, and doubles put
// behind the service faces, so a test can play by name and then read what the player asked of the
// other systems.
class CutScenePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // The rows differ in the one or two fields a test is about: 2 holds the play start, 4 is a
    // dialog, 5 delays its start by 1500 ms, 6 is synced and closes with a fade of 800 ms, 7 ends
    // in black. Row 1 is the plain case. Names are lower case, while some tests ask in mixed case.
    tables
        .Add("GameCutSceneEventData", R"([
          {"key": "1", "cutSceneName": "story_00/select_guild", "type": "cutscene"},
          {"key": "2", "cutSceneName": "story_00/intro", "type": "cutscene", "syncAfterCutscene": 1},
          {"key": "3", "cutSceneName": "nextfloor/nextcamp", "type": "cutscene"},
          {"key": "4", "cutSceneName": "story_00/talk", "type": "dialog"},
          {"key": "5", "cutSceneName": "story_00/faded", "type": "cutscene", "fadeOut": 1500},
          {"key": "6", "cutSceneName": "story_00/synced", "type": "cutscene", "serverSync": 1, "fadeIn": 800},
          {"key": "7", "cutSceneName": "story_00/black", "type": "cutscene", "onlyEndFadeOut": 1}])")
        .Open();
    assets.instantiate = [](std::string_view path) -> engine::SceneObject* {
      // The player turns a row's name into a path by putting "Events/" before it and ".template"
      // after it, so story_00/intro is asked for as Events/story_00/intro.template. A new row
      // needs its path here too, or its load fails.
      if (path == "Events/story_00/select_guild.template" || path == "Events/story_00/intro.template" ||
          path == "Events/nextfloor/nextcamp.template" || path == "Events/story_00/talk.template" ||
          path == "Events/story_00/faded.template" || path == "Events/story_00/synced.template" ||
          path == "Events/story_00/black.template") {
        return MirelVirtualCameraTimeLineTestCutSceneObject(std::string(path));
      }
      // Any other path is a template that does not exist.
      return nullptr;
    };
  }
  // Runs before the fixture's members are destroyed, so the service faces are still in place while
  // the player is released. The player goes first, ahead of the timers, the event sequence and the
  // engine.
  void TearDown() override {
    MirelVirtualCameraTimeLine::ReleaseDefault();
    MirelTimerEvent::ClearVariables();
    MirelEventSequanceManager::Clear();
    MirelSceneObjectHideControlManager::Clear();
    engine::Engine::Reset();
  }
  // Asks for the instance at each use instead of keeping a reference, because
  // RunWithAFadedCutScene releases the default in the middle of a test.
  MirelVirtualCameraTimeLine& Player() { return *MirelVirtualCameraTimeLine::getDefault(); }

  // Order matters from here on: members are built top down and destroyed bottom up, so a double
  // declared before its ScopedFace exists before the face points to it and outlives it. Keep that
  // order when adding a pair.
  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  MirelVirtualCameraTimeLineTestTemplateAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  // Time passes for the player only when a test steps these frames; between two steps the play
  // time can be compared exactly.
  engine::testing::FrameDriver frames;
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
  RecordingUIFramework uiFrameworkDouble_;
  ScopedFace<UIFrameworkFace> uiFrameworkDoubleFace{&uiFrameworkDouble_};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // The contents top bar a cut scene hides.
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
};

// The main scene's fade and two message boxes, as the main scene holds them.
struct MainSceneScreen {
  // Build it inside a test body, after SetUp has reset the engine. The struct keeps plain pointers
  // to engine objects and destroys none of them.
  MainSceneScreen() {
    engine::SceneObject* canvas = engine::SceneObject::Create("MainCanvas");
    fade = canvas->AddComponent<UIFadeInOut>();
    fade->backImage = engine::SceneObject::Create("Back", canvas->transform())->AddComponent<engine::Image>();
    center = engine::SceneObject::Create("TitleView")->AddComponent<UIPopupView>();
    left = engine::SceneObject::Create("LeftAlaramView")->AddComponent<UIPopupView>();
    UIPopupManager::Init(center, left);
  }
  // Reads the center box only. The tests expect 0 while the boxes are hidden and 1 when they are
  // back.
  float BoxScale() const { return center->transform()->localScale().x; }
  // Both halves are needed: a switched-off image shows nothing whatever its alpha, and an active
  // one may still be in mid-fade. The 0.99 leaves room for rounding at the end of a fade.
  bool Black() const { return fade->backImage->sceneObject()->activeSelf() && fade->Alpha() > 0.99f; }
  UIFadeInOut* fade = nullptr;
  UIPopupView* center = nullptr;
  UIPopupView* left = nullptr;
};

// Walks one login cut scene through its life: start, loop, jump, end of the point, end of the
// timeline and release.
TEST_F(CutScenePlayerTest, ALoginCutScenePlaysItsTemplateAndJumpsToItsPoint) {
  int started = 0, stopped = 0;
  engine::SceneObject* shown = nullptr;
  // The name is asked for in mixed case and still finds the lower-case row; CurPath gives the
  // lower-case form. With isAsync false the start callback has run before Play returns, so it can
  // be checked without a frame.
  Player().Play("Story_00/Select_Guild", CutSceneMode::LOGIN,
                [&](engine::SceneObject* object) { ++started, shown = object; },
                [&](const GameCutSceneEventData* row) {
                  ++stopped;
                  EXPECT_NE(row, nullptr);
                }, false);
  ASSERT_EQ(started, 1);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Player().GetVirtualCameraObject(), shown);
  // The raw pointer cannot tell whether its object still lives. The Ref turns false once the
  // object is destroyed, which the last check of this test relies on.
  const engine::Ref<engine::SceneObject> shownRef(shown);
  EXPECT_EQ(Player().CurPath(), "story_00/select_guild");
  EXPECT_FALSE(Player().IsPlaying());  // a login cut scene is no in-game one
  EXPECT_TRUE(Player().IsRemainPlayItem());
  ASSERT_NE(Player().CurPlayableDirector(), nullptr);
  EXPECT_TRUE(Player().CurPlayableDirector()->isPlaying());

  // The loop section repeats while nothing jumps.
  frames.StepSeconds(1.5);
  // After 1.5 s a plain timeline would stand near 1.5. The loop from 0 to 1 s has sent it back, so
  // the time is below 1.0.
  EXPECT_LT(Player().CurrentPlayTime(), 1.0);
  int finished = 0;
  // An unknown point returns false and drops its callback: finished is 1 further down, from the
  // second call alone.
  EXPECT_FALSE(Player().GotoTimePoint("noSuchPoint", [&] { ++finished; }));
  ASSERT_TRUE(Player().GotoTimePoint("finishSelect", [&] { ++finished; }));
  EXPECT_NEAR(Player().CurrentPlayTime(), 2.0, 1e-9);
  // 2.0 plus 1.2 is 3.2 s: past the point's end at 3.0, so its callback has run, but short of the
  // timeline's end at 4.0, so nothing has stopped yet.
  frames.StepSeconds(1.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stopped, 0);
  // 3.2 plus 1.0 passes 4.0 without any call to Stop.
  frames.StepSeconds(1.0);  // the end of the timeline stops it
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(Player().IsRemainPlayItem());
  // With no item left the play time reads -1 and the path is empty, so a caller can tell "nothing
  // loaded" from a cut scene at 0 s.
  EXPECT_EQ(Player().CurrentPlayTime(), -1.0);
  EXPECT_EQ(Player().CurPath(), "");
  // The destruction is given one frame to take effect before the Ref is read.
  frames.Step();
  EXPECT_FALSE(shownRef);  // released
}

TEST_F(CutScenePlayerTest, AnAnchoredTemplateStandsWhereThePlayerStoodTurnedAsItWas) {
  RecordingClientCore core;
  core.mainScene = true;
  ScopedFace<ClientCoreFace> coreFace{&core};
  // The position and the 90 degree yaw are set before Play, because the player notes where the
  // local actor stands and how it is turned when the cut scene is made.
  actors.SetControlActor(1).position = engine::Vector3(5, 0, 7);
  actors.yaw = 90.0f;
  CutSceneTemplates::Register();
  assets.instantiate = [](std::string_view path) -> engine::SceneObject* {
    if (path != "Events/story_00/select_guild.template") return nullptr;
    engine::SceneObject* root = engine::SceneObject::Create(std::string(path));
    // The anchor entry is what ties the template to the local player.
    CutSceneTemplates::Build(*root, {{"duration", "2"}, {"anchor", "me"}});
    return root;
  };
  Player().Play("story_00/select_guild", CutSceneMode::LOGIN, nullptr, nullptr, false);
  engine::SceneObject* root = Player().GetVirtualCameraObject();
  ASSERT_NE(root, nullptr);
  frames.Step(2);
  EXPECT_EQ(root->transform()->position(), engine::Vector3(5, 0, 7));
  // Forward (0, 0, 1) turned by 90 degrees about the y axis is (1, 0, 0). Had the turn been
  // ignored, x would be 0 and z would be 1. The tolerance covers the rounding of the rotation.
  const engine::Vector3 forward = root->transform()->rotation() * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

// Goes the whole way from a tap on the screen to the jump, then covers a button whose point is not
// in the cut scene.
TEST_F(CutScenePlayerTest, AJumpButtonOfTheTemplateJumpsThePlayingCutSceneOnceAndGoes) {
  CutSceneTemplates::Register();
  assets.instantiate = [](std::string_view path) -> engine::SceneObject* {
    if (path != "Events/story_00/select_guild.template") return nullptr;
    engine::SceneObject* root = engine::SceneObject::Create(std::string(path));
    // The template gets a point "choose" at 6 s but two buttons, one of them for a point that was
    // never defined. The button objects are named "Jump_" plus the point's name, which the search
    // below uses.
    CutSceneTemplates::Build(*root, {{"duration", "10"}, {"points", "choose:6:2"}, {"jumpButtons", "choose,missing"}});
    return root;
  };
  Player().Play("story_00/select_guild", CutSceneMode::LOGIN, nullptr, nullptr, false);
  engine::SceneObject* root = Player().GetVirtualCameraObject();
  ASSERT_NE(root, nullptr);
  frames.Step(1);
  engine::Button* choose = nullptr;
  engine::Button* missing = nullptr;
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
    if (button->sceneObject()->name() == "Jump_choose") choose = button;
    if (button->sceneObject()->name() == "Jump_missing") missing = button;
  }
  ASSERT_NE(choose, nullptr);
  ASSERT_NE(missing, nullptr);
  // Shows that the time was before the point until the tap; otherwise the check for 6 s afterwards
  // would prove nothing.
  EXPECT_LT(Player().CurrentPlayTime(), 6.0);
  // The buttons lie apart, and a tap on one reaches it through the event
  // system and the cut scene canvas's raycaster.
  using engine::testing::UiTestScene;
  EXPECT_FALSE(UiTestScene::ScreenRectOf(choose->sceneObject()).Overlaps(UiTestScene::ScreenRectOf(missing->sceneObject())));
  // The tap goes to a screen position, so the resolution is fixed before the button's centre is
  // worked out.
  engine::Screen::SetResolution(1280, 720);
  UiTestScene::MakeEventSystem();
  // The skip button's touch area, shown over the screen, lies under them.
  UICutSceneSkip::Create(engine::SceneObject::Create("main scene")->transform(), 1)->Show();
  frames.Step();
  engine::testing::UiTestInput(frames).Tap(UiTestScene::CentreOf(engine::RectTransform::Of(choose->sceneObject())));
  // The lower bound allows for rounding at the jump, the upper one for the short time the cut
  // scene plays on while the tap's frames pass. Near 6 s means it jumped once and then ran
  // normally.
  EXPECT_GE(Player().CurrentPlayTime(), 6.0 - 1e-6);
  EXPECT_LT(Player().CurrentPlayTime(), 6.2);
  EXPECT_FALSE(choose->interactable());
  EXPECT_FALSE(choose->sceneObject()->activeSelf());
  // A point the cut scene lacks moves nothing; the button still goes.
  const double before = Player().CurrentPlayTime();
  // Invoked directly, without a frame in between, so the play time must be unchanged and not
  // merely close.
  missing->onClick.Invoke();
  EXPECT_NEAR(Player().CurrentPlayTime(), before, 1e-6);
  EXPECT_FALSE(missing->sceneObject()->activeSelf());
}

TEST_F(CutScenePlayerTest, AnInGameCutSceneHidesTheMarkedObjectsUntilItStops) {
  engine::SceneObject* cursor = engine::SceneObject::Create("cursor");
  // Only objects registered here are hidden by a cut scene; the cursor has to be added before the
  // start.
  MirelSceneObjectHideControlManager::Add(cursor, SceneObjectShowStatusFlag::ALL, false);
  int stopped = 0;
  // The long form of Play, with a target id and the options spelled out. In-game mode is what
  // makes IsPlaying true, unlike the login mode.
  Player().Play("story_00/intro", "cap1", nullptr, [&](const GameCutSceneEventData*) { ++stopped; },
                CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_TRUE(Player().IsSyncAfter());
  EXPECT_FALSE(cursor->activeSelf());
  Player().Stop();
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(cursor->activeSelf());
  // The stop callback belongs to the item and goes with it, so a second Stop finds nothing to
  // call.
  Player().Stop();  // nothing left: nothing runs twice
  EXPECT_EQ(stopped, 1);
}

// Guards the actor that comes in too late for the hiding done at the start.
TEST_F(CutScenePlayerTest, AnActorSpawnedDuringACutSceneWithoutShowClipsStaysHidden) {
  actors.SetControlActor(1);
  Player().Play("story_00/intro", "cap1", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_TRUE(actors.cutScenePlaying);
  // The mask is 0 at the start and no clip of this template raises it, so no kind of actor is let
  // through.
  EXPECT_EQ(actors.cutSceneShowType, 0);
  // A spawn applies the show rule to its actor: none of the kinds shows.
  actors.AddActor(2);
  // Stands in for the spawn code, which applies the current rule to the new actor. Actor 2 did not
  // exist when the cut scene began.
  actors.SetVirtualCameraEnableActor(2);
  EXPECT_FALSE(actors.Find(2)->cutSceneShown);
  Player().Stop();
  EXPECT_FALSE(actors.cutScenePlaying);
  // The stop also shows an actor that the start never hid.
  EXPECT_TRUE(actors.Find(2)->cutSceneShown);
}

TEST_F(CutScenePlayerTest, ANewerRequestReplacesThePlayingCutScene) {
  int firstStopped = 0;
  Player().Play("story_00/select_guild", CutSceneMode::INGAME, nullptr,
                [&](const GameCutSceneEventData*) { ++firstStopped; }, false);
  engine::SceneObject* first = Player().GetVirtualCameraObject();
  Player().Play("story_00/intro", CutSceneMode::INGAME, nullptr, nullptr, false);
  // The first cut scene is stopped, callback included, inside the second Play call, so its owner
  // hears of the stop without calling Stop.
  EXPECT_EQ(firstStopped, 1);
  EXPECT_NE(Player().GetVirtualCameraObject(), first);
  EXPECT_EQ(Player().CurPath(), "story_00/intro");
}

TEST_F(CutScenePlayerTest, MissingRowsTemplatesAndUnsafeNamesPlayNothing) {
  // With READ_DATA the name is looked up in the table; without it the name is taken as the
  // template path itself. The cases cover an unknown row, names that leave the folder, an absolute
  // path and a well-formed path with no template.
  struct Case {
    const char* name;
    int options;
  } cases[] = {{"story_00/unknown", CutSceneOption::READ_DATA},
               {"../../etc/passwd", CutSceneOption::READ_DATA},
               {"../outside.template", CutSceneOption::NONE},
               {"/abs/path.template", CutSceneOption::NONE},
               {"Events/none.template", CutSceneOption::NONE}};
  for (const Case& c : cases) {
    int started = 0, stopped = 0;
    // A non-null marker that is never dereferenced. If object is null afterwards, the callback
    // really was called with null.
    engine::SceneObject* object = reinterpret_cast<engine::SceneObject*>(1);
    Player().Play(c.name, "", [&](engine::SceneObject* o) { ++started, object = o; },
                  [&](const GameCutSceneEventData*) { ++stopped; }, c.options, CutSceneMode::INGAME, false);
    EXPECT_FALSE(Player().IsRemainPlayItem()) << c.name;
    EXPECT_FALSE(Player().IsPlaying()) << c.name;
    // A failed request by row still runs both callbacks, the start with null and the stop once, so
    // a caller waiting for the end is not left hanging. A failed direct path does not report a
    // start.
    if (c.options & CutSceneOption::READ_DATA) {
      EXPECT_EQ(started, 1) << c.name;
      EXPECT_EQ(object, nullptr) << c.name;
      EXPECT_EQ(stopped, 1) << c.name;
    } else {
      EXPECT_EQ(started, 0) << c.name;
    }
  }
  EXPECT_TRUE(MirelVirtualCameraTimeLine::IsSafeCutSceneName("story_00/select_guild"));
  // "story_00//x" has an empty part between its slashes, and "a b" holds a space, which is not
  // among the allowed characters.
  EXPECT_FALSE(MirelVirtualCameraTimeLine::IsSafeCutSceneName("story_00//x"));
  EXPECT_FALSE(MirelVirtualCameraTimeLine::IsSafeCutSceneName("a b"));
}

// An object handed over by the caller stays the caller's: the player shows and plays it but does
// not destroy it at the stop.
TEST_F(CutScenePlayerTest, TheCreationCutSceneKeepsTheCallersObject) {
  engine::SceneObject* given = MirelVirtualCameraTimeLineTestCutSceneObject("CreateCutScene");
  const engine::Ref<engine::SceneObject> givenRef(given);
  // Switched off first, so that finding it active later shows the player turned it on.
  given->SetActive(false);
  engine::SceneObject* started = nullptr;
  Player().PlayCreateActor(given, CutSceneMode::CREATE_ACTOR, [&](engine::SceneObject* o) { started = o; }, {});
  EXPECT_EQ(started, given);
  EXPECT_TRUE(given->activeSelf());
  EXPECT_FALSE(Player().IsPlaying());
  // Jump points work on a handed-over object as on a loaded one, and the finish callback may be
  // null.
  EXPECT_TRUE(Player().GotoTimePoint("finishSelect", nullptr));
  Player().Stop();
  // A destruction put off to the end of the frame would show after this step.
  frames.Step();
  EXPECT_TRUE(givenRef);  // not released
}

TEST_F(CutScenePlayerTest, AnInGameSceneHandedToThePlayerGivesTheFieldsActorsBackWhenItStops) {
  actors.SetControlActor(1);
  engine::SceneObject* given = MirelVirtualCameraTimeLineTestCutSceneObject("Directing/events_summon");
  // The same call as for the creation scene but in in-game mode, which also brings in the hiding
  // of the field's actors.
  Player().PlayCreateActor(given, CutSceneMode::INGAME, [](engine::SceneObject*) {}, {});
  // No show clips: the field's actors are hidden while it plays.
  EXPECT_FALSE(actors.Find(1)->cutSceneShown);
  // The directing lets its model go: the scene's director stops with it.
  engine::Object::Destroy(given);
  frames.Step();
  EXPECT_TRUE(actors.Find(1)->cutSceneShown);
}

// Follows a relay start that is held back: the push stores the name, PlayRelayStartAfter queues
// the next camp as an event, and the event's turn plays it.
TEST_F(CutScenePlayerTest, TheNextCampWaitsForItsPresentationAndEndsItWhenItStops) {
  actors.SetControlActor(7);  // its model still loads
  Player().PushPlayRelayStartAfter("NextFloor/NextCamp");
  // The layers fall silent at the push already, before anything plays.
  EXPECT_FALSE(platform.IsAudioLayerHeard(PlatformFace::MainBGM));
  EXPECT_FALSE(platform.IsAudioLayerHeard(PlatformFace::CutScene));
  Player().PlayRelayStartAfter();
  frames.Step();
  ASSERT_FALSE(MirelEventSequanceManager::Entries().empty());
  EXPECT_EQ(MirelEventSequanceManager::Entries().front()->SeqKey, EventSquanceType::SEQ_KEY_NEXT_CAMP);
  // No main scene runs in this test, so the queue is driven by hand. Until its turn comes the
  // entry waits and no cut scene is loaded.
  MirelEventSequanceManager::ManualUpdate(0.1f);  // the main scene's frame: its turn comes
  ASSERT_NE(Player().GetVirtualCameraObject(), nullptr);
  EXPECT_EQ(Player().CurPath(), "nextfloor/nextcamp");
  Player().PlayRelayStartAfter();  // the name was taken: nothing more
  Player().Stop();
  frames.Step();
  // The stop has to finish the queue entry as well; an entry left at the front would hold up the
  // events behind it.
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());

  // The player's model still counts as loading, so this push waits too. The difference shows at
  // PlayRelayStartAfter, which plays the cut scene directly and leaves the queue empty.
  Player().PushPlayRelayStartAfter("story_00/intro");  // any other plays at once
  Player().PlayRelayStartAfter();
  EXPECT_EQ(Player().CurPath(), "story_00/intro");
  EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
}

TEST_F(CutScenePlayerTest, AStartMakesWayForTheCutSceneAndItsStopBringsTheFieldBack) {
  MainSceneScreen screen;
  uiFrameworkDouble_.uiManager = true;
  // Makes the guide line something to hide and bring back; the dialog test leaves this off and
  // expects the line not to be touched.
  worldMap.naviInstructionShow = true;
  Player().Play("story_00/select_guild", "", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  ASSERT_TRUE(Player().IsPlaying());
  // The skill d-pad, the running tutorials, the popups and the guide line
  // give way; the start is reported to attribution with the row's key.
  EXPECT_TRUE(combat.Has("HideSkillDPad()"));
  EXPECT_TRUE(tutorials.Has("StopTutorials(false)"));
  EXPECT_TRUE(uiFrameworkDouble_.Has("SetPopupWindowsVisible(false)"));
  EXPECT_EQ(screen.BoxScale(), 0.0f);
  EXPECT_FALSE(worldMap.naviLineShown);
  // One write at the start and one at the stop, both with the row's key as text: "1" for
  // select_guild.
  ASSERT_EQ(platform.keyWrites.size(), 1u);
  EXPECT_EQ(platform.keyWrites[0], std::make_pair(PlatformFace::WRITE_TYPE_START_CUTSCENE, std::string("1")));

  Player().Stop();
  EXPECT_EQ(screen.BoxScale(), 1.0f);
  EXPECT_TRUE(worldMap.naviLineShown);
  EXPECT_TRUE(uiFrameworkDouble_.Has("SetPopupWindowsVisible(true)"));
  ASSERT_EQ(platform.keyWrites.size(), 2u);
  EXPECT_EQ(platform.keyWrites[1], std::make_pair(PlatformFace::WRITE_TYPE_FINISH_CUTSCENE, std::string("1")));
}

// A shown chat goes at once when a cut scene starts (not with its slide,
// which a teleporting player would refuse), and the content panels close.
TEST_F(CutScenePlayerTest, AStartHidesAShownChatAtOnceAndClosesTheContentPanels) {
  MainSceneScreen screen;
  uiFrameworkDouble_.uiManager = true;
  // The panel must count as shown before the start, as the test is about a chat that is open.
  chat.chattingPanelShown = true;
  Player().Play("story_00/select_guild", "", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_TRUE(chat.Has("ForceHideChattingPanel()"));
  EXPECT_FALSE(chat.Has("HideChattingPanel()"));
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_TRUE(uiFrameworkDouble_.Has("SetViewCanvas(8,false,0)"));
  Player().Stop();
}

// The loop settings live in the loaded item, not in the player: setting them with nothing loaded
// has no effect and is not remembered for the next cut scene.
TEST_F(CutScenePlayerTest, TheLoopPropertiesActOnTheLoadedCutSceneOnly) {
  EXPECT_FALSE(Player().IsPlayLoopTrack());
  EXPECT_FALSE(Player().IsActiveLoopTrack());
  Player().SetIsPlayLoopTrack(true);
  Player().SetCurLoopTrackEndTime(0.5);
  EXPECT_FALSE(Player().IsPlayLoopTrack()) << "nothing loaded: nothing set";
  Player().Play("story_00/select_guild", "", nullptr, nullptr, CutSceneOption::READ_DATA, CutSceneMode::INGAME, false);
  ASSERT_TRUE(Player().GetVirtualCameraObject());
  EXPECT_TRUE(Player().IsPlayLoopTrack());
  EXPECT_TRUE(Player().IsActiveLoopTrack());
  // Moves the loop's end from the clip's 1.0 s to 0.5 s. StopLoop then jumps to that time, and as
  // no frame passes the play time is exactly 0.5.
  Player().SetCurLoopTrackEndTime(0.5);
  Player().StopLoop();
  EXPECT_DOUBLE_EQ(Player().CurrentPlayTime(), 0.5) << "stopping the loop jumps to its end";
  EXPECT_FALSE(Player().IsPlayLoopTrack());
  EXPECT_FALSE(Player().IsActiveLoopTrack());
  // A stopped loop can be switched on again while the item is loaded.
  Player().SetIsPlayLoopTrack(true);
  EXPECT_TRUE(Player().IsPlayLoopTrack());
  Player().ClearVariables();
  EXPECT_FALSE(Player().IsRemainPlayItem());
  // The flag was true a moment ago; it reads false because the item that held it is gone.
  EXPECT_FALSE(Player().IsPlayLoopTrack());
}

TEST_F(CutScenePlayerTest, ADialogKeepsTheMessageBoxesAndTheGuideLineStaysWithoutWayPoints) {
  MainSceneScreen screen;
  uiFrameworkDouble_.uiManager = true;
  // Row 4 differs from the plain row only in its type, so the message boxes that stay are due to
  // the dialog type alone.
  Player().Play("story_00/talk", CutSceneMode::INGAME, nullptr, nullptr, false);
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_EQ(screen.BoxScale(), 1.0f);
  EXPECT_FALSE(uiFrameworkDouble_.Has("SetPopupWindowsVisible(false)"));
  EXPECT_FALSE(worldMap.Has("ShowNaviLineRenderer"));
  EXPECT_EQ(platform.keyWrites.size(), 1u);  // a dialog is reported to attribution too
  Player().Stop();
  EXPECT_FALSE(worldMap.Has("ShowNaviLineRenderer"));
}

TEST_F(CutScenePlayerTest, TheStartDelayFadesToBlackAndTheStartLiftsTheBlackAtOnce) {
  MainSceneScreen screen;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  // The recording core's clock does not move by itself. The hook copies the engine's time into it
  // and runs the timers in each early update, without which the start delay would never end. It
  // holds core by reference, so no frame may be stepped once the test body has returned.
  engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, [&core] {
    core.realtime = static_cast<float>(engine::Time::realtimeSinceStartup());
    MirelTimerEvent::Update();
  });
  Player().Play("story_00/faded", CutSceneMode::INGAME, nullptr, nullptr, false);
  // A delayed request is neither a loading nor a loaded item yet, so code that asks
  // IsRemainPlayItem sees nothing during the fade.
  EXPECT_FALSE(Player().IsRemainPlayItem());  // nothing loads during the delay
  EXPECT_TRUE(screen.fade->IsFadeOut());
  // 1.0 s of the 1.5 s delay: still waiting, with the screen more than half black.
  frames.StepSeconds(1.0);
  EXPECT_FALSE(Player().IsRemainPlayItem());
  EXPECT_GT(screen.fade->Alpha(), 0.5f);
  // 1.6 s in all, just past the 1.5 s, so the cut scene plays and the black is gone without a
  // fade-in.
  frames.StepSeconds(0.6);
  ASSERT_TRUE(Player().IsPlaying());
  EXPECT_FALSE(screen.fade->IsFade());
  EXPECT_FALSE(screen.fade->backImage->sceneObject()->activeSelf());
}

// Runs of the client in one process, as far as a cut scene needs them: each
// on a reset engine (as the client's start does), with the main scene over
// the client core's services driving the client clock and the timers, and
// ended by the engine's shutdown, as the client's end does.
class CutSceneClientRunsTest : public CutScenePlayerTest {
 protected:
  // Plays the cut scene with a fade-out delay in a fresh run; whether it
  // started once its delay of 1.5 s was over.
  bool RunWithAFadedCutScene() {
    engine::Engine::Reset();
    tables.Initialize();  // the last run's main scene closed the tables with it
    MainSceneScreen screen;
    engine::SceneObject::Create("MirelMainScene")->AddComponent<MirelMainScene>();
    frames.Step();
    Player().Play("story_00/faded", CutSceneMode::INGAME, nullptr, nullptr, false);
    // Read before any frame passes. A cut scene that started without its delay would make the run
    // count as failed, even though it is playing later.
    const bool waited = !Player().IsPlaying();
    frames.StepSeconds(1.6);
    const bool started = waited && Player().IsPlaying();
    // The engine goes down first and the player is released after it; the next run's Player() call
    // then works on an instance without this run's state.
    engine::Engine::Shutdown();
    MirelVirtualCameraTimeLine::ReleaseDefault();  // with the run's subsystems
    return started;
  }

  CoreSessionServices core;
  ScopedFace<ClientCoreFace> coreFace{&core};
};

// One run would not be enough: a timer, clock or instance carried over from an earlier run can
// only spoil the second or third.
TEST_F(CutSceneClientRunsTest, ACutSceneWithAFadeOutDelayStartsInTheFirstRunAndInTheRunsAfterIt) {
  EXPECT_TRUE(RunWithAFadedCutScene()) << "the first run";
  EXPECT_TRUE(RunWithAFadedCutScene()) << "the second run";
  EXPECT_TRUE(RunWithAFadedCutScene()) << "the third run";
}

// A player's model that came in before the relay start's answer was read
// does not hold the cut scene back for the next field.
TEST_F(CutScenePlayerTest, ARelayStartAfterThePlayersModelIsInPlaysAtOnce) {
  // With the model in, the push itself plays the cut scene and keeps no name. The call to
  // PlayRelayStartAfter further down must therefore find nothing to play.
  actors.SetControlActor(7).baseModelLoaded = true;
  Player().PushPlayRelayStartAfter("story_00/intro");
  EXPECT_EQ(Player().CurPath(), "story_00/intro");
  Player().Stop();
  frames.Step();
  Player().PlayRelayStartAfter();  // the next field's player: nothing stale
  EXPECT_EQ(Player().GetVirtualCameraObject(), nullptr);
}

TEST_F(CutScenePlayerTest, ARelayStartWhileThePlayersModelLoadsBlacksTheScreenAtOnce) {
  MainSceneScreen screen;
  actors.SetControlActor(7);  // its model still loads
  // Only the push is made, so the black screen and the silence come from the waiting itself and
  // cover the time until the model is in.
  Player().PushPlayRelayStartAfter("story_00/intro");
  frames.Step();
  EXPECT_TRUE(screen.Black());
  EXPECT_FALSE(platform.IsAudioLayerHeard(PlatformFace::MainSE));
}

// The field's main and play scenes, as the closing fade needs them.
struct FieldScenes {
  // Declare it before playing: the flags have to be set when the cut scene stops, as the closing
  // fade depends on them.
  FieldScenes() {
    core.mainScene = true;
    core.playScene = true;
  }
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
};

// The text the UI double records when the HUD canvas is switched on, built from the constant so
// that it follows a change of the canvas number.
std::string HudShown() { return "SetViewCanvas(" + std::to_string(UIFrameworkFace::kCanvasHud) + ",true,1)"; }

// Counts the end-of-cut-scene commands sent to the server so far. The count runs on through a
// test, so compare it with the earlier value.
int CutSceneEnds(RecordingConnector& port) { return inputtest::SentCommandCount(port, MirelVirtualCameraSkip::kCutSceneEnd); }

// A cut scene that the server waits for asks for the play start when it
// stops; one that does not leaves it to the field entry.
TEST_F(CutScenePlayerTest, ACutSceneThatHoldsThePlayStartAsksForItWhenItStops) {
  Player().Play("story_00/select_guild", CutSceneMode::INGAME, nullptr, nullptr, false);
  Player().Stop();
  EXPECT_TRUE(connectorDouble_.SentOf<KVNF::cs_channel_playstart_req>().empty());
  Player().Play("story_00/intro", CutSceneMode::INGAME, nullptr, nullptr, false);
  EXPECT_TRUE(Player().IsSyncAfter());
  EXPECT_TRUE(connectorDouble_.SentOf<KVNF::cs_channel_playstart_req>().empty()) << "not while it plays";
  Player().Stop();
  // Exactly one request over both cut scenes: row 1 sent none, and row 2 sent its own only at the
  // stop.
  EXPECT_EQ(connectorDouble_.SentOf<KVNF::cs_channel_playstart_req>().size(), 1u);
}

TEST_F(CutScenePlayerTest, TheLastCutSceneClosesWithItsFadeInAndThenBringsTheHudBack) {
  FieldScenes field;
  MainSceneScreen screen;
  uiFrameworkDouble_.uiManager = true;
  Player().Play("story_00/synced", CutSceneMode::INGAME, nullptr, nullptr, false);
  // The jump is what makes the stop report to the server; the second play of the same row below
  // stops without one and sends nothing.
  ASSERT_TRUE(Player().GotoTimePoint("finishSelect", nullptr));
  Player().Stop();
  // The synced cut scene that jumped tells the server it ended.
  EXPECT_EQ(CutSceneEnds(connectorDouble_), 1);
  EXPECT_TRUE(screen.fade->IsFadeIn());
  EXPECT_FALSE(uiFrameworkDouble_.Has(HudShown()));
  // The row's fade-in takes 0.8 s, so after 1.0 s it is over. The HUD comes back only then, not at
  // the stop itself.
  frames.StepSeconds(1.0);
  EXPECT_FALSE(screen.fade->IsFade());
  EXPECT_TRUE(uiFrameworkDouble_.Has(HudShown()));

  // Without a jump nothing is sent; a row asking for it stays black.
  Player().Play("story_00/synced", CutSceneMode::INGAME, nullptr, nullptr, false);
  Player().Stop();
  EXPECT_EQ(CutSceneEnds(connectorDouble_), 1);
  // Ends the fade-in left over from the stop above, so the black checked below can only come from
  // row 7.
  screen.fade->Stop();
  Player().Play("story_00/black", CutSceneMode::INGAME, nullptr, nullptr, false);
  Player().Stop();
  frames.Step(2);
  EXPECT_TRUE(screen.Black());
  EXPECT_TRUE(screen.fade->IsOnlyFadeOut());
}

TEST_F(CutScenePlayerTest, ACutSceneReplacedByTheNextKeepsTheScreenAndTheHud) {
  FieldScenes field;
  MainSceneScreen screen;
  uiFrameworkDouble_.uiManager = true;
  Player().Play("story_00/synced", CutSceneMode::INGAME, nullptr, nullptr, false);
  // Drops the calls of the first start, so that what is checked next was caused by the
  // replacement.
  uiFrameworkDouble_.calls.clear();
  Player().Play("story_00/intro", CutSceneMode::INGAME, nullptr, nullptr, false);  // replaces it
  // Row 6 would close with a fade-in, but not while another cut scene follows: the fade and the
  // HUD are left to the last one.
  EXPECT_FALSE(screen.fade->IsFade());
  EXPECT_FALSE(uiFrameworkDouble_.Has(HudShown()));
  // A cut scene without a row still gives the HUD back at its stop.
  Player().Stop();
  // From here on the loader builds an object for whatever path it is given, since the next request
  // names a template outside the table.
  assets.instantiate = [](std::string_view path) { return MirelVirtualCameraTimeLineTestCutSceneObject(std::string(path)); };
  // Without READ_DATA no row is looked up, so the stop has no fade time to go by and must still
  // show the HUD.
  Player().Play("cut/plain.template", "", nullptr, nullptr, CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false);
  ASSERT_TRUE(Player().IsPlaying());
  uiFrameworkDouble_.calls.clear();
  Player().Stop();
  EXPECT_TRUE(uiFrameworkDouble_.Has(HudShown()));
}

}  // namespace
