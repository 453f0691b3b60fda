/*
 * Exercises the pick window with simulated pointer input on a board small enough to work out the
 * expected pixels by hand. SetUp builds the window from separate parts, fills a 4 by 2 board,
 * shows the window and steps one frame. The tests press, move and release at points given in the
 * board's own space, stepping a frame after each input so that the window's Update sees it.
 * Reported colours collect in picked_, and hidden_ counts the runs of the callback given to Show.
 */
#include "core/create/UIColorPickWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/testing/RecordingPlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/camera/Screen.h"

namespace {

using engine::testing::UiTestScene;

class ColorPickWindowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(800, 600);
    engine::Canvas* canvas = UiTestScene::MakeCanvas("canvas");
    window_ = engine::SceneObject::CreateWith<engine::RectTransform>("UIColorPickWindow", canvas->transform())
                  ->AddComponent<UIColorPickWindow>();
    // The board is 100 by 50 around its middle, so its own space runs from -50 to 50 across and
    // from -25 to 25 upwards.
    board_ = UiTestScene::MakeImage("board", window_->transform(), engine::Vector2(0, 0), engine::Vector2(100, 50));
    selector_ = engine::SceneObject::CreateWith<engine::RectTransform>("selector", board_->transform())->transform();
    window_->_colorPickBoard = board_;
    window_->_colorPickSelectorImg = selector_;
    // A 4 x 2 board: pixel (x, y) has red x / 10 and green y / 10.
    window_->boardTexture.width = 4;
    window_->boardTexture.height = 2;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) window_->boardTexture.pixels.push_back(engine::Color(x / 10.0f, y / 10.0f, 0, 1));
    window_->_onPickedColor = [this](const engine::Color& c) { picked_.push_back(c); };
    window_->Show([this] { ++hidden_; });
    // The first frame runs Start, which copies the pixels and the size; the board must be filled
    // before this, and the width and height are read after it.
    frames.Step();
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  // The screen point of a point in the board's own space.
  engine::Vector2 Screen(float x, float y) const {
    // Goes by way of world space and drops z, which relies on world and screen coordinates being
    // the same on this overlay canvas.
    const engine::Vector3 w = board_->transform()->TransformPoint(engine::Vector3(x, y, 0));
    return engine::Vector2(w.x, w.y);
  }

  RecordingPlatform sound_;
  // Declared after the recorder so that it is destroyed before it.
  ScopedFace<PlatformFace> sound_Face{&sound_};
  UIColorPickWindow* window_ = nullptr;
  engine::Image* board_ = nullptr;
  engine::Transform* selector_ = nullptr;
  std::vector<engine::Color> picked_;
  int hidden_ = 0;
  engine::testing::UiTestInput input_{frames, true};
};

TEST_F(ColorPickWindowTest, ShowHidesTheSelectorAndActivates) {
  EXPECT_TRUE(window_->sceneObject()->activeSelf());
  EXPECT_FALSE(selector_->sceneObject()->activeSelf());
  EXPECT_EQ(window_->Width(), 4);
  EXPECT_EQ(window_->Height(), 2);
}

// Row and column follow from the offset to the lower left corner: y = -20 lies 5 of 50 units up, 5
// / 50 * 2 = 0.2, so row 0; x = 30 lies 80 of 100 units across, 80 / 100 * 4 = 3.2, so column 3.
// Red 0.3 and green 0.1 then identify pixel (3, 1).
TEST_F(ColorPickWindowTest, DraggingReportsThePixelUnderThePointerEveryFrame) {
  input_.Press(Screen(-40, -20));  // texture (0.4, 0.4) -> pixel (0, 0)
  frames.Step();
  ASSERT_EQ(picked_.size(), 1u);
  EXPECT_TRUE(selector_->sceneObject()->activeSelf());
  // The mark is a child of the board, so its local x is the same -40 that was pressed.
  EXPECT_NEAR(selector_->localPosition().x, -40.0f, 1e-3);
  input_.MoveTo(Screen(30, 10));  // (3.2, 1.4) -> pixel (3, 1)
  frames.Step();
  ASSERT_EQ(picked_.size(), 2u);
  EXPECT_NEAR(picked_[1].r, 0.3f, 1e-5);
  EXPECT_NEAR(picked_[1].g, 0.1f, 1e-5);
  // Leaving the board keeps the last colour.
  input_.MoveTo(Screen(80, 10));
  frames.Step();
  EXPECT_EQ(picked_.size(), 2u);
  EXPECT_NEAR(window_->CurrentColor().r, 0.3f, 1e-5);
  // The pointer has left the board with the button still held; leaving alone must not close the
  // window.
  EXPECT_EQ(hidden_, 0);
  // Releasing on the board clicks and closes.
  input_.MoveTo(Screen(0, 0));
  frames.Step();
  input_.Release();
  frames.Step();
  EXPECT_EQ(hidden_, 1);
  EXPECT_FALSE(window_->sceneObject()->activeSelf());
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/UI_common_click"));
}

