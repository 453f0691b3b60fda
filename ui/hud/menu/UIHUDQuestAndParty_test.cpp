/*
 * Opens the quest and party block on a test bed and checks what it passes to the recorded quest
 * and HUD doubles, along with its own public fields. Input reaches the block in three ways: taps
 * at screen positions, direct calls on the view, and calls through the HUD menu. Opening runs a
 * frame, and the slide tests then step the clock past the tween's duration before reading
 * positions. Where a test does not set the settings layout, the block opens in layout 0.
 */
#include "ui/hud/menu/UIHUDQuestAndParty.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingQuests.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::HUD::QuestAndParty::UIHUDQuestAndParty;

class UIHUDQuestAndPartyTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Add<UIHUDQuestAndParty>("UIHUDQuestAndParty");
    Ready();
  }
  UIHUDQuestAndParty* Open() {
    UIHUDQuestAndParty* view = UIHUDQuestAndParty::OpenAndGet();
    // The tests read what Start applies, such as the settings layout and the first quest refresh,
    // so a frame runs before the view is handed back.
    frames.Step();
    return view;
  }
  // Goes through the input at the centre of the target's rect instead of calling the listener, so
  // the button's place on screen is tested too.
  void Tap(engine::Component* target) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(target->sceneObject())));
  }
  engine::Vector2 At(UIHUDQuestAndParty* view) { return engine::RectTransform::Of(view->sceneObject())->anchoredPosition(); }

  MirelHudMenu menu;
  // Declared before questsFace, which holds its address: members are destroyed in reverse order,
  // so the double outlives the face that points to it.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
};

TEST_F(UIHUDQuestAndPartyTest, TheTabsChooseTheSectionAndASecondTapTogglesItsSize) {
  // Must be set before Open, because Start reads the layout once while the block is opening.
  settings.layout = 1;
  UIHUDQuestAndParty* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(quests.questHudLayout, 1);
  EXPECT_EQ(hud.partyListLayout, 1);
  EXPECT_TRUE(quests.Has("OnUpdateQuests()"));
  EXPECT_TRUE(quests.questHudActive);
  EXPECT_FALSE(hud.partyListActive);
  EXPECT_TRUE(view->_questTabOn->activeSelf());
  EXPECT_FALSE(view->_questTabOff->activeSelf());
  // Both sections stand in the block, in a place as large as the block.
  EXPECT_EQ(quests.questHudParent, view->_sectionRoot->transform());
  EXPECT_EQ(hud.partyListParent, view->_sectionRoot->transform());
  EXPECT_EQ(engine::testing::UiTestScene::ScreenRectOf(view->_sectionRoot.Get()),
            engine::testing::UiTestScene::ScreenRectOf(view->sceneObject()));
  // The tab line is 280 wide, so it ends 140 from the centre; the arrow is 20 wide at 150 and
  // begins at 140. They touch without overlapping.
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"tabs", view->_tabRoot.Get()}, {"arrow", view->_arrows[0]->sceneObject()}}),
            "");
  // The quest tab is already selected by Awake, so this first tap counts as a tap on the same tab
  // and shrinks the section.
  Tap(view->_questTabButton.Get());
  EXPECT_EQ(quests.questHudShowMode, QuestsFace::kQuestHudMinShow);
  Tap(view->_questTabButton.Get());
  EXPECT_EQ(quests.questHudShowMode, QuestsFace::kQuestHudMaxShow);
  // Leaves the quest HUD small, so that the large mode expected after coming back can only come
  // from the change of tab.
  Tap(view->_questTabButton.Get());
  Tap(view->_partyTabButton.Get());
  EXPECT_FALSE(quests.questHudActive);
  EXPECT_TRUE(hud.partyListActive);
  EXPECT_EQ(hud.partyListShowMode, 0);
  EXPECT_TRUE(view->_partyTabOn->activeSelf());
  // Back on the quest tab the quest HUD shows large again.
  Tap(view->_questTabButton.Get());
  EXPECT_EQ(quests.questHudShowMode, QuestsFace::kQuestHudMaxShow);
  // ForceMaxShow is left alone.
  quests.questHudShowMode = QuestsFace::kQuestHudForceMaxShow;
  view->SetSelectTab(0, false);
  EXPECT_EQ(quests.questHudShowMode, QuestsFace::kQuestHudForceMaxShow);
}

TEST_F(UIHUDQuestAndPartyTest, TheHudsQuestRefreshRebuildsTheQuestListOfTheOpenBlock) {
  menu.RefreshQuestAndPartyQuest();
  EXPECT_EQ(quests.Count("OnUpdateQuests"), 0);  // no block open
  Open();
  // Start refreshes the quests during opening, so the count is taken afterwards and only the
  // menu's call adds to it.
  const int first = quests.Count("OnUpdateQuests");
  menu.RefreshQuestAndPartyQuest();
  EXPECT_EQ(quests.Count("OnUpdateQuests"), first + 1);
}

TEST_F(UIHUDQuestAndPartyTest, AHudLayoutChangeReachesTheOpenBlockAndItsLists) {
  menu.SetQuestAndPartyLayout(1);
  EXPECT_NE(hud.partyListLayout, 1) << "no block open";
  UIHUDQuestAndParty* view = Open();
  ASSERT_NE(view, nullptr);
  // Repeated after opening because Start has just applied the layout from the settings over
  // whatever came earlier.
  menu.SetQuestAndPartyLayout(1);
  EXPECT_EQ(quests.questHudLayout, 1);
  EXPECT_EQ(hud.partyListLayout, 1);
  EXPECT_EQ(view->_arrows[0]->localScale().x, 1.0f);
}

