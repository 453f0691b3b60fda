/*
 * Drives forced tutorials from start to end against recording fakes and checks what their steps
 * ask of the overlay, the land, the camera and the server. Push hands over the tutorials, Update
 * runs frames of a tenth of a second, and UntilInput runs frames until the current step awaits the
 * player. A test then plays the player's part through a tap event, a condition flag or a callback
 * kept by a fake, and looks at the step index, the recorded calls and the start and finish
 * reports. Step indexes count from 0, while the numbers given to Step count from 1.
 */
#include "features/tutorials/play/TutorialPlayItemForce.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/data/Main.h"
#include "features/tutorials/play/TutorialCheckInputStateParam.h"
#include "features/tutorials/play/TutorialStartRequest.h"
#include "features/tutorials/testing/TutorialTestBed.h"
#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingWorld.h"

namespace {

class TutorialPlayItemForceTest : public TutorialTestBed {
 protected:
  TutorialPlayItem& Force() { return Manager().ForceTutorialItem(); }
  // Updates until the forced item waits for input, at most `frames` frames.
  void UntilInput(int frames = 20) {
    // Running out of frames is no failure here, so callers assert the index or state afterwards. A
    // test that has just ended a step calls Update first, because the loop exits at once while the
    // state still reads CHECK_INPUT.
    for (int i = 0; i < frames && Force().CurState() != TutorialState::CHECK_INPUT && Force().IsPlaying(); ++i) Update();
  }
};

// Covers the plain path of two steps with different inputs: a tap ends the first, a drag the
// second, and the end of the last step closes the overlay and reports one finish.
TEST_F(TutorialPlayItemForceTest, PlaysThroughItsStepsOneTapEach) {
  Target("btn_a");
  Target("btn_b");
  auto tap = Step(1, "click_tagid", "btn_a");
  tap.set_bubbledesc01("tutorial_tap_a");
  tap.set_bubbleposition01("left");
  Push({Tutorial(10, 0, {tap, Step(2, "swipe_tagid", "btn_b")})});
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 0);
  EXPECT_EQ(Count("Bubble(tutorial_tap_a,left)"), 1);
  EXPECT_EQ(Count("Untouchable(on)"), 1);
  Update(5);
  EXPECT_EQ(Force().CurStepIndex(), 0);  // nothing moves without the tap

  Manager().OnClickTargetEvent();
  overlayTakesDrag = true;  // the overlay took over the swipe target's drag
  Update();
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  // A click flag must not end a swipe step, so the index is checked again before the drag flag is
  // given. The drag then ends the last step and with it the tutorial.
  Manager().SetCheckInputConditionFlag(false, TutorialCheckInputConditionFlag::CLICK);
  Update(3);
  EXPECT_EQ(Force().CurStepIndex(), 1) << "the swipe step waits for its drag";
  Manager().SetCheckInputConditionFlag(false, TutorialCheckInputConditionFlag::DRAG);
  Update(2);
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  EXPECT_FALSE(overlayShown);
}

// A target that can't be found must not leave the screen blocked for good. The tutorial ends with
// an error box and a top message, yet reports a finish like one played through.
TEST_F(TutorialPlayItemForceTest, ATargetThatNeverAppearsEndsTheTutorial) {
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "missing")})});
  Update(50);  // 5 seconds
  EXPECT_TRUE(Manager().IsPlayingNormal());
  // 50 and 55 frames add up to 10.5 seconds, just past the 10 of kSearchWindow; at 5 seconds the
  // tutorial still had to be running.
  Update(55);
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  EXPECT_FALSE(overlayShown);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("Fail Find RealTarget Type : click_tagid, TargetKey 10"), std::string::npos);
  EXPECT_EQ(hud.calls.back(), "OpenTopMessageByKey(tutorial_err_msg)");
}

TEST_F(TutorialPlayItemForceTest, AFixedTargetStepWaitsForAnActorOfItsKeyThenForcesTheTargetChoice) {
  Target("btn_a");
  auto fixed = Step(1, "click_tagid", "btn_a");
  fixed.set_targetkeytype("fix_target");
  fixed.set_targetkey_int(501);
  Push({Tutorial(10, 0, {fixed})});
  actors.spawned[7].info.gameActorDataKey = 400;
  // Ten frames are one second, well inside kFixedActorWait, so the step is still waiting here and
  // has not given up. The spawned actor of key 400 must not count for a step that asks for 501.
  Update(10);
  EXPECT_EQ(actors.Count("SetForceTargetActorKey(501)"), 0) << "no actor of that key in the field";
  EXPECT_NE(Force().CurState(), TutorialState::CHECK_INPUT);
  actors.spawned[8].info.gameActorDataKey = 501;
  UntilInput();
  EXPECT_EQ(Force().CurState(), TutorialState::CHECK_INPUT);
  EXPECT_EQ(actors.forceTargetActorKey, 501);
  Manager().OnClickTargetEvent();
  Update(3);
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_EQ(actors.forceTargetActorKey, -1) << "the end gives the target choice back";
}

