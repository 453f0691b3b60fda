#include "actor/MirelCheckCondition.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/framework/UIFadeInOut.h"

namespace {

class MirelCheckConditionTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    MirelHelper::mirelMainScene = nullptr;
    EngineTest::TearDown();
  }
};

// Only a black screen meant to stay (a fade-out only) of the main scene's
// fade view counts; none without a main scene or its fade view.
TEST_F(MirelCheckConditionTest, OnlyTheMainScenesStayingBlackScreenCounts) {
  EXPECT_FALSE(MirelCheckCondition::IsCutSceneOnlyFade()) << "no main scene";
  engine::SceneObject* root = engine::SceneObject::Create("MirelMainScene");
  root->SetActive(false);
  auto* scene = root->AddComponent<MirelMainScene>();
  MirelHelper::mirelMainScene = scene;
  EXPECT_FALSE(MirelCheckCondition::IsCutSceneOnlyFade()) << "no fade view";
  UIFadeInOut* fade = UIFadeInOut::Create(root->transform());
  scene->SetUIFadeInOut(fade);
  fade->FadeOut(nullptr, 0.0f, false);
  EXPECT_FALSE(MirelCheckCondition::IsCutSceneOnlyFade());
  fade->FadeOut(nullptr, 0.0f, true);
  EXPECT_TRUE(MirelCheckCondition::IsCutSceneOnlyFade());
  fade->Stop();
  EXPECT_FALSE(MirelCheckCondition::IsCutSceneOnlyFade());
}

}  // namespace
