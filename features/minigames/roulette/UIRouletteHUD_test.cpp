/*
 * Exercises the roulette panel through its public calls, its toggles and its exit button, then
 * reads back label texts, active states and the calls recorded by the test bed's faces. SetUp
 * creates the default panel for each test on top of the shared bed. Countdown and slide depend on
 * time, so those tests step the frames by hand before they look.
 */
#include "features/minigames/roulette/UIRouletteHUD.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/minigames/roulette/testing/RouletteTestBed.h"
#include "ui/framework/UITemplateBehaviourManager.h"

namespace {

using Status = MirelRoulette::Status;

class RouletteHud : public roulette_test::RouletteTestBed {
 protected:
  void SetUp() override {
    RouletteTestBed::SetUp();
    // Short, distinct texts let one comparison check both the key and its argument: "max 100,000"
    // can come from just one of them.
    strings.texts["roulette_game_msg02"] = "bet {0}";
    strings.texts["roulette_game_msg03"] = "spin";
    strings.texts["roulette_result_msg01"] = "result {0}";
    strings.texts["roulette_result_msg02"] = "won {0}";
    strings.texts["roulette_ui_msg01"] = "chips {0}";
    strings.texts["roulette_ui_msg02"] = "max {0}";
    strings.texts["roulette_ui_msg03"] = "total {0}";
    strings.texts["roulette_game_msg08"] = "closed by {0}";
    hudPanel = UIRouletteHUD::CreateOrGetDefault();
    ASSERT_NE(hudPanel, nullptr);
    // The panel has to be enabled, as OnEnable is what attaches the coin observer.
    hudPanel->sceneObject()->SetActive(true);
  }
  std::string Message() const { return hudPanel->_mainMessageBoxText->text(); }

  UIRouletteHUD* hudPanel = nullptr;
};

// The exit button and every chip toggle take a press at their centre
// through the event system, with the chip toggles slid in for betting.
TEST_F(RouletteHud, TheExitButtonAndEveryChipToggleTakeTheirPress) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  hudPanel->sceneObject()->transform()->SetParent(screen->transform(), false);
  // Awake hides the mode root, so without this call the controls below would not be active in the
  // hierarchy.
  hudPanel->ShowRouletteMode(true);
  hudPanel->SetStatusUI(Status::BETTING, 0.0f, 20.0f, 0, "", 0, 0, 100);
  // One second covers the wait for the slide positions and the half-second slide itself.
  frames.StepSeconds(1.0);
  std::vector<engine::SceneObject*> controls{hudPanel->_exitBtn->sceneObject()};
  for (engine::Toggle* toggle : hudPanel->_betToggleGroup->sceneObject()->GetComponentsInChildren<engine::Toggle>(true))
    controls.push_back(toggle->sceneObject());
  // The exit button and eight chip toggles.
  ASSERT_EQ(controls.size(), 9u);
  for (engine::SceneObject* control : controls) {
    ASSERT_TRUE(control->activeInHierarchy()) << control->name();
    // The control itself must take the press; a neighbour or label lying over its centre and
    // taking it would fail here.
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(control), control) << control->name();
  }
}

TEST_F(RouletteHud, EnteringLateInBettingCountsDownWhatIsLeft) {
  hudPanel->SetStatusUI(Status::BETTING, 7.4f, 20.0f, 0, "", 0, 0, 100);
  // 20 - 7.4 leaves 12.6, shown as 12; a second later 11.6 shows as 11.
  EXPECT_EQ(Message(), "bet 12");
  frames.StepSeconds(1.0);
  EXPECT_EQ(Message(), "bet 11");
  EXPECT_FALSE(hudPanel->_resultNumberRoot->activeSelf());
}

TEST_F(RouletteHud, ANewStateStopsTheCountdown) {
  hudPanel->SetStatusUI(Status::BETTING, 0.0f, 20.0f, 0, "", 0, 0, 100);
  hudPanel->SetStatusUI(Status::ROULETTE_LAUNCH, 0.0f, 6.0f, 0, "", 0, 0, 100);
  // If the betting countdown had survived the change of state, it would have written a "bet" text
  // over "spin" within this second.
  frames.StepSeconds(1.0);
  EXPECT_EQ(Message(), "spin");
}

TEST_F(RouletteHud, AResultWithAGainPlaysTheFanfareAndShowsTheWin) {
  struct Case {
    std::int64_t gain;
    bool win;
  };
  // 0 and 1 lie on either side of the limit for a win. The panel is reused from case to case, so
  // the win text must also come on after having been hidden.
  for (const Case c : {Case{-20, false}, Case{0, false}, Case{1, true}, Case{350, true}}) {
    // Cleared per case, so that the count below covers this result alone.
    platform.played.clear();
    hudPanel->SetStatusUI(Status::RESULT, 0.0f, 5.0f, 17, "black", c.gain, 10, 100);
    EXPECT_EQ(Message(), "result 17") << c.gain;
    EXPECT_TRUE(hudPanel->_resultNumberRoot->activeSelf()) << c.gain;
    EXPECT_EQ(hudPanel->_resultNumberText->text(), "17");
    EXPECT_TRUE(hudPanel->_resultNumberBackBlackImg->activeSelf());
    EXPECT_FALSE(hudPanel->_resultNumberBackRedImg->activeSelf());
    EXPECT_EQ(hudPanel->_resultWinText->sceneObject()->activeSelf(), c.win) << c.gain;
    EXPECT_EQ(platform.played.size(), c.win ? 1u : 0u) << c.gain;
  }
  EXPECT_EQ(hudPanel->_resultWinText->text(), "won 350");
}

