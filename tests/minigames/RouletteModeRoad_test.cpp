// The assembled client's mini-game mode at the roulette against the local
// servers, on the manual clock over loopback. The player talks to the
// field's roulette table, whose NPC menu offers the roulette; its button
// seats the player at the table: the field HUD goes, the roulette HUD and
// the table's camera come, and screen touches pick bet cells on the board.
// A tap on the 17 bets the chip chosen on the HUD; the server takes it, the
// ball stops on the server's number and the win is paid. The HUD's exit
// button gives the field back.

#include <gtest/gtest.h>

#include <string>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "engine/core/SceneObject.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "features/quests/npc/UIActionMenuContent.h"
#include "features/quests/npc/UINPCInteractionMenu.h"
#include "input/camera/CameraMode.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/MiniGamesFace.h"
#include "services/QuestsFace.h"
#include "tests/minigames/RouletteRoadScenario.h"
#include "tests/support/LocalRoadTest.h"

namespace {

using Status = MirelRoulette::Status;
constexpr const char* kTable = "roulette-6001";
constexpr std::int64_t kTableActor = 6001;
constexpr int kNpcTalk = 3;
constexpr int kFinger = 1;
// The HUD's chip toggles go up in value: 1, 2, 5, 10, 20, 25, ...
constexpr std::size_t kChip25 = 5;

std::int64_t Chips() { return MirelPlayer::GetHaveCommonItem(MoneyType::GameMachineCoin); }

// The NPC menu's roulette button while it shows.
UIActionMenuContent* RouletteButton() {
  const UINPCInteractionMenu* menu = UINPCInteractionMenu::GetDefault();
  return menu ? menu->ButtonOf("call_roulette") : nullptr;
}

// Where the game camera shows a point of the world, in screen pixels.
engine::Vector2 ScreenPointOf(const engine::Vector3& world) {
  const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(world);
  return {viewport.x * static_cast<float>(engine::Screen::width()),
          viewport.y * static_cast<float>(engine::Screen::height())};
}

class RouletteModeRoadTest : public LocalRoadTest {
 protected:
  void SetUp() override {
    LocalRoadTest::SetUp();
    const std::string error = UseRouletteRoadScenario(servers_, 4000);
    ASSERT_TRUE(error.empty()) << error;
  }
  // A finger down on the screen point for a few frames, then lifted.
  void TapScreen(const engine::Vector2& at) {
    engine::ManualInputSource& touches = engine::Input::manualSource();
    touches.BeginTouch(kFinger, at);
    Pump([] { return false; }, 2);
    touches.EndTouch(kFinger);
    Pump([] { return false; }, 1);
  }
};

TEST_F(RouletteModeRoadTest, TheNpcMenuSeatsThePlayerAndATapOnTheBoardBetsAndIsPaid) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] {
    const MirelRoulette* table = MirelRoulette::GetRoulette(kTable);
    return table && table->RouletteBoard() && table->RouletteBoard()->RouletteAID() == kTableActor;
  })) << "the table did not register";
  ASSERT_TRUE(Pump([] { return Chips() == 300; })) << "the chips did not arrive: " << Chips();
  MirelRoulette* table = MirelRoulette::GetRoulette(kTable);
  MirelRouletteBoard* board = table->RouletteBoard();
  EXPECT_FALSE(MiniGamesFace::Get().IsMiniGameModePlaying());

  // Up to the table; talking to it opens its menu with the roulette.
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.IsReadyToPick(true); }));
  const std::int64_t player = actors.ControlActorId();
  actors.SetNaviPosition(player, {-3, 0, 5}, true);
  ASSERT_TRUE(Pump([&] { return (actors.Position(player) - engine::Vector3(-3, 0, 5)).Magnitude() < 0.5f; }))
      << "the player did not reach the table";
  actors.DoMoveTargetActor(kTableActor, kNpcTalk, false);
  ASSERT_TRUE(Pump([] { return RouletteButton() != nullptr; }, 600)) << "the table's menu offers no roulette";
  EXPECT_TRUE(QuestsFace::Get().IsNPCInteractionMenuShown());
  road_.Tap(*RouletteButton()->_buttonMenu.Get());

  ASSERT_TRUE(Pump([] { return MiniGamesFace::Get().IsMiniGameModePlaying(); }, 60)) << "the mode was not entered";
  EXPECT_TRUE(MirelRouletteModeHost::IsRoulettePlay(kTable));
  UIRouletteHUD* hud = UIRouletteHUD::GetDefault();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->_rouletteMode->activeInHierarchy());
  EXPECT_TRUE(board->_buttonColliderRoot->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(Pump([] { return InputCameraFace::Get().IsCameraState(CameraMode::CASINO_ROULETTE); }, 60))
      << "the camera did not go to the table";
  ASSERT_TRUE(Pump([] { return !QuestsFace::Get().IsNPCInteractionMenuShown(); }, 120)) << "the menu stayed open";

  // The 25 chip on the HUD, then a tap on the 17 while the betting is open.
  ASSERT_TRUE(Pump([&] { return table->CurStatus() == Status::BETTING && hud->IsWaitFrame(); }))
      << "the betting did not open";
  Pump([] { return false; }, 20);  // the chip toggles slide in
  ASSERT_GT(hud->Toggles().size(), kChip25);
  road_.Tap(*hud->Toggles()[kChip25].Get());
  ASSERT_TRUE(Pump([&] { return board->SelectedBetAmount() == 25; }, 60)) << "the chip was not chosen";
  Pump([] { return false; }, 30);  // the camera settles on the board
  EXPECT_TRUE(InputCameraFace::Get().IsCameraState(CameraMode::CASINO_ROULETTE));
  TapScreen(ScreenPointOf(board->GetBetCollider("17")->position()));
  ASSERT_TRUE(Pump([&] { return table->BettingTotal() == 25 && Chips() == 275; }))
      << "the bet did not come back: total " << table->BettingTotal() << ", chips " << Chips();

  ASSERT_TRUE(Pump([&] { return table->CurStatus() == Status::RESULT && Chips() == 275 + 25 * 36; }))
      << "the win was not paid: chips " << Chips();
  EXPECT_EQ(table->ResultNumber(), 17);

  // The exit button gives the field back.
  road_.Tap(*hud->_exitBtn.Get());
  ASSERT_TRUE(Pump([] { return !MiniGamesFace::Get().IsMiniGameModePlaying(); }, 60)) << "the mode was not left";
  EXPECT_EQ(UIRouletteHUD::GetDefault(), nullptr);
  EXPECT_EQ(MirelRoulette::CurSelectedTagID(), "");
  EXPECT_FALSE(board->_buttonColliderRoot->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(Pump([] { return !InputCameraFace::Get().IsCameraState(CameraMode::CASINO_ROULETTE); }, 60))
      << "the camera stayed at the table";
}

}  // namespace
