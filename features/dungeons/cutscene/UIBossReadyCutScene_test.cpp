#include "features/dungeons/cutscene/UIBossReadyCutScene.h"

#include <gtest/gtest.h>

#include "actor/ActorCodes.h"
#include "services/testing/RecordingActors.h"

namespace {

class UIBossReadyCutSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actors.controlActorId = 1;
    AddActor(1, ActorType::PC, true);
    AddActor(2, ActorType::PC, false);
    AddActor(3, ActorType::STONE_MONSTER, false);
    AddActor(4, ActorType::MONSTER, false);
  }
  void AddActor(std::int64_t id, int type, bool control) {
    RecordingActors::Actor& actor = actors.spawned[id];
    actor.info.instanceId = id;
    actor.info.actorTypeValue = type;
    actor.info.isControlActor = control;
  }

  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  UIBossReadyCutScene cutScene;
};

// A boss room entry asks for the cut scene, but it never plays: the relay
// start adds everyone at once and nothing is hidden or blocked.
TEST_F(UIBossReadyCutSceneTest, BossRoomEntryHidesNobodyAndNeverPlays) {
  EXPECT_FALSE(UIBossReadyCutScene::IsPossiblePlay());
  cutScene.SetActive(true);
  EXPECT_TRUE(cutScene.IsActive());
  cutScene.SetHideActor();
  cutScene.AddHideActor(2);
  EXPECT_FALSE(cutScene.IsPlayed());
  EXPECT_EQ(cutScene.ShowType(), UIBossReadyCutScene::CutSceneShowType::NONE);
  EXPECT_TRUE(cutScene.HiddenActors().empty());
  for (const auto& [id, actor] : actors.spawned) EXPECT_TRUE(actor.visible) << id;
  cutScene.SetActive(false);
  EXPECT_FALSE(cutScene.IsActive());
}

}  // namespace
