#include "features/tutorials/overlay/UITutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/tutorials/overlay/DescriptionBubblePlacement.h"
#include "features/tutorials/overlay/Target.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/controls/UICommonLongPressController.h"

namespace {

using engine::testing::UiTestScene;

// The game's canvas with two buttons (the step's target and another one)
// and the tutorial canvas above it with the overlay over the whole screen.
class UITutorialTest : public engine::testing::EngineTest {
 protected:
  // The tutorial canvas gets order 10 against the game's 0, so the overlay receives touches first.
  // The overlay must be built and stretched over its canvas before the frame step, and that frame
  // runs before Show.
  void SetUp() override {
    EngineTest::SetUp();
    UiTestScene::MakeEventSystem();
    engine::Canvas* game = UiTestScene::MakeCanvas("Game", 0);
    target = UiTestScene::MakeButton("target", game->transform(), {300, 300}, {100, 60});
    other = UiTestScene::MakeButton("other", game->transform(), {700, 300}, {100, 60});
    target->onClick.Add([this] { ++targetClicks; });
    other->onClick.Add([this] { ++otherClicks; });
    engine::Canvas* canvas = UiTestScene::MakeCanvas("Tutorial", 10);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UITutorial", canvas->transform());
    UITutorial::BuildTemplate(*root);
    engine::RectTransform::Of(root)->SetStretch();
    overlay = root->GetComponent<UITutorial>();
    // The tap handler is wired here, as the tutorial would do it: a tap on the focus's touch area
    // then plays whatever the last SetFocusArea captured. Without it, the tap on the target would
    // not reach the target's own click counter.
    overlay->SetTouchAreaBtnEvent([this] { overlay->PlayTargetUIClickEvent(); });
    frames.Step();
    overlay->Show();
  }

  // Gives the point to tap for a component, taken from its rectangle at the time of the call, so
  // it stays right after a target has moved.
  static engine::Vector2 Centre(engine::Component* c) { return UiTestScene::CentreOf(engine::RectTransform::Of(c)); }
  engine::RectTransform* TargetRect() const { return engine::RectTransform::Of(target); }

  // The recorder is declared before the face that points at it. Members are destroyed in reverse
  // order, so the face goes first and never refers to a dead recorder.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  engine::testing::UiTestInput input{frames};
  engine::Button* target = nullptr;
  engine::Button* other = nullptr;
  UITutorial* overlay = nullptr;
  int targetClicks = 0, otherClicks = 0;
};

TEST_F(UITutorialTest, TouchesOutsideTheFocusAreBlockedAndTheFocusForwardsTheTap) {
  EXPECT_EQ(UITutorial::Instance(), overlay);
  EXPECT_TRUE(framework.Has("SetViewCanvas(512,true,0)"));
  // No plain action is passed, so the click forwarded later has to come from the target's own
  // button.
  const UITutorial::FocusFlags flags = overlay->SetFocusArea(UITutorial::kEventUI, 0, target->sceneObject(),
                                                             TargetRect(), nullptr, false);
  EXPECT_TRUE(flags.isClickEvent);
  EXPECT_FALSE(flags.isDragEvent);
  EXPECT_TRUE(overlay->IsMaskShown());
  frames.Step();

  int blocked = 0;
  overlay->AddUntouchableScreenEvent([&] { ++blocked; });
  // The other button's centre is 400 units right of the target's, while the focus reaches 100 / 2
  // + 20 = 70 units from its centre. The tap therefore lands on the blocker, which reports it to
  // its listener and keeps it from the game canvas.
  input.Tap(Centre(other));
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(blocked, 1);

  input.Tap(Centre(target));
  EXPECT_EQ(targetClicks, 1);
  // Forgotten once played: a second tap forwards nothing.
  input.Tap(Centre(target));
  EXPECT_EQ(targetClicks, 1);

  // Type 1 clears the step without stopping the video component, which is reserved for type 0. The
  // mask and the remembered target must both be gone, or the next step would start with the old
  // focus.
  overlay->Reset(1);
  EXPECT_FALSE(overlay->IsMaskShown());
  EXPECT_EQ(overlay->TargetTransform(), nullptr);
}

// ShowActiveMask is called directly, since framing and following need no captured click.
TEST_F(UITutorialTest, TheFocusHasAMarginAndFollowsItsTarget) {
  engine::RectTransform* rect = TargetRect();
  rect->SetSizeDelta({100, 50});
  // The mirrored x scale checks that the size uses the scale's magnitude: 100 * 1 + 40 = 140 wide
  // and 50 * 2 + 40 = 140 high. A signed product would give -100 + 40 = -60.
  rect->SetLocalScale({-1, 2, 1});
  overlay->ShowActiveMask(rect, false);
  EXPECT_FLOAT_EQ(overlay->FocusAreaRectFrame()->rect().width, 140);
  EXPECT_FLOAT_EQ(overlay->FocusAreaRectFrame()->rect().height, 140);
  rect->SetLocalScale({1, 1, 1});
  // Scale and position change together, and one frame must pick up both. The height drops to 50 *
  // 1 + 40 = 90, while the width stays 140 because only the sign of its scale changed.
  rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{50, 0});
  frames.Step();
  EXPECT_FLOAT_EQ(overlay->FocusAreaRectFrame()->rect().width, 140);
  EXPECT_FLOAT_EQ(overlay->FocusAreaRectFrame()->rect().height, 90);
  EXPECT_NEAR(overlay->FocusAreaRectFrame()->position().x, rect->position().x, 1e-3);
}

