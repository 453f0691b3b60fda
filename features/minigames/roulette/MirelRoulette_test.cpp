/*
 * Covers MirelRoulette from its static registry to the effects of server records on chips, wheel,
 * board, camera and HUD values. SetUp registers one table under the tag "table" and ties the
 * server clock to the local one, so that the age of a push can be calculated. Tests whose effects
 * concern the local player first call SitAt, then apply a record or set a status and read the
 * outcome from the fake services. Delayed effects are reached by stepping frames.
 */
#include "features/minigames/roulette/MirelRoulette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/presentation/BodySocketType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChipStack.h"
#include "features/minigames/roulette/MirelRouletteAnimation.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteTemplates.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "util/MirelTimeStamp.h"

namespace {

using Status = MirelRoulette::Status;
constexpr std::int64_t kMirelRouletteTestTableActor = 100;
constexpr std::int64_t kMirelRouletteTestOther = 8;

class RouletteTable : public roulette_test::RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    // The two stamps form a pair: server time 50'000 corresponds to this moment of the local
    // clock. A push stamped kServerNow - 300 thus counts as 300 milliseconds old.
    MirelTimeStamp::originServerTimeStamp = kServerNow;
    MirelTimeStamp::originTimeStamp = MirelTimeStamp::Now();
    table = MakeTable("table", kMirelRouletteTestTableActor);
    ASSERT_NE(table, nullptr);
    board = table->RouletteBoard();
  }
  void TearDown() override {
    // The stamps are static and would otherwise carry over into the next test.
    MirelTimeStamp::originServerTimeStamp = 0;
    MirelTimeStamp::originTimeStamp = 0;
    RouletteTestBed::TearDown();
  }
  static void AddBet(google::protobuf::RepeatedPtrField<KVNF::PCCasinoActor_RouletteBetting>* list,
                     std::int64_t aid, const std::string& cell, std::int64_t point, std::int64_t diff) {
    KVNF::PCCasinoActor_RouletteBetting* b = list->Add();
    b->set_player_aid(aid);
    b->set_position(cell);
    b->set_point(point);
    b->set_diff(diff);
  }
  static void AddResult(google::protobuf::RepeatedPtrField<KVNF::PCCasinoActor_RouletteResult>* list,
                        std::int64_t aid, std::int64_t win, std::int64_t lose) {
    KVNF::PCCasinoActor_RouletteResult* r = list->Add();
    r->set_player_aid(aid);
    r->set_win(win);
    r->set_lose(lose);
  }

  static constexpr std::int64_t kServerNow = 50'000;
  MirelRoulette* table = nullptr;
  MirelRouletteBoard* board = nullptr;
};

TEST_F(RouletteTable, TheFirstTableUnderATagStaysUntilItIsRemoved) {
  MirelRoulette* second = MakeTable("table", 101);
  ASSERT_NE(second, nullptr);
  // Making a second table under a taken tag does not replace the first.
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), table);
  MirelRoulette::RemoveRoulette("table");
  MirelRoulette::AddRoulette("table", second);
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), second);
}

TEST_F(RouletteTable, ACallbackWaitsForItsTableAndRunsOnce) {
  int runs = 0;
  MirelRoulette::GetRoulette("later", [&](MirelRoulette*) { ++runs; });
  EXPECT_EQ(runs, 0);
  MakeTable("later", 102);
  EXPECT_EQ(runs, 1);
  MirelRoulette::RemoveRoulette("later");
  // Registers the fixture's table under the freed tag. The callback was used up by the first
  // registration, so the count stays at 1.
  MirelRoulette::AddRoulette("later", table);
  EXPECT_EQ(runs, 1);

  MirelRoulette::GetRoulette("never", [&](MirelRoulette*) { ++runs; });
  // No table has this tag yet; removing it still drops the callback that waits for it.
  MirelRoulette::RemoveRoulette("never");
  MakeTable("never", 103);
  EXPECT_EQ(runs, 1);
}

TEST_F(RouletteTable, RemovingThePlayedTableLeavesTheMode) {
  SitAt(*table);
  MirelRoulette::RemoveRoulette("table");
  // The fake mode counts calls to leave it.
  EXPECT_EQ(mode.exits, 1);
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), nullptr);
}

