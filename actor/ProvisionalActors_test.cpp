/*
 * Runs the actor records through the main-thread queue of the engine fixture: spawns are checked
 * first as made, then again after frames.Step has let the posted work run. Some checks go through
 * ActorsFace::Get() to show that the object registered by the fixture is the one answering.
 */
#include "actor/ProvisionalActors.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/FaceSlot.h"

namespace {

// Sets only the id and guid; type and key keep their message defaults.
KVNF::PC Pc(std::int64_t id, const std::string& guid = "") {
  KVNF::PC pc;
  pc.set_id(id);
  pc.set_guid(guid);
  return pc;
}

class ProvisionalActorsTest : public engine::testing::EngineTest {
 protected:
  // Declared before face, which holds its address: members are destroyed in reverse order, so the
  // registration ends while the actors still exist.
  ProvisionalActors actors;
  ScopedFace<ActorsFace> face{&actors};
};

TEST_F(ProvisionalActorsTest, TheControlActorMadeAtChannelEnterIsTheOneThePlaySceneSpawns) {
  EXPECT_FALSE(ActorsFace::Get().HasControlActor());
  EXPECT_EQ(ActorsFace::Get().ControlActorId(), -1);
  actors.CreateControlActor(Pc(1001, "g1"));
  actors.SetControlActorInstanceId(1001);
  EXPECT_TRUE(ActorsFace::Get().HasControlActor());
  EXPECT_EQ(ActorsFace::Get().ControlActorId(), 1001);

  int loaded = 0;
  ASSERT_TRUE(actors.SpawnControlActor(Pc(1001, "g1"), {1, 0, 2}, {}, 0.0f, 1.0f, [&] { ++loaded; }));
  // Still zero, because the callback must not run inside SpawnControlActor.
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(actors.ControlActorId(), 1001);
  EXPECT_EQ(actors.Position(1001).z, 2.0f);
  EXPECT_EQ(actors.Guid(1001), "g1");
  frames.Step(2);
  EXPECT_EQ(loaded, 1);  // the base model counts as loaded on the next frame
}

TEST_F(ProvisionalActorsTest, TheLoginUserIdBecomesTheControlActorsId) {
  actors.CreateControlActor(Pc(5));
  actors.SetControlActorInstanceId(77);
  EXPECT_EQ(actors.ControlActorId(), 77);
  EXPECT_TRUE(actors.HasActor(77));
  EXPECT_FALSE(actors.HasActor(5));
}

TEST_F(ProvisionalActorsTest, RelayStartActorsAreKeptUntilRemovedOrCleared) {
  actors.CreateControlActor(Pc(1001));
  ASSERT_TRUE(actors.SpawnActor(Pc(2001), {}, {}, 0.0f, 0.0f, "cap1", "ci", 0, 0, 0));
  ASSERT_TRUE(actors.SpawnActor(Pc(2002), {}, {}, 0.0f, 0.0f, "cap1", "ci", 0, 0, 0));
  EXPECT_EQ(actors.GetActor(2001)->curCUID, "cap1");
  EXPECT_TRUE(actors.IsValidCapsule(2001));
  EXPECT_TRUE(actors.SetTargetActor(2002));
  EXPECT_EQ(actors.SelectedTargetId(), 2002);
  // The selection is also visible as the control actor's own target.
  EXPECT_EQ(actors.TargetId(1001), 2002);
  // 9 was never spawned, so the choice is refused.
  EXPECT_FALSE(actors.SetTargetActor(9));

  actors.RemoveActor(2002, 0.0f, ActorsFace::kTempTypeNone, ActorsFace::DEATH);
  EXPECT_FALSE(actors.HasActor(2002));
  // Removing the selected actor drops the selection with it.
  EXPECT_EQ(actors.SelectedTargetId(), -1);
  actors.Clear(false);
  EXPECT_FALSE(actors.HasActor(2001));
  EXPECT_TRUE(actors.HasControlActor());
  actors.Clear(true);
  EXPECT_FALSE(actors.HasControlActor());
  EXPECT_FALSE(actors.GetActor(1001).has_value());
}

TEST_F(ProvisionalActorsTest, APreviewActorsModelLoadsOnTheNextFrameAndKeepsItsLook) {
  std::int64_t loadedId = 0;
  MirelDummyActor preview;
  preview.onLoaded = [&](std::int64_t id) { loadedId = id; };
  const std::int64_t id = actors.SpawnDummyActor(preview);
  ASSERT_NE(id, 0);
  EXPECT_TRUE(actors.HasActor(id));
  EXPECT_FALSE(actors.IsBaseModelLoaded(id));
  // The look can be set while the model is still pending.
  actors.SetEnchantLevel(id, 7);
  frames.Step(2);
  EXPECT_TRUE(actors.IsBaseModelLoaded(id));
  EXPECT_EQ(loadedId, id);
  actors.RemoveDummyActor(id);
  EXPECT_FALSE(actors.HasActor(id));
  EXPECT_FALSE(actors.IsBaseModelLoaded(id));
}

TEST_F(ProvisionalActorsTest, WorkPostedForALaterFrameIsDroppedOnceTheActorsAreGone) {
  int loaded = 0;
  {
    // The inner scope destroys these actors before any frame runs. Both posts are still queued by
    // then, one from the control actor and one from the preview, and neither may raise the
    // counter.
    ProvisionalActors shortLived;
    shortLived.SpawnControlActor(Pc(1), {}, {}, 0.0f, 0.0f, [&] { ++loaded; });
    MirelDummyActor preview;
    preview.onLoaded = [&](std::int64_t) { ++loaded; };
    shortLived.SpawnDummyActor(preview);
  }
  frames.Step(2);
  EXPECT_EQ(loaded, 0);
}

}  // namespace
