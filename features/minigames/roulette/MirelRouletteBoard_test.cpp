/*
 * Tests the board against a table from the roulette test bed, with the player seated and betting
 * open before each case. Input goes in through touch rays, through direct calls to the board or
 * through update records applied to the table. Results are read from the requests the connector
 * recorded, from the HUD messages and from the state of the highlight objects. Timed cases step
 * the frame clock, so the order of steps and checks matters.
 */
#include "features/minigames/roulette/MirelRouletteBoard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBetCells.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"
#include "input/MirelTouch.h"
#include "net/connector/records/channel.pb.h"

namespace {

using Status = MirelRoulette::Status;
using EffectType = MirelRouletteBetEffectType;
// The actor id given to the table; a bet request must carry it as its target.
constexpr std::int64_t kMirelRouletteBoardTestTableActor = 100;

class RouletteBoard : public roulette_test::RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    table = MakeTable("table", kMirelRouletteBoardTestTableActor);
    // A fatal assertion, since the lines below dereference the table.
    ASSERT_NE(table, nullptr);
    board = table->RouletteBoard();
    SitAt(*table);
    SetState(Status::BETTING);
  }
  // Changes the state through the same update record the table applies in play, so CanBet sees a
  // real status change.
  void SetState(Status status) {
    KVNF::PCUpdateCasinoActor_Roulette update;
    update.set_status(static_cast<int>(status));
    update.set_last_position("3");
    update.set_timeout(20000);
    table->ApplyPCUpdateCasinoActor_Roulette(&update, 0);
  }
  // Null for an unknown cell, which OnClickBoard accepts and ignores.
  engine::Collider* ColliderOf(const std::string& cell) const {
    engine::Transform* t = board->GetBetCollider(cell);
    return t ? t->sceneObject()->GetComponent<engine::Collider>() : nullptr;
  }
  // A touch straight down onto the cell.
  void Touch(const std::string& cell, engine::TouchPhase phase) {
    // The cell must exist, as the result is dereferenced unchecked. The ray starts 2 units above
    // the cell and points straight down, so it also exercises the raycast and its layer.
    engine::Vector3 at = board->GetBetCollider(cell)->position();
    MirelTouch touch;
    touch.phase = phase;
    board->Pick(engine::Ray(at + engine::Vector3(0, 2, 0), {0, -1, 0}), touch);
  }
  // Lists every bet request sent so far in the test, so the counts below add up across taps.
  std::vector<const KVNF::cs_channel_action_req*> Bets() const {
    return connector.SentOf<KVNF::cs_channel_action_req>();
  }

  MirelRoulette* table = nullptr;
  MirelRouletteBoard* board = nullptr;
};

// Putting the names into a set drops duplicates, so a size of 151 proves they are all distinct.
// Each name must have both a highlight record and a collider, which ties the name lists to the
// scene.
TEST_F(RouletteBoard, ThereAre151CellsAndZeroIsOnlyAStraightNumber) {
  const auto& all = MirelRouletteBetCells::All();
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 151u);
  for (const auto& name : all) {
    EXPECT_TRUE(MirelRouletteBoard::GetBetEffetType(name).has_value()) << name;
    EXPECT_NE(board->GetBetCollider(name), nullptr) << name;
    if (name != "00") {
      EXPECT_FALSE(name.starts_with("00")) << name;
    }
  }
  EXPECT_EQ(MirelRouletteBoard::GetBetEffetType("red")->effectType, EffectType::Bet_Red);
  EXPECT_EQ(MirelRouletteBoard::GetBetEffetType("1to12")->effectType, EffectType::Bet_1to12);
  EXPECT_EQ(MirelRouletteBoard::GetBetEffetType("31_32_33_34_35_36")->portion, 5);
  EXPECT_EQ(MirelRouletteBoard::GetBetEffetType("34_35_36")->portion, 11);
  // 37 is beyond the last number, so the lookup has to come back empty.
  EXPECT_FALSE(MirelRouletteBoard::GetBetEffetType("37").has_value());
}

// Calls OnClickBoard directly, without a touch, to check how the cell name, chip value and table
// actor are laid out in the request. The two zeros the board passes arrive as sub_id and context.
TEST_F(RouletteBoard, ATapSendsTheChipValueToTheTablesActor) {
  board->ChangeSelectBetChip(25);
  board->OnClickBoard(ColliderOf("18"));
  const auto bets = Bets();
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0]->command().id(), 29);
  EXPECT_EQ(bets[0]->command().target_id(), kMirelRouletteBoardTestTableActor);
  EXPECT_EQ(bets[0]->command().value(), 25);
  EXPECT_EQ(bets[0]->command().string_value(), "18");
  EXPECT_EQ(bets[0]->command().sub_id(), 0);
  EXPECT_EQ(bets[0]->command().context(), 0);
}

