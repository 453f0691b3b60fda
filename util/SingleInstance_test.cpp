#include "util/SingleInstance.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneObject.h"
#include "services/testing/RecordingClientCore.h"
#include "util/Default.h"
#include "util/Singleton.h"

namespace {

class Placed : public engine::Behaviour {};

class Registry {};

class ManagerLike : public Singleton<ManagerLike> {};

class CacheLike : public Default<CacheLike> {};

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset(std::make_shared<engine::ManualClock>());
    SingleInstance<Registry>::Forget();
    CacheLike::ReleaseDefault();
  }
  void TearDown() override {
    SingleInstance<Registry>::Forget();
    CacheLike::ReleaseDefault();
    engine::Engine::Reset();
  }
  static Placed* Place(const char* name) { return engine::SceneObject::Create(name)->AddComponent<Placed>(); }
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
};

// The newest set is handed out; one going away forgets only itself, so a
// screen closing after its successor opened leaves the successor in place.
TEST_F(SingleInstanceTest, ReleaseForgetsOnlyTheInstanceHeld) {
  EXPECT_EQ(SingleInstance<Placed>::Get(), nullptr);
  Placed* first = Place("first");
  Placed* second = Place("second");
  SingleInstance<Placed>::Set(first);
  SingleInstance<Placed>::Set(second);
  SingleInstance<Placed>::Release(first);
  EXPECT_EQ(SingleInstance<Placed>::Get(), second);
  SingleInstance<Placed>::Release(second);
  EXPECT_FALSE(SingleInstance<Placed>::Has());
}

TEST_F(SingleInstanceTest, AComponentIsNoneOnceItsObjectIsGone) {
  Placed* placed = Place("placed");
  SingleInstance<Placed>::Set(placed);
  engine::Object::DestroyImmediate(placed->sceneObject());
  EXPECT_EQ(SingleInstance<Placed>::Get(), nullptr);
}

// Each test's fresh engine starts with no instance and no destroyed mark,
// whatever the test before left behind.
TEST_F(SingleInstanceTest, AnEngineResetForgetsTheInstanceAndTheDestroyedMark) {
  SingleInstance<Placed>::Set(Place("placed"));
  SingleInstance<Placed>::MarkDestroyed();
  engine::Engine::Reset(std::make_shared<engine::ManualClock>());
  EXPECT_FALSE(SingleInstance<Placed>::Has());
  EXPECT_FALSE(SingleInstance<Placed>::WasDestroyed());
}

TEST_F(SingleInstanceTest, FindOrCreateUsesThePlacedOneBeforeMakingOne) {
  Placed* placed = Place("placed");
  bool created = true;
  EXPECT_EQ(SingleInstance<Placed>::FindOrCreate(&created), placed);
  EXPECT_FALSE(created);

  engine::Object::DestroyImmediate(placed->sceneObject());
  Placed* made = SingleInstance<Placed>::FindOrCreate(&created);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(created);
  EXPECT_EQ(made->sceneObject()->name(), "(singleton) Placed");
  EXPECT_EQ(made->sceneObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
  EXPECT_EQ(SingleInstance<Placed>::FindOrCreate(&created), made);
  EXPECT_FALSE(created);
}

// A test puts its own instance in place of a manager's, and the manager's
// access hands it out.
TEST_F(SingleInstanceTest, ATestReplacesAManagersInstance) {
  ManagerLike* made = ManagerLike::Instance();
  auto* stand_in = engine::SceneObject::Create("stand-in")->AddComponent<ManagerLike>();
  SingleInstance<ManagerLike>::Set(stand_in);
  EXPECT_EQ(ManagerLike::Instance(), stand_in);
  EXPECT_NE(made, stand_in);

  engine::Object::DestroyImmediate(stand_in->sceneObject());
  EXPECT_EQ(ManagerLike::Instance(), nullptr);  // destroyed: none until cleared
  ManagerLike::ClearVariablesSingleton();
  EXPECT_EQ(ManagerLike::Instance(), made);  // the placed one is found again
}

// A plain object its owner keeps is referred to, never owned: forgetting it
// leaves it to its owner, and an engine reset does not drop it.
TEST_F(SingleInstanceTest, APlainObjectIsReferredToOrSharedOwned) {
  auto owned = std::make_unique<Registry>();
  SingleInstance<Registry>::Set(owned.get());
  engine::Engine::Reset(std::make_shared<engine::ManualClock>());
  EXPECT_EQ(SingleInstance<Registry>::Get(), owned.get());
  SingleInstance<Registry>::Release(owned.get());
  EXPECT_FALSE(SingleInstance<Registry>::Has());

  std::weak_ptr<CacheLike> cache = CacheLike::getDefaultShared();
  EXPECT_EQ(SingleInstance<CacheLike>::Get(), cache.lock().get());
  CacheLike::ReleaseDefault();
  EXPECT_TRUE(cache.expired());
  EXPECT_FALSE(CacheLike::IsDefault());
}

}  // namespace