TEST_F(UITutorialTest, TheFocusOnA3dObjectFollowsWhereTheCameraShowsIt) {
  RecordingInputCamera camera;  // the viewport point is the world point
  // Giving the recorder a camera position is what makes the game camera exist for the overlay. The
  // frame would otherwise stay unplaced.
  camera.gameCamera = engine::Vector3{0, 0, -10};
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* chair = engine::SceneObject::Create("chair");
  chair->transform()->SetPosition({0.75f, 0.5f, 0});
  // World and viewport points are the same here, so two upright world units span two screen
  // heights and the square's side is 2 * screen.y. The frame is anchored from the screen centre:
  // viewport x 0.75 becomes (0.75 - 0.5) * screen.x, and y 0.5 becomes 0.
  engine::RectTransform* frame = overlay->Set3dObjectFocusRectFrame(chair, 2.0f);
  ASSERT_NE(frame, nullptr);
  overlay->ShowActiveMask(frame, false);
  // The mask must stay shown with the touch target off, as the two are switched separately.
  overlay->SetActiveTouchTarget(false);
  EXPECT_TRUE(overlay->IsMaskShown());
  const engine::Vector2 screen = engine::RectTransform::Of(overlay)->rect().size();
  // As wide as two world units upright show where the object stands.
  EXPECT_NEAR(frame->rect().width, 2.0f * screen.y, 1e-3);
  EXPECT_NEAR(frame->rect().height, 2.0f * screen.y, 1e-3);
  EXPECT_NEAR(frame->anchoredPosition().x, 0.25f * screen.x, 1e-3);
  EXPECT_NEAR(frame->anchoredPosition().y, 0.0f, 1e-3);
  // The new place gives (0.25 - 0.5) = -0.25 of the width and (0.75 - 0.5) = 0.25 of the height.
  // No call is made on the overlay in between, so the move comes from its own frame update.
  chair->transform()->SetPosition({0.25f, 0.75f, 0});
  frames.Step();
  EXPECT_NEAR(frame->anchoredPosition().x, -0.25f * screen.x, 1e-3) << "it follows the object";
  EXPECT_NEAR(frame->anchoredPosition().y, 0.25f * screen.y, 1e-3);
  EXPECT_NEAR(overlay->FocusAreaRectFrame()->position().x, frame->position().x, 1e-3) << "the mask follows the frame";
  EXPECT_NEAR(frame->rect().width, 2.0f * screen.y, 1e-3) << "it keeps its size";
  overlay->Reset(1);
  // The object goes to the screen centre, where a frame still following it would read 0. Staying
  // at -0.25 of the width shows that the reset dropped the object and left the frame in place.
  chair->transform()->SetPosition({0.5f, 0.5f, 0});
  frames.Step();
  EXPECT_NEAR(frame->anchoredPosition().x, -0.25f * screen.x, 1e-3) << "a reset forgets the object";
}

