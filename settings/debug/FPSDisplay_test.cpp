/*
 * Checks the frame-time label through the GUI elements a stepped frame leaves behind, and the
 * smoothing through the component's public field. The frame length is set by the test, so the
 * results do not depend on the machine's speed.
 */
#include "settings/debug/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GUI.h"

namespace {

class FPSDisplayTest : public engine::testing::EngineTest {};

TEST_F(FPSDisplayTest, TheLabelIsTwoPercentOfTheScreenHighAtTheTopLeftInDarkBlue) {
  engine::Screen::SetResolution(1920, 1080);
  auto* display = engine::SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
  frames.Step();
  ASSERT_EQ(engine::GUI::Elements().size(), 1u);
  const engine::GUIElement& label = engine::GUI::Elements()[0];
  EXPECT_EQ(label.kind, engine::GUIElement::Kind::Label);
  // The height uses integer division: 1080 * 2 / 100 is 21, not 21.6.
  EXPECT_EQ(label.rect, engine::Rect(0, 0, 1920, 21));
  EXPECT_EQ(label.style.fontSize, 21);
  EXPECT_EQ(label.style.alignment, engine::TextAnchor::UpperLeft);
  EXPECT_EQ(label.style.textColor, engine::Color(0, 0, 0.5f, 1));
  EXPECT_EQ(label.text, FPSDisplay::Text(display->deltaTime));
  display->SetEnabled(false);
  // Another frame is needed to show that the disabled label is no longer drawn.
  frames.Step();
  EXPECT_TRUE(engine::GUI::Elements().empty());
}

TEST_F(FPSDisplayTest, TheFrameTimeIsSmoothedTowardsTheFramesOwn) {
  frames.SetFrameDelta(0.05);
  auto* display = engine::SceneObject::Create("FPS")->AddComponent<FPSDisplay>();
  frames.Step();
  frames.Step();
  const float afterTwo = display->deltaTime;
  EXPECT_GT(afterTwo, 0.0f);
  EXPECT_LT(afterTwo, 0.05f);
  // Each frame leaves 0.9 of the gap, so after 200 more the rest is far below the tolerance.
  frames.Step(200);
  EXPECT_NEAR(display->deltaTime, 0.05f, 0.001f);
  EXPECT_EQ(FPSDisplay::Text(0.05f), "50.0 ms (20 fps)");
  // Zero takes the guarded branch instead of dividing.
  EXPECT_EQ(FPSDisplay::Text(0.0f), "0.0 ms (0 fps)");
}

}  // namespace