TEST_F(RouletteBoard, TooFewChipsShowAMessageAndSendNothing) {
  board->ChangeSelectBetChip(25);
  // Owning exactly the chip value is enough: 25 is not less than 25, so this tap is sent. With 24
  // the count must stay at 1.
  SetOwnedChips(25);
  board->OnClickBoard(ColliderOf("18"));
  EXPECT_EQ(Bets().size(), 1u);
  SetOwnedChips(24);
  board->OnClickBoard(ColliderOf("18"));
  EXPECT_EQ(Bets().size(), 1u);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(roulette_game_msg04)"));
}

// The reported total is 75. A bet of 25 makes 100 and is sent; a bet of 50 makes 125 and is
// refused. The first bet does not count towards the second check, because only a reported total
// does.
TEST_F(RouletteBoard, TheMaximumBetHoldsTheTablesTotalReportedByTheServer) {
  KVNF::PCUpdateCasinoActor_Roulette update;
  KVNF::PCCasinoActor_RouletteSummary* s = update.add_update_summary();
  s->set_player_aid(kMe);
  s->set_betting_total(75);
  table->ApplyPCUpdateCasinoActor_Roulette(&update, 0);
  board->ChangeSelectBetChip(25);
  board->OnClickBoard(ColliderOf("18"));
  EXPECT_EQ(Bets().size(), 1u);
  board->ChangeSelectBetChip(50);
  board->OnClickBoard(ColliderOf("18"));
  EXPECT_EQ(Bets().size(), 1u);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(roulette_game_msg05)"));
}

TEST_F(RouletteBoard, PressingSlidingAndReleasingPreviewsEachCellAndBetsOnTheLast) {
  Touch("17", engine::TouchPhase::Began);
  MirelRouletteBoardBetEffect* single = board->_betEffect[0].Get();
  EXPECT_TRUE(single->sceneObject()->activeSelf());
  // A straight number has scale 1 and no offset of its own, so the small lift is the whole
  // distance to the cell.
  EXPECT_NEAR((single->transform()->position() - board->GetBetCollider("17")->position()).Magnitude(), 0.005f, 1e-4f);
  Touch("18", engine::TouchPhase::Moved);
  // The same object is checked again: sliding to 18 moves the shared inside highlight and does not
  // light a second one. Up to here no request may have gone out.
  EXPECT_NEAR(single->transform()->position().z, board->GetBetCollider("18")->position().z, 1e-4f);
  EXPECT_TRUE(Bets().empty());
  Touch("18", engine::TouchPhase::Ended);
  ASSERT_EQ(Bets().size(), 1u);
  EXPECT_EQ(Bets()[0]->command().string_value(), "18");
  MirelTouch empty;
  empty.phase = engine::TouchPhase::Ended;
  // This ray goes down far from the cells and hits none, so the release adds no bet.
  board->Pick(engine::Ray({50, 2, 50}, {0, -1, 0}), empty);
  EXPECT_EQ(Bets().size(), 1u);
}

// A release that would bet in the betting state must send nothing once the wheel is launched.
TEST_F(RouletteBoard, TouchesOutsideTheBettingStateAreIgnored) {
  SetState(Status::ROULETTE_LAUNCH);
  Touch("17", engine::TouchPhase::Ended);
  EXPECT_TRUE(Bets().empty());
}

// Closes first and then initialises again, so both directions of the switch are seen.
TEST_F(RouletteBoard, TheCollidersAreLiveOnlyWhileThePlayerSitsAtTheTable) {
  board->OnClose();
  EXPECT_FALSE(board->_buttonColliderRoot->sceneObject()->activeSelf());
  board->Init();
  EXPECT_TRUE(board->_buttonColliderRoot->sceneObject()->activeSelf());
}

TEST_F(RouletteBoard, WinningCellsLightOnlyStraightNumbersAndOutsideAreas) {
  // The split comes after 17 on purpose of order: if it were not skipped, it would move the marker
  // away from 17 and the distance check below would fail.
  for (const char* cell : {"17", "16_17", "red", "odd"}) board->PlayResultAreaEffect(cell);
  EXPECT_TRUE(board->_resultPieceModel->sceneObject()->activeSelf());
  EXPECT_NEAR((board->_resultPieceModel->position() - board->GetBetCollider("17")->position()).Magnitude(), 0.0f,
              1e-4f);
  EXPECT_TRUE(board->_resultEffect[0]->sceneObject()->activeSelf());
  EXPECT_NEAR(board->_resultEffect[0]->transform()->position().x, board->GetBetCollider("17")->position().x, 1e-4f);
  EXPECT_TRUE(board->_resultEffect[static_cast<int>(EffectType::Bet_Red)]->sceneObject()->activeSelf());
  EXPECT_TRUE(board->_resultEffect[static_cast<int>(EffectType::Bet_Odd)]->sceneObject()->activeSelf());
  // "even" was not among the cells played, so its highlight must have stayed off.
  EXPECT_FALSE(board->_resultEffect[static_cast<int>(EffectType::Bet_Even)]->sceneObject()->activeSelf());
  board->HideAllResultEffect();
  EXPECT_FALSE(board->_resultEffect[0]->sceneObject()->activeSelf());
}