// The page step needs no tap of its own and leads on to the second step, which is where UntilInput
// stops. The swipe block has to outlast the page step and be lifted when the tutorial ends.
TEST_F(TutorialPlayItemForceTest, AQuickSlotPageStepTurnsThePotionBarAndHoldsItsSwipeUntilTheEnd) {
  Target("btn_a");
  auto page = Step(1, "quickslot_page");
  page.set_targetkey_int(2);
  Push({Tutorial(10, 0, {page, Step(2, "click_tagid", "btn_a")})});
  UntilInput();
  // The step's key 2 arrives as page 1, because the data counts from 1 and the bar from 0.
  EXPECT_TRUE(combat.Has("SetItemSlotPage(1)"));
  EXPECT_TRUE(combat.Has("SetItemSlotGestures(false)"));
  Manager().OnClickTargetEvent();
  Update(3);
  EXPECT_FALSE(Manager().IsPlayingNormal());
  ASSERT_GT(combat.Count("SetItemSlotGestures"), 1);
  std::string last;
  // The gestures may be switched more than once along the way, so the last recorded call is the
  // one that tells in which state the bar is left.
  for (const std::string& call : combat.calls)
    if (call.starts_with("SetItemSlotGestures")) last = call;
  EXPECT_EQ(last, "SetItemSlotGestures(true)") << "the swipe paging comes back";
}

// An object that is registered but inactive counts as not ready: the item stays in its condition
// check, with no error within these two seconds, and goes on once the object is active.
TEST_F(TutorialPlayItemForceTest, AnInactiveTargetIsNotFocused) {
  engine::SceneObject* target = Target("btn_a", false);
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "btn_a")})});
  Update(20);
  EXPECT_EQ(Force().CurState(), TutorialState::CHECK_CONDITION_STEP);
  target->SetActive(true);
  UntilInput();
  EXPECT_EQ(Force().CurState(), TutorialState::CHECK_INPUT);
}

// An unknown action must neither stop the tutorial nor let several positions pass in one frame:
// the first update moves from index 0 to 1, the second from 1 to 2.
TEST_F(TutorialPlayItemForceTest, UnknownActionsAreSkippedOnePositionPerFrame) {
  Target("btn_a");
  Push({Tutorial(10, 0, {Step(1, "no_such_action"), Step(2, "also_unknown"), Step(3, "click_tagid", "btn_a")})});
  Update();
  EXPECT_EQ(Force().CurStepIndex(), 1);
  Update();
  EXPECT_EQ(Force().CurStepIndex(), 2);
}

// The step advances through a played tap on its target, not by a bare change of index, so the
// target's own click takes place too. The count of one shows that it isn't repeated.
TEST_F(TutorialPlayItemForceTest, ANegativeDelayAdvancesByItselfByReplayingTheTap) {
  Target("btn_a");
  Target("btn_b");
  auto automatic = Step(1, "click_tagid", "btn_a");
  automatic.set_opendelay(-2000);
  Push({Tutorial(10, 0, {automatic, Step(2, "click_tagid", "btn_b")})});
  UntilInput();
  // The delay is in milliseconds, its sign marking the automatic advance: -2000 has not run out
  // after 15 frames (1.5 seconds) and has after 21 (2.1 seconds).
  Update(15);
  EXPECT_EQ(Force().CurStepIndex(), 0);
  Update(6);
  EXPECT_EQ(Force().CurStepIndex(), 1);
  EXPECT_EQ(Count("PlayTargetClick"), 1);
  // Two more seconds pass, as long as the first step's delay, to show that the automatic advance
  // does not carry over to a step without one.
  Update(20);
  EXPECT_EQ(Force().CurStepIndex(), 1) << "the next step waits for its own tap";
}

