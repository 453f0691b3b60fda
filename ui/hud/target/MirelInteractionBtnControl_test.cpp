/*
 * Drives the context button's control through a real skill HUD panel with spawned actors and
 * recording services. Each test places actors or cabinets, passes more than one interval of time
 * to FollowControlActor, and then checks the stored choice and the visible button. The tap tests
 * go through the scene's input, so they also cover the listener that the control adds to the
 * button. The control is a shared default instance, so it is released after each test to keep its
 * choice and panel from reaching the next.
 */
#include "ui/hud/target/MirelInteractionBtnControl.h"
#include "net/session/MirelEnterPacketContext.h"

#include <gtest/gtest.h>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/hud/target/PlayHUDInteractionBtnType.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace target_test {
namespace {

using engine::testing::UiTestScene;

// Opens the panel before spawning the player, since the control finds its HUD by asking for the
// last opened one.
class MirelInteractionBtnControlTest : public TargetTestBed {
 protected:
  void AddTemplates() override {
    AddTemplate(std::string(UISkillHUDPanel::kTemplatePath) + ".template", "UISkillHUDPanel",
                UISkillHUDPanel::BuildTemplate);
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    hudPanel = UISkillHUDPanel::OpenAndGet();
    ASSERT_NE(hudPanel, nullptr);
    self = SpawnSelf();
    Frame();
  }
  // The control goes first, while the panel and player it refers to still exist. The log capture
  // has its own scope, so it covers the closing of the panels and ends before the base class tears
  // down.
  void TearDown() override {
    MirelInteractionBtnControl::ReleaseDefault();
    {
      engine::testing::LogCapture quiet;
      UISkillHUDPanel::CloseAll(true);
      Frame();
    }
    TargetTestBed::TearDown();
  }
  static MirelInteractionBtnControl& Control() { return *MirelInteractionBtnControl::getDefault(); }
  // Past one decision interval.
  static void Decide() { Control().FollowControlActor(MirelInteractionBtnControl::kCheckInterval + 0.01f); }
  // Reads the object's own active flag, the state that SetViewInteractionBtn is expected to
  // switch.
  bool ButtonShown() const { return hudPanel->_interactionBtn->sceneObject()->activeSelf(); }
  bool IconShown(int type) const { return hudPanel->_interactionIcons[static_cast<std::size_t>(type)]->sceneObject()->activeSelf(); }
  // Actors differ only along the x axis, so for a player at the origin x is the distance.
  MirelActor* At(std::int64_t id, int type, float x) {
    return SpawnOther(id, kSmithKey, type, 100, 100, "Smith", engine::Vector3(x, 0.0f, 0.0f));
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before its recorder does.
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  // The player's walk to what the button chooses asks whether a dialog shows.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // The skill HUD's template asks the servants for its servant buttons.
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  UISkillHUDPanel* hudPanel = nullptr;
  MirelControlActor* self = nullptr;
};

TEST_F(MirelInteractionBtnControlTest, TheNearestActorInReachDecidesAndTheFirstOfEqualsStays) {
  At(60, kNpcType, 0.3f);
  At(61, kNpcType, 0.3f);
  // At 5.1 this one loses to the other two on distance alone.
  At(62, kNpcType, 0.1f + 5.0f);
  Control().FollowControlActor(0.3f);
  EXPECT_EQ(Control().ShowType(), -1);  // not yet half a second
  // The ticks add up to 0.6, which passes the 0.5 interval, so this call makes the first decision.
  Control().FollowControlActor(0.3f);
  EXPECT_EQ(Control().ActorId(), 60);
  EXPECT_EQ(Control().ShowType(), PlayHUDInteractionBtnType::NPCTALK);
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(IconShown(PlayHUDInteractionBtnType::NPCTALK));
}

// While the field entry is asked for the button decides nothing: the
// actors around belong to the place being left.
TEST_F(MirelInteractionBtnControlTest, WhileTheFieldEntryIsAskedForTheButtonChoosesNothing) {
  At(60, kNpcType, 0.3f);
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  entry.SetIsReqPlayStart(true);
  // Two full intervals pass, yet ManualUpdate is not reached, so the tick does not grow either.
  Decide();
  Decide();
  entry.SetIsReqPlayStart(false);
  EXPECT_EQ(Control().ShowType(), -1);
  EXPECT_FALSE(ButtonShown());
  // The first interval after the request ends is enough to choose the actor that stood there all
  // along.
  Decide();
  EXPECT_EQ(Control().ActorId(), 60);
  EXPECT_TRUE(ButtonShown());
}

// An arcade cabinet in reach wins over every actor: the nearest one with
// its game pack, by flat distance; a tap plays it on the full screen.
TEST_F(MirelInteractionBtnControlTest, TheNearestCabinetInReachWinsAndATapPlaysIt) {
  At(60, kNpcType, 0.1f);
  // Of the four, 1002 fails for its missing game pack and 1004 for its height of 20, which is over
  // the limit of 10 and counts in full. That leaves 0.4 against 0.3, so 1003 wins, even though
  // actor 60 is nearer at 0.1.
  miniGames.cabinets = {{1001, {0.4f, 0.0f, 0.0f}, true},
                        {1002, {0.2f, 0.0f, 0.0f}, false},   // no game pack yet
                        {1003, {0.3f, 5.0f, 0.0f}, true},    // a step up: flat distance 0.3
                        {1004, {0.1f, 20.0f, 0.0f}, true}};  // a floor above
  Decide();
  EXPECT_EQ(Control().ActorId(), 1003);
  EXPECT_EQ(Control().ShowType(), PlayHUDInteractionBtnType::GAME_PAD);
  EXPECT_TRUE(IconShown(PlayHUDInteractionBtnType::GAME_PAD));
  // Emptied so that the comparison below sees the tap's sound alone.
  platform.played.clear();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(hudPanel->_interactionBtn->sceneObject())));
  EXPECT_TRUE(miniGames.Has("FocusScreenON(1003)"));
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  // With only the unreachable cabinet left, the search falls through to the actors.
  miniGames.cabinets = {{1004, {0.1f, 20.0f, 0.0f}, true}};
  Decide();
  EXPECT_EQ(Control().ActorId(), 60);
  EXPECT_EQ(Control().ShowType(), PlayHUDInteractionBtnType::NPCTALK);
}

