/*
 * Exercises five small UI components on a test canvas: a guarded toggle, a pull scroll view, a
 * dropdown, a blinking alpha and a progress fill. SetUp makes the event system and the canvas
 * first, since the tests put their widgets under that canvas. The toggle and scroll tests act
 * through simulated pointer input, while the others call the component directly. Where time
 * matters, the test steps frames by hand, so the results do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CustomDropdown.h"
#include "ui/framework/ElementAlphaAnimation.h"
#include "ui/framework/ElementProgressCircle.h"
#include "ui/framework/UIPullToScrollRect.h"
#include "ui/framework/UIToggle.h"

namespace small_widgets_test {

using engine::RectTransform;
using engine::Vector2;
using engine::testing::UiTestInput;
using engine::testing::UiTestScene;

class SmallWidgets : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }
  engine::Canvas* canvas = nullptr;
  UiTestInput input{frames};
};

TEST_F(SmallWidgets, AGuardedToggleTakesAClickOnlyWhileItsCheckAllows) {
  struct Case {
    const char* name;
    int check;  // -1 no check, 0 refuses, 1 allows
    bool on;
  };
  for (const Case& c : {Case{"no check", -1, true}, Case{"refused", 0, false}, Case{"allowed", 1, true}}) {
    SCOPED_TRACE(c.name);
    engine::Image* box = UiTestScene::MakeImage(c.name, canvas->transform(), {0, 0}, {100, 100});
    auto* toggle = box->sceneObject()->AddComponent<UIToggle>();
    // Every case starts from off, so ending up on can only come from the tap.
    toggle->SetIsOnWithoutNotify(false);
    int asked = 0;
    // With no check the function stays unset, and the toggle must accept the click without calling
    // it.
    if (c.check >= 0) toggle->_checkToggle = [&asked, allow = c.check == 1] {
      ++asked;
      return allow;
    };
    input.Tap(UiTestScene::CentreOf(RectTransform::Of(box)));
    EXPECT_EQ(toggle->isOn(), c.on);
    // Exactly one call per tap: a check with side effects, such as opening a notice, must not run
    // twice for one click.
    EXPECT_EQ(asked, c.check >= 0 ? 1 : 0);
    // The boxes of all cases share one position, so this one has to be gone before the next case
    // taps there.
    engine::Object::DestroyImmediate(box->sceneObject());
  }
}

TEST_F(SmallWidgets, APullScrollViewReportsDraggingFromTheStartOfADragToItsEnd) {
  engine::Image* area = UiTestScene::MakeImage("Scroll", canvas->transform(), {0, 0}, {400, 400});
  RectTransform* content = UiTestScene::MakeRect("Content", area->transform(), {0, 0}, {400, 1200});
  auto* scroll = area->sceneObject()->AddComponent<UIPullToScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(area));
  EXPECT_FALSE(scroll->Dragging());
  input.Press(centre);
  frames.Step();
  // The pointer moves 120 units in two halves with a frame after each, so the drag is under way,
  // not just pressed, when Dragging is read.
  input.MoveTo(centre + Vector2(0, 60));
  frames.Step();
  input.MoveTo(centre + Vector2(0, 120));
  frames.Step();
  EXPECT_TRUE(scroll->Dragging());
  input.Release();
  frames.Step();
  EXPECT_FALSE(scroll->Dragging());
}

TEST_F(SmallWidgets, AnOpenDropdownListIsDrawnAboveOtherCanvases) {
  engine::Image* box = UiTestScene::MakeImage("Dropdown", canvas->transform(), {0, 200}, {300, 40});
  auto* dropdown = box->sceneObject()->AddComponent<CustomDropdown>();
  dropdown->AddOptions(std::vector<std::string>{"low", "high"});
  dropdown->Show();
  // The list is looked up under the dropdown itself, so it is the canvas sorting checked below,
  // not a move to another parent, that puts it on top.
  engine::Transform* list = box->transform()->Find("Dropdown List");
  ASSERT_NE(list, nullptr);
  auto* listCanvas = list->sceneObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(listCanvas, nullptr);
  EXPECT_TRUE(listCanvas->overrideSorting());
  EXPECT_EQ(listCanvas->sortingOrder(), 1000);
}

TEST_F(SmallWidgets, ABlinkFallsToClearAndRisesBackAndStoppingLeavesItOpaque) {
  engine::Image* image = UiTestScene::MakeImage("Blink", canvas->transform(), {0, 0}, {50, 50});
  auto* blink = image->sceneObject()->AddComponent<Core::UI::View::Element::ElementAlphaAnimation>();
  blink->A = 255;
  blink->D = 1.0f;
  // A quarter of a second per frame against a D of 1 makes each step change the alpha by 0.25.
  frames.SetFrameDelta(0.25);
  blink->Play();  // its first step runs at once, before any frame time passed
  std::vector<float> alphas{image->color().a};
  for (int i = 0; i < 7; ++i) {
    frames.Step();
    alphas.push_back(image->color().a);
  }
  // Four steps take the alpha from 1 to 0 and the next three bring it back to 0.75; with the value
  // read before the first step that makes eight samples.
  const std::vector<float> expected{1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f};
  ASSERT_EQ(alphas.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << i;
  blink->Stop();
  frames.Step();
  EXPECT_FLOAT_EQ(image->color().a, 255.0f);  // the integer itself: opaque
}

TEST_F(SmallWidgets, AProgressFillClampsItsValueAndReportsTheValueAskedFor) {
  engine::Image* image = UiTestScene::MakeImage("Fill", canvas->transform(), {0, 0}, {50, 50});
  auto* circle = image->sceneObject()->AddComponent<Core::UI::View::Element::ElementProgressCircle>();
  circle->image = image;
  std::vector<double> reported;
  circle->OnValueInput.Add([&](double v) { reported.push_back(v); });
  circle->SetMin(0)->SetMax(10);
  struct Case {
    double asked;
    bool report;
    double stored;
    float fill;
  };
  // With the range 0 to 10, 15 is stored as 10 and fills 1.0, -3 is stored as 0 and fills nothing,
  // and 2.5 is kept and fills 2.5 / 10 = 0.25.
  for (const Case& c : {Case{15, true, 10, 1.0f}, Case{-3, false, 0, 0.0f}, Case{2.5, true, 2.5, 0.25f}}) {
    SCOPED_TRACE(c.asked);
    circle->SetValue(c.asked, c.report);
    EXPECT_DOUBLE_EQ(circle->Value, c.stored);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.fill);
  }
  // Listeners get 15, the value before clamping, and the -3 is absent because its case asked for
  // no report.
  EXPECT_EQ(reported, (std::vector<double>{15, 2.5}));
  // A maximum below the value pulls the value down with it.
  circle->SetMax(2);
  // The last case left 2.5, which is above the new maximum of 2.
  EXPECT_DOUBLE_EQ(circle->Value, 2);
}

}  // namespace small_widgets_test
