// The arcade cabinet of the sample world in the assembled client: the
// player walks up to it, it turns on with the ladder game on its monitor,
// the HUD's interaction button puts it into focus, the sample stage is
// played with held keys to its clear, and the name entered on the ranking
// board is kept by the field server under the player's character.
#include <gtest/gtest.h>

#include <string>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/Button.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/cabinet/GameCenter_button.h"
#include "features/minigames/cabinet/GamePackInstance.h"
#include "features/minigames/ladder/Main_brindle.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"
#include "tests/support/LocalRoadTest.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

using engine::KeyCode;

class MiniGamesRoadTest : public LocalRoadTest {
 protected:
  static GameCabinet* Cabinet() {
    // The ladder game's cabinet (the field has others).
    for (GameCabinet* cabinet : GameCabinet::_gameCabinetList()) {
      if (cabinet->_gamePackID == "ladder") return cabinet;
    }
    return nullptr;
  }
  static Main_brindle* Game() {
    GameCabinet* cabinet = Cabinet();
    GamePackInstance* pack = cabinet ? cabinet->gamePack() : nullptr;
    return pack && pack->started() ? dynamic_cast<Main_brindle*>(pack->mainRom()) : nullptr;
  }
  static int PlayerX() { return Game()->pSPlayer->GetX(); }
  static int PlayerY() { return Game()->pSPlayer->GetY(); }
  // Holds a key until done() holds (or the frames run out), then lets go.
  bool HoldUntil(KeyCode key, const std::function<bool()>& done, int maxFrames = 600) {
    engine::Input::manualSource().PressKey(key);
    const bool reached = Pump(done, maxFrames);
    engine::Input::manualSource().ReleaseKey(key);
    Pump([] { return false; }, 1);
    return reached;
  }
  void Tap(KeyCode key) {
    engine::Input::manualSource().PressKey(key);
    Pump([] { return false; }, 2);
    engine::Input::manualSource().ReleaseKey(key);
    Pump([] { return false; }, 2);
  }
};

TEST_F(MiniGamesRoadTest, ThePlayerPlaysTheCabinetsLadderStageToItsClearAndTheServerKeepsTheName) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return Cabinet() != nullptr; }, 600)) << "no cabinet stands in the field";
  EXPECT_FALSE(Cabinet()->turnedOn());

  // The player walks up to the cabinet's front.
  const engine::Vector3 front = Cabinet()->transform()->position() + engine::Vector3(0.0f, 0.0f, -1.6f);
  ActorsFace::Get().DoMoveHitPoint(front);
  ASSERT_TRUE(Pump([] { return Game() != nullptr; }, 900)) << "the cabinet never turned on";
  GameCabinet& cabinet = *Cabinet();
  EXPECT_EQ(cabinet.gamePack()->core()._gameDeviceID, "field01_cabinet01");
  EXPECT_FALSE(cabinet.gamePack()->core()._userID.empty());

  // The HUD offers the cabinet's interaction button; its tap is full-screen play.
  ASSERT_TRUE(Pump([] {
    UISkillHUDPanel* hud = UISkillHUDPanel::Get();
    return hud && hud->_interactionBtn && hud->_interactionBtn->sceneObject()->activeInHierarchy();
  }, 600)) << "no interaction button for the cabinet";
  road_.Tap(*UISkillHUDPanel::Get()->_interactionBtn);
  ASSERT_TRUE(Pump([&] { return cabinet.InFocus(); }, 60)) << "the tap did not focus the cabinet";
  EXPECT_TRUE(MiniGamesFace::Get().IsGameCabinetActive());

  // Title, opening and the menu's first entry lead into the stage.
  Main_brindle& game = *Game();
  ASSERT_TRUE(Pump([&] {
    if (game.pSPlayer && game.pSPlayer->GetView() != 0 && game.PlayerIsFree() && game.gameInfo.wNowStage == 1) {
      return true;
    }
    Tap(KeyCode::Space);
    return false;
  }, 900)) << "the stage never started";
  Pump([] { return false; }, 10);

  // Left along the bottom floor, a long jump over the pit, up the ladder
  // at column 6 and right to the door.
  ASSERT_TRUE(HoldUntil(KeyCode::LeftArrow, [] { return PlayerX() <= 160; })) << PlayerX();
  engine::Input::manualSource().PressKey(KeyCode::LeftArrow);
  engine::Input::manualSource().PressKey(KeyCode::Space);
  Pump([] { return false; }, 2);
  engine::Input::manualSource().ReleaseKey(KeyCode::Space);
  const bool landed = Pump([&] { return game.PlayerIsFree(); }, 60);
  engine::Input::manualSource().ReleaseKey(KeyCode::LeftArrow);
  ASSERT_TRUE(landed) << "the jump never landed";
  ASSERT_TRUE(HoldUntil(KeyCode::LeftArrow, [] { return PlayerX() <= 52; })) << PlayerX();
  ASSERT_TRUE(HoldUntil(KeyCode::UpArrow, [] { return PlayerY() <= 166; })) << PlayerY();
  Pump([] { return false; }, 2);
  ASSERT_TRUE(HoldUntil(KeyCode::RightArrow, [&] { return game.allClear; }, 900)) << "the stage was not cleared";
  EXPECT_EQ(game.gameInfo.wEatCount, 3);

  // Past the all-clear screen the ranking board asks for a name, and the
  // pad's B enters it.
  ASSERT_TRUE(Pump([&] {
    if (game.pSRankingMsg->GetView() == 3 && game._rankingBoard->myRank() > 0) return true;
    Tap(KeyCode::Space);
    return false;
  }, 900)) << "the ranking board never asked for a name";
  // Up and down change the letter, right takes the next one: C, A, B.
  for (KeyCode key : {KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::DownArrow,
                      KeyCode::RightArrow, KeyCode::UpArrow}) {
    Tap(key);
    Pump([] { return false; }, 10);
  }
  const std::string name = game._rankingBoard->name();
  EXPECT_EQ(name, "CAB");
  cabinet._virtualButtonB->OnPress();
  Pump([] { return false; }, 2);
  cabinet._virtualButtonB->OnRelease();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_gamecenter_ranking_set_req") >= 1; }, 600));
  ASSERT_TRUE(Pump([&] {
    const auto state = servers_.field().CharacterState(servers_.field().SessionCharacter()->id);
    return state && state->features.contains("arcade") && state->features["arcade"].contains("ladder");
  }, 600)) << "the server kept no score";
  const auto state = servers_.field().CharacterState(servers_.field().SessionCharacter()->id);
  const auto& kept = state->features["arcade"]["ladder"];
  EXPECT_EQ(kept["memo"], name);
  EXPECT_EQ(kept["total"], game.gameInfo.iScore);

  // Escape on the pad leaves the focus; walking away turns the cabinet off.
  cabinet._virtualButtonSelect->OnPress();
  cabinet._virtualButtonSelect->OnRelease();
  EXPECT_FALSE(cabinet.InFocus());
  EXPECT_FALSE(MiniGamesFace::Get().IsGameCabinetActive());
  ActorsFace::Get().DoMoveHitPoint(front + engine::Vector3(0.0f, 0.0f, -4.0f));
  EXPECT_TRUE(Pump([&] { return !cabinet.turnedOn() && cabinet.gamePack() == nullptr; }, 900))
      << "the cabinet stayed on";
}

}  // namespace