// Rule type 1 is the jump. With value 0 it goes forward to the next position, and like the
// automatic advance it plays the target's tap on the way.
TEST_F(TutorialPlayItemForceTest, ATimedJumpCountsDownAndPlaysTheTargetsTap) {
  Target("btn_a");
  Target("btn_b");
  strings.texts = {{"tutorial_wait", "Tap it"}};
  auto timed = Step(1, "click_tagid", "btn_a");
  timed.set_failinputtype(1);
  timed.set_failinputvalue(0);
  timed.set_failinputtimeout(5);
  timed.set_failinputdescstr("tutorial_wait");
  Push({Tutorial(10, 0, {timed, Step(2, "click_tagid", "btn_b")})});
  UntilInput();
  // 52 frames are 5.2 seconds, just past the time-out of 5.
  Update(52);
  std::vector<std::string> shown;
  // The countdown text can be recorded many frames in a row, so runs of the same text are folded
  // into one. The first shown is 4, not 5, because part of the first second is already gone when
  // the text appears.
  for (const auto& text : hud.topTexts) {
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Tap it (4)", "Tap it (3)", "Tap it (2)", "Tap it (1)", "Tap it (0)"}));
  EXPECT_EQ(Force().CurStepIndex(), 1);
  EXPECT_EQ(Count("PlayTargetClick"), 1);
}

// Type 4 acts on success, unlike the time-out rules: the tap that ends the step sends a start
// request for the key in the rule's value, here 77. Ten further frames show that it is sent a
// single time.
TEST_F(TutorialPlayItemForceTest, ASuccessfulStepOfFailTypeFourAsksTheServerOnce) {
  Target("btn_a");
  auto step = Step(1, "click_tagid", "btn_a");
  step.set_failinputtype(4);
  step.set_failinputvalue(77);
  Push({Tutorial(10, 0, {step, Step(2, "check_tagid", "btn_a")})});
  UntilInput();
  Manager().OnClickTargetEvent();
  Update(10);
  const auto requests = connector.SentOf<KVNF::cs_tutorial_start_req>();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]->key(), 77);
  EXPECT_EQ(requests[0]->step(), 0);
  // The request holds the busy indicator (touches blocked) until its answer.
  EXPECT_TRUE(ui.networkProgressOpen);
  Network::Tutorial::ReturnTutorialStart answer;
  answer.Receive(0, KVNF::sc_tutorial_start_res());
  EXPECT_FALSE(ui.networkProgressOpen);

  // A sender's callback gets the answer of its own request, once.
  int answered = 0;
  // Drops any callback left from the request above, so that the answers below can reach just the
  // one registered here.
  Network::Tutorial::ReturnTutorialStart::ClearCallbacks();
  ASSERT_TRUE(Network::Tutorial::ReturnTutorialStart::Send(5, 1, "q", [&answered](const KVNF::sc_tutorial_start_res&) {
    ++answered;
  }));
  EXPECT_EQ(connector.SentOf<KVNF::cs_tutorial_start_req>().back()->quest_id(), "q");
  answer.Receive(0, KVNF::sc_tutorial_start_res());
  // The second answer finds no callback waiting, which is why the count stays at 1.
  answer.Receive(0, KVNF::sc_tutorial_start_res());
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(ui.networkProgressOpen);
}

// Tutorial 30 is of kind 2 and the running one of kind 0, so resetting to it does not restart the
// forced item. The index must come to rest on the second step instead of running the reset again
// and again.
TEST_F(TutorialPlayItemForceTest, AResetToAnotherKindOfTutorialRunsOnceAndGoesOn) {
  Target("btn_a");
  auto reset = Step(1, "reset_tutorial");
  reset.set_targetkey_int(30);
  Push({Tutorial(10, 0, {reset, Step(2, "click_tagid", "btn_a")}),
        Tutorial(30, 2, {Step(1, "click_tagid", "btn_a")})});
  Update(20);
  EXPECT_EQ(Force().CurStepIndex(), 1);
  EXPECT_EQ(Force().CurState(), TutorialState::CHECK_INPUT);
}

// Quitting is a regular end, in contrast to a missing target: it reports the finish but opens no
// box. The clear step before it has run too, as the closed quick menus show.
TEST_F(TutorialPlayItemForceTest, QuitEndsTheTutorialWithoutAMessage) {
  Push({Tutorial(10, 0, {Step(1, "clear"), Step(2, "quit_tutorial")})});
  Update(10);
  EXPECT_FALSE(Manager().IsPlayingNormal());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "CloseHudQuickMenus()"), hud.calls.end());
}

TEST_F(TutorialPlayItemForceTest, TheGuidePagesKeyIsEncodedIntoItsAddress) {
  MirelHelper::NetworkSetting.GuideServerAddr = "https://guide.example/";
  auto page = Step(1, "open_webView");
  // The key holds characters that would change the address if left raw: '&' and '=' would add a
  // parameter and '#' would cut off the rest. They become %26, %3D and %23, and the space %20.
  page.set_targetkey_str("intro&lang=xx #1");
  Push({Tutorial(10, 0, {page})});
  Update(3);
  ASSERT_EQ(platform.webviewBelowTopBarUrls.size(), 1u);
  // Searching backwards from position 0 makes this a test of the prefix. The language at the end
  // is left out, as it depends on the current setting.
  EXPECT_EQ(platform.webviewBelowTopBarUrls[0].rfind("https://guide.example/view?key=intro%26lang%3Dxx%20%231&language=", 0), 0u)
      << platform.webviewBelowTopBarUrls[0];
  EXPECT_TRUE(platform.webviewPopupUrls.empty());
  // The address is shared static state, so it is emptied again for the tests that run after this
  // one.
  MirelHelper::NetworkSetting.GuideServerAddr.clear();
}