// A split across streets has scale {2, 1, 1} and portion 17, which is label 3; label 4 belongs to
// 35. The label's own scale of 0.5 times the highlight's 2 gives 1.
TEST_F(RouletteBoard, ASplitHighlightIsTwiceAsWideAndItsLabelShows17AtNormalSize) {
  board->SetBetEffect(board->GetBetCollider("01_04"), "01_04", 1.0f, true);
  MirelRouletteBoardBetEffect* single = board->_betEffect[0].Get();
  EXPECT_FLOAT_EQ(single->transform()->localScale().x, 2.0f);
  EXPECT_TRUE(single->_dividend[3]->activeSelf());
  EXPECT_FALSE(single->_dividend[4]->activeSelf());
  EXPECT_FLOAT_EQ(single->_dividend[3]->transform()->localScale().x, 0.5f);
}

TEST_F(RouletteBoard, AHighlightHidesWhenItsTimeRunsOut) {
  board->SetBetEffect(board->GetBetCollider("05"), "05", 1.0f, true);
  MirelRouletteBoardBetEffect* single = board->_betEffect[0].Get();
  // After 1.1 seconds the 1 second show time is over and the fade has begun, so the object is
  // still active. At 2.2 seconds the fade has ended as well.
  frames.StepSeconds(1.1);
  EXPECT_TRUE(single->sceneObject()->activeSelf());
  frames.StepSeconds(1.1);
  EXPECT_FALSE(single->sceneObject()->activeSelf());
}

// The first fade would end at about 2.0 seconds. The second Show comes at 1.1, so at 2.2 the
// highlight must still be there. Its own 1.5 seconds run out at about 2.6 and its fade at about
// 3.6, just before the last check at 3.7.
TEST_F(RouletteBoard, AHighlightShownAgainWhileItFadesOutStays) {
  board->SetBetEffect(board->GetBetCollider("05"), "05", 1.0f, true);
  MirelRouletteBoardBetEffect* single = board->_betEffect[0].Get();
  frames.StepSeconds(1.1);
  ASSERT_TRUE(single->sceneObject()->activeSelf()) << "fading out";
  board->SetBetEffect(board->GetBetCollider("05"), "05", 1.5f, true);
  frames.StepSeconds(1.1);
  EXPECT_TRUE(single->sceneObject()->activeSelf()) << "the earlier fade's end hides nothing";
  frames.StepSeconds(1.5);
  EXPECT_FALSE(single->sceneObject()->activeSelf()) << "the new hide time still runs out";
}

TEST_F(RouletteBoard, TheResultPlateShowsABackgroundOnlyForBlackOrRed) {
  board->PlayResultNumberEffect(0, "green");
  EXPECT_TRUE(board->_resultNumber->activeSelf());
  // The plate prints the plain number, so zero reads "0" here although its cell is named "00".
  EXPECT_EQ(board->_resultNumberText->text(), "0");
  EXPECT_FALSE(board->_resultNumberBlack->activeSelf());
  EXPECT_FALSE(board->_resultNumberRed->activeSelf());
  board->PlayResultNumberEffect(3, "red");
  EXPECT_TRUE(board->_resultNumberRed->activeSelf());
}

// Both amounts are positive, so only the missing cell can keep the chips from being drawn.
TEST_F(RouletteBoard, AnUnknownCellInARecordIsSkipped) {
  board->DoBet("table", kMe, "99_98", 10, 10, true);
  EXPECT_TRUE(mode.chip.Stacks().empty());
  EXPECT_TRUE(mode.chip.FlyingChips().empty());
}

// A stack of 0 and a bet of 10 must give one flying chip, and the local player's id lights the
// area.
TEST_F(RouletteBoard, TheLocalPlayersOwnBetLightsItsCell) {
  board->DoBet("table", kMe, "red", 0, 10, true);
  EXPECT_TRUE(board->_betEffect[static_cast<int>(EffectType::Bet_Red)]->sceneObject()->activeSelf());
  EXPECT_EQ(mode.chip.FlyingChips().size(), 1u);
}

TEST_F(RouletteBoard, TheBoardSendsTheChipValueTheHudShows) {
  UIRouletteHUD* h = UIRouletteHUD::CreateOrGetDefault();
  ASSERT_NE(h, nullptr);
  board->Init();
  h->Toggles()[5]->SetIsOn(true);
  EXPECT_EQ(board->SelectedBetAmount(), 25);
  KVUI::UITemplateBehaviourManager::ReleaseAll();
  frames.Step();
  // Sets the board's own value to 1, so the 25 below can only come from Init reading the HUD's
  // static amount again, after the UI was released.
  board->ChangeSelectBetChip(1);
  board->Init();
  EXPECT_EQ(board->SelectedBetAmount(), 25);
}

}  // namespace
