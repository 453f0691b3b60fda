// The description bubble and the guide's highlight on the tutorial layer,
// the bubble's open and close nodes, and the guide's views per target.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/TutorialOverlayHooks.h"
#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "features/tutorials/overlay/Target.h"
#include "features/tutorials/targets/TutorialRegister.h"
#include "features/tutorials/targets/TutorialTargetItem.h"
#include "features/tutorials/views/DescriptionBubbleClose.h"
#include "features/tutorials/views/DescriptionBubbleOpen.h"
#include "features/tutorials/views/GuideTargetViews.h"
#include "features/tutorials/views/TutorialOverlayBinding.h"
#include "features/tutorials/views/UIDescriptionBubble.h"
#include "features/tutorials/views/UIHighlight.h"
#include "net/session/model/Shortcut.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using engine::testing::UiTestScene;
using Shortcut::Tutorial::DescriptionBubbleClose;
using Shortcut::Tutorial::DescriptionBubbleOpen;
using UI::Tutorial::UIDescriptionBubble;
using UI::Tutorial::UIHighlight;

// A game canvas with one button the tutorial points at, the two views'
// templates and the nodes registered.
class TutorialViewsTest : public ui_test::UITestBed {
 protected:
  // Templates and view registrations come before Pack(), then the nodes and strings, and last the
  // canvas with its button. The closing frame step lets the new objects settle before a test reads
  // their rectangles.
  void SetUp() override {
    UITestBed::SetUp();
    AddView<UIDescriptionBubble>("UIDescriptionBubble");
    AddView<UIHighlight>("UIHighlight");
    Core::UI::Manager::Register<UIDescriptionBubble>();
    Core::UI::Manager::Register<UIHighlight>();
    Pack();
    // Asserted here because the tests open and close their views through the manager.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    Core::Shortcut::Shortcut::RegisterNodeType<DescriptionBubbleOpen>();
    Core::Shortcut::Shortcut::RegisterNodeType<DescriptionBubbleClose>();
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "tuto_tap_here", "text": "Tap here"},
        {"key": "tuto_then_here", "text": "Then here"}])");
    UiTestScene::MakeEventSystem();
    game = UiTestScene::MakeCanvas("Game", 0);
    button = UiTestScene::MakeButton("target", game->transform(), {300, 300}, {100, 60});
    frames.Step();
  }
  void TearDown() override {
    // The views are closed and given two frames to go while the strings and the test bed are still
    // there.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    strings.reset();
    UITestBed::TearDown();
  }
  template <class T>
  void AddView(const std::string& root) {
    // The template is stored under the view's path plus a suffix, so the bubble's is
    // GUI/Templates/Tutorial/UIDescriptionBubble.template, and BuildTemplate fills the root.
    AddTemplate(std::string(T::kTemplatePath) + ".template", root, [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }

  engine::RectTransform* TargetRect() const { return engine::RectTransform::Of(button); }
  // Left (true) or right of the screen's centre, a quarter of the screen away.
  void PutTarget(bool left) {
    // An open bubble's own view is measured when there is one, since placement works against that
    // rectangle; otherwise the game canvas serves. Corners 0 and 2 are opposite ones: with x from
    // 0 to 800 the centre is 400 and the quarter 200, so the target goes to 200 on the left or 600
    // on the right. Its y is kept.
    UIDescriptionBubble* any = UIDescriptionBubble::Get();
    const auto view = any ? any->RectFrame()->GetWorldCorners() : engine::RectTransform::Of(game)->GetWorldCorners();
    const float centre = (view[0].x + view[2].x) / 2, quarter = (view[2].x - view[0].x) / 4;
    TargetRect()->SetPosition({left ? centre - quarter : centre + quarter, TargetRect()->position().y, 0});
  }
  std::shared_ptr<TutorialTargetItem> TargetItem(const std::string& bubbleKey) {
    // The button's registration is reused, so two calls give two separate items on the same
    // element. The guide's test relies on this to get a second target without a second button.
    auto* reg = button->sceneObject()->GetComponent<TutorialRegister>();
    if (!reg) reg = button->sceneObject()->AddComponent<TutorialRegister>();
    auto action = std::make_shared<Data::Tutorial::DataAction>();
    action->TargetTagid = "target";
    action->BubbleText = bubbleKey;
    return std::make_shared<TutorialTargetItem>(action, reg);
  }
  static std::string TextOf(UIDescriptionBubble* bubble) { return bubble->_richTextLabelDescription->text(); }

  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  std::unique_ptr<ui_test::StringFixture> strings;
  engine::testing::UiTestInput input{frames, true};
  engine::Canvas* game = nullptr;
  engine::Button* button = nullptr;
};

// SetTarget does not place the bubble by itself. The Target it puts on the button reports its
// rectangle during the frame step, and that report runs Refresh, so each check of a position comes
// after a step.
TEST_F(TutorialViewsTest, ABubbleStaysHiddenUntilPlacedAndJumpsSidesWhenItsTargetCrossesTheCentre) {
  UIDescriptionBubble* bubble = UIDescriptionBubble::OpenAndGet(std::string());
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->IsPlaced()) << "invisible (scale 0) until its first placement";
  PutTarget(true);
  bubble->SetTarget(TargetRect())->SetSort("1");  // Horizontal
  bubble->SetDescription("hello");
  frames.Step();
  ASSERT_TRUE(bubble->IsPlaced());
  EXPECT_GT(bubble->_rectFrameBubble->position().x, TargetRect()->position().x) << "left half: right of the target";
  // Moving the button is enough: Refresh is not called here, the Target's change callback does it
  // and the bubble changes sides.
  PutTarget(false);
  frames.Step();
  EXPECT_LT(bubble->_rectFrameBubble->position().x, TargetRect()->position().x) << "right half: left of it";
  EXPECT_EQ(TextOf(bubble), "hello");
}

