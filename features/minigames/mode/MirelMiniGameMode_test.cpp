/*
 * Drives MirelMiniGameMode against the test bed's fake services. A typical test opens a table,
 * enters the mode, aims the fake camera at a bet cell, steps the clock past the startup guard and
 * taps. Touches go through the handler the mode installed on the camera service, so routing,
 * filtering and board lookup are covered together. Results are read from the recorded service
 * calls and from the bet requests sent.
 */
#include "features/minigames/mode/MirelMiniGameMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/testing/FrameDriver.h"
#include "features/minigames/mode/MirelMiniGameInput.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"
#include "input/MirelTouch.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"

namespace {

using Mode = MirelMiniGameMode::Mode;
using Status = MirelRoulette::Status;
constexpr std::int64_t kTableActor = 100;
constexpr std::int64_t kSecondActor = 101;

// Builds the mode on top of the bed's fakes; a test adds its own tables, since none exists after
// SetUp.
class MiniGameMode : public roulette_test::RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    frames.Install();
    // The input drops touches while HasPlay is false, so the tap tests depend on this.
    camera.play = true;
    // The spawn test gives actor 300 the type 0 instead, and SetRouletteInfo then turns it away.
    actors.pickActors[kTableActor].interactionNpcType = 2;
    actors.pickActors[kSecondActor].interactionNpcType = 2;
    game = std::make_unique<MirelMiniGameMode>();
  }
  void TearDown() override {
    // Chips go while the mode that owns their manager still lives. The null checks cover a test
    // that destroyed the mode itself and one that never entered it.
    if (game && game->Chip()) game->Chip()->ClearAll();
    game.reset();
    RouletteTestBed::TearDown();
  }
  // Makes the table and puts it into BETTING, the state the tap tests bet in. Tests can call it
  // after EnterMode to play a table that registers late.
  MirelRoulette* OpenTable(const std::string& guid, std::int64_t actorId) {
    MirelRoulette* table = MakeTable(guid, actorId);
    if (!table) return nullptr;
    KVNF::PCUpdateCasinoActor_Roulette update;
    update.set_status(static_cast<int>(Status::BETTING));
    update.set_timeout(20000);
    table->ApplyPCUpdateCasinoActor_Roulette(&update, 0);
    return table;
  }
  // The game camera looks straight down onto the cell wherever the touch is.
  void AimAt(MirelRoulette& table, const std::string& cell) {
    // The position is copied here, so the ray keeps to this spot until the next AimAt. It starts 2
    // units above the cell and points down: a cell at (3, 1, 5) is hit from (3, 3, 5).
    const engine::Vector3 at = table.RouletteBoard()->GetBetCollider(cell)->position();
    camera.screenPointToRay = [at](const engine::Vector3&) {
      return std::optional<engine::Ray>(engine::Ray(at + engine::Vector3(0, 2, 0), {0, -1, 0}));
    };
  }
  // The ASSERT inside leaves just this helper when it fails; the calling test records the failure
  // and runs on.
  void Touch(engine::TouchPhase phase, int fingers = 1) {
    std::vector<MirelTouch> touches(static_cast<std::size_t>(fingers));
    for (MirelTouch& touch : touches) touch.phase = phase;
    ASSERT_TRUE(camera.touchedScreenHandler);
    camera.touchedScreenHandler(touches, false);
  }
  // Began previews the cell and Ended places the bet, so one Tap yields at most one request.
  void Tap() {
    Touch(engine::TouchPhase::Began);
    Touch(engine::TouchPhase::Ended);
  }
  std::vector<const KVNF::cs_channel_action_req*> Bets() const {
    return connector.SentOf<KVNF::cs_channel_action_req>();
  }
  // The active flag of the cells' root tells whether the table was started, without a tap.
  static bool CellsOn(MirelRoulette& table) {
    return table.RouletteBoard()->_buttonColliderRoot->sceneObject()->activeSelf();
  }

  engine::testing::FrameDriver frames;
  std::unique_ptr<MirelMiniGameMode> game;
};