TEST_F(UIHUDQuestAndPartyTest, ABossRoomLocksThePartyTabAndLeavingItGivesTheQuestTabBack) {
  UIHUDQuestAndParty* view = Open();
  view->SetEnterBossRoom(true);
  EXPECT_EQ(view->_currentTab, 1);
  // A repeated entry must change nothing. If it saved the current tab again, the saved tab would
  // become 1 and leaving would stay on the party tab.
  view->SetEnterBossRoom(true);
  Tap(view->_questTabButton.Get());
  EXPECT_EQ(view->_currentTab, 1);
  view->SetEnterBossRoom(false);
  EXPECT_EQ(view->_currentTab, 0);
  EXPECT_TRUE(quests.questHudActive);
  view->SetEnterBossRoom(false);
  EXPECT_EQ(view->_currentTab, 0);
}

TEST_F(UIHUDQuestAndPartyTest, AJoiningMemberSelectsThePartyTabEvenWhileTabsAreLocked) {
  UIHUDQuestAndParty* view = Open();
  ASSERT_TRUE(hud.onAddedPartyMember);
  // The lock is set directly because SetEnterBossRoom would select the party tab itself and hide
  // the effect of the callback. The lock is checked in the tab listeners, not in SetSelectTab,
  // which the callback calls.
  view->_isTabInteractable = false;
  hud.onAddedPartyMember();
  EXPECT_EQ(view->_currentTab, 1);
  EXPECT_TRUE(hud.partyListActive);
}

TEST_F(UIHUDQuestAndPartyTest, TheBlockSlidesOutByItsWidthAndBackAndALayoutChangeOutsideKeepsTheWayBack) {
  UIHUDQuestAndParty* view = Open();
  const engine::Vector2 shown = At(view);
  const float width = engine::RectTransform::Of(view->sceneObject())->rect().width;
  EXPECT_EQ(view->_arrows[0]->localScale().x, -1.0f);
  EXPECT_EQ(view->_hidePosition.x, -width);
  view->HideAnimationPlay(0.17f, TweenerType::easeInCirc);
  // The state turns to kHidden when the slide begins, not when it ends, so this second call
  // returns early and does not restart the tween.
  view->HideAnimationPlay(0.17f, TweenerType::easeInCirc);
  frames.StepSeconds(0.3);
  EXPECT_NEAR(At(view).x, -width, 1e-3f);
  EXPECT_EQ(view->_showState, UIHUDQuestAndParty::kHidden);
  // Layout 1 while slid out: the way back stays where the block stood.
  view->SetLayout(1);
  EXPECT_EQ(view->_arrows[0]->localScale().x, 1.0f);
  // The block now stands at its hidden place, so reading its position here would lose the original
  // one. With shown x 0 and width 320, the show position stays 0 while the hide position moves
  // from -320 to 320.
  EXPECT_NEAR(view->_showPosition.x, shown.x, 1e-3f);
  EXPECT_NEAR(view->_hidePosition.x, shown.x + width, 1e-3f);
  view->ShowAnimationPlay(0.17f, TweenerType::easeOutCirc);
  frames.StepSeconds(0.3);
  EXPECT_NEAR(At(view).x, shown.x, 1e-3f);
  EXPECT_EQ(view->_showState, UIHUDQuestAndParty::kShown);
  // The finish action passed to OnStart switches the tween off again.
  EXPECT_FALSE(view->_tweenMove->enabled());
}

// The PvP HUD slides the open block out and back in through the HUD; it
// stays open all the while.
TEST_F(UIHUDQuestAndPartyTest, TheHudSlidesTheOpenBlockOutAndBackIn) {
  UIHUDQuestAndParty* view = Open();
  const engine::Vector2 shown = At(view);
  menu.PlayQuestAndPartyHudAnimation(false, 0.17f, static_cast<int>(TweenerType::easeInCirc));
  frames.StepSeconds(0.3);
  EXPECT_EQ(view->_showState, UIHUDQuestAndParty::kHidden);
  EXPECT_NEAR(At(view).x, view->_hidePosition.x, 1e-3f);
  // Sliding out only moves the block; it is not deactivated.
  EXPECT_TRUE(view->sceneObject()->activeSelf());
  menu.PlayQuestAndPartyHudAnimation(true, 0.17f, static_cast<int>(TweenerType::easeOutCirc));
  frames.StepSeconds(0.3);
  EXPECT_EQ(view->_showState, UIHUDQuestAndParty::kShown);
  EXPECT_NEAR(At(view).x, shown.x, 1e-3f);
}

TEST_F(UIHUDQuestAndPartyTest, AHudHideRevertsToTheLastTabSelection) {
  UIHUDQuestAndParty* view = Open();
  // The party tab is chosen because it is not the default: a revert that merely went back to the
  // quest tab would fail. SetHUDHide leaves the two origin flags alone, and the revert reads them.
  view->SetSelectTab(1, false);
  view->SetHUDHide();
  EXPECT_FALSE(view->_tabRoot->activeSelf());
  EXPECT_FALSE(hud.partyListActive);
  EXPECT_FALSE(quests.questHudActive);
  view->SetHUDHideRevert();
  EXPECT_TRUE(view->_tabRoot->activeSelf());
  EXPECT_TRUE(hud.partyListActive);
  EXPECT_FALSE(quests.questHudActive);
}

}  // namespace
}  // namespace hud_menu_test