// Two different fallbacks. "abc" is no integer and becomes 2, the vertical sort, while "9" is an
// integer and is kept although no placement goes by that number.
TEST_F(TutorialViewsTest, SortTextsThatAreNoSortPlaceVerticallyOrAtTheOrigin) {
  UIDescriptionBubble* bubble = UIDescriptionBubble::OpenAndGet(std::string());
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->SetSort("abc")->Sort(), 2);
  EXPECT_EQ(bubble->SetSort("9")->Sort(), 9);
  bubble->SetTarget(TargetRect());
  frames.Step();
  // The local position is relative to the view, so (0, 0) means the view's origin and not the
  // target's place.
  const engine::Vector3 at = bubble->_rectFrameBubble->localPosition();
  EXPECT_EQ(at.x, 0.0f);
  EXPECT_EQ(at.y, 0.0f);
}

TEST_F(TutorialViewsTest, DisablingTheTargetClosesItsBubbleAndAnObjectWithoutRectangleKeepsTheTarget) {
  UIDescriptionBubble* bubble = UIDescriptionBubble::OpenAndGet(std::string());
  ASSERT_NE(bubble, nullptr);
  bubble->SetTarget(TargetRect());
  // A plain object has no rectangle, so the call returns before it touches the stored target and
  // the button's Target stays the current one.
  bubble->SetTarget(engine::SceneObject::Create("plain"));
  EXPECT_EQ(bubble->CurrentTarget(), button->sceneObject()->GetComponent<UI::Tutorial::Target>());
  frames.Step();
  // Deactivating the button disables its Target, whose callback with false closes the bubble. The
  // two frames give the close time to finish.
  button->sceneObject()->SetActive(false);
  frames.Step(2);
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 0);
  auto* watch = button->sceneObject()->GetComponent<UI::Tutorial::Target>();
  ASSERT_NE(watch, nullptr) << "the watch stays on the element";
  // The closing bubble leaves the component on the button but switched off; a later SetTarget
  // finds it there and enables it again instead of adding another.
  EXPECT_FALSE(watch->enabled());
}