TEST_F(RouletteTable, TheMaximumBetComesFromTheLandObjectsGameMachineRow) {
  EXPECT_EQ(table->MaxBetAmount(), 100);
  // Setting 2 has a row with a limit of 40, in place of the test bed's usual 100. Setting 9 below
  // has no row, which gives 0 rather than the usual limit.
  privateLand.gameMachineSettingKeys[104] = 2;
  EXPECT_EQ(MakeTable("landTable", 104)->MaxBetAmount(), 40);
  privateLand.gameMachineSettingKeys[105] = 9;
  EXPECT_EQ(MakeTable("noRow", 105)->MaxBetAmount(), 0);
}

TEST_F(RouletteTable, AChangeStartsItsStateAsLateAsThePushIsOld) {
  KVNF::PCUpdateCasinoActor_Roulette update;
  update.set_status(static_cast<int>(Status::BETTING));
  update.set_duration(1000);
  update.set_timeout(20000);
  table->ApplyPCUpdateCasinoActor_Roulette(&update, kServerNow - 300);
  EXPECT_EQ(table->CurStatus(), Status::BETTING);
  // The push says 1000 ms have passed and is itself 300 ms old: 1.0 + 0.3 = 1.3 seconds. The total
  // of 20 seconds is not shifted by the age.
  EXPECT_NEAR(table->CurDuration(), 1.3f, 1e-3f);
  EXPECT_FLOAT_EQ(table->CurTotalDuration(), 20.0f);
}

