// The boss preview: one boss at a time (the same key loads nothing, a
// missing row changes nothing), framed as at least five units high, turned
// to the viewer, and sized to the screen; it goes with its component.
#include "features/dungeons/instant/InstantDungeonBossModel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Builds the preview on a bare object over two boss rows, 3101 and 3102. RecordingActors stands in
// for the actor service and leaves a model unloaded until a test calls FinishLoading.
class InstantDungeonBossModelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameActorData", R"([
          {"key": 3101, "stringKey": "golem"},
          {"key": 3102, "stringKey": "wyrm"}])")
        .Open();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("BossModel");
    preview = InstantDungeonBossModel::Build(*root);
  }
  int Spawns() const { return actors.Count("SpawnDummyActor"); }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  engine::SceneObject* root = nullptr;
  InstantDungeonBossModel* preview = nullptr;
};

TEST_F(InstantDungeonBossModelTest, TheSameKeyLoadsOnceAndAnotherReplacesTheBoss) {
  int finished = 0;
  preview->ApplyModel(3101, [&finished] { ++finished; });
  // The id is known as soon as the spawn returns, before the model has loaded, and FinishLoading
  // needs it below.
  const std::int64_t golem = preview->DummyActor();
  ASSERT_NE(golem, 0);
  EXPECT_EQ(actors.dummies.at(golem).actorType, InstantDungeonBossModel::kActorTypeMonster);
  preview->ApplyModel(3101, nullptr);
  EXPECT_EQ(Spawns(), 1) << "the same boss is loaded once";
  preview->ApplyModel(9999, nullptr);
  preview->ApplyModel(0, nullptr);
  EXPECT_EQ(preview->DummyActor(), golem) << "a missing row or no key changes nothing";

  // Set before loading finishes, because OnModelLoaded reads the height at that moment; 2 lies
  // below the minimum of 5.
  actors.modelHeight = 2.0f;
  actors.FinishLoading(golem);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(preview->actorModelHeight, InstantDungeonBossModel::kMinModelHeight) << "framed as five units high";
  EXPECT_TRUE(actors.Has(fmt::format("DoIdle({},{},false)", golem, ActorsFace::kIdlePlayTypeNone)));
  EXPECT_TRUE(actors.Has(fmt::format("SetMoveEnabled({},false)", golem)));

  preview->ApplyModel(3102, nullptr);
  EXPECT_TRUE(actors.Has(fmt::format("RemoveDummyActor({})", golem))) << "the golem makes way";
  EXPECT_NE(preview->DummyActor(), golem);
  EXPECT_EQ(preview->LoadedActorKey(), 3102);
  const std::int64_t wyrm = preview->DummyActor();
  // The wyrm never finished loading, so this also covers removing a preview that is still waiting
  // for its model.
  engine::SceneObject::Destroy(root);
  frames.Step();
  EXPECT_TRUE(actors.Has(fmt::format("RemoveDummyActor({})", wyrm))) << "the preview goes with its component";
}

TEST_F(InstantDungeonBossModelTest, ThePreviewIsSizedToTheScreen) {
  // Puts the camera's 512x512 render texture into the picture; without a texture SetResolution
  // returns before it sets a size.
  preview->ApplyModel(3101, nullptr);
  struct Case {
    int width, height;
    float side;
  };
  // 2400x1080 has a ratio of 2.22, wider than 1.7778, so the height decides: 1080 / 1080 is 1 and
  // the side stays 512. 1600x1200 is narrower, so the side shrinks with the width.
  for (const Case c : {Case{2400, 1080, 512.0f}, Case{1600, 1200, 512.0f * 1600.0f / 1920.0f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    preview->SetResolution();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(root)->sizeDelta().x, c.side) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(root)->sizeDelta().y, c.side);
  }
}

}  // namespace