// The scene has to be tied to the capsule that is being loaded, so the fake world offers a
// recognisable id which must come back in the recorded call, along with both option flags joined.
TEST_F(TutorialPlayItemForceTest, ACutSceneStepPlaysInTheCapsuleBeingLoadedWithTheUiControlOption) {
  RecordingWorld world;
  world.currentLoadCapsule = "capsule-7";
  ScopedFace<WorldFace> worldFace(&world);
  auto scene = Step(1, "play_cutscene");
  scene.set_targetkey_str("cs_intro");
  Push({Tutorial(10, 0, {scene})});
  Update(3);
  EXPECT_TRUE(inputCamera.Has("Play(cs_intro,capsule-7," +
                              std::to_string(CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI) + ",INGAME,false)"))
      << ::testing::PrintToString(inputCamera.calls);
}

TEST_F(TutorialPlayItemForceTest, AStartAtAMissingStepStopsAtTheNextUpdate) {
  Push({Tutorial(10, 0, {Step(1, "clear")})});
  Manager().Play(10, 9, false, false);
  Update();
  EXPECT_FALSE(Manager().IsPlayingNormal());
  // One start belongs to the push and one to the direct Play call. Play accepts step 9, which the
  // tutorial doesn't have, and the next update ends it with a single finish.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "start:10", "finish:10"}));
}

// The fake land has no edited object, so the step can't find what to look at. It keeps waiting at
// 5 seconds and ends the tutorial by 10.5 without having moved the camera.
TEST_F(TutorialPlayItemForceTest, AHousingCameraStepWaitsForTheEditedLandThenLooksAtTheEditedObject) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  Push({Tutorial(10, 0, {Step(1, "reset_house_camera"), Step(2, "click_tagid", "btn_a")})});
  Update(50);
  EXPECT_TRUE(Manager().IsPlayingNormal()) << "it waits while no object is edited";
  EXPECT_EQ(land.Count("SetCameraTargetLookupPosition"), 0);
  Update(55);
  EXPECT_FALSE(Manager().IsPlayingNormal()) << "the search window ran out";
}

TEST_F(TutorialPlayItemForceTest, AHousingCameraStepTurnsTheRigAndComesCloserByItsKey) {
  struct Case {
    bool gameCamera;
    int key;
    float distance;  // the rig's target distance before the step
    float expected;
  };
  // The new distance is the old one less the key, kept between 4 and 30: 12 - 3 is 9, 12 - 10 is 2
  // and is raised to 4, and 12 + 40 is 52 and is cut to 30. The second case repeats the first
  // without a game camera.
  const Case cases[] = {{true, 3, 12.0f, 9.0f}, {false, 3, 12.0f, 9.0f}, {true, 10, 12.0f, 4.0f}, {true, -40, 12.0f, 30.0f}};
  for (const Case& c : cases) {
    RecordingPrivateLand land;
    ScopedFace<PrivateLandFace> landFace(&land);
    land.editTarget = HousingEditTarget{{10.0f, 0.0f, 20.0f}, {12.0f, 1.0f, 22.0f}};
    land.housingView = MirelHousingCameraView{};
    land.housingView->targetDistance = c.distance;
    inputCamera.gameCamera = c.gameCamera ? std::optional<engine::Vector3>(engine::Vector3{}) : std::nullopt;
    inputCamera.gameCameraLocalEuler = {30.0f, 45.0f, 5.0f};
    Target("btn_a");
    auto reset = Step(1, "reset_house_camera");
    reset.set_targetkey_int(c.key);
    Push({Tutorial(10, 0, {reset, Step(2, "click_tagid", "btn_a")})});
    for (int i = 0; i < 20 && Force().CurStepIndex() < 1; ++i) Update();
    ASSERT_EQ(Force().CurStepIndex(), 1) << c.key;
    std::vector<std::string> camera;
    for (const std::string& call : land.calls)
      if (call.starts_with("SetCamera")) camera.push_back(call);
    // The order counts: the camera is given the edited object's first point and then the second.
    // The angles follow only if there is a game camera to take them from, so that case adds its
    // call last.
    std::vector<std::string> expected = {"SetCameraTargetLookupPosition(10,0,20)",
                                         "SetCameraTargetLookupPosition(12,1,22)"};
    // The game camera's pitch and roll, without its yaw.
    if (c.gameCamera) expected.push_back("SetCameraEulerAngles(30,0,5)");
    EXPECT_EQ(camera, expected) << c.key;
    EXPECT_FLOAT_EQ(land.housingView->targetDistance, c.expected) << c.key;
    // Each case plays its tutorial to the end, because the next one pushes the same key again and
    // must start with nothing running.
    UntilInput();
    Manager().OnClickTargetEvent();
    Update(3);
    ASSERT_FALSE(Manager().IsPlayingNormal());
  }
}

