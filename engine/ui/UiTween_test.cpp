/*
 * Drives the UI tween helpers on a manual clock and reads the results back from real components.
 * The fixture fixes the frame delta at 0.1 s, so a count of steps translates directly into tween
 * time, and it provides the canvas that holds the images. Each test starts tweens, steps the
 * frames and checks the values reached; the last one also checks that destroying the target ends
 * its tween.
 */
#include "engine/ui/UiTween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using testing::UiTestScene;

class UiTweenTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    frames.SetFrameDelta(0.1);
    canvas = UiTestScene::MakeCanvas("Canvas");
  }
  Canvas* canvas = nullptr;
};

TEST_F(UiTweenTest, AnchoredPositionAndCanvasGroupAlpha) {
  Image* image = UiTestScene::MakeImage("panel", canvas->transform(), {0, 0}, {100, 100});
  RectTransform* rt = image->rectTransform();
  CanvasGroup* group = image->sceneObject()->AddComponent<CanvasGroup>();
  int faded = 0;
  // Five steps of 0.1 s are half of this 1 s tween, and linear easing makes that half the
  // distance: (50, -25).
  UiTween::MoveAnchored(rt, {100, -50}, 1.0f).SetEase(Ease::Linear);
  UiTween::Alpha(group, 0.0f, 0.5f).SetOnComplete([&] { ++faded; });
  frames.Step(5);
  EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition().y, -25.0f, 1e-3);
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-5);
  EXPECT_EQ(faded, 1);
  EXPECT_TRUE(Tween::IsTweening(rt));
  // The move was started on the rect frame, yet it is also found through the scene object that
  // owns it.
  EXPECT_TRUE(Tween::IsTweening(image->sceneObject()));
  // The count is 1 because the 0.5 s alpha tween has already finished, leaving just the move.
  EXPECT_EQ(Tween::Cancel(rt), 1);  // cancelling by the rect frame
  frames.Step(10);
  // Ten more steps would have completed the move, so an unchanged x shows that the cancel left the
  // value where it was.
  EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 1e-3);
}

TEST_F(UiTweenTest, GraphicColourAlphaAndSize) {
  Image* image = UiTestScene::MakeImage("icon", canvas->transform(), {0, 0}, {100, 100});
  image->SetColor(Color(1, 0, 0, 1));
  UiTween::Alpha(image->rectTransform(), 0.2f, 1.0f).SetFrom(1.0f);
  // OutBack overshoots its target on the way, so the size is checked only at the end of the full
  // second.
  UiTween::Size(image->rectTransform(), {200, 50}, 1.0f).SetEase(Ease::OutBack);
  frames.Step(10);
  EXPECT_EQ(image->color(), Color(1, 0, 0, 0.2f));  // RGB kept
  EXPECT_NEAR(image->rectTransform()->sizeDelta().x, 200.0f, 1e-3);
  UiTween::Tint(image, Color::Blue(), 0.2f);
  frames.Step(2);
  EXPECT_EQ(image->color(), Color::Blue());
}

TEST_F(UiTweenTest, SpriteSequenceAndDestroyedTargets) {
  // Holds the sprites for the whole test, while the sequence receives only Ref handles to them.
  std::vector<std::unique_ptr<Sprite>> owned;
  std::vector<Ref<Sprite>> sprites;
  for (int i = 0; i < 4; ++i) {
    owned.push_back(std::make_unique<Sprite>("frame" + std::to_string(i), 8, 8));
    sprites.emplace_back(owned.back().get());
  }
  Image* image = UiTestScene::MakeImage("anim", canvas->transform(), {0, 0}, {100, 100});
  UiTween::SpriteSequence(image, sprites, 0.1f);
  frames.SetFrameDelta(0.05);
  frames.Step(5);  // 0.25 s: the third frame
  EXPECT_EQ(image->sprite(), owned[2].get());
  Object::Destroy(image->sceneObject());
  frames.Step(10);
  EXPECT_EQ(Tween::activeCount(), 0);
}

}  // namespace
}  // namespace engine
