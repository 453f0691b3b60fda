/*
 * Exercises the chip flow on a test bed with two tables: splitting amounts, flying and landing,
 * hiding, removal and clearing. Most cases place stacks directly through SetChipStack and look
 * them up again with FindStack; flights start with BetAnimation and move only when a test calls
 * Land. The pools are static, so each test has to leave them cleared for the next.
 */
#include "features/minigames/roulette/MirelChip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChipModel.h"
#include "features/minigames/roulette/MirelChipPool.h"
#include "features/minigames/roulette/MirelChipStack.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"

namespace {

using roulette_test::RouletteTestBed;

constexpr std::int64_t kOther = 8;

// Fixture with one MirelChip whose pools exist before each test. Both tables have an actor,
// because SetChipStack refuses a table whose yaw cannot be found.
class RouletteChips : public RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    // Tables are looked up by guid, so the numeric keys play no part in the calls below.
    actors.spawned[100].guid = "tableA";
    actors.spawned[100].facing = 90.0f;
    actors.spawned[101].guid = "tableB";
    chip.Init();
  }
  void TearDown() override {
    // Runs before the base class takes the test bed down, while the services that ClearAll asks
    // are still in place.
    chip.ClearAll();
    RouletteTestBed::TearDown();
  }
  // Steps until no chip is in flight.
  void Land() {
    // The predicate itself moves the chips, then checks whether any are left.
    frames.StepUntil([this] { chip.ManualUpdate(); return chip.FlyingChips().empty(); }, 300);
  }
  MirelChip chip;
};

// 88 leaves 38 after the 50, 13 after the 25 and 3 after the 10, which becomes 2 and 1. No 20 is
// used because only 13 remains by then.
TEST_F(RouletteChips, AnAmountIsSplitGreedilyWithTheLargestChipAtTheBottom) {
  chip.SetChipStack("tableA", kMe, "17", {1, 0, 1}, 88, true);
  MirelChipStack* stack = chip.FindStack("tableA", "17", kMe);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->ChipTypes(), (std::vector<MirelChipType>{MirelChipType::CHIP_50, MirelChipType::CHIP_25,
                                                              MirelChipType::CHIP_10, MirelChipType::CHIP_2,
                                                              MirelChipType::CHIP_1}));
  ASSERT_EQ(stack->ChipModels().size(), 5u);
  // The fifth chip lies on four others of 0.01 each, hence 0.04. The text is 0.1 above the full
  // height of 0.05, hence 0.15.
  EXPECT_NEAR(stack->ChipModels()[4]->transform()->localPosition().y, 0.04f, 1e-5f);
  EXPECT_NEAR(stack->betAmountText->transform()->localPosition().y, 0.15f, 1e-5f);
  EXPECT_EQ(stack->betAmountText->text(), "88");
  EXPECT_FLOAT_EQ(stack->betAmountText->fontSize(), 91.0f);
  EXPECT_NEAR(stack->betAmountText->transform()->localPosition().z, 0.012f, 1e-6f);
  EXPECT_EQ(platform.played, std::vector<std::string>{MirelChipStack::kFallSound});
}

// An amount of 0 still creates a stack that can be found; it just has no chips. The alpha and font
// size are those for another player.
TEST_F(RouletteChips, AnEmptyAmountShowsAnEmptyPileWithItsText) {
  chip.SetChipStack("tableA", kOther, "red", {}, 0, false);
  MirelChipStack* stack = chip.FindStack("tableA", "red", kOther);
  ASSERT_NE(stack, nullptr);
  EXPECT_TRUE(stack->ChipModels().empty());
  EXPECT_EQ(stack->betAmountText->text(), "0");
  EXPECT_FLOAT_EQ(stack->Alpha(), 0.3f);
  EXPECT_FLOAT_EQ(stack->betAmountText->fontSize(), 79.0f);
}