TEST_F(MirelInteractionBtnControlTest, AnActorOfferingBothGivesTheGatherButton) {
  At(70, kHerbType, 0.3f);
  Decide();
  EXPECT_EQ(Control().ActorId(), 70);
  EXPECT_EQ(Control().ShowType(), PlayHUDInteractionBtnType::GATHER);
  EXPECT_TRUE(IconShown(PlayHUDInteractionBtnType::GATHER));
}

TEST_F(MirelInteractionBtnControlTest, ADeadActorWhoseTypeRefusesDeadTargetsIsNeverChosen) {
  MirelActor* corpse = At(80, kCorpseType, 0.3f);
  Decide();
  // Shows that the type is chosen while alive, so the refusal below can come only from the death.
  ASSERT_EQ(Control().ShowType(), PlayHUDInteractionBtnType::GATHER);
  corpse->PlayerData().SetServerActorState(ServerActorState::Dead);
  Decide();
  EXPECT_EQ(Control().ShowType(), -1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Control().ShowStatus(), PlayHUDInteractionBtnType::NONE);
}

TEST_F(MirelInteractionBtnControlTest, WithoutTheLocalPlayerNothingIsDecided) {
  At(60, kNpcType, 0.3f);
  Decide();
  ASSERT_TRUE(ButtonShown());
  // The next call sees a different player and releases the control. No decision follows, so Show
  // is not called and the button is left as it was.
  MirelControlActor::SetControlActor(nullptr);
  Decide();
  EXPECT_FALSE(Control().IsBound());
  // The button keeps its state.
  EXPECT_TRUE(ButtonShown());
}

TEST_F(MirelInteractionBtnControlTest, GatheringMakesTheButtonUnusableAndATapUsesTheChoice) {
  At(70, kHerbType, 0.3f);
  Decide();
  Control().SetBtnInteraction(false);
  EXPECT_FALSE(hudPanel->_interactionBtn->interactable());
  // Back to usable before the tap, since the second half of the test needs the click to arrive.
  Control().SetBtnInteraction(true);
  EXPECT_TRUE(hudPanel->_interactionBtn->interactable());
  Frame();
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(hudPanel->_interactionBtn->sceneObject())));
  // OnClickBtn starts the use effect before it sends the player to the actor, so the effect proves
  // that an actor was found for the choice.
  EXPECT_TRUE(hudPanel->_interactionUseEffect->activeSelf());
}

}  // namespace
}  // namespace target_test