TEST_F(ColorPickWindowTest, PressAndReleaseOutsideClosesWithoutColourOrSound) {
  // x = 200 lies well beyond the right edge at 50. The release there still closes the window, and
  // the current colour keeps its initial white.
  input_.Press(Screen(200, 0));
  frames.Step();
  input_.Release();
  frames.Step();
  EXPECT_TRUE(picked_.empty());
  EXPECT_EQ(hidden_, 1);
  EXPECT_FALSE(sound_.Played("event:/es2d/ui/UI_common_click"));
  EXPECT_FLOAT_EQ(window_->CurrentColor().r, 1.0f);
}

TEST_F(ColorPickWindowTest, RightAndTopEdgesAreOutside) {
  // x = 50 and y = 25 are the excluded edges; as columns and rows they would be 4 and 2, both one
  // past the last.
  input_.Press(Screen(50, 0));
  frames.Step();
  input_.MoveTo(Screen(0, 25));
  frames.Step();
  EXPECT_TRUE(picked_.empty());
  // The lower left corner belongs to the board and maps to pixel (0, 0), the first pick of this
  // test.
  input_.MoveTo(Screen(-50, -25));
  frames.Step();
  EXPECT_EQ(picked_.size(), 1u);
}

TEST_F(ColorPickWindowTest, WithoutSelectorThePointerIsIgnored) {
  // Update returns before it looks at the button when the mark is missing, so neither the press
  // nor the release has an effect.
  window_->_colorPickSelectorImg = nullptr;
  input_.Press(Screen(0, 0));
  frames.Step();
  input_.Release();
  frames.Step();
  EXPECT_TRUE(picked_.empty());
  EXPECT_EQ(hidden_, 0);
  EXPECT_TRUE(window_->sceneObject()->activeSelf());
}

}  // namespace

namespace {

// The made window: hidden, with every part the picking needs, and a board of
// hues across and from dark at the bottom row to full at the top row.
TEST_F(ColorPickWindowTest, TheMadeWindowCarriesItsPartsAndAHueBoard) {
  UIColorPickWindow* made = UIColorPickWindow::Create(nullptr);
  EXPECT_FALSE(made->sceneObject()->activeSelf());
  EXPECT_NE(made->_colorPickBoard.Get(), nullptr);
  EXPECT_NE(made->_colorPickSelectorImg.Get(), nullptr);
  EXPECT_NE(made->_closeBtn.Get(), nullptr);
  EXPECT_NE(made->_descText.Get(), nullptr);
  const UIColorPickWindow::BoardPixels& board = made->boardTexture;
  ASSERT_EQ(board.width, 16);
  ASSERT_EQ(board.pixels.size(), 16u * 16u);
  // Pixels are stored from the bottom row up, so index 15 * 16 = 240 starts the top row, where the
  // value is 16 / 16.
  EXPECT_EQ(board.pixels[15 * 16], engine::Color(1, 0, 0, 1)) << "top left: full red";
  EXPECT_EQ(board.pixels[0], engine::Color(1.0f / 16, 0, 0, 1)) << "bottom left: dark red";
  // Column 8 of 16 is hue 0.5, which is cyan.
  EXPECT_EQ(board.pixels[15 * 16 + 8], engine::Color(0, 1, 1, 1)) << "half way across: cyan";
}

}  // namespace