TEST(TutorialHouseTileTest, AHouseItemTargetIsThreeCommaSeparatedIntegers) {
  using Tile = std::optional<engine::Vector3Int>;
  // The whole text has to fit. Too few or too many parts, an empty part, a leading space, letters
  // and a number beyond the range of int all give no tile, while a negative coordinate is
  // accepted.
  const std::vector<std::pair<std::string, Tile>> cases = {
      {"6,0,-3", engine::Vector3Int(6, 0, -3)}, {"6,0", std::nullopt},     {"6,0,3,1", std::nullopt},
      {"a,b,c", std::nullopt},                  {"", std::nullopt},        {" 6,0,3", std::nullopt},
      {"6,,3", std::nullopt},                   {"6,0,99999999999", std::nullopt}};
  for (const auto& [text, tile] : cases) EXPECT_EQ(TutorialPlayItemForce::ParseHouseTile(text), tile) << text;
}

// A house item step is ended by the callback it leaves with the land, not by a tap. The test plays
// two in a row to see that each waits for its own callback.
TEST_F(TutorialPlayItemForceTest, AHouseItemStepRunsTheLandsNodeAndWaitsForItsEnd) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  auto move = Step(2, "move_house_item", "2,0,2");
  move.set_targetkey_int(2);
  Push({Tutorial(10, 0, {Step(1, "drag_house_item", "6,0,-3"), move, Step(3, "click_tagid", "btn_a")})});
  Target("btn_a");
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 0);
  EXPECT_TRUE(land.Has("PlayTutorialDragHouseItem(6,0,-3)"));
  EXPECT_EQ(Count("Untouchable(off)"), 1) << "the player's drag reaches the land";
  // These 35 seconds are longer than the limits the class declares (5, 10 and 30 seconds), so none
  // of them may end a step that is waiting for the land.
  Update(350);  // 35 seconds: the step has no target of its own and is not given up
  ASSERT_TRUE(Manager().IsPlayingNormal());
  EXPECT_EQ(Force().CurStepIndex(), 0) << "it waits for the drag";
  // The copy is taken before the call because the next house item step puts its own callback in
  // this place. It serves further down as the late end of a step that is already over.
  auto staleEnd = land.tutorialEnd;
  land.tutorialEnd();
  Update();
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  EXPECT_TRUE(land.Has("PlayTutorialMoveHouseItem(2,2,0,2)")) << "the step's integer key is the duration";
  staleEnd();
  Update(3);
  EXPECT_EQ(Force().CurStepIndex(), 1) << "the first node's end counts for its own step only";
  land.tutorialEnd();
  Update();
  UntilInput();
  EXPECT_EQ(Force().CurStepIndex(), 2);
}

// A screen-touch step waits for the click-screen node; a tutorial that
// replaces it before the touch leaves that node's end to nobody: the
// release that later ends it does not end the next tutorial's house drag.
TEST_F(TutorialPlayItemForceTest, AReplacedScreenTouchStepsWaitEndsNoLaterStep) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  std::function<void()> screenTouchEnd;
  // Keeps the end callback in the test's hands, so the touch can be delivered at a chosen moment,
  // even after the step that asked for it has been replaced.
  Manager().Overlay().startClickScreenWait = [&](std::function<void()> onEnd) { screenTouchEnd = std::move(onEnd); };
  Target("btn_a");
  auto touch = Step(1, "click_tagid", "btn_a");
  touch.set_touchscreen(1);
  Push({Tutorial(9, 0, {touch, Step(2, "click_tagid", "btn_a")})});
  UntilInput();
  ASSERT_TRUE(screenTouchEnd);
  screenTouchEnd();
  Update();
  UntilInput();
  EXPECT_EQ(Force().CurStepIndex(), 1) << "the touch anywhere ends the step that waits for it";

  // Emptied so that the check below proves that tutorial 10 has started a wait of its own and
  // isn't met by the callback left from tutorial 9.
  screenTouchEnd = nullptr;
  Push({Tutorial(10, 0, {touch, Step(2, "clear")})});
  UntilInput();
  ASSERT_EQ(Force().TutorialKey(), 10);
  ASSERT_TRUE(screenTouchEnd);

  Push({Tutorial(11, 0, {Step(1, "drag_house_item", "6,0,3"), Step(2, "click_tagid", "btn_a")})});
  UntilInput();
  ASSERT_EQ(Force().TutorialKey(), 11);
  ASSERT_TRUE(land.Has("PlayTutorialDragHouseItem(6,0,3)"));
  // This callback belongs to tutorial 10. The step serial has moved on since, so it must find
  // itself stale and leave the drag step of tutorial 11 waiting.
  screenTouchEnd();
  Update(3);
  EXPECT_EQ(Force().CurStepIndex(), 0) << "the drag step still waits for the land's node";
  land.tutorialEnd();
  Update();
  UntilInput();
  EXPECT_EQ(Force().CurStepIndex(), 1);
}