TEST_F(RouletteTable, ResultsShowForEveryPlayerButTheGainIsTheLocalPlayers) {
  SitAt(*table);
  // The text takes two parts, the sign and the amount, which is how +50 comes about below.
  strings.texts["roulette_ui_msg20"] = "{0}{1}";
  actors.spawned[kMirelRouletteTestOther].guid = "other";
  actors.spawned[9].guid = "third";
  KVNF::PCUpdateCasinoActor_Roulette update;
  update.set_status(static_cast<int>(Status::RESULT));
  update.set_last_position("17");
  update.set_last_color("black");
  AddResult(update.mutable_update_results(), kMirelRouletteTestOther, 50, 0);
  AddResult(update.mutable_update_results(), kMe, 0, 20);
  // Win and loss of 30 cancel out, so this player gets neither an emotion nor a text; hence the
  // counts of 2 for three results.
  AddResult(update.mutable_update_results(), 9, 30, 30);
  table->ApplyPCUpdateCasinoActor_Roulette(&update, kServerNow);
  EXPECT_EQ(actors.Count("DoEmotion"), 2);
  EXPECT_TRUE(actors.Has("DoEmotion(8,11,true,roulette_win)"));
  EXPECT_TRUE(actors.Has("DoEmotion(7,11,true,roulette_lose)"));
  // The local player's 0 - 20, not the 50 that the other player won.
  EXPECT_EQ(table->ResultGainAmount(), -20);
  EXPECT_EQ(table->ResultNumber(), 17);
  // The texts come through the effect manager at the winners' and losers'
  // heads; each loaded text shows its amount and goes 4 seconds later.
  ASSERT_EQ(presentation.socketEffects.size(), 2u);
  auto& win = presentation.socketEffects[0];
  EXPECT_EQ(win.effectPath, "FX/common00/roulette/IncomeText_UP");
  EXPECT_EQ(win.actorId, kMirelRouletteTestOther);
  EXPECT_EQ(win.socketType, static_cast<int>(BodySocketType::HEAD));
  EXPECT_TRUE(win.isParentScale);
  EXPECT_EQ(presentation.socketEffects[1].effectPath, "FX/common00/roulette/OutcomeText_DOWN");
  engine::SceneObject* shown = engine::SceneObject::Create("text");
  engine::RichTextLabel* label =
      engine::SceneObject::Create("label", shown->transform())->AddComponent<engine::RichTextLabel>();
  // The reference turns false once the object is destroyed, which makes the removal visible.
  engine::Ref<engine::SceneObject> alive(shown);
  win.loaded(shown);
  EXPECT_EQ(label->text(), "+50");
  // A text that failed to load arrives as null and must be accepted.
  presentation.socketEffects[1].loaded(nullptr);
  // 3.9 seconds is just short of the 4 the text lives; the next 0.2 passes it.
  frames.StepSeconds(3.9);
  EXPECT_TRUE(alive);
  frames.StepSeconds(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(RouletteTable, AFullStateRebuildsTheStacksEvenWithoutAState) {
  SitAt(*table);
  KVNF::PCCasinoActor_Roulette info;
  // The stack comes out at 20, which is the point of 30 less the diff of 10.
  AddBet(info.mutable_bettings(), kMe, "17", 30, 10);
  info.add_last_win_position_list("red");
  table->ApplyPCCasinoActor(&info, kServerNow);
  MirelChipStack* stack = mode.chip.FindStack("table", "17", kMe);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->TotalAmount(), 20);
  // A full state places the stacks directly, whereas a change lets chips fly.
  EXPECT_TRUE(mode.chip.FlyingChips().empty());
  // The last win on red lights result highlight 12 although the record names no status.
  EXPECT_TRUE(board->_resultEffect[12]->sceneObject()->activeSelf());
  EXPECT_EQ(table->CurStatus(), Status::NONE);
}

TEST_F(RouletteTable, AChangeFliesEachNewBetAndTheServerTotalReachesTheHud) {
  SitAt(*table);
  KVNF::PCUpdateCasinoActor_Roulette update;
  AddBet(update.mutable_update_bettings(), kMirelRouletteTestOther, "05", 10, 10);
  KVNF::PCCasinoActor_RouletteSummary* s = update.add_update_summary();
  s->set_player_aid(kMe);
  s->set_betting_total(35);
  table->ApplyPCUpdateCasinoActor_Roulette(&update, kServerNow);
  EXPECT_EQ(mode.chip.FlyingChips().size(), 1u);
  // The total is taken from the summary row of the local player; the only bet in this push is
  // someone else's.
  EXPECT_EQ(table->BettingTotal(), 35);
}

TEST_F(RouletteTable, ServerDeletionsTakeCellsAndPlayers) {
  SitAt(*table);
  mode.chip.SetChipStack("table", kMe, "17", {}, 20, true);
  mode.chip.SetChipStack("table", kMirelRouletteTestOther, "18", {}, 20, false);
  mode.chip.SetChipStack("table", kMirelRouletteTestOther, "19", {}, 20, false);
  KVNF::PCUpdateCasinoActor_Roulette update;
  // Deletes by cell, whoever's chips lie there, while the next line deletes by player on whatever
  // cell. Of three stacks only the one on 19 matches neither.
  update.add_del_bettings_position("18");
  update.add_del_bettings_aid(kMe);
  table->ApplyPCUpdateCasinoActor_Roulette(&update, kServerNow);
  EXPECT_EQ(mode.chip.Stacks().size(), 1u);
  EXPECT_NE(mode.chip.FindStack("table", "19", kMirelRouletteTestOther), nullptr);
}

TEST_F(RouletteTable, StatesDriveTheWheelAndTheBoard) {
  MirelRouletteAnimation* wheel = table->_rouletteAnimation.Get();
  // The state name must be one of the ball's clips, so it comes from the same constant the
  // template uses.
  table->SetStatus(Status::ROULETTE_LAUNCH, "26", MirelRouletteTemplates::kLaunchState, "black", 0, 1.0f, 6.0f, false);
  EXPECT_EQ(wheel->LastPlayType(), MirelRouletteAnimation::PlayType::LAUNCH);
  EXPECT_EQ(wheel->TargetNumber(), 26);
  table->SetStatus(Status::RESULT, "26", "", "black", 0, 0.0f, 5.0f, false);
  EXPECT_TRUE(board->_resultNumber->activeSelf());
  EXPECT_EQ(board->_resultNumberText->text(), "26");
  EXPECT_TRUE(board->_resultNumberBlack->activeSelf());
  table->SetStatus(Status::STOPED, "", "", "", 0, 0.0f, 0.0f, false);
  EXPECT_EQ(wheel->LastPlayType(), MirelRouletteAnimation::PlayType::DEAD);
  // A stopped table also takes the previous result off the board.
  EXPECT_FALSE(board->_resultNumber->activeSelf());
  table->SetStatus(Status::BETTING, "", "", "", 0, 0.0f, 20.0f, false);
  EXPECT_EQ(wheel->LastPlayType(), MirelRouletteAnimation::PlayType::LAUNCH_STOP);
}

TEST_F(RouletteTable, AResultNumberThatIsNoPocketKeepsTheLastOne) {
  table->SetStatus(Status::RESULT, "12", "", "red", 0, 0.0f, 5.0f, false);
  // The cases are empty text, no digits, one past the highest pocket 36, a negative number,
  // trailing text after a valid number, and a value too large for a 32-bit integer.
  for (const char* bad : {"", "x", "37", "-1", "12a", "99999999999"}) {
    table->SetStatus(Status::RESULT, bad, "", "red", 0, 0.0f, 5.0f, false);
    EXPECT_EQ(table->ResultNumber(), 12) << bad;
  }
}

TEST_F(RouletteTable, TheResultTurnsThePlayersCameraBackAfterTwoAndAHalfSeconds) {
  SitAt(*table);
  table->SetStatus(Status::RESULT, "3", "", "red", 0, 0.0f, 5.0f, false);
  // The repeated result does not restart or cancel the first timer: both run out at 2.5 seconds,
  // and the camera call is counted twice.
  table->SetStatus(Status::RESULT, "3", "", "red", 0, 0.0f, 5.0f, false);
  // 2.4 seconds is just before the turn; with the next 0.2 the clock stands at 2.6.
  frames.StepSeconds(2.4);
  EXPECT_FALSE(camera.Has("SetCasinoRouletteCamera(table,true,false,false)"));
  frames.StepSeconds(0.2);
  EXPECT_EQ(camera.Count("SetCasinoRouletteCamera(table,true,false,false)"), 2);
}

TEST_F(RouletteTable, AFullStateStopsAPendingResultTimer) {
  SitAt(*table);
  table->SetStatus(Status::RESULT, "3", "", "red", 0, 0.0f, 5.0f, false);
  KVNF::PCCasinoActor_Roulette info;
  table->ApplyPCCasinoActor(&info, kServerNow);
  // Well past the 2.5 seconds at which the camera would have turned.
  frames.StepSeconds(3.0);
  EXPECT_FALSE(camera.Has("SetCasinoRouletteCamera(table,true,false,false)"));
}

TEST_F(RouletteTable, NullRecordsChangeNothing) {
  table->ApplyPCCasinoActor(nullptr, kServerNow);
  table->ApplyPCUpdateCasinoActor_Roulette(nullptr, kServerNow);
  EXPECT_EQ(table->CurStatus(), Status::NONE);
}

TEST_F(RouletteTable, DestroyingTheTableUnregistersIt) {
  // Destroyed without a call to RemoveRoulette, so the table itself has to leave the registry; a
  // stale entry would hand out a dangling pointer.
  engine::Object::DestroyImmediate(table->sceneObject());
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), nullptr);
}

TEST_F(RouletteTable, ThePlayedTableTornDownWithTheApplicationDoesNotLeaveTheMode) {
  SitAt(*table);
  // Shutdown comes before the table's teardown in the fixture, so the table can tell the end of
  // the application from an ordinary removal, which does leave the mode.
  engine::Engine::Shutdown();
  EXPECT_EQ(mode.exits, 0);
  // Brings the engine back up for the tests that follow.
  engine::Engine::Reset();
}

TEST_F(RouletteTable, DestroyingASecondTableOfTheSameTagLeavesTheFirstRegistered) {
  MirelRoulette* second = MakeTable("table", 101);
  ASSERT_NE(second, nullptr);
  // A dying table may clear its tag only when the entry is its own; otherwise the first table
  // would be lost here.
  engine::Object::DestroyImmediate(second->sceneObject());
  EXPECT_EQ(MirelRoulette::GetRoulette("table"), table);
}

TEST_F(RouletteTable, APlacementIdIsKeptUnlessZero) {
  table->SetPlacementObjectId(12);
  // Zero counts as no id and leaves the earlier 12 in place.
  table->SetPlacementObjectId(0);
  EXPECT_EQ(table->PlacementObjectId(), 12);
}

}  // namespace