TEST_F(MiniGameMode, SittingDownAtATableShowsItsHudCameraAndBoardAndTakesTheTouches) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(game->GetCurrentMode(), Mode::NONE);
  // The chip manager is not made before the first entry, so callers of Chip() must expect null.
  EXPECT_EQ(game->Chip(), nullptr);
  EXPECT_EQ(MirelRouletteModeHost::Get(), game.get());

  game->EnterMode(Mode::ROULETTE, "table", false);

  EXPECT_EQ(game->GetCurrentMode(), Mode::ROULETTE);
  EXPECT_TRUE(MirelRouletteModeHost::IsRoulettePlay("table"));
  EXPECT_FALSE(MirelRouletteModeHost::IsRoulettePlay("other"));
  UIRouletteHUD* hud = UIRouletteHUD::GetDefault();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->_rouletteMode->activeSelf());
  // The third value is the immediate camera move, passed through from the false given to
  // EnterMode.
  EXPECT_TRUE(camera.Has("SetCasinoRouletteCamera(table,true,false,false)"));
  // 8 is UICanvasType::HUD after its cast to int.
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(8,false,0)"));
  EXPECT_TRUE(actors.roulletMode);
  EXPECT_TRUE(CellsOn(*table));
  ASSERT_NE(game->Chip(), nullptr);
  EXPECT_TRUE(game->Chip()->HasPools());
  EXPECT_TRUE(camera.touchedScreenHandler);
}

TEST_F(MiniGameMode, LeavingBringsPlayBackAndKeepsTheChipsOnTheTable) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  game->EnterMode(Mode::ROULETTE, "table", false);
  MirelChip* chip = game->Chip();
  ASSERT_NE(chip, nullptr);
  // The stack is placed directly, so the test needs neither a tap nor an answer to a bet.
  chip->SetChipStack("table", kMe, "17", table->RouletteBoard()->GetBetCollider("17")->position(), 25, true);
  ASSERT_EQ(chip->Stacks().size(), 1u);

  game->ExitMode(Mode::ROULETTE);

  EXPECT_EQ(game->GetCurrentMode(), Mode::NONE);
  EXPECT_EQ(MirelRoulette::CurSelectedTagID(), "");
  // With the mode off no tag may count as played, the one just left included.
  for (const char* tag : {"table", "", "other"}) EXPECT_FALSE(MirelRouletteModeHost::IsRoulettePlay(tag)) << tag;
  EXPECT_EQ(UIRouletteHUD::GetDefault(), nullptr);
  EXPECT_FALSE(CellsOn(*table));
  EXPECT_TRUE(camera.Has("SetCasinoRouletteCamera(,false,false,false)"));
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(8,true,0)"));
  EXPECT_FALSE(actors.roulletMode);
  EXPECT_FALSE(camera.touchedScreenHandler);
  // The same pointer, so the manager itself survived and was not made again.
  EXPECT_EQ(game->Chip(), chip);
  EXPECT_EQ(chip->Stacks().size(), 1u);

  // Leaving again only keeps the mode off.
  const int cameraCalls = camera.Count("SetCasinoRouletteCamera(,false,false,false)");
  // Without an argument the current mode, now NONE, is passed; ExitRoulette is skipped and the
  // camera call count stays as it was.
  game->ExitMode();
  EXPECT_EQ(game->GetCurrentMode(), Mode::NONE);
  EXPECT_EQ(camera.Count("SetCasinoRouletteCamera(,false,false,false)"), cameraCalls);
}

