#include "features/minigames/skimlet/Physics2DScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/Physics2DBehaviour.h"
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

// The frame an obstacle goes and another object comes under the root, as
// when the game drops one obstacle and makes the next.
TEST_F(Physics2DSceneTest, ABoxDestroyedAsAnotherObjectChangesParentIsLeftOut) {
  engine::SceneObject* floor = Floor(root->transform());
  scene->Step(kStep);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
  engine::Object::Destroy(floor);
  engine::SceneObject::Create("Other")->transform()->SetParent(root->transform());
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

// Tells the names of the triggers its object enters, in the order told.
class TriggerNames : public Physics2DBehaviour {
 public:
  void OnTriggerEnter2D(BoxCollider2D* other) override { names.push_back(other->sceneObject()->name()); }
  std::vector<std::string> names;
};

// Boxes are tested in the root's tree order, whatever order they woke in:
// one made later under an earlier object comes before those after it, one
// made as the last object comes last.
TEST_F(Physics2DSceneTest, BoxesAreTestedInTreeOrderWhateverOrderTheyWokeIn) {
  auto* heard = bird->AddComponent<TriggerNames>();
  engine::SceneObject* holder = engine::SceneObject::Create("Holder", root->transform());
  const auto trigger = [](const char* name, engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<BoxCollider2D>()->isTrigger = true;
  };
  trigger("A", holder->transform());
  trigger("B", root->transform());
  scene->Step(kStep);
  EXPECT_EQ(heard->names, (std::vector<std::string>{"A", "B"}));
  trigger("C", holder->transform());
  trigger("D", root->transform());
  heard->names.clear();
  for (const char* name : {"A", "B"}) engine::Object::DestroyImmediate(root->transform()->FindDeep(name)->sceneObject());
  trigger("A", holder->transform());
  trigger("B", root->transform());
  scene->Step(kStep);
  EXPECT_EQ(heard->names, (std::vector<std::string>{"C", "A", "D", "B"}));
}

// The scene finds again which boxes stand under the root when an object
// changes parent: here the box's own parent, not the box, moves out and in.
TEST_F(Physics2DSceneTest, ABoxWhoseParentMovesOutOfTheRootAndBackStopsTheBodyOnlyWhileUnderIt) {
  engine::SceneObject* holder = engine::SceneObject::Create("Holder", root->transform());
  Floor(holder->transform());
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.1f, kNear);
  engine::SceneObject* elsewhere = engine::SceneObject::Create("Elsewhere");
  holder->transform()->SetParent(elsewhere->transform());
  frames.Step();  // the contact ends while the box is away
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), -0.1f, kNear);
  holder->transform()->SetParent(root->transform());
  Fall();
  scene->Step(kStep);
  EXPECT_NEAR(BirdY(), 0.1f, kNear);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);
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
