// The assembled client against the local servers, on the manual clock over
// loopback: a tap on an NPC that stands beyond its talk range walks the
// local player up to it, and the NPC's menu opens on arrival.

#include <gtest/gtest.h>

#include <cstdint>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Vector3.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"
#include "tests/support/LocalRoadTest.h"

namespace {

// The sample field's roulette table: an NPC a few steps from where the
// player stands after play start, farther than its talk range.
constexpr std::int64_t kTableActor = 6001;
constexpr int kFinger = 3;

bool TableStands() {
  const MirelActor* table = MirelActorManager::GetActor(kTableActor);
  return table && table->Model().IsLoadedBaseModel();
}

}  // namespace

class ActorWalkRoadTest : public LocalRoadTest {};

TEST_F(ActorWalkRoadTest, ATapOnAnNpcOutOfTalkRangeWalksThePlayerThereAndOpensItsMenu) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump(TableStands)) << "the table's model never loaded";
  ASSERT_TRUE(Pump([&] { return actors.IsReadyToPick(true); }));
  const std::int64_t player = actors.ControlActorId();
  // The player's first walk of the scenario ends before the tap.
  ASSERT_TRUE(Pump([&] { return actors.CurrentStateType(player) == MirelActorStateType::Idle; }));
  const MirelActor* table = MirelActorManager::GetActor(kTableActor);
  const engine::Vector3 start = actors.Position(player);
  const float away = engine::Vector3::Distance(start, table->Position());
  ASSERT_GT(away, 3.0f) << "the player already stands by the table";
  EXPECT_FALSE(QuestsFace::Get().IsNPCInteractionMenuShown());

  // A finger down and up on the table's body, where the main camera shows it.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 point = camera->WorldToScreenPoint(table->Position() + engine::Vector3{0.0f, 0.6f, 0.0f});
  ASSERT_GT(point.z, 0.0f);
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(kFinger, {point.x, point.y});
  Pump([] { return false; }, 1);
  touches.EndTouch(kFinger);

  ASSERT_TRUE(Pump([&] { return actors.CurrentStateType(player) == MirelActorStateType::MoveTarget; },
                   60))
      << "the tap did not send the player to the table";
  ASSERT_TRUE(Pump([] { return QuestsFace::Get().IsNPCInteractionMenuShown(); }))
      << "the table's menu never opened; the player stands "
      << engine::Vector3::Distance(actors.Position(player), table->Position()) << " from it";
  EXPECT_LT(engine::Vector3::Distance(actors.Position(player), table->Position()), away - 1.0f);
  EXPECT_NE(actors.CurrentStateType(player), MirelActorStateType::MoveTarget);
}
