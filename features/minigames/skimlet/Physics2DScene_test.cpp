#include "features/minigames/skimlet/Physics2DScene.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/Rigidbody2D.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kNear = 1e-5f;

// A body falling at one unit a second onto where a floor box may be: one
// step takes it 0.1 down, into a floor 0.9 below it by 0.2.
class Physics2DSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::SceneObject::Create("Root");
    scene = root->AddComponent<Physics2DScene>();
    scene->gravity = 0.0f;
    bird = engine::SceneObject::Create("Bird", root->transform());
    body = bird->AddComponent<Rigidbody2D>();
    bird->AddComponent<BoxCollider2D>();
    Fall();
  }

  engine::SceneObject* Floor(engine::Transform* parent) {
    engine::SceneObject* floor = engine::SceneObject::Create("Floor", parent);
    floor->transform()->SetPosition({0.0f, -0.9f, 0.0f});
    floor->AddComponent<BoxCollider2D>();
    return floor;
  }
  void Fall() {
    bird->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    body->velocity = {0.0f, -1.0f};
  }
  float BirdY() const { return bird->transform()->position().y; }

  engine::SceneObject* root = nullptr;
  Physics2DScene* scene = nullptr;
  engine::SceneObject* bird = nullptr;
  Rigidbody2D* body = nullptr;
};

TEST_F(Physics2DSceneTest, ABoxMadeAfterTheFirstStepsStopsTheBody) {
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);
  Fall();
  Floor(root->transform());
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.1f, kNear);  // pushed out along the shorter overlap
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
}

TEST_F(Physics2DSceneTest, ADestroyedBoxNoLongerStopsTheBody) {
  engine::SceneObject* floor = Floor(root->transform());
  scene->Step(kStep);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
  engine::Object::Destroy(floor);
  frames.Step();
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);
  EXPECT_FLOAT_EQ(body->velocity.y, -1.0f);
}

TEST_F(Physics2DSceneTest, ABoxSwitchedOffTakesNoPartUntilSwitchedOnAgain) {
  engine::SceneObject* floor = Floor(root->transform());
  floor->SetActive(false);
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);
  floor->SetActive(true);
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.1f, kNear);
  floor->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);
}

TEST_F(Physics2DSceneTest, OnlyWhatStandsUnderTheRootTakesPart) {
  engine::SceneObject* elsewhere = engine::SceneObject::Create("Elsewhere");
  Floor(elsewhere->transform());
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);  // a box outside the root stops nothing
  bird->transform()->SetParent(elsewhere->transform());
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.0f, kNear);  // a body moved out of the root is not moved
  EXPECT_FLOAT_EQ(body->velocity.y, -1.0f);
}

TEST_F(Physics2DSceneTest, ABodyDestroyedIsLeftOut) {
  Floor(root->transform());
  engine::Object::Destroy(body);
  frames.Step();
  bird->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.0f, kNear);
}

}  // namespace
