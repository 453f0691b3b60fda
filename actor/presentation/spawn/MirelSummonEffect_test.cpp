/*
 * Tests the curve and the trail paths as plain functions, then whole returns with the self actor
 * as summoner and other actors as creatures. The items come from the shared pool, so both fixture
 * tests call Init and step frames until it is ready. They then step time through the phases and
 * read each item's state from the running list.
 */
#include "actor/presentation/spawn/MirelSummonEffect.h"

#include "actor/presentation/testing/PresentationTestBed.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace presentation_test {
namespace {

TEST(MirelSummonEffectCurveTest, TheCurveRisesTwiceTheFlightsLengthAndLeansSidewaysByTheRandomShare) {
  const engine::Vector3 start(0, 0, 0), target(10, 0, 0);
  EXPECT_EQ(MirelSummonEffect::ControlPoint(start, target, 0.0f), engine::Vector3(5, 20, 0));
  EXPECT_EQ(MirelSummonEffect::ControlPoint(start, target, 3.0f), engine::Vector3(5, 20, 3));
  // No flight: the control point is the start.
  EXPECT_EQ(MirelSummonEffect::ControlPoint(target, target, 0.0f), target);
  EXPECT_EQ(MirelSummonEffect::TrailPath(3), "FX/common00_mirel/eff_summonendtrail_wind.template");
  // 9 is outside the six oppositions and falls back to 0.
  EXPECT_EQ(MirelSummonEffect::TrailPath(9), "FX/common00_mirel/eff_summonendtrail_none.template");
}

class MirelSummonEffectTest : public PresentationTestBed {
 protected:
  // The effect picks its trail from the creature's player data, so the opposition is set there
  // through an update.
  MirelActor* Creature(std::int64_t id, int opposition, const engine::Vector3& at) {
    MirelActor* creature = SpawnOther(id, actortest::kPlayerKey, actortest::kPlayerType, at);
    KVNF::PCUpdate update;
    update.mutable_update_stat()->set_opposition_attacker(opposition);
    creature->PlayerData().SetPlayerData(update, 0);
    return creature;
  }
};

TEST_F(MirelSummonEffectTest, AReturningCreatureShowsTheBallThenFliesItsTrailIntoTheSummoner) {
  MirelControlActor* self = SpawnSelf(engine::Vector3(0, 0, 0));
  MirelActor* creature = Creature(7, 3, engine::Vector3(6, 0, 0));
  auto* summons = self->sceneObject()->AddComponent<MirelSummonEffect>();
  summons->PlayHideSummonEffect(creature->InstanceID());
  EXPECT_TRUE(summons->Running().empty()) << "nothing before the pool is made";
  MirelSummonEffect::Init();
  ASSERT_TRUE(FramesUntil([] { return MirelSummonEffect::IsPoolReady(); }));

  summons->PlayHideSummonEffect(creature->InstanceID());
  summons->PlayHideSummonEffect(999);  // not in the field
  // Just one item: the call before Init was dropped rather than queued, and the unknown id took
  // nothing from the pool.
  ASSERT_EQ(summons->Running().size(), 1u);
  MirelSummonEffect::SummonHideEffectItem& item = *summons->Running()[0];
  EXPECT_EQ(item.status, MirelSummonEffect::Status::MONSTERBALL_ANIMATION);
  EXPECT_EQ(item.startTwincleEffect, "FX/common00_mirel/eff_summonend_wind");
  EXPECT_EQ(item.endTwincleEffect, "FX/common00_mirel/eff_summonendbody_wind");
  ASSERT_TRUE(item.trailObj.Get());
  EXPECT_EQ(item.trailObj.Get(), item.trailObjArray[3].Get());
  EXPECT_EQ(item.startPosition, creature->Position());

  // The ball is shown by the first update, not by the call that starts the return.
  Frame();
  ASSERT_TRUE(item.mosterballObj.Get());
  EXPECT_TRUE(item.mosterballObj.Get()->activeSelf());
  EXPECT_EQ(item.mosterballObj.Get()->transform()->position(), creature->Position());
  // Just past the 3.2 s of the ball, so the item is in its trail phase with most of the 1 s flight
  // still ahead.
  driver.StepSeconds(MirelSummonEffect::MONSTERBALL_SECONDS + 0.05);
  EXPECT_EQ(item.status, MirelSummonEffect::Status::MOVE_TRAIL_EFFECT);
  EXPECT_FALSE(item.mosterballObj.Get()->activeSelf());
  Frame(3);
  EXPECT_TRUE(item.trailObj.Get()->activeSelf());
  // The summoner moves: the trail's end follows it.
  self->transform()->SetPosition(engine::Vector3(0, 0, 4));
  Frame();
  EXPECT_EQ(item.v2, item.targetTransform.Get()->position());
  // Held separately, because the item is back in the pool after the flight; the trail object
  // itself is only hidden, not destroyed.
  engine::Ref<engine::SceneObject> trail(item.trailObj.Get());
  driver.StepSeconds(MirelSummonEffect::TRAIL_SECONDS + 0.1);
  EXPECT_TRUE(summons->Running().empty());
  EXPECT_FALSE(trail.Get()->activeSelf());
}

TEST_F(MirelSummonEffectTest, TwoCreaturesReturnIndependentlyAndRemoveAllHidesThem) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* a = Creature(7, 1, engine::Vector3(3, 0, 0));
  MirelActor* b = Creature(8, 5, engine::Vector3(-3, 0, 0));
  MirelSummonEffect::Init();
  ASSERT_TRUE(FramesUntil([] { return MirelSummonEffect::IsPoolReady(); }));
  auto* summons = self->sceneObject()->AddComponent<MirelSummonEffect>();
  summons->PlayHideSummonEffect(a->InstanceID());
  // Starts the second return a second later, so the two timers differ if each item keeps its own.
  driver.StepSeconds(1.0);
  summons->PlayHideSummonEffect(b->InstanceID());
  ASSERT_EQ(summons->Running().size(), 2u);
  EXPECT_NE(summons->Running()[0], summons->Running()[1]);
  EXPECT_GT(summons->Running()[0]->curTick, summons->Running()[1]->curTick);
  // Taken before RemoveAll, which empties the list through which the ball is reached.
  engine::Ref<engine::SceneObject> ball(summons->Running()[1]->mosterballObj.Get());
  Frame();
  EXPECT_TRUE(ball.Get()->activeSelf());
  summons->RemoveAll();
  EXPECT_TRUE(summons->Running().empty());
  EXPECT_FALSE(ball.Get()->activeSelf());
}

}  // namespace
}  // namespace presentation_test