TEST_F(UITutorialTest, A3dFocusWithoutAManualScaleTakesTheObjectsOwnScale) {
  RecordingInputCamera camera;  // the viewport point is the world point
  camera.gameCamera = engine::Vector3{0, 0, -10};
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* socket = engine::SceneObject::Create("tutorial_socket_center");
  socket->transform()->SetPosition({0.5f, 0.25f, 0});
  socket->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  // The value -1 equals kOwnScale, so the object's world scale of 0.5 sets the side to half the
  // screen height. Its y of 0.25 puts the frame (0.25 - 0.5) = -0.25 of the height from the
  // centre.
  engine::RectTransform* frame = overlay->Set3dObjectFocusRectFrame(socket, -1.0f);
  ASSERT_NE(frame, nullptr);
  const engine::Vector2 screen = engine::RectTransform::Of(overlay)->rect().size();
  EXPECT_NEAR(frame->rect().width, 0.5f * screen.y, 1e-3);
  EXPECT_NEAR(frame->anchoredPosition().y, -0.25f * screen.y, 1e-3);
}

// The frame is as tall on screen as the manual scale stands upright, the
// object's own scale only for -1; a scale of 0 frames a point.
TEST_F(UITutorialTest, A3dFocusTakesTheManualScaleAsGivenBesidesMinusOne) {
  RecordingInputCamera camera;  // the viewport point is the world point
  camera.gameCamera = engine::Vector3{0, 0, -10};
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* socket = engine::SceneObject::Create("tutorial_socket_center");
  socket->transform()->SetPosition({0.5f, 0.5f, 0});
  socket->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  const engine::Vector2 screen = engine::RectTransform::Of(overlay)->rect().size();
  // The object's own scale is 0.5, so a wrong fallback to it would show in the last three rows. A
  // scale of -2 frames like 2, which means that -1 alone is special and other negative values
  // count by their size.
  const struct {
    float manualScale;
    float side;  // in screen heights
  } cases[] = {{-1.0f, 0.5f}, {0.0f, 0.0f}, {-2.0f, 2.0f}, {0.25f, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manualScale);
    engine::RectTransform* frame = overlay->Set3dObjectFocusRectFrame(socket, c.manualScale);
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->rect().width, c.side * screen.y, 1e-3);
    // Each case starts from a cleared focus, so no object or size carries over from the row
    // before.
    overlay->Reset(1);
  }
}

// Without the game camera the object is remembered but the frame is not
// placed, sized or moved after it.
TEST_F(UITutorialTest, A3dFocusWithoutTheGameCameraLeavesTheFrameWhereItIs) {
  // The recorder is installed but its game camera is left unset, which is the state in which the
  // object is remembered and the frame is not touched.
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::SceneObject* socket = engine::SceneObject::Create("tutorial_socket_center");
  socket->transform()->SetPosition({0.75f, 0.75f, 0});
  engine::RectTransform* frame = overlay->Object3dRectFrame();
  ASSERT_NE(frame, nullptr);
  const engine::Vector2 size = frame->rect().size();
  const engine::Vector2 place = frame->anchoredPosition();
  // The frame is still returned without a camera, so a caller can focus the mask on it in either
  // case.
  EXPECT_EQ(overlay->Set3dObjectFocusRectFrame(socket, 2.0f), frame);
  frames.Step();
  EXPECT_EQ(frame->rect().size(), size);
  EXPECT_EQ(frame->anchoredPosition(), place);

  // Whether to follow is decided when the focus is set, not anew each frame. A camera that appears
  // later does not start it; the focus has to be set again.
  camera.gameCamera = engine::Vector3{0, 0, -10};  // the camera comes later
  frames.Step();
  EXPECT_EQ(frame->anchoredPosition(), place) << "a focus set without the camera never follows";
}