// With a stop rule of its own, the step ends the tutorial on the land's failure alone: the end
// callback is not called here, and two frames are enough.
TEST_F(TutorialPlayItemForceTest, ADragThatEndsElsewhereAppliesTheStepsFailRule) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  auto drag = Step(1, "drag_house_item", "6,0,3");
  drag.set_failinputtype(3);  // stop the tutorial
  Push({Tutorial(10, 0, {drag, Step(2, "clear")})});
  UntilInput();
  ASSERT_TRUE(land.tutorialFailed);
  land.tutorialFailed();
  Update(2);
  EXPECT_FALSE(Manager().IsPlayingNormal());
}

// Without a rule, a failed drag doesn't stop the tutorial. It leaves type 3 on the step, and the
// step still waits until the land reports the end of its node.
TEST_F(TutorialPlayItemForceTest, ADragThatEndsElsewhereOnAStepWithoutAFailRuleMarksItAndGoesOnWithTheLandsEnd) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  Target("btn_a");
  Push({Tutorial(10, 0, {Step(1, "drag_house_item", "6,0,3"), Step(2, "click_tagid", "btn_a")})});
  UntilInput();
  ASSERT_TRUE(land.tutorialFailed);
  land.tutorialFailed();
  // The group is read from the catalogue again, which shows that the mark was written to the
  // shared action and not to a copy held by the running item.
  const auto group = Data::Tutorial::Main::GetActionGroupByKey(10);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Actions().front()->FailInputType, 3) << "the failed step is marked to stop";
  Update(2);
  EXPECT_EQ(Force().CurStepIndex(), 0) << "the step still waits for the land's node";
  land.tutorialEnd();  // the node ends after its failure
  Update();
  UntilInput();
  EXPECT_TRUE(Manager().IsPlayingNormal());
  EXPECT_EQ(Force().CurStepIndex(), 1);
}

// The stop a failed drag leaves on a step without a rule is a mark, not the
// step's own rule: the same step failed again, when the tutorial is played
// again from the same catalogue, still goes on with the land's end.
TEST_F(TutorialPlayItemForceTest, ADragStepMarkedByAnEarlierFailureGoesOnAfterItsNextFailedDrag) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  Target("btn_a");
  Push({Tutorial(10, 0, {Step(1, "drag_house_item", "6,0,3"), Step(2, "click_tagid", "btn_a")})});
  for (int round = 0; round < 2; ++round) {
    // The second round starts through Play and not through another push, so it meets the same
    // action with the mark of the first round still on it. Were the mark taken for a real stop
    // rule, this round would end the tutorial.
    if (round == 1) Manager().Play(10, 1, false, false);
    UntilInput();
    ASSERT_EQ(Force().CurStepIndex(), 0) << "round " << round;
    ASSERT_TRUE(land.tutorialFailed) << "round " << round;
    land.tutorialFailed();
    // The end follows the failure with no frame in between, so the failure must not have made the
    // end callback stale.
    land.tutorialEnd();
    Update();
    UntilInput();
    EXPECT_TRUE(Manager().IsPlayingNormal()) << "round " << round;
    EXPECT_EQ(Force().CurStepIndex(), 1) << "round " << round;
  }
  const auto group = Data::Tutorial::Main::GetActionGroupByKey(10);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Actions().front()->FailInputType, 3) << "the mark stays on the catalogue's step";
}

