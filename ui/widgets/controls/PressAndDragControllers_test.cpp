/*
 * Drives touch controls and small widgets with simulated input and checks what their listeners
 * receive. A test places a control on the canvas, registers listeners that count or collect, steps
 * a frame, and then presses, moves, scrolls or waits through the fixture's input and frames.
 * Controls covered include long press, drag, pinch zoom, the skip button, a gauge, the loop list
 * and the enter strip. Sounds and texts go through recording doubles, so tests can compare them
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/DragController.h"
#include "ui/framework/UICommonDoubleTouchController.h"
#include "ui/widgets/controls/UICommonEnterProcess.h"
#include "ui/widgets/controls/UICommonGauge.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "ui/framework/UICommonSingleDragController.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

using engine::Vector2;
using engine::testing::UiTestScene;

class PressAndDragControllersTest : public widgets_test::WidgetsTestBed {
 protected:
  // The drag relay's state is shared beyond one test's objects, so it is reset here, ahead of the
  // base teardown.
  void TearDown() override {
    UIDragRelay::ResetShared();
    WidgetsTestBed::TearDown();
  }
  // A 200 x 200 touch area centred at `centre` with a T on it.
  template <class T>
  T* Area(const std::string& name, Vector2 centre) {
    // The control is added to the image's own object, so a touch inside the 200 x 200 image lands
    // on the object that carries T.
    engine::Image* image = UiTestScene::MakeImage(name, canvas->transform(), centre, {200, 200});
    return image->sceneObject()->AddComponent<T>();
  }
  Vector2 Centre(engine::Component* c) { return UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())); }
  std::vector<std::string> log;
  // Declared before the scoped face that points to it: members are destroyed in reverse order, so
  // the face goes first and never refers to a dead double.
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(PressAndDragControllersTest, ATapClicksAndAHoldRepeatsTheLongPressWithoutAClick) {
  auto* press = Area<UICommonLongPressController>("Plus", {0, 0});
  press->_Mode = UICommonLongPressController::Mode::Loop;
  // A hold counts as long after 0.2 s, and the zero term puts no wait between repeats. The 1 s
  // press below leaves 0.8 s for them, hence the check for more than ten.
  press->_LongPressTimeCount = 0.2f;
  press->_LongPressTerm = 0.0f;
  int clicks = 0;
  std::vector<float> beyond;
  press->SetOnClickListener([&] { ++clicks; });
  press->SetOnLongPressListener([&](float seconds) { beyond.push_back(seconds); });
  frames.Step();
  input.Tap(Centre(press));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(beyond.empty());

  input.LongPress(Centre(press), 1.0);
  // Still the one click from the tap: letting go after a long press must not add another.
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(beyond.size(), 10u);
  EXPECT_GE(beyond.front(), 0.0f);
  // The reported seconds must grow strictly from call to call, so a constant or a plain frame time
  // would fail.
  for (std::size_t i = 1; i < beyond.size(); ++i) EXPECT_GT(beyond[i], beyond[i - 1]);
  EXPECT_FALSE(press->IsHolding());
}

// Neither mode nor hold time is set, so this also fixes the defaults: one long press, however far
// the hold of 2 s runs on.
TEST_F(PressAndDragControllersTest, OnceModeFiresOneLongPressPerHold) {
  auto* press = Area<UICommonLongPressController>("Once", {0, 0});
  int longPresses = 0;
  press->SetOnLongPressListener([&](float) { ++longPresses; });
  frames.Step();
  input.LongPress(Centre(press), 2.0);
  EXPECT_EQ(longPresses, 1);
}

TEST_F(PressAndDragControllersTest, OneFingerDragsOppositeToTheSingleDragAndTwoFingersZoom) {
  auto* both = Area<UICommonDoubleTouchController>("Model", {0, 0});
  Vector2 dragged;
  float zoomed = 0.0f;
  // Moves arrive piecemeal, so they are summed to judge the whole drag.
  both->SetOnDragListener([&](Vector2 d) { dragged = dragged + d; });
  both->SetOnZoomListener([&](float z) { zoomed += z; });
  frames.Step();
  const Vector2 c = Centre(both);
  input.Drag(c, c + Vector2{40, 0}, 4);
  // A drag of 40 to the right arrives as a negative x. The bound of -20 leaves room for movement
  // spent before the drag begins.
  EXPECT_LT(dragged.x, -20.0f);
  EXPECT_FLOAT_EQ(dragged.y, 0.0f);

  // Two fingers 160 apart close to 60 apart: 100 pixels closer.
  input.Press(c + Vector2{-80, 0}, 1);
  input.Press(c + Vector2{80, 0}, 2);
  // Both fingers are down for a frame before either moves, so the gap starts from 160.
  frames.Step();
  // Finger 1 moves 3 right and finger 2 moves 7 left per step, closing the gap by 10. After ten
  // steps they are at -50 and 10, which is 60 apart.
  for (int k = 1; k <= 10; ++k) {
    input.MoveTo(c + Vector2{-80.0f + 3.0f * k, 0}, 1);
    input.MoveTo(c + Vector2{80.0f - 7.0f * k, 0}, 2);
    frames.Step();
  }
  input.Release(1);
  input.Release(2);
  frames.Step();
  EXPECT_GT(zoomed, 0.5f);

  zoomed = 0.0f;
  input.Scroll(c, {0, 3});
  // Three notches up give 2 * (1 / 30) * -3 = -0.2, the opposite sign to fingers closing. The sum
  // was reset above so that the pinch does not count.
  EXPECT_NEAR(zoomed, 2.0f * (1.0f / 30.0f) * -3.0f, 1e-4f);
}

TEST_F(PressAndDragControllersTest, TheSingleDragReportsMovesAndTheTotalOfItsPointer) {
  auto* drag = Area<UICommonSingleDragController>("Drag", {0, 0});
  Vector2 begin, moved, total;
  // The negative start value shows whether the end listener ran at all.
  float seconds = -1.0f;
  std::vector<Vector2> downs;
  drag->SetPointerDownListener([&](Vector2 p) { downs.push_back(p); });
  drag->SetBeginDragListener([&](Vector2 p) { begin = p; });
  drag->SetDragListener([&](Vector2 d) { moved = moved + d; });
  drag->SetEndDragListener([&](Vector2 t, float s) {
    total = t;
    seconds = s;
  });
  frames.Step();
  const Vector2 c = Centre(drag);
  input.Drag(c, c + Vector2{60, 0}, 6);
  EXPECT_EQ(downs.size(), 1u);
  // The begin position is where the pointer went down, not where it had got to when the drag was
  // recognised.
  EXPECT_EQ(begin, c);
  EXPECT_GT(moved.x, 0.0f);
  // The total spans press to release, so it is exact, while the summed moves above are checked for
  // direction only.
  EXPECT_EQ(total, (Vector2{60, 0}));
  EXPECT_GT(seconds, 0.1f);
}

TEST_F(PressAndDragControllersTest, OnlyOneDragControllerIsDraggedAtOnceAndADisabledOneLetsGo) {
  auto* first = Area<DragController>("First", {-200, 0});
  auto* second = Area<DragController>("Second", {200, 0});
  int firstBegins = 0, secondBegins = 0;
  first->SetBeginDragListener([&](Vector2) { ++firstBegins; });
  second->SetBeginDragListener([&](Vector2) { ++secondBegins; });
  frames.Step();
  const Vector2 a = Centre(first), b = Centre(second);
  // Pointer 1 stays down through the first drag of `second`, so the two drags overlap and the
  // later one must be refused.
  input.Press(a, 1);
  frames.Step();
  for (int k = 1; k <= 4; ++k) {
    input.MoveTo(a + Vector2{10.0f * k, 0}, 1);
    frames.Step();
  }
  input.Drag(b, b + Vector2{50, 0}, 4, 2);
  EXPECT_EQ(firstBegins, 1);
  EXPECT_EQ(secondBegins, 0);

  // Pointer 1 is still down here, so the drag has no ordinary end. Were the disabled controller to
  // keep its claim, the next drag of `second` would never begin.
  first->SetEnabled(false);  // the drag is cut short
  input.Release(1);
  frames.Step();
  input.Drag(b, b + Vector2{50, 0}, 4, 2);
  EXPECT_EQ(secondBegins, 1);
}

TEST_F(PressAndDragControllersTest, TheSkipButtonTapsOnAShortPressAndSkipsAllOnAHold) {
  engine::SceneObject* object =
      engine::SceneObject::CreateWith<engine::RectTransform>("UICommonSkipButton", canvas->transform());
  UICommonSkipButton::BuildTemplate(*object);
  auto* skip = object->GetComponent<UICommonSkipButton>();
  skip->SetOnClick([&] { log.push_back("tap"); });
  skip->SetOnLongClick([&] { log.push_back("all"); });
  // Set before the first press, so the single sound expected further down also shows that the
  // short tap played none.
  platform.hasAudioManager = true;
  frames.Step();
  const Vector2 at = UiTestScene::CentreOf(engine::RectTransform::Of(skip->_sceneObjectSkip.Get()));
  input.LongPress(at, 0.6);
  EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
  // The progress shown during the 0.6 s press must be back at empty after a tap.
  EXPECT_FLOAT_EQ(skip->_imageProgressIcon->fillAmount(), 0.0f);

  log.clear();
  input.Press(at);
  // The pointer is still down after 1.2 s, so the long click has to fire during the hold rather
  // than on release.
  frames.StepSeconds(1.2);
  EXPECT_EQ(log, (std::vector<std::string>{"all"}));
  EXPECT_TRUE(skip->_tweenerMoveUIProgressIcon->enabled());
  EXPECT_TRUE(skip->_sceneObjectEffCommonButtonReaction01->activeSelf());
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/se2d/ui/ui_skip"}));
  input.Release();
  frames.Step();
  // The release after a completed hold must not add a tap.
  EXPECT_EQ(log, (std::vector<std::string>{"all"}));
  EXPECT_FALSE(skip->IsExcuteLongClick());

  skip->SetEnableLongClick(false);
  input.LongPress(at, 1.5);
  // With the long click off, even a 1.5 s hold counts as a tap. The log was not cleared, so the
  // earlier entry comes first.
  EXPECT_EQ(log, (std::vector<std::string>{"all", "tap"}));
}

TEST_F(PressAndDragControllersTest, AGaugeShowsAtOnceWhenHiddenAndEasesOtherwise) {
  engine::Image* image = UiTestScene::MakeImage("Gauge", canvas->transform(), {0, 0}, {100, 10});
  auto* gauge = image->sceneObject()->AddComponent<UICommonGauge>();
  gauge->Hide();
  // 30 / 120 = 0.25 appears at once because the gauge was hidden; the next Show finds it visible
  // and eases instead.
  gauge->Show(30, 120);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  gauge->Show(60, 120);
  frames.Step();
  // The target is 60 / 120 = 0.5, so 0.25 remains. One frame covers 2 / 30 of that, giving about
  // 0.2667.
  EXPECT_NEAR(image->fillAmount(), 0.25f + 0.25f * (2.0f / 30.0f), 1e-4f);
  frames.StepSeconds(5.0);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
}

TEST_F(PressAndDragControllersTest, TheLoopListFillsItsShownRowsAndKeepsThemOnACountOfZero) {
  engine::RectTransform* area = UiTestScene::MakeRect("Scroll", canvas->transform(), {0, 0}, {200, 300});
  auto* scroll = area->sceneObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(UiTestScene::MakeRect("Content", area, {0, 0}, {200, 300}));
  auto* list = engine::SceneObject::CreateWith<engine::RectTransform>("List", canvas->transform())
                   ->AddComponent<UICommonLoopListView>();
  // The list is wired by hand here. Scroll rectangle, row name and builder are in place before the
  // frames in which it starts.
  list->_scrollRect = scroll;
  list->_uiListItemName = "Row";
  list->_uiListItemObject = [](engine::Transform* parent) {
    engine::SceneObject* row = engine::SceneObject::CreateWith<engine::RectTransform>("Row", parent);
    engine::RectTransform::Of(row)->SetSizeDelta({200, 100});
    row->AddComponent<engine::RecyclingListItem>();
    return row;
  };
  std::vector<int> bound;
  list->OnUpdateListItem = [&](engine::RecyclingListItem*, int index) { bound.push_back(index); };
  frames.Step(2);
  ASSERT_NE(list->ListView(), nullptr);
  list->MakeList(20);
  frames.Step();
  ASSERT_FALSE(bound.empty());
  EXPECT_EQ(bound.front(), 0);
  const int shown = list->ListView()->shownItemCount();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 20);
  list->MakeList(0);
  // A count of zero passed straight to MakeList leaves the shown rows as they were.
  EXPECT_EQ(list->ListView()->shownItemCount(), shown);
}

TEST_F(PressAndDragControllersTest, TheEnterStripShowsItsPhasesAndCancels) {
  RecordingStrings strings;
  // Takes the place of the fixture's strings double for this test, so the texts set below are the
  // ones the strip finds.
  ScopedFace<StringsFace> stringsFace{&strings};
  strings.texts["alli_war_matching_entering"] = "Entering in {0}";
  strings.texts["alli_war_matching_btn_cancel"] = "Searching";
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Enter", canvas->transform());
  auto* strip = root->AddComponent<UICommonEnterProcess>();
  auto label = [&](const char* name) {
    return engine::SceneObject::CreateWith<engine::RectTransform>(name, root->transform())
        ->AddComponent<engine::RichTextLabel>();
  };
  // The parts are assigned before the first frame, after which the searching label must already
  // hold its text.
  strip->_entering = label("Entering")->sceneObject();
  strip->_searching = label("Searching")->sceneObject();
  strip->_enteringText = strip->_entering->GetComponent<engine::RichTextLabel>();
  strip->_searchingText = strip->_searching->GetComponent<engine::RichTextLabel>();
  strip->_cancelBtn = UiTestScene::MakeButton("Cancel", root->transform(), {0, -200}, {100, 50});
  int cancels = 0;
  strip->OnClickCancelEvent = [&] { ++cancels; };
  frames.Step();
  EXPECT_EQ(strip->_searchingText->text(), "Searching");
  strip->ShowEntering();
  strip->SetEnteringText("3");
  // The argument replaces {0} in the entering text.
  EXPECT_EQ(strip->_enteringText->text(), "Entering in 3");
  // The two phases exclude each other: showing one hides the other.
  EXPECT_TRUE(strip->_entering->activeSelf());
  EXPECT_FALSE(strip->_searching->activeSelf());
  platform.hasAudioManager = true;
  input.Tap(Centre(strip->_cancelBtn.Get()));
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
}

}  // namespace