TEST_F(UITutorialTest, AToggleTurnsOnOnceAndASwipeTakesTheDragEntries) {
  auto* toggle = other->sceneObject()->AddComponent<engine::Toggle>();
  // The button is removed so that the toggle is the control left to capture. Destruction takes
  // effect by the end of the frame, hence the step before the focus is set.
  engine::Object::Destroy(other);
  frames.Step();
  int changes = 0;
  // Turning on adds 1 and turning off adds 100, so a total of 1 proves a single change to on. An
  // on, off, on sequence would give 102.
  toggle->onValueChanged.Add([&](bool on) { changes += on ? 1 : 100; });
  overlay->SetFocusArea(UITutorial::kEventUI, 0, toggle->sceneObject(), engine::RectTransform::Of(toggle), nullptr,
                        false);
  overlay->PlayTargetUIClickEvent();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(changes, 1);

  overlay->Reset(1);
  auto* trigger = target->sceneObject()->AddComponent<engine::EventTrigger>();
  int drags = 0;
  // Four entries are offered but a swipe takes the three drag ones. The click entry must stay
  // behind, which the count of 3 on the touch area's own trigger checks.
  for (auto type : {engine::EventTriggerType::BeginDrag, engine::EventTriggerType::Drag,
                    engine::EventTriggerType::EndDrag, engine::EventTriggerType::PointerClick}) {
    trigger->Add(type).Add([&](engine::BaseEventData&) { ++drags; });
  }
  const UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEventUI, 2, target->sceneObject(), TargetRect(), nullptr, false);
  EXPECT_TRUE(flags.isDragEvent);
  EXPECT_FALSE(flags.isClickEvent);
  const auto* own = overlay->_touchAreaBtn->sceneObject()->GetComponent<engine::EventTrigger>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->triggers.size(), 3u);
  // During a swipe the touch area's button is off, so the gesture is handled by the copied drag
  // entries and not as a click.
  EXPECT_FALSE(overlay->_touchAreaBtn->interactable());
  // The effects appear after kEffectDelay, 0.01 seconds, so 0.05 seconds is enough for both the
  // arrow and the highlight to be on.
  frames.StepSeconds(0.05);
  EXPECT_TRUE(overlay->_eff_tutorial_swipe_arrow->activeSelf());
  EXPECT_TRUE(overlay->_eff_highlight->activeSelf());
}

// A long-press control forwards its click handler; a target with no button,
// toggle or slider whose rectangle carries an element toggle turns it on;
// a reset forgets what the earlier step captured.
TEST_F(UITutorialTest, ALongPressForwardsItsClickAndAnElementToggleItsChange) {
  engine::SceneObject* held = UiTestScene::MakeRect("held", other->transform()->parent(), {500, 500}, {80, 80})->sceneObject();
  int longPressClicks = 0;
  held->AddComponent<UICommonLongPressController>()->SetOnClickListener([&] { ++longPressClicks; });
  UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEventUI, 0, held, engine::RectTransform::Of(held), nullptr, false);
  EXPECT_TRUE(flags.isClickEvent);
  EXPECT_TRUE(overlay->_touchAreaBtn->interactable());
  overlay->PlayTargetUIClickEvent();
  EXPECT_EQ(longPressClicks, 1);

  // The first play used up the captured action, so the focus is set again to leave one untapped.
  // After the reset the play must find nothing, and the count stays at 1.
  overlay->SetFocusArea(UITutorial::kEventUI, 0, held, engine::RectTransform::Of(held), nullptr, false);
  overlay->Reset(1);
  overlay->PlayTargetUIClickEvent();
  EXPECT_EQ(longPressClicks, 1) << "the reset kept the untapped step's action";

  engine::SceneObject* element = UiTestScene::MakeRect("element", other->transform()->parent(), {600, 500}, {80, 80})->sceneObject();
  std::vector<bool> changes;
  element->AddComponent<Core::UI::View::Element::ElementToggle>()->OnToggleChange.Add([&](bool on) { changes.push_back(on); });
  flags = overlay->SetFocusArea(UITutorial::kEventUI, 0, element, engine::RectTransform::Of(element), nullptr, false);
  EXPECT_TRUE(flags.isClickEvent);
  overlay->PlayTargetUIClickEvent();
  // Comparing the whole list checks both the value and the number of changes: one entry, and it is
  // on.
  EXPECT_EQ(changes, std::vector<bool>{true});
}

