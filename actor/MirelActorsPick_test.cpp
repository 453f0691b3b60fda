// What a tap in the field reads of the actors through their face: an
// actor's object carries its pick data, the pick reads its NPC type row, and
// the player-group actors are listed for the cut-scene skip.
#include <gtest/gtest.h>

#include <algorithm>

#include "actor/MirelActors.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/core/SceneObject.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;

// Makes a real MirelActors answer ActorsFace::Get() for the length of a test. The face holds the
// address of actors, so actors must stay declared first: it is then built earlier and destroyed
// later.
class ActorsPickTest : public ActorTest {
 protected:
  MirelActors actors;
  ScopedFace<ActorsFace> face{&actors};
};

// Follows a tap in its two steps: the touched object gives an actor id, then the id gives the NPC
// type row.
TEST_F(ActorsPickTest, AnActorsObjectCarriesItsPickDataAndItsRow) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  MirelActor* monster = SpawnOther(7, kMonsterKey, kMonsterType, {4, 0, 0});
  ASSERT_NE(monster, nullptr);
  const std::optional<MirelPickData> data = ActorsFace::Get().FindPickData(monster->sceneObject());
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->isActor);
  EXPECT_EQ(data->actorId, 7);
  EXPECT_TRUE(data->actorPickable);
  EXPECT_FALSE(data->actorIsNpc);
  EXPECT_EQ(data->targetPosition, engine::Vector3(4, 0, 0));
  EXPECT_FALSE(ActorsFace::Get().FindPickData(nullptr));

  const std::optional<MirelPickActor> picked = ActorsFace::Get().PickActor(7);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->npcTypeGroup, 12);
  EXPECT_EQ(picked->npcTypeStringKey, "monster");
  EXPECT_FALSE(ActorsFace::Get().PickActor(404));

  // The local player is never its own pick.
  const std::optional<MirelPickData> own = ActorsFace::Get().FindPickData(self->sceneObject());
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->actorPickable);
  const std::vector<std::int64_t> players = ActorsFace::Get().PCActorIds();
  EXPECT_NE(std::find(players.begin(), players.end(), self->InstanceID()), players.end());
  EXPECT_EQ(std::find(players.begin(), players.end(), 7), players.end());
}

TEST_F(ActorsPickTest, ThePickStandsAtTheModelsCentreAndKeepsWhereItWasHit) {
  SpawnSelf();
  engine::SceneObject* centre = engine::SceneObject::Create("centre");
  centre->transform()->SetPosition({4, 1.2f, 0});
  // The socket is in place before the monster spawns, so the first check below shows that the
  // missing model, not a missing socket, makes the actor's own position count.
  fieldPresentation.socket = centre->transform();
  MirelActor* monster = SpawnOther(7, kMonsterKey, kUncullType, {4, 0, 0});
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(ActorsFace::Get().FindPickData(monster->sceneObject())->targetPosition, engine::Vector3(4, 0, 0))
      << "before its model the actor itself stands for it";
  monster->RunPendingModelLoad();
  Frame();
  EXPECT_EQ(ActorsFace::Get().FindPickData(monster->sceneObject())->targetPosition, engine::Vector3(4, 1.2f, 0));
  // The hit height of 0.5 differs from the centre's 1.2, which shows that the two points are
  // stored apart.
  ActorsFace::Get().SetHitPoint(7, {4, 0.5f, -0.3f});
  EXPECT_EQ(monster->GetPickableObject().hitPoint, engine::Vector3(4, 0.5f, -0.3f));
  ActorsFace::Get().SetHitPoint(404, {1, 1, 1});  // no such actor: nothing
  // The borrowed pointer is cleared before its object is destroyed; otherwise the last lookup
  // would reach a transform that no longer exists.
  fieldPresentation.socket = nullptr;
  engine::Object::Destroy(centre);
  Frame();
  EXPECT_EQ(ActorsFace::Get().FindPickData(monster->sceneObject())->targetPosition, engine::Vector3(4, 0, 0))
      << "a centre that is gone gives the actor again";
}

}  // namespace
