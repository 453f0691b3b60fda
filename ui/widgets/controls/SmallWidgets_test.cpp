/*
 * Checks two small widgets against a scene built in code, with frames stepped and taps sent by
 * hand. The hourglass tests compare angles, first through the static helpers and then on a live
 * object. The button-pair test follows sprites from request to release, using an asset service
 * that holds loads until they are completed and records what is given back. Its steps build on
 * each other, since each icon replaces the one before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingAssets.h"
#include "ui/widgets/controls/HourglassZSpinner.h"
#include "ui/widgets/controls/UIActiveDeactiveButton.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

class SmallWidgetsTest : public widgets_test::WidgetsTestBed {
 protected:
  RecordingAssets assets;
  // Declared after the recorder it points to, so it is destroyed first and never outlives it.
  ScopedFace<AssetsFace> assetsFace{&assets};
};

TEST(HourglassAngles, SnapToTheNearestHalfTurnWithHalvesToEven) {
  struct Case {
    float in, snapped;
  };
  // Halves go to the even multiple of 180: 90 is 0.5 turns and gives 0, 270 is 1.5 and gives 360.
  // The angle is brought into one full turn first, so -30 counts as 330 and snaps to 360, and 450
  // counts as 90 and snaps to 0.
  const Case cases[] = {{90, 0}, {270, 360}, {-30, 360}, {100, 180}, {450, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(HourglassZSpinner::Snap180(c.in), c.snapped) << c.in;
  EXPECT_FLOAT_EQ(HourglassZSpinner::NormalizeAngle(-30), 330);
  EXPECT_FLOAT_EQ(HourglassZSpinner::NormalizeAngle(720), 0);
}

TEST_F(SmallWidgetsTest, AFlipWithoutDurationTurnsHalfWayInOneFrame) {
  engine::SceneObject* glass = engine::SceneObject::CreateWith<engine::RectTransform>("Hourglass", canvas->transform());
  // The object stays inactive while the spinner is configured, so the settings are in place before
  // activation starts it.
  glass->SetActive(false);
  auto* spinner = glass->AddComponent<HourglassZSpinner>();
  spinner->flipDuration = 0.0f;
  spinner->overshoot = 0.0f;
  glass->SetActive(true);
  frames.Step();
  EXPECT_NEAR(HourglassZSpinner::NormalizeAngle(glass->transform()->eulerAngles().z), 180.0f, 0.01f);
}

TEST_F(SmallWidgetsTest, TheContinuousSpinTurnsAtItsRate) {
  engine::SceneObject* glass = engine::SceneObject::CreateWith<engine::RectTransform>("Hourglass", canvas->transform());
  glass->SetActive(false);
  auto* spinner = glass->AddComponent<HourglassZSpinner>();
  spinner->style = HourglassZSpinner::SpinStyle::Continuous;
  spinner->wobbleDegrees = 0.0f;
  glass->SetActive(true);
  // 20 rpm is 120 degrees a second, and 15 steps make half a second, so one step is a thirtieth of
  // a second.
  frames.Step(15);  // half a second at 20 rpm: 60 degrees
  EXPECT_NEAR(HourglassZSpinner::NormalizeAngle(glass->transform()->eulerAngles().z), 60.0f, 0.5f);
}

TEST_F(SmallWidgetsTest, TheTwoLookButtonShowsOneLookAndLoadsAnIconOnce) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Pair", canvas->transform());
  // Awake calls Show, which does nothing while either button is unset. Activating only after the
  // references are filled lets the active look appear on its own.
  root->SetActive(false);
  auto* pair = root->AddComponent<UIActiveDeactiveButton>();
  pair->_activeBtn = UiTestScene::MakeButton("Active", root->transform(), {-100, 0}, {80, 80});
  pair->_deActiveBtn = UiTestScene::MakeButton("DeActive", root->transform(), {100, 0}, {80, 80});
  pair->_activeItemIconImg = UiTestScene::MakeImage("ActiveIcon", pair->_activeBtn->transform(), {0, 0}, {20, 20});
  pair->_deActiveItemIconImg = UiTestScene::MakeImage("DeActiveIcon", pair->_deActiveBtn->transform(), {0, 0}, {20, 20});
  root->SetActive(true);
  EXPECT_TRUE(pair->_activeBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(pair->_deActiveBtn->sceneObject()->activeSelf());
  int presses = 0;
  pair->SetButtonEvent([&] { ++presses; }, UIActiveDeactiveButton::Type::Active, UISoundType::ButtonClick);
  frames.Step();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(pair->_activeBtn->sceneObject())));
  EXPECT_EQ(presses, 1);

  pair->SetItemIcon("UI/Mirel/Item_Icon/i_gold.png");
  // The repeated name matches the one already requested, so only a single load is pending.
  pair->SetItemIcon("UI/Mirel/Item_Icon/i_gold.png");
  EXPECT_EQ(assets.pending.size(), 1u);
  assets.CompleteAll();
  ASSERT_NE(pair->_deActiveItemIconImg->sprite(), nullptr);
  EXPECT_EQ(pair->_deActiveItemIconImg->sprite()->name(), "UI/Mirel/Item_Icon/i_gold.png");
  pair->Show(UIActiveDeactiveButton::Type::DeActive);
  EXPECT_FALSE(pair->_activeBtn->sceneObject()->activeSelf());

  // A later icon replaces the shown one, which goes back once; an icon
  // superseded before it lands goes back as soon as it lands.
  pair->SetItemIcon("UI/Mirel/Item_Icon/i_ruby.png");
  pair->SetItemIcon("UI/Mirel/Item_Icon/i_pearl.png");
  // Both loads land here. Ruby's request number is no longer the latest, so its sprite is released
  // without being shown, while pearl replaces gold on both images.
  assets.CompleteAll();
  EXPECT_EQ(pair->_activeItemIconImg->sprite()->name(), "UI/Mirel/Item_Icon/i_pearl.png");
  // Two images showed gold, yet one load may be given back only once.
  EXPECT_EQ(std::count(assets.released.begin(), assets.released.end(), "UI/Mirel/Item_Icon/i_gold.png"), 1);
  EXPECT_EQ(std::count(assets.released.begin(), assets.released.end(), "UI/Mirel/Item_Icon/i_ruby.png"), 1);
  // Destroying the pair must hand back the sprite still on show.
  engine::Object::DestroyImmediate(root);
  EXPECT_EQ(std::count(assets.released.begin(), assets.released.end(), "UI/Mirel/Item_Icon/i_pearl.png"), 1);
}

}  // namespace