// A bare rectangle has nothing to capture, yet the step must still report a click event and keep
// the touch area usable. Otherwise a step on such a target could not be completed by tapping it.
TEST_F(UITutorialTest, ATargetWithoutAHandlerOfItsOwnStillWaitsForATapOnTheFocus) {
  engine::SceneObject* slot = UiTestScene::MakeRect("slot", other->transform()->parent(), {500, 500}, {80, 80})->sceneObject();
  const UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEventUI, 0, slot, engine::RectTransform::Of(slot), nullptr, false);
  EXPECT_TRUE(flags.isClickEvent);
  EXPECT_FALSE(flags.isDragEvent);
  EXPECT_TRUE(overlay->_touchAreaBtn->interactable());
  int taps = 0;
  overlay->SetTouchAreaBtnEvent([&] { ++taps; });
  frames.Step();
  input.Tap(Centre(engine::RectTransform::Of(slot)));
  EXPECT_EQ(taps, 1) << "the tap on the focus reaches the tutorial";
  EXPECT_EQ(targetClicks + otherClicks, 0);
}

TEST_F(UITutorialTest, NoTargetChangesNothing) {
  // A valid rectangle is passed on purpose: the missing object alone is enough to leave the mask
  // hidden and both flags unset.
  const UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEventUI, 0, nullptr, TargetRect(), nullptr, false);
  EXPECT_FALSE(flags.isClickEvent);
  EXPECT_FALSE(overlay->IsMaskShown());
  overlay->ShowBubbleText("hello", "2");  // no focus: no bubble
  EXPECT_FALSE(overlay->_bubble->sceneObject()->activeSelf());
}

TEST_F(UITutorialTest, TheBubbleMovesWithItsTargetAndClosesWhenTheTargetGoes) {
  // Corners 0 and 2 are opposite, so their x values span the view. With a view from 0 to 1000 the
  // centre is 500 and the quarter 250, which puts the target first at 250 and later at 750, well
  // inside either half.
  const auto view = engine::RectTransform::Of(overlay)->GetWorldCorners();
  const float centre = (view[0].x + view[2].x) / 2, quarter = (view[2].x - view[0].x) / 4;
  TargetRect()->SetPosition({centre - quarter, TargetRect()->position().y, 0});
  overlay->SetFocusArea(UITutorial::kEventUI, 0, target->sceneObject(), TargetRect(), nullptr, false);
  frames.Step();
  overlay->ShowBubbleText("hello", "1");  // Horizontal
  frames.Step();
  ASSERT_TRUE(overlay->_bubble->sceneObject()->activeSelf());
  const float leftHalf = overlay->_bubble->position().x;
  EXPECT_GT(leftHalf, TargetRect()->position().x) << "a target in the left half has its bubble on its right";
  TargetRect()->SetPosition({centre + quarter, TargetRect()->position().y, 0});
  // Two frames leave room for the change watch to mark the bubble in one frame and the placement
  // to follow in the next.
  frames.Step();
  frames.Step();
  EXPECT_LT(overlay->_bubble->position().x, TargetRect()->position().x) << "moved right, the bubble goes left of it";
  // No frame is stepped after this, so the bubble has to close during the deactivation itself. The
  // watch is disabled and not removed, ready to be enabled again when the same element gets
  // another bubble.
  target->sceneObject()->SetActive(false);
  EXPECT_FALSE(overlay->_bubble->sceneObject()->activeSelf());
  auto* watch = target->sceneObject()->GetComponent<UI::Tutorial::Target>();
  ASSERT_NE(watch, nullptr) << "the watch stays on the element";
  EXPECT_FALSE(watch->enabled());
}