TEST_F(RouletteHud, AmountsAreWrittenWithGroupSeparators) {
  SetOwnedChips(1234567);
  // The 0 passed in must not appear: the label shows the owned count set above.
  hudPanel->UpdateUserChipText(0);
  EXPECT_EQ(hudPanel->_userChipCountText->text(), "chips 1,234,567");
  // NONE writes the amounts without needing a betting round or a result.
  hudPanel->SetStatusUI(Status::NONE, 0.0f, 0.0f, 0, "", 0, 12500, 100000);
  EXPECT_EQ(hudPanel->_totalBetText->text(), "total 12,500");
  EXPECT_EQ(hudPanel->_maxBetText->text(), "max 100,000");
}

TEST_F(RouletteHud, OwnedChipsFollowTheCoinObserver) {
  SetOwnedChips(42);
  MirelPlayer::GameMachineCoinObserver.SetValue(42);
  EXPECT_EQ(hudPanel->_userChipCountText->text(), "chips 42");
}

TEST_F(RouletteHud, ATableStoppingOnAnotherPlayersLandSendsThePlayerOut) {
  privateLand.mineLand = false;
  privateLand.landOwnerNickname = "Ayla";
  hudPanel->SetStatusUI(Status::STOPED, 0.0f, 0.0f, 0, "", 0, 0, 100);
  EXPECT_EQ(mode.exits, 1);
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"closed by Ayla"});
  // The same state on the player's own land must not leave again, so the count stays at 1.
  privateLand.mineLand = true;
  hudPanel->SetStatusUI(Status::STOPED, 0.0f, 0.0f, 0, "", 0, 0, 100);
  EXPECT_EQ(mode.exits, 1);
}

TEST_F(RouletteHud, ASlideAskedBeforeTheFirstFrameRunsOnceThePositionsAreKnown) {
  engine::Transform* group = hudPanel->_betChipTypeBtns->transform();
  hudPanel->ShowBetBtnsAnimation(true);
  // Both requests come before the positions are known. The later one wins, which is why the
  // buttons end at the start marker.
  hudPanel->ShowBetBtnsAnimation(false);
  EXPECT_FALSE(hudPanel->IsWaitFrame());
  frames.Step();
  EXPECT_TRUE(hudPanel->IsWaitFrame());
  // A little longer than the 0.5 second slide, so the buttons have come to rest.
  frames.StepSeconds(0.6);
  EXPECT_NEAR(group->position().y, hudPanel->_betChipTypeBtnsOffsetStart->position().y, 1e-3f);
  hudPanel->ShowBetBtnsAnimation(true);
  frames.StepSeconds(0.6);
  EXPECT_NEAR(group->position().y, hudPanel->_betChipTypeBtnsOffsetTarget->position().y, 1e-3f);
}

TEST_F(RouletteHud, TheChosenChipValueIsOnAgainAtTheNextEntry) {
  std::int64_t chosen = 0;
  // Without a callback the toggle would not store its value, and the second panel would have
  // nothing to restore.
  hudPanel->_changeSelectBetChipEvent = [&](std::int64_t v) { chosen = v; };
  ASSERT_EQ(hudPanel->Toggles().size(), 8u);
  EXPECT_TRUE(hudPanel->Toggles()[0]->isOn());
  hudPanel->Toggles()[5]->SetIsOn(true);
  EXPECT_EQ(chosen, 25);
  // The first panel is released and a frame stepped before another is created; the choice survives
  // because it is static.
  UIRouletteHUD::ReleaseDefault();
  frames.Step();
  UIRouletteHUD* again = UIRouletteHUD::CreateOrGetDefault();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->Toggles()[5]->isOn());
  EXPECT_FALSE(again->Toggles()[0]->isOn());
}

TEST_F(RouletteHud, TheExitButtonLeavesTheMode) {
  hudPanel->_exitBtn->onClick.Invoke();
  EXPECT_EQ(mode.exits, 1);
}

TEST_F(RouletteHud, TheCasinoCanvasShowsWithThePanelAndTheFieldHudComesBack) {
  // 128 is the casino canvas, shown by Awake, and 8 the field HUD, hidden by OnEnable. Releasing
  // the panel must reverse both.
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(128,true,0)"));
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(8,false,0)"));
  UIRouletteHUD::ReleaseDefault();
  frames.Step();
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(8,true,0)"));
  EXPECT_TRUE(uiFramework.Has("SetViewCanvas(128,false,0)"));
}

}  // namespace