// The bubble's view option is OpenMode::Multi, so the manager would allow two. That only one is
// left is the open node's doing.
TEST_F(TutorialViewsTest, TheOpenNodeRunTwiceKeepsOneBubbleWithTheSecondTextAndTheCloseNodeClosesIt) {
  DescriptionBubbleOpen::Get()->SetTarget(button->sceneObject()).SetSort("2").SetDescriptionFormatByKey("tuto_tap_here", {}).Execute();
  DescriptionBubbleOpen::Get()->SetTarget(button->sceneObject()).SetSort("6").SetDescriptionFormatByKey("tuto_then_here", {}).Execute();
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 1);
  UIDescriptionBubble* bubble = UIDescriptionBubble::Get();
  ASSERT_NE(bubble, nullptr);
  // Both the text and the sort have to come from the second run: a node that merely skipped
  // opening would leave "Tap here" and 2.
  EXPECT_EQ(TextOf(bubble), "Then here");
  EXPECT_EQ(bubble->Sort(), 6);
  DescriptionBubbleClose::Get()->Execute();
  frames.Step(2);
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 0);
}

// The highlight polls the pointer in its Update and receives no events, so a frame has to pass
// after each change of input before the result can be read.
TEST_F(TutorialViewsTest, AHighlightFramesItsTargetAndMarksATapOnlyForPressAndReleaseInside) {
  std::shared_ptr<TutorialTargetItem> item = TargetItem("");
  UIHighlight* highlight = UIHighlight::OpenAndGet(std::string());
  ASSERT_NE(highlight, nullptr);
  highlight->UpdateTarget(item);
  // No frame is stepped in between, as UpdateTarget places the highlight at once for a new target.
  // The sizes are equal because the frame is laid on with a margin of 0.
  EXPECT_EQ(UiTestScene::CentreOf(highlight->RectFrame()), UiTestScene::CentreOf(TargetRect()));
  EXPECT_EQ(highlight->RectFrame()->rect().size(), TargetRect()->rect().size());
  const engine::Vector2 inside = UiTestScene::CentreOf(TargetRect());

  input.Press(inside);
  frames.Step();
  // 400 to the side of the centre is beyond the frame, where the highlight ignores the button's
  // state, so the release that follows marks nothing.
  input.MoveTo({inside.x + 400, inside.y});
  frames.Step();
  input.Release();
  frames.Step();
  EXPECT_FALSE(item->IsOnClick) << "pressed inside, released outside";

  input.Tap(inside);
  // The highlight writes the flag on the shared item, which is how the code that made the item
  // learns of the tap.
  EXPECT_TRUE(item->IsOnClick) << "pressed and released inside";
}

TEST_F(TutorialViewsTest, AHighlightClosesWhenItsTargetGoes) {
  UIHighlight* highlight = UIHighlight::OpenAndGet(std::string());
  ASSERT_NE(highlight, nullptr);
  highlight->UpdateTarget(TargetItem(""));
  // The item stops being active, so the highlight closes itself from its next Update. The extra
  // frames let the close finish.
  button->sceneObject()->SetActive(false);
  frames.Step(3);
  EXPECT_EQ(UIHighlight::OpenUICount(), 0);
}

// GuideTargetViews tells targets apart by the item: showing the same item again opens nothing new,
// while another item on the same button gets its own highlight.
TEST_F(TutorialViewsTest, TheGuideKeepsOneHighlightAndBubblePerTargetAndClosesThemAll) {
  GuideTargetViews views;
  std::shared_ptr<TutorialTargetItem> item = TargetItem("tuto_tap_here");
  views.Show(item, "2", item->DataAction()->BubbleText);
  views.Show(item, "2", item->DataAction()->BubbleText);
  EXPECT_EQ(GuideTargetViews::OpenHighlightCount(), 1);
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 1);
  UIDescriptionBubble* bubble = views.BubbleOf(item);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(TextOf(bubble), "Tap here");
  // The bubble watches the highlight's Target and not the button's, so it follows the frame drawn
  // around the button and closes when that highlight is disabled.
  EXPECT_EQ(bubble->CurrentTarget(), views.HighlightOf(item)->sceneObject()->GetComponent<UI::Tutorial::Target>())
      << "anchored on the highlight";

  // A new item with empty bubble text: the highlight count rises from 1 to 2 and the bubble count
  // stays at 1.
  views.Show(TargetItem(""), "2", "");
  EXPECT_EQ(GuideTargetViews::OpenHighlightCount(), 2);
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 1) << "no bubble without bubble text";
  views.CloseAll();
  // Closing takes effect over the next frames, so the counts are read only after them.
  frames.Step(2);
  EXPECT_EQ(GuideTargetViews::OpenHighlightCount(), 0);
  EXPECT_EQ(UIDescriptionBubble::OpenUICount(), 0);
}