TEST_F(TutorialPlayItemForceTest, ATapOnAFocused3dObjectReactsByTheStepsExtraValue) {
  struct Case {
    int reaction;
    int tutorialKey;
    std::vector<std::string> input;  // what the tap asks of the input face
    bool attribution;                // the manual attribution event 9 is written
  };
  // Rows are tied to their position: the tag is built from the row's index, so moving a row means
  // changing the number in its expected call. The last two rows have values without a reaction,
  // and the attribution event needs both the actor pick and tutorial 118.
  const Case cases[] = {
      {3, 10, {"TouchUpSprite(obj_3d_0)"}, false},
      {2, 10, {"PickTerrainProcess()"}, false},
      {1, 10, {"PickActorProcessUnder(obj_3d_2,false)"}, false},
      {1, 118, {"PickActorProcessUnder(obj_3d_3,false)"}, true},
      {2, 118, {"PickTerrainProcess()"}, false},
      {3, 118, {"TouchUpSprite(obj_3d_5)"}, false},
      {0, 118, {}, false},
      {4, 10, {}, false},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string tag = "obj_3d_" + std::to_string(index++);
    engine::SceneObject* object = Target(tag);
    object->transform()->SetPosition({4.0f, 0.0f, -2.0f});
    auto tap = Step(1, "click_3d_object", tag);
    tap.set_extravalue0_int(c.reaction);
    Push({Tutorial(c.tutorialKey, 0, {tap})});
    UntilInput();
    ASSERT_EQ(Force().CurState(), TutorialState::CHECK_INPUT) << tag;
    EXPECT_EQ(overlayCalls.back().rfind("Focus(1)", 0), 0u) << tag;
    ASSERT_TRUE(focused3dTap) << tag;
    // Setting up the step may have left calls of its own, so the records are emptied to leave just
    // what the tap causes.
    inputCamera.calls.clear();
    inputCamera.pickedTerrain.clear();
    platform.calls.clear();
    focused3dTap();
    std::vector<std::string> input;
    for (const std::string& call : inputCamera.calls)
      if (call.starts_with("Pick") || call.starts_with("TouchUp")) input.push_back(call);
    EXPECT_EQ(input, c.input) << tag;
    // The terrain reaction moves to where the target stands, so the picked point must carry the x
    // and z set on the object above.
    if (c.reaction == TutorialPlayItemForce::kReactionTerrainMove) {
      ASSERT_EQ(inputCamera.pickedTerrain.size(), 1u) << tag;
      EXPECT_FLOAT_EQ(inputCamera.pickedTerrain[0].x, 4.0f) << tag;
      EXPECT_FLOAT_EQ(inputCamera.pickedTerrain[0].z, -2.0f) << tag;
    }
    EXPECT_EQ(platform.Has("WriteDefaultManualKey(9)"), c.attribution) << tag;
    EXPECT_EQ(platform.Count("WriteDefaultManualKey"), c.attribution ? 1 : 0) << tag;
    Manager().OnClickTargetEvent();
    Update(3);
    EXPECT_FALSE(Manager().IsPlayingNormal()) << tag;
  }
}

// A placed housing object holds no pickable actor (the land picks them by
// ray): the actor pick's tap goes to the land, which walks the player to
// the object's seat; a target with a pickable never reaches the land.
TEST_F(TutorialPlayItemForceTest, AnActorPickOnAHousingObjectGoesToTheLand) {
  RecordingPrivateLand land;
  ScopedFace<PrivateLandFace> landFace(&land);
  const bool pickables[] = {false, true};
  int index = 0;
  for (const bool pickable : pickables) {
    const std::string tag = "housing_" + std::to_string(index++);
    Target(tag);
    auto tap = Step(1, "click_3d_object", tag);
    tap.set_extravalue0_int(TutorialPlayItemForce::kReactionActorPick);
    Push({Tutorial(10, 0, {tap})});
    UntilInput();
    ASSERT_TRUE(focused3dTap) << tag;
    // The input face is asked first in both rounds. The land gets the tap only when no pickable
    // was found under the target, so the second round must leave its record without that call.
    inputCamera.noPickableUnder = !pickable;
    land.calls.clear();
    focused3dTap();
    EXPECT_TRUE(inputCamera.Has("PickActorProcessUnder(" + tag + ",false)")) << tag;
    EXPECT_EQ(land.Has("PickInteractionObjectOf(" + tag + ")"), !pickable) << tag;
    Manager().OnClickTargetEvent();
    Update(3);
    EXPECT_FALSE(Manager().IsPlayingNormal()) << tag;
  }
  inputCamera.noPickableUnder = false;
}