TEST_F(MiniGameMode, ATableThatRegistersLaterStartsOnlyWhileItIsStillPlayed) {
  // No table is registered yet, so its start is left waiting under the tag.
  game->EnterMode(Mode::ROULETTE, "table", false);
  // Registering runs the waiting start, and the mode is still at this table.
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(CellsOn(*table));

  game->ExitMode();
  game->EnterMode(Mode::ROULETTE, "late", false);
  // The start callback for the late table is still queued after this; its IsRoulettePlay check is
  // what keeps the cells off below.
  game->ExitMode();
  MirelRoulette* late = OpenTable("late", kSecondActor);
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(CellsOn(*late));
}

TEST_F(MiniGameMode, TheTapThatOpenedTheModePlacesNoBetAndALaterTapDoes) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  AimAt(*table, "17");
  game->EnterMode(Mode::ROULETTE, "table", false);

  // 0.1 s after entry is inside the 0.2 s guard, so neither half of the tap gets as far as the
  // board lookup.
  frames.StepSeconds(0.1);
  Tap();
  EXPECT_TRUE(Bets().empty());

  // Now 0.3 s after entry, so this tap passes and is also the first to look up the board.
  frames.StepSeconds(0.2);
  Tap();
  const auto bets = Bets();
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0]->command().target_id(), kTableActor);
  EXPECT_EQ(bets[0]->command().string_value(), "17");
}

TEST_F(MiniGameMode, TwoFingersNeitherPreviewNorBet) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  AimAt(*table, "17");
  game->EnterMode(Mode::ROULETTE, "table", false);
  // Well past the guard, which leaves the finger count as the one reason for a refusal.
  frames.StepSeconds(0.5);

  Touch(engine::TouchPhase::Began, 2);
  EXPECT_EQ(table->RouletteBoard()->CurBetEffect(), nullptr);
  Touch(engine::TouchPhase::Ended, 2);
  EXPECT_TRUE(Bets().empty());
  // One finger with the same aim does preview, which shows that the ray was good for the
  // two-finger touches as well.
  Touch(engine::TouchPhase::Began);
  EXPECT_NE(table->RouletteBoard()->CurBetEffect(), nullptr);
}

TEST_F(MiniGameMode, TouchesWithoutThePlayOrTheGameCameraDoNothing) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  game->EnterMode(Mode::ROULETTE, "table", false);
  frames.StepSeconds(0.5);
  Tap();  // no game camera
  // Gives the camera a ray that would hit, so the next tap fails for the missing play alone.
  AimAt(*table, "17");
  camera.play = false;
  Tap();
  EXPECT_TRUE(Bets().empty());
  std::vector<MirelTouch> none;
  // An empty list has to return before the handler takes the front touch.
  camera.touchedScreenHandler(none, false);
  EXPECT_TRUE(Bets().empty());
}

TEST_F(MiniGameMode, AfterMovingToASecondTableATapBetsThere) {
  MirelRoulette* first = OpenTable("first", kTableActor);
  MirelRoulette* second = OpenTable("second", kSecondActor);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  game->EnterMode(Mode::ROULETTE, "first", false);
  AimAt(*first, "17");
  frames.StepSeconds(0.5);
  Tap();
  game->ExitMode();

  // Entering resets the board slot; a board kept from the first table would be asked to pick for
  // this tap too.
  game->EnterMode(Mode::ROULETTE, "second", false);
  AimAt(*second, "17");
  // The guard restarted with the second entry, so the clock has to move again.
  frames.StepSeconds(0.5);
  Tap();
  const auto bets = Bets();
  // The connector keeps what was sent, so the first table's bet comes first in the list.
  ASSERT_EQ(bets.size(), 2u);
  EXPECT_EQ(bets[0]->command().target_id(), kTableActor);
  EXPECT_EQ(bets[1]->command().target_id(), kSecondActor);
}

