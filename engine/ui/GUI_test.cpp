/*
 * Checks the immediate-mode GUI through a small panel that redraws on each pass and records what
 * happened to it. The fixture creates one panel on an 800 by 600 screen and steps a frame, so
 * every test starts with one finished pass. Simulated touches and mouse clicks then drive the
 * button and the toggle.
 */
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"

namespace engine {
namespace {

// A behaviour that draws a label, a button and a toggle each pass.
class Panel : public Behaviour {
 public:
  int clicks = 0;
  bool on = false;
  // Gains one name per pass, so its size counts the passes in which this panel drew.
  std::vector<std::string> order;
  std::string name = "panel";

 protected:
  void OnEnable() override {
    // The lambda captures this, so OnDisable has to remove it by the id kept here.
    id_ = GUI::AddOnGUI(this, [this] {
      order.push_back(name);
      GUI::Label(Rect(0, 0, 100, 20), "title");
      if (GUI::Button(Rect(10, 30, 100, 30), "press")) ++clicks;
      on = GUI::Toggle(Rect(10, 70, 100, 30), on, "switch");
    });
  }
  void OnDisable() override { GUI::RemoveOnGUI(id_); }

 private:
  int id_ = 0;
};

class GUITest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The height must stay 600 to agree with the helper below. The name before :: still finds the
    // engine's class, as that lookup ignores functions.
    Screen::SetResolution(800, 600);
    panel = SceneObject::Create("Panel")->AddComponent<Panel>();
    frames.Step();
  }
  // The screen point (y up) of a GUI point (y down).
  static Vector2 Screen(float x, float y) { return Vector2(x, 600 - y); }

  Panel* panel = nullptr;
  testing::UiTestInput input{frames};
};

TEST_F(GUITest, EachPassDrawsTheElementsOfEnabledBehavioursAgain) {
  ASSERT_EQ(GUI::Elements().size(), 3u);
  EXPECT_EQ(GUI::Elements()[0].kind, GUIElement::Kind::Label);
  EXPECT_EQ(GUI::Elements()[0].text, "title");
  EXPECT_EQ(GUI::Elements()[1].kind, GUIElement::Kind::Button);
  EXPECT_EQ(GUI::Elements()[2].kind, GUIElement::Kind::Toggle);
  frames.Step();
  EXPECT_EQ(GUI::Elements().size(), 3u);
  // One pass ran in SetUp and one in this test.
  EXPECT_EQ(panel->order.size(), 2u);
  panel->SetEnabled(false);
  frames.Step();
  // The pass still runs with no callbacks left and empties the list.
  EXPECT_TRUE(GUI::Elements().empty());
  EXPECT_EQ(panel->order.size(), 2u);
}

TEST_F(GUITest, AClickIsAPressAndReleaseInsideTheRect) {
  // GUI point (50, 45) is screen point (50, 555). It lies in the button, which spans x 10 to 110
  // and y 30 to 60, and above the toggle, which starts at y 70.
  input.Tap(Screen(50, 45));
  EXPECT_EQ(panel->clicks, 1);
  // Pressed inside, released outside: no click; the other way round neither.
  input.Drag(Screen(50, 45), Screen(400, 400), 2);
  input.Drag(Screen(400, 400), Screen(50, 45), 2);
  EXPECT_EQ(panel->clicks, 1);
  // The toggle flips on each click and keeps its state between clicks.
  input.Tap(Screen(50, 85));
  EXPECT_TRUE(panel->on);
  frames.Step();
  EXPECT_TRUE(panel->on);
  EXPECT_TRUE(GUI::Elements()[2].value);
  input.Tap(Screen(50, 85));
  EXPECT_FALSE(panel->on);
}

TEST_F(GUITest, TheMouseClicksTooAndOneElementTakesAClick) {
  // Both panels use the same rects, so each click falls on two buttons at once. The first panel
  // was added earlier, draws first and takes it.
  Panel* second = SceneObject::Create("Second")->AddComponent<Panel>();
  second->name = "second";
  frames.Step();
  input.SetUseMouse(true);
  input.Tap(Screen(50, 45));
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_EQ(second->clicks, 0);
  EXPECT_EQ(panel->order.back(), "panel");
  EXPECT_EQ(second->order.back(), "second");
}

}  // namespace
}  // namespace engine