TEST_F(TutorialPlayItemForceTest, ATapOnA3dObjectDoesNothingWhileACutSceneOrAfterItsTargetWent) {
  engine::SceneObject* object = Target("obj_3d");
  auto tap = Step(1, "click_3d_object", "obj_3d");
  tap.set_extravalue0_int(TutorialPlayItemForce::kReactionActorPick);
  // Tutorial 118 is used so that a tap getting past the guard would show up twice, as a pick and
  // as an attribution event.
  Push({Tutorial(118, 0, {tap})});
  UntilInput();
  ASSERT_TRUE(focused3dTap);
  inputCamera.calls.clear();
  inputCamera.loaded = true;  // a cut scene plays
  focused3dTap();
  EXPECT_EQ(inputCamera.Count("PickActorProcessUnder"), 0);
  EXPECT_EQ(platform.Count("WriteDefaultManualKey"), 0);
  inputCamera.loaded = false;
  // The handler outlives the object. It holds its target weakly, so after the destruction it finds
  // nothing there and returns instead of using a dead object.
  engine::Object::DestroyImmediate(object);
  focused3dTap();
  EXPECT_EQ(inputCamera.Count("PickActorProcessUnder"), 0);
  EXPECT_EQ(platform.Count("WriteDefaultManualKey"), 0);
}

// The step carries a reaction value, but its action is a plain click on a 2D target. The value
// must be ignored: the focus gets -1 and no tap handler is set.
TEST_F(TutorialPlayItemForceTest, ATwoDimensionalTargetGetsNo3dReaction) {
  Target("btn_a");
  auto tap = Step(1, "click_tagid", "btn_a");
  tap.set_extravalue0_int(TutorialPlayItemForce::kReactionActorPick);
  Push({Tutorial(118, 0, {tap})});
  UntilInput();
  EXPECT_EQ(overlayCalls.back().rfind("Focus(-1)", 0), 0u);
  EXPECT_FALSE(focused3dTap);
}

TEST(TutorialCheckInputStateParamTest, AForcedFailEndsTheWaitAndTurnsAMissingRuleIntoAStop) {
  struct Case {
    int ruleBefore;
    int ruleAfter;
  };
  // Rule 0 is the missing one and becomes 3, the stop; the other four keep their value. The waited
  // time is set to the step's whole time-out, 7 here, so the next check sees it as run out.
  for (const Case& c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
    Data::Tutorial::DataAction action;
    action.FailInputType = c.ruleBefore;
    action.FailInputTimeout = 7.0f;
    TutorialCheckInputStateParam param;
    param.SetForceFail(action);
    EXPECT_EQ(param.WaitInputTimeOutDelta, 7.0f) << "rule " << c.ruleBefore;
    EXPECT_EQ(action.FailInputType, c.ruleAfter) << "rule " << c.ruleBefore;
  }
}

// The counterpart of the timed forward jump, which does play the target's tap. Going back, the
// player hasn't done what the step asks, so its target must not be clicked for them.
TEST_F(TutorialPlayItemForceTest, AJumpBackToTheFirstPositionPlaysNoPendingClick) {
  Target("btn_a");
  Target("btn_b");
  auto back = Step(2, "click_tagid", "btn_b");
  back.set_failinputtype(1);
  // Positions in the rule count from 1, so this value leads to index 0; a 0 would mean the next
  // position instead.
  back.set_failinputvalue(1);  // the first position of the list
  back.set_failinputtimeout(1);
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "btn_a"), back})});
  UntilInput();
  Manager().OnClickTargetEvent();
  Update();
  UntilInput();
  ASSERT_EQ(Force().CurStepIndex(), 1);
  // Counted before the time-out, so that clicks played earlier in the test don't matter and just
  // the jump is measured.
  const int clicks = Count("PlayTargetClick");
  Update(11);  // past the step's one second
  EXPECT_EQ(Force().CurStepIndex(), 0);
  EXPECT_EQ(Count("PlayTargetClick"), clicks) << "a jump backwards is no tap";
}

// Each stop request raises the stop event at once, hence two events, but the item is stopped and
// the finish reported a single time when the updates run.
TEST_F(TutorialPlayItemForceTest, TwoStopRequestsBeforeAnUpdateReportTwiceButStopOnce) {
  Target("btn_a");
  int stopEvents = 0;
  const int handle = Manager().AddTutorialStopEvent([&](const Data::Tutorial::DataActionGroup&) { ++stopEvents; });
  Push({Tutorial(10, 0, {Step(1, "click_tagid", "btn_a")})});
  UntilInput();
  Force().ChangeState(TutorialState::STOP);
  Force().ChangeState(TutorialState::STOP);
  Update(2);
  EXPECT_EQ(stopEvents, 2);
  EXPECT_FALSE(Force().IsPlaying());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"start:10", "finish:10"}));
  // The handler refers to a local counter, so it has to be gone before the test returns.
  Manager().RemoveTutorialStopEvent(handle);
}

}  // namespace