TEST_F(MiniGameMode, ASpawnOfThePlayedTableEntersAgainAtOnceAndOtherActorsLeaveTheModeAlone) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  game->EnterMode(Mode::ROULETTE, "table", false);
  actors.pickActors[300].interactionNpcType = 0;

  game->SetRouletteInfo(300, "shop", nullptr, 0);
  // The earlier entry recorded false as its third value; true there would mean that the spawn
  // caused another entry.
  EXPECT_FALSE(camera.Has("SetCasinoRouletteCamera(table,true,true,false)"));
  // A refused actor must not leave a callback waiting for a table that will not come.
  EXPECT_EQ(MirelRoulette::WaitingCallbackCount("shop"), 0u);

  KVNF::PCCasinoActor_Roulette info;
  info.set_status(static_cast<int>(Status::BETTING));
  game->SetRouletteInfo(kTableActor, "table", &info, 0);
  EXPECT_TRUE(camera.Has("SetCasinoRouletteCamera(table,true,true,false)"));
  EXPECT_EQ(game->GetCurrentMode(), Mode::ROULETTE);
  EXPECT_TRUE(MirelRouletteModeHost::IsRoulettePlay("table"));
  EXPECT_EQ(table->RouletteBoard()->RouletteAID(), kTableActor);

  // A table not played takes its state and is not entered.
  MirelRoulette* other = OpenTable("other", kSecondActor);
  ASSERT_NE(other, nullptr);
  // Binding succeeds for this actor, but its guid is not the played one, so EnterMode is not
  // reached.
  game->SetRouletteInfo(kSecondActor, "other", &info, 0);
  EXPECT_FALSE(camera.Has("SetCasinoRouletteCamera(other,true,true,false)"));
  EXPECT_TRUE(MirelRouletteModeHost::IsRoulettePlay("table"));
}

TEST_F(MiniGameMode, ThePlayedTableGoingLeavesTheMode) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  game->EnterMode(Mode::ROULETTE, "table", false);
  // The test calls no ExitMode: destroying the table has to bring the exit about, and within this
  // call, as no frame is stepped before the checks.
  engine::Object::DestroyImmediate(table->sceneObject());
  EXPECT_EQ(game->GetCurrentMode(), Mode::NONE);
  EXPECT_EQ(UIRouletteHUD::GetDefault(), nullptr);
  EXPECT_FALSE(camera.touchedScreenHandler);
}

TEST_F(MiniGameMode, TheFlyingChipsMoveEachFrame) {
  MirelRoulette* table = OpenTable("table", kTableActor);
  ASSERT_NE(table, nullptr);
  // Has to be harmless while Chip() is still null.
  game->ManualUpdate();  // no chip manager yet
  game->EnterMode(Mode::ROULETTE, "table", false);
  MirelChip* chip = game->Chip();
  chip->BetAnimation("table", kMe, "17", table->RouletteBoard()->GetBetCollider("17")->position(), 1, true);
  ASSERT_FALSE(chip->FlyingChips().empty());
  // The limit of 300 frames makes a chip that does not land fail the check below instead of
  // hanging the test.
  for (int i = 0; i < 300 && !chip->FlyingChips().empty(); ++i) {
    frames.Step();
    game->ManualUpdate();
  }
  EXPECT_TRUE(chip->FlyingChips().empty());
  // The landed chip has become a stack on its cell.
  EXPECT_EQ(chip->Stacks().size(), 1u);
}

TEST_F(MiniGameMode, TheModeGoingGivesTheTouchesBackToPlay) {
  ASSERT_NE(OpenTable("table", kTableActor), nullptr);
  game->EnterMode(Mode::ROULETTE, "table", false);
  // Without a handler installed here the check after the reset would prove nothing.
  ASSERT_TRUE(camera.touchedScreenHandler);
  // TearDown skips this step once the mode is gone, so the chips are cleared here.
  if (game->Chip()) game->Chip()->ClearAll();
  game.reset();
  EXPECT_FALSE(camera.touchedScreenHandler);
  EXPECT_EQ(MirelRouletteModeHost::Get(), nullptr);
}

}  // namespace
