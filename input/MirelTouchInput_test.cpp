#include "input/MirelTouchInput.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorldMap.h"

namespace {

using engine::testing::UiTestScene;

class MirelTouchInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    UiTestScene::MakeEventSystem();
    engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    button = UiTestScene::MakeImage("Button", canvas->transform(), {0, 0}, {100, 100});
    input = engine::SceneObject::Create("Main Camera")->AddComponent<MirelTouchInput>();
  }
  void TearDown() override { engine::Engine::Reset(); }

  engine::Vector3 OnButton() const {
    const engine::Vector2 c = UiTestScene::CentreOf(engine::RectTransform::Of(button));
    return {c.x, c.y, 0};
  }

  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  engine::Image* button = nullptr;
  MirelTouchInput* input = nullptr;
};

TEST_F(MirelTouchInputTest, AUiHitCountsAsOverUiUnlessTheOpenWorldMapsFieldMapLetsItThrough) {
  EXPECT_TRUE(input->IsOverGuiComponent(OnButton()));
  EXPECT_FALSE(input->IsOverGuiComponent({5000, 5000, 0}));  // no UI there
  worldMap.ignoreOverGui = [](const engine::Vector3&) { return true; };
  EXPECT_FALSE(input->IsOverGuiComponent(OnButton()));
}

}  // namespace