// A numeric text gives its number, and a text that is no number falls back to 2. The ratio divides
// the offset by the room left over: 100 / (500 - 100) = 0.25, with 0 returned when no room is
// left.
TEST(DescriptionBubblePlacementTest, SortsAndRatios) {
  EXPECT_EQ(DescriptionBubblePlacement::ParseSort("4"), 4);
  EXPECT_EQ(DescriptionBubblePlacement::ParseSort("left"), 2);
  EXPECT_EQ(DescriptionBubblePlacement::ParseSort(""), 2);
  // A target as wide as the view slides the bubble nowhere instead of to infinity.
  EXPECT_EQ(DescriptionBubblePlacement::Ratio(10, 500, 500), 0.0f);
  EXPECT_EQ(DescriptionBubblePlacement::Ratio(0, 500, 100), 0.0f);
  EXPECT_FLOAT_EQ(DescriptionBubblePlacement::Ratio(100, 500, 100), 0.25f);
}

// The movie server of the network settings, and the platform's web view.
class UITutorialVideoTest : public UITutorialTest {
 protected:
  void SetUp() override {
    UITutorialTest::SetUp();
    // The network settings are static and outlive the fixture, so the address is kept here and put
    // back in TearDown. Later tests would otherwise see the example server.
    saved = MirelHelper::NetworkSetting.MovieServerAddr;
    window = engine::SceneObject::Create("UIWebview");
    // This is the window the platform hands back when a web view is asked for, which lets the
    // tests follow its parent and active state.
    platform.webviewUnderWindow = window;
    step = engine::SceneObject::Create("stepTarget");
  }
  void TearDown() override {
    MirelHelper::NetworkSetting.MovieServerAddr = saved;
    UITutorialTest::TearDown();
  }
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  std::string saved;
  engine::SceneObject* window = nullptr;
  engine::SceneObject* step = nullptr;
};

TEST_F(UITutorialVideoTest, TheVideoAddressHasExactlyOneSlashAfterTheMovieServer) {
  // The server is given without and with a trailing slash, and both must lead to the same address.
  for (const char* server : {"https://movie.example", "https://movie.example/"}) {
    MirelHelper::NetworkSetting.MovieServerAddr = server;
    overlay->PlayVideo("tutorial/01.mp4", step);
    // The stop is needed between rounds: a video that still counts as playing would make the
    // second PlayVideo do nothing, and one address would be recorded instead of two.
    overlay->StopVideo();
  }
  EXPECT_EQ(platform.webviewUnderUrls, (std::vector<std::string>{"https://movie.example/tutorial/01.mp4",
                                                                  "https://movie.example/tutorial/01.mp4"}));
  EXPECT_EQ(platform.webviewUnderParent, step);
}