TEST_F(RouletteChips, AFlyingChipLandsOnThePlayersStackAndGrowsIt) {
  chip.SetChipStack("tableA", kMe, "17", {1, 0, 1}, 50, true);
  chip.BetAnimation("tableA", kMe, "17", {1, 0, 1}, 25, true);
  ASSERT_EQ(chip.FlyingChips().size(), 1u);
  // Only the flying 25 counts. The 50 placed through SetChipStack never enters the running total.
  EXPECT_EQ(chip.CurBettingAmount(), 25);
  Land();
  MirelChipStack* stack = chip.FindStack("tableA", "17", kMe);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->TotalAmount(), 75);
  EXPECT_EQ(stack->ChipTypes(), (std::vector<MirelChipType>{MirelChipType::CHIP_50, MirelChipType::CHIP_25}));
  // The landed chip joined the existing stack and did not open a second one.
  EXPECT_EQ(chip.Stacks().size(), 1u);
}

// With a socket registered for the actor, StartPoint returns the hand's position and the random
// fallback is not used.
TEST_F(RouletteChips, AChipFliesFromTheBettingPlayersLeftHand) {
  engine::SceneObject* hand = engine::SceneObject::Create("hand");
  hand->transform()->SetPosition({5, 1, 5});
  actors.spawned[kOther].guid = "other";
  actors.spawned[kOther].sockets[8] = hand->transform();
  chip.BetAnimation("tableA", kOther, "05", {1, 0, 1}, 10, false);
  ASSERT_EQ(chip.FlyingChips().size(), 1u);
  const MirelChipModel* model = chip.FlyingChips()[0].chipModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_NEAR((model->transform()->position() - engine::Vector3(5, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(model->Alpha(), 0.3f);
  // Another player's bet leaves the local total untouched.
  EXPECT_EQ(chip.CurBettingAmount(), 0);
  // The cell lies at height 0, so the target is just the landing rise.
  EXPECT_NEAR(chip.FlyingChips()[0].targetPosition.y, 0.02f, 1e-6f);
}

TEST_F(RouletteChips, OthersStacksHideWhereTheLocalPlayerHasOneOnThatTable) {
  chip.SetChipStack("tableA", kOther, "17", {}, 20, false);
  chip.SetChipStack("tableA", kOther, "18", {}, 20, false);
  chip.SetChipStack("tableB", kOther, "17", {}, 20, false);
  // Placed last on purpose: creating the own stack is what hides the others. Of the three, only
  // the first shares both table and cell with it; the second differs in cell, the third in table.
  chip.SetChipStack("tableA", kMe, "17", {}, 5, true);
  EXPECT_FALSE(chip.FindStack("tableA", "17", kOther)->sceneObject()->activeSelf());
  EXPECT_TRUE(chip.FindStack("tableA", "18", kOther)->sceneObject()->activeSelf());
  EXPECT_TRUE(chip.FindStack("tableB", "17", kOther)->sceneObject()->activeSelf());
}

// Player and cell name are equal here, so only the table tells the two stacks apart.
TEST_F(RouletteChips, OnePlayersBetsAtTwoTablesStayApart) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  chip.SetChipStack("tableB", kMe, "17", {}, 30, true);
  EXPECT_EQ(chip.FindStack("tableA", "17", kMe)->TotalAmount(), 20);
  EXPECT_EQ(chip.FindStack("tableB", "17", kMe)->TotalAmount(), 30);
}

// The second call finds the first stack and overwrites its total: 5, not 25, and still one stack.
TEST_F(RouletteChips, PlacingAStackAgainShowsTheNewAmount) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  chip.SetChipStack("tableA", kMe, "17", {}, 5, true);
  EXPECT_EQ(chip.FindStack("tableA", "17", kMe)->TotalAmount(), 5);
  EXPECT_EQ(chip.Stacks().size(), 1u);
}

// No actor carries this guid, so the call returns before it takes a stack from the pool.
TEST_F(RouletteChips, AStackNeedsItsTableActor) {
  chip.SetChipStack("nowhere", kMe, "17", {}, 20, true);
  EXPECT_TRUE(chip.Stacks().empty());
}

// 30 lies between the chip values 25 and 50, so no model is popped and the total stays at 0.
TEST_F(RouletteChips, ABetThatIsNoChipValueFliesNothing) {
  chip.BetAnimation("tableA", kMe, "17", {}, 30, true);
  EXPECT_TRUE(chip.FlyingChips().empty());
  EXPECT_EQ(chip.CurBettingAmount(), 0);
}

// The split asks for ten billion chips of 100, yet laying stops at 60 while the text keeps the
// full number.
TEST_F(RouletteChips, AHugeAmountIsWrittenWholeOverABoundedPile) {
  chip.SetChipStack("tableA", kMe, "17", {}, 1'000'000'000'000, true);
  MirelChipStack* stack = chip.FindStack("tableA", "17", kMe);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->ChipModels().size(), static_cast<std::size_t>(MirelChipStack::kMaxPileChips));
  EXPECT_EQ(stack->betAmountText->text(), "1000000000000");
}