// A 3D object the registry finds is framed by the overlay's 3D focus: the
// forced step's focus waits for its tap and the guide's highlight on it
// stays open.
TEST_F(TutorialViewsTest, A3dTargetTakesTheOverlaysFocusFrameSoItsStepWaitsForTheTapAndItsHighlightStays) {
  // The overlay runs against recorders for the framework, actor presentation and camera, which
  // have to be in place before it is built.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Tutorial", 10);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UITutorial", canvas->transform());
  // Built by hand before the binding exists, so Overlay() finds UITutorial::Instance() and needs
  // neither the manager's tutorial canvas nor the asset template.
  UITutorial::BuildTemplate(*root);
  engine::RectTransform::Of(root)->SetStretch();
  frames.Step();
  MirelTutorialTargetControl targets;
  TutorialOverlayHooks hooks;
  {
    // The inner scope ends the binding while hooks and targets still live: its destructor writes
    // to both, and the last check looks at targets afterwards.
    TutorialOverlayBinding binding(hooks, targets, [](UITutorial&) {});
    ASSERT_TRUE(targets.set3dObjectFocusRectFrame);
    auto action = std::make_shared<Data::Tutorial::DataAction>();
    action->TargetTagid = "chair";
    action->ActionTypeInt = Data::Tutorial::ActionTypeEnumInt::CLICK_3D_OBJECT;
    // The first round gives the chair a socket child, the second does not. Only SocketCenter() may
    // differ; the frame has to be the overlay's 3D frame in both.
    for (const bool withSocket : {true, false}) {
      engine::SceneObject* chair = engine::SceneObject::Create("chair");
      if (withSocket) engine::SceneObject::Create("chair_tutorial_socket_center", chair->transform());
      TutorialRegister* reg = TutorialRegister::Register(chair, "chair");
      auto item = std::make_shared<TutorialTargetItem>(action, reg);
      UITutorial* overlay = UITutorial::Instance();
      ASSERT_NE(overlay, nullptr);
      ASSERT_NE(overlay->Object3dRectFrame(), nullptr);
      EXPECT_EQ(item->TargetRectFrame(), overlay->Object3dRectFrame()) << withSocket;
      EXPECT_EQ(item->SocketCenter() != nullptr, withSocket);

      int tapped = 0;
      TutorialOverlayHooks::FocusRequest request;
      request.eventType = UITutorial::kEvent3D;
      request.target = item;
      // Holds the counter by reference, so the tap has to come within this round of the loop. The
      // counter starts at 0 again in the next.
      request.on3dTap = [&] { ++tapped; };
      EXPECT_TRUE(hooks.setFocusArea(request).tookTap) << "the step waits for the object's tap";
      // Forwards the tap directly, so the check needs no pointer over the object.
      overlay->PlayTargetUIClickEvent();
      EXPECT_EQ(tapped, 1);
      hooks.reset(0);

      UIHighlight* highlight = UIHighlight::OpenAndGet(std::string());
      ASSERT_NE(highlight, nullptr);
      highlight->UpdateTarget(item);
      // Each of these frames runs the highlight's Update, which closes it when the target has no
      // rectangle. Staying open shows that the 3D frame is found every time.
      frames.Step(3);
      EXPECT_EQ(UIHighlight::OpenUICount(), 1) << "the highlight on a 3D object stays";
      Core::UI::Manager::CloseAll(true);
      frames.Step(2);
      // Destroyed at once, after the views on it are closed, so that the next round registers its
      // own object under the tag "chair" without the old one around.
      engine::Object::DestroyImmediate(chair);
    }
  }
  EXPECT_FALSE(targets.set3dObjectFocusRectFrame) << "no overlay to ask once the binding has gone";
  // The overlay's root is a child of this canvas and goes with it.
  engine::Object::DestroyImmediate(canvas->sceneObject());
}

}  // namespace
