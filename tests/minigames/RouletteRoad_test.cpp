// The assembled client's roulette against the local servers, on the manual
// clock over loopback. The field's roulette table is an NPC whose model
// carries the table: its spawn binds the table to the NPC and shows it open
// for bets. The player walks up to it and bets 25 chips on 17; the server
// takes the chips, its change comes back as the player's total on the
// table, the ball is launched into the pocket of the server's number, and
// the result pays the win into the player's chips.

#include <gtest/gtest.h>

#include <string>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteAnimation.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "services/ActorsFace.h"
#include "tests/minigames/RouletteRoadScenario.h"
#include "tests/support/LocalRoadTest.h"

namespace {

using Status = MirelRoulette::Status;
constexpr const char* kTable = "roulette-6001";
constexpr std::int64_t kTableActor = 6001;

std::int64_t Chips() { return MirelPlayer::GetHaveCommonItem(MoneyType::GameMachineCoin); }

class RouletteRoadTest : public LocalRoadTest {
 protected:
  void SetUp() override {
    LocalRoadTest::SetUp();
    const std::string error = UseRouletteRoadScenario(servers_, 1500);
    ASSERT_TRUE(error.empty()) << error;
  }
};

TEST_F(RouletteRoadTest, ABetOnTheServersNumberStopsTheBallThereAndPaysTheWin) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;

  ASSERT_TRUE(Pump([] {
    const MirelRoulette* table = MirelRoulette::GetRoulette(kTable);
    return table && table->CurStatus() == Status::BETTING && table->RouletteBoard() &&
           table->RouletteBoard()->RouletteAID() == kTableActor;
  })) << "the table did not register and open for bets";
  MirelRoulette* table = MirelRoulette::GetRoulette(kTable);
  EXPECT_EQ(table->MaxBetAmount(), 100);
  ASSERT_TRUE(Pump([] { return Chips() == 300; })) << "the chips did not arrive: " << Chips();

  // Up to the table.
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  actors.SetNaviPosition(player, {-3, 0, 5}, true);
  ASSERT_TRUE(Pump([&] { return (actors.Position(player) - engine::Vector3(-3, 0, 5)).Magnitude() < 0.5f; }))
      << "the player did not reach the table";

  MirelRouletteBoard* board = table->RouletteBoard();
  engine::Transform* cell = board->GetBetCollider("17");
  ASSERT_NE(cell, nullptr);
  board->ChangeSelectBetChip(25);
  board->OnClickBoard(cell->sceneObject()->GetComponent<engine::Collider>());
  ASSERT_TRUE(Pump([&] { return table->BettingTotal() == 25 && Chips() == 275; }))
      << "the bet did not come back: total " << table->BettingTotal() << ", chips " << Chips();

  ASSERT_TRUE(Pump([&] { return table->CurStatus() == Status::ROULETTE_LAUNCH; })) << "the ball was not launched";
  const MirelRouletteAnimation* wheel = table->_rouletteAnimation.Get();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->TargetNumber(), 17);
  EXPECT_NEAR(wheel->_rouletteBallRatationTransform->localEulerAngles().z,
              static_cast<float>(wheel->PocketOf(17)) * MirelRouletteAnimation::kDegreesPerPocket, 1e-3f);

  ASSERT_TRUE(Pump([&] { return table->CurStatus() == Status::RESULT && Chips() == 275 + 25 * 36; }))
      << "the win was not paid: chips " << Chips();
  EXPECT_EQ(table->ResultNumber(), 17);
  EXPECT_EQ(table->ResultGainAmount(), 25 * 35);
}

}  // namespace