TEST_F(RouletteChips, RemovalsTakeTheirTablesCellsOrPlayers) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  chip.SetChipStack("tableA", kOther, "18", {}, 20, false);
  chip.SetChipStack("tableB", kMe, "17", {}, 20, true);
  // This chip never lands, as no step is run; it stays in flight on tableA until the last removal.
  chip.BetAnimation("tableA", kMe, "17", {}, 10, true);
  chip.RemoveAllChipStackByBetName("tableA", "18");
  EXPECT_EQ(chip.FindStack("tableA", "18", kOther), nullptr);
  // Three stacks were placed and one is gone.
  EXPECT_EQ(chip.Stacks().size(), 2u);
  chip.RemoveByTagID("tableB");
  EXPECT_EQ(chip.FindStack("tableB", "17", kMe), nullptr);
  // The 10 was counted at launch, and removing by table does not lower it.
  EXPECT_EQ(chip.CurBettingAmount(), 10);
  // Takes the last stack and the flying chip together, and resets the total because kMe is the
  // local player.
  chip.RemoveAllChipStackByAID(kMe);
  EXPECT_TRUE(chip.Stacks().empty());
  EXPECT_TRUE(chip.FlyingChips().empty());
  EXPECT_EQ(chip.CurBettingAmount(), 0);
}

TEST_F(RouletteChips, ClearAllDestroysThePoolsAndTheNextInitMakesThemAgain) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  chip.ClearAll();
  EXPECT_FALSE(chip.HasPools());
  EXPECT_FALSE(MirelChipPool::IsCreated());
  EXPECT_TRUE(chip.Stacks().empty());
  // Without pools the call is ignored, so the list stays empty until Init runs again.
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  EXPECT_TRUE(chip.Stacks().empty());
  chip.Init();
  // No test step popped a 25 since Init, so the full 30 are waiting.
  EXPECT_EQ(MirelChipPool::WaitingCount(MirelChipType::CHIP_25), MirelChipPool::kGrowCount);
}

TEST_F(RouletteChips, ClearAllIsSkippedWhileTheAppCloses) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  core_.closingApp = true;
  chip.ClearAll();
  EXPECT_TRUE(chip.HasPools());
  // Set back so that ClearAll in TearDown does its work.
  core_.closingApp = false;
}

TEST_F(RouletteChips, ClearAllIsSkippedWhileTheApplicationQuits) {
  chip.SetChipStack("tableA", kMe, "17", {}, 20, true);
  engine::Engine::Shutdown();
  chip.ClearAll();
  EXPECT_TRUE(chip.HasPools());
  EXPECT_TRUE(MirelChipPool::IsCreated());
  // Needed before TearDown, since ClearAll returns early while the engine is quitting.
  engine::Engine::Reset();
}

// The second call passes zero and so reuses the 45 degrees. Push hides the model, which forgets
// that rotation.
TEST_F(RouletteChips, ARotationOfZeroAppliesTheLastOneRemembered) {
  MirelChipModel* model = MirelChipPool::Pop(MirelChipType::CHIP_5);
  ASSERT_NE(model, nullptr);
  model->ApplyRotation(true, {0, 45, 0});
  model->ApplyRotation(true, {0, 0, 0});
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 45.0f, 1e-3f);
  MirelChipPool::Push(MirelChipType::CHIP_5, model);
  EXPECT_EQ(model->EulerRotation().SqrMagnitude(), 0.0f);
  EXPECT_FALSE(model->sceneObject()->activeSelf());
}

}  // namespace