TEST_F(UITutorialVideoTest, OneVideoAtATimeHiddenOnStopAndClosedByAReset) {
  MirelHelper::NetworkSetting.MovieServerAddr = "https://movie.example/";
  overlay->PlayVideo("a.mp4", step);
  EXPECT_TRUE(overlay->IsPlayingVideo());
  EXPECT_EQ(window->transform()->parent(), step->transform()) << "the web view goes under the step's target";
  overlay->PlayVideo("b.mp4", step);
  EXPECT_EQ(platform.webviewUnderUrls.size(), 1u) << "a second video while one plays is ignored";

  overlay->StopVideo();
  EXPECT_FALSE(overlay->IsPlayingVideo());
  EXPECT_FALSE(window->activeSelf());
  // StopVideo hid the window without closing it, so this play has to switch it on again.
  overlay->PlayVideo("b.mp4", step);
  EXPECT_TRUE(window->activeSelf()) << "the remembered web view shows again";

  // The reset closes the web views but leaves the playing flag set, so a new video would still be
  // ignored at this point. Hide is what ends it here.
  overlay->Reset(1);
  EXPECT_EQ(platform.Count("CloseAllWebviews"), 1);
  EXPECT_TRUE(overlay->IsPlayingVideo()) << "cleared, the video still counts as playing until stopped";
  overlay->Hide();
  EXPECT_FALSE(overlay->IsPlayingVideo());
}

TEST_F(UITutorialVideoTest, AWebViewThatNeverOpensLeavesNothingRemembered) {
  // The platform returns no window, so there is nothing to hide on stop. The playing flag must
  // clear all the same, or no later video could start.
  platform.webviewUnderWindow = nullptr;
  overlay->PlayVideo("a.mp4", step);
  overlay->StopVideo();
  EXPECT_FALSE(overlay->IsPlayingVideo());
  EXPECT_TRUE(window->activeSelf()) << "no window was handed back";
}

TEST_F(UITutorialTest, AFocusedWorldObjectIsOutlinedUntilTheReset) {
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  engine::SceneObject* rock = target->sceneObject();
  // The object starts known to the recorder but not outlined, so the outline seen after the focus
  // was put there by the focus.
  presentation.outlinedObjects[rock] = false;
  int tapped = 0;
  // For a 3D event the action passed in is what the focus captures, and playing it counts one tap
  // without going through the target's button.
  const UITutorial::FocusFlags flags =
      overlay->SetFocusArea(UITutorial::kEvent3D, 0, rock, TargetRect(), [&] { ++tapped; }, false);
  EXPECT_TRUE(flags.isClickEvent);
  EXPECT_TRUE(presentation.outlineFeaturesOn) << "the features were off, so the focus switches them on";
  EXPECT_TRUE(presentation.outlinedObjects[rock]);
  overlay->PlayTargetUIClickEvent();
  EXPECT_EQ(tapped, 1);
  overlay->Reset(1);
  EXPECT_FALSE(presentation.outlinedObjects[rock]);
  EXPECT_FALSE(presentation.outlineFeaturesOn) << "switched off again by the focus that switched them on";

  // Features already on stay on after the reset.
  presentation.EnableOutlineFeatures(true);
  // The outline features were on before this focus, so the overlay does not own that switch. The
  // reset takes back the object's outline and leaves the features alone.
  overlay->SetFocusArea(UITutorial::kEvent3D, 0, rock, TargetRect(), nullptr, false);
  overlay->Reset(1);
  EXPECT_TRUE(presentation.outlineFeaturesOn);
  EXPECT_FALSE(presentation.outlinedObjects[rock]);
}

TEST_F(UITutorialTest, AnAttachedObjectCentresTheFocusAtItsSizeTimesTheOffset) {
  // With sizeOffset at 35, a size of (2, 3) gives 2 * 35 = 70 by 3 * 35 = 105. Both anchors sit at
  // the centre, so the size delta is the full size, and the pivot at the centre makes the world
  // point the middle of the focus.
  overlay->SetAttechObjectTargetPosition(engine::Vector3(400, 250, 0), engine::Vector2(2, 3));
  engine::RectTransform* focus = overlay->FocusAreaRectFrame();
  EXPECT_EQ(focus->pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(focus->anchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(focus->anchorMax(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(focus->sizeDelta(), engine::Vector2(70, 105));
  EXPECT_EQ(focus->position(), engine::Vector3(400, 250, 0));
}

}  // namespace
