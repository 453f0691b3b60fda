// The HUD main menu: its top buttons, locks, red dots, the alert tutorial
// list, the time-limited package, the exits, the skill HUDs' auto marks and
// the prologue. The quick menu's tests are in UIHUDQuickMenu_test.cpp.
#include "core/MirelClock.h"
#include "ui/hud/menu/UIHUDMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/MirelHelper.h"
#include "data/rows/GameQuickMenuData.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/menu/testing/UIHUDMenuTest.h"

namespace hud_menu_test {
namespace {

using Data::Notice::NoticeGroupType;
using Data::Notice::NoticeInfo;
using UI::HUD::Menu::UIHUDMenu;
using Type = ContentsButtonType;

// Taps go through each template's _actionBtn, so the path from the button to the recording service
// is covered. The quest, daily quest and postbox handlers are called directly because those
// buttons are not among the seven.
TEST_F(UIHUDMenuTest, TheTopButtonsRunTheirContentsAndFirstCloseTheQuickMenu) {
  UIHUDMenu* view = OpenMenu();
  ASSERT_NE(view, nullptr);
  // The size is asserted, not just expected, because the next lines index elements 0 and 6. The
  // order matters too: the action center comes first and the sub menu last.
  ASSERT_EQ(view->_topButtons.size(), 7u);
  EXPECT_EQ(view->_topButtons[0], view->GetTopButton(Type::IntegratedAlaram));
  EXPECT_EQ(view->_topButtons[6], view->GetTopButton(Type::SubMenuBtn));
  // A type that has no button in the row gives null, so callers must check the result before using
  // it.
  EXPECT_EQ(view->GetTopButton(Type::Exit), nullptr);
  // Opened, the menu has slid in by itself and shows.
  const auto* shown = view->_edgeSlide->sceneObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->alpha(), 1.0f);
  Tap(view->GetTopButton(Type::CashShop)->_actionBtn.Get());
  Tap(view->GetTopButton(Type::ShopSeasonPass)->_actionBtn.Get());
  Tap(view->GetTopButton(Type::Inventory)->_actionBtn.Get());
  Tap(view->GetTopButton(Type::Event)->_actionBtn.Get());
  Tap(view->GetTopButton(Type::IntegratedAlaram)->_actionBtn.Get());
  EXPECT_TRUE(cashShop.Has("OpenCashShopPanel()"));
  EXPECT_TRUE(cashShop.Has("ShowSeasonPassPanel(-1)"));
  EXPECT_TRUE(items.Has("OpenInventory()"));
  EXPECT_TRUE(platform.Has("OpenEventWebview()"));
  EXPECT_TRUE(hud.Has("ShowIntegratedAlarm()"));
  // The click sound may sit anywhere in the list, so the check holds whatever else was played
  // around it.
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_common_click"),
            platform.played.end());
  // The buttons outside the list open their panels too.
  view->OnQuestButtonClicked();
  view->OnDailyQuestButtonClicked();
  view->OnPostboxButtonClicked();
  EXPECT_TRUE(quests.Has("OpenQuestInfoPanel(2)"));
  EXPECT_TRUE(quests.Has("OpenMissionPanel()"));
  EXPECT_TRUE(chat.Has("OpenPostBoxPanel()"));
}

TEST_F(UIHUDMenuTest, LockedButtonsShowTheirConditionAndTheShopsHideWhileLocked) {
  // Maps button types to contents numbers. ShopSeasonPass is left out on purpose: with no contents
  // number here it counts as unlocked and stays shown below.
  tutorials.contentsTypes = {{static_cast<int>(Type::Event), 124}, {static_cast<int>(Type::CashShop), 72}};
  // Only 124 gets a locked first-level row. 72 has none, which sends the cash shop down the
  // checker's fallback path.
  LockedRow(124, "Reach level 10");
  UIHUDMenu* view = OpenMenu();
  view->UpdateContentsOpenState();
  UITopButtonTemplate* event = view->GetTopButton(Type::Event);
  // A locked button swaps two objects, _inative on and _active off. Both are checked because
  // either could be left over from the earlier state.
  EXPECT_TRUE(event->_inative->activeSelf());
  EXPECT_FALSE(event->_active->activeSelf());
  // The shop has no first-level row: locked and hidden, with the checker's fallback text.
  EXPECT_FALSE(Shown(view->GetTopButton(Type::CashShop)));
  EXPECT_EQ(view->GetTopButton(Type::CashShop)->_contentConditionDesc, "contentsData is NULL");
  EXPECT_TRUE(Shown(view->GetTopButton(Type::ShopSeasonPass)));
  // While locked, the tap lands on _lockButton instead of _actionBtn, so the player sees the row's
  // condition text and the web view is not opened.
  Tap(event->_lockButton.Get());
  EXPECT_EQ(TopLine(), "Reach level 10");
  EXPECT_FALSE(platform.Has("OpenEventWebview()"));
  // The row opens: the condition event unlocks the button.
  tutorials.openRows.insert(tutorials.firstRows[124].get());
  // UpdateContentsOpenState is not called again here, so the unlock must come through the listener
  // the menu registered.
  tutorials.ChangeContentsMapCondition();
  EXPECT_FALSE(event->_inative->activeSelf());
  EXPECT_TRUE(event->_active->activeSelf());
}

TEST_F(UIHUDMenuTest, TheOfflineRewardPushIsReservedOnceAndOnlyForAnOpenedContent) {
  tables.Add("GameSystemValueData", R"([{"id": 501, "keyString": "offline_reward_max_time", "value": 120}])");
  UIHUDMenu* view = OpenMenu();
  view->UpdateContentsOpenState();
  // The offline reward contents, 145, are not opened yet, so updating the open state must not
  // reserve a push.
  EXPECT_FALSE(view->IsReservePushNotificationOfflineReward());
  tutorials.openedContents.insert(UIHUDMenu::kOfflineRewardContents);
  // Adding to openedContents tells the menu nothing by itself. The HUD canvas coming on is what
  // makes it look again and reserve.
  MirelHelper::EventChangeHUDCanvasState.Invoke(true);
  ASSERT_TRUE(view->IsReservePushNotificationOfflineReward());
  const auto& push = platform.pushReservations.at(1000);
  // The table value is taken as minutes and 600 seconds are added: 120 * 60 + 600 = 7800.
  EXPECT_EQ(push.delaySeconds, 120 * 60 + 600);
  EXPECT_EQ(push.message, "W!offline_reward_max_push_alert");
  EXPECT_EQ(push.trigger, 4);
  // The delay is overwritten with 1 as a marker. A second reservation would put 7800 back, so
  // finding 1 after the update proves the existing one was left alone.
  platform.pushReservations[1000].delaySeconds = 1;
  view->UpdateContentsOpenState();
  EXPECT_EQ(platform.pushReservations.at(1000).delaySeconds, 1);
  view->CancelPushNotificationOfflineReward();
  EXPECT_FALSE(view->IsReservePushNotificationOfflineReward());
}

TEST_F(UIHUDMenuTest, RedDotsFollowTheNoticeTree) {
  // The rows link quick menu entries to notice keys. A key listed in a row's reddot_notice can
  // light the sub menu button, with the skill key below as the exception.
  UIHUDMenu* view = OpenMenu(R"([{"key": "guild", "line": 1, "size": 1, "reddot_notice": ["guild_notice"]},
                                 {"key": "skill", "line": 1, "size": 1, "reddot_notice": ["skill_notice_new"]}])");
  EXPECT_FALSE(Dot(view->GetTopButton(Type::Event)));
  EXPECT_FALSE(Shown(view->GetTopButton(Type::alert_tutorial)));
  // The two keys act differently: event_notice lights a dot on a button already in view, while
  // alert_tutorial decides whether its button is shown at all. Neither is in a row above, so the
  // sub menu stays dark.
  Publish({{"event_notice", 1}, {"alert_tutorial", 1}});
  EXPECT_TRUE(Dot(view->GetTopButton(Type::Event)));
  EXPECT_TRUE(Shown(view->GetTopButton(Type::alert_tutorial)));
  EXPECT_FALSE(Dot(view->GetTopButton(Type::SubMenuBtn)));
  // "skill_notice_new" does not light the sub menu; another row key does.
  Publish({{"skill_notice_new", 1}});
  EXPECT_FALSE(Dot(view->GetTopButton(Type::SubMenuBtn)));
  Publish({{"guild_notice", 1}});
  EXPECT_TRUE(Dot(view->GetTopButton(Type::SubMenuBtn)));
  // The inventory group raises its action-center entry; the tree's
  // "inven_notice" then decides the dot.
  Publish({{"inventory_weapon", 1}}, NoticeGroupType::Inventory, 1234);
  EXPECT_TRUE(hud.Has("DoActiveNotice(inven_notice,1234,)"));
  EXPECT_FALSE(Dot(view->GetTopButton(Type::Inventory)));
  // A null source makes the menu refresh from notices already held. The alert tutorial button
  // stays shown although the later publishes did not name its key.
  view->NoticeUpdate(nullptr);
  EXPECT_TRUE(Dot(view->GetTopButton(Type::Inventory)));
  EXPECT_TRUE(Shown(view->GetTopButton(Type::alert_tutorial)));
  Publish({{"inven_notice", 1}});
  EXPECT_TRUE(Dot(view->GetTopButton(Type::Inventory)));
}

TEST_F(UIHUDMenuTest, TheSubMenuFallsBackToTheCommonContentMenuNotices) {
  UIHUDMenu* view = OpenMenu();
  // No notice is published in this test, so the dot can only come from the set of new contents
  // menus.
  hud.newContentsMenus.insert(static_cast<int>(Type::Housing));
  view->NoticeUpdate(nullptr);
  EXPECT_TRUE(Dot(view->GetTopButton(Type::SubMenuBtn)));
  // The assignment replaces the set, so Housing is gone and Friend stands alone. A non-empty set
  // is not enough; the type in it must be one that counts for the sub menu.
  hud.newContentsMenus = {static_cast<int>(Type::Friend)};
  view->NoticeUpdate(nullptr);
  EXPECT_FALSE(Dot(view->GetTopButton(Type::SubMenuBtn)));
}

TEST_F(UIHUDMenuTest, TheAlertTutorialButtonWithoutItsNoticeShowsTheEmptyListMessage) {
  UIHUDMenu* view = OpenMenu();
  // The handler is called directly because the button is hidden until its notice is on.
  view->OnAlertTutorial();
  EXPECT_EQ(TopLine(), "W!action_center_list_null");
  EXPECT_FALSE(UI::HUD::Menu::UIHUDGuideWebViewQuest::IsOpened());
}

TEST_F(UIHUDMenuTest, TheAlertTutorialButtonOpensItsListWhichClosesWhenTheNoticeGoesOff) {
  UIHUDMenu* view = OpenMenu();
  // The notice must be on before the click, otherwise the handler takes the empty-list path of the
  // previous test.
  Publish({{"alert_tutorial", 1}});
  view->OnAlertTutorial();
  ASSERT_TRUE(UI::HUD::Menu::UIHUDGuideWebViewQuest::IsOpened());
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_completable_list_req>().size(), 1u);
  // The list hangs under its button.
  const engine::Rect list =
      engine::testing::UiTestScene::ScreenRectOf(UI::HUD::Menu::UIHUDGuideWebViewQuest::Get()->sceneObject());
  const engine::Rect button = engine::testing::UiTestScene::ScreenRectOf(view->GetTopButton(Type::alert_tutorial)->sceneObject());
  // Screen y grows upwards, so the list's top edge must not rise above the button's bottom edge.
  EXPECT_LE(list.yMax(), button.yMin());
  Publish({{"alert_tutorial", 0}});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(Shown(view->GetTopButton(Type::alert_tutorial)));
  EXPECT_FALSE(UI::HUD::Menu::UIHUDGuideWebViewQuest::IsOpened());
}

TEST_F(UIHUDMenuTest, TheTimeLimitedPackageCountsDownToTheFirstEndAndAutoOpensOnce) {
  UIHUDMenu* view = OpenMenu();
  // End times are measured on the realtime clock, so the offsets below count from this reading.
  const float now = MirelClock::RealtimeSinceStartup();
  // Ids, sub ids and end times are parallel lists: 11/a ends in 100 seconds, 12/b in 30, and 13/c
  // ended 5 seconds ago.
  auto record = std::make_shared<NoticeInfo>(NoticeGroupType::None, "timeshop_notice", 1,
                                             std::vector<int>{11, 12, 13}, std::vector<std::string>{"a", "b", "c"}, 0);
  record->endTime = std::vector<float>{now + 100.0f, now + 30.0f, now - 5.0f};
  // Must be set before the record is published, or the auto-open would not be held back.
  widgets.contentsShown = true;
  PublishRecord(record);
  UITopButtonTemplate* package = view->_surprisePackageBtn.Get();
  ASSERT_TRUE(Shown(package));
  // The badge counts all three ids, the ended one included. The countdown skips it: index 2 is
  // past, so index 1 with 30 seconds left is the shortest.
  EXPECT_EQ(package->_countText->text(), "3");
  EXPECT_EQ(view->_surprisePackageMinDurationIndex, 1);
  frames.StepSeconds(1.0);
  EXPECT_FALSE(view->_surprisePackageTime->text().empty());
  // Waits while a content panel is shown, then queues the first unmarked package.
  EXPECT_FALSE(ui.Has("PlayGameEnterEvent(4,0)"));
  widgets.contentsShown = false;
  frames.Step();
  ASSERT_TRUE(ui.Has("PlayGameEnterEvent(4,0)"));
  // The event only queues the opening. Running the stored callback stands for its turn coming up,
  // and only then is the package opened and marked.
  ui.gameEnterStart();
  EXPECT_TRUE(cashShop.Has("OpenLimitedPackage(11)"));
  // The mark is kept per id and sub id. It stops package 11 from opening by itself twice, and
  // makes 12 the next candidate.
  EXPECT_TRUE(Data::Notice::Main::GetTimeLimitedPackageFirstOpened(11, "a"));
  EXPECT_FALSE(Data::Notice::Main::GetTimeLimitedPackageFirstOpened(12, "b"));
  // The shortest package ends: the next refresh counts down the other one and
  // auto-opens the second package.
  frames.StepSeconds(30.0);
  // About 31 seconds have passed, so the 30-second package is over and index 0, with some 69
  // seconds left, takes the countdown.
  EXPECT_EQ(view->_surprisePackageMinDurationIndex, 0);
  frames.Step();
  ui.gameEnterStart();
  EXPECT_TRUE(cashShop.Has("OpenLimitedPackage(12)")) << ::testing::PrintToString(ui.calls) << ::testing::PrintToString(cashShop.calls);
  Tap(package->_actionBtn.Get());
  // Looks at the last call because package 11 was already opened once above, so Has would pass
  // without the tap. The tap opens the package being counted down, not the one opened last.
  EXPECT_EQ(cashShop.calls.back(), "OpenLimitedPackage(11)");
  // All ended: hidden, timer stopped.
  frames.StepSeconds(71.0);
  EXPECT_FALSE(Shown(package));
}

TEST_F(UIHUDMenuTest, TheExitsShowInTheirMapsAndConfirmBeforeLeaving) {
  UIHUDMenu* view = OpenMenu();
  view->UpdateSubLayer();
  EXPECT_FALSE(view->_pvpExitBtn->sceneObject()->activeSelf());
  pvp.isPvpMap = true;
  pvp.isAllianceMap = true;
  dungeons.isAreaInstantDungeon = true;
  dungeons.hasInstantDungeonManager = true;
  // The flags alone change nothing on screen; the exits are switched when UpdateSubLayer reads
  // them. All three can show together.
  view->UpdateSubLayer();
  EXPECT_TRUE(view->_pvpExitBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(view->_dungeonExitBtn->sceneObject()->activeSelf());
  EXPECT_TRUE(view->_allianceExitBtn->sceneObject()->activeSelf());
  frames.Step();
  Tap(view->_pvpExitBtn.Get());
  ASSERT_EQ(ui.sectionPopups.size(), 1u);
  EXPECT_EQ(ui.sectionPopups[0].text, "W!pvpUI_waitOut");
  // The leave request goes out from the popup's confirm callback, not from the tap.
  ui.sectionPopups[0].onConfirm();
  EXPECT_TRUE(pvp.Has("SendReturnPVPAction(2,0)"));
  Tap(view->_allianceExitBtn.Get());
  // Recorded popups pile up, so the alliance one is at index 1.
  ASSERT_EQ(ui.sectionPopups.size(), 2u);
  ui.sectionPopups[1].onConfirm();
  EXPECT_TRUE(pvp.Has("SendAllianceBattbleActionReq(2)"));
  // The dungeon exit hands over to the dungeon service's own popup, which is why the section popup
  // count is still 2 at the end.
  Tap(view->_dungeonExitBtn.Get());
  EXPECT_TRUE(dungeons.Has("ShowExistDungeonPopup()"));
  // Outside a PvP map the PvP exit asks nothing.
  pvp.isPvpMap = false;
  // UpdateSubLayer is not run again, so the handler itself must check the map at the moment of the
  // click.
  view->OnPvpExitClicked();
  EXPECT_EQ(ui.sectionPopups.size(), 2u);
}

// The menu's first run and every later refresh (an AI state change, the
// attack-first option, a camera content set) set the skill HUD's auto
// marks from the control actor's AI mode; without the skill HUD nothing
// happens.
TEST_F(UIHUDMenuTest, RefreshingTheButtonsSetsTheSkillHudsAutoMarksFromTheAIMode) {
  Add<UISkillHUDPanel>("UISkillHUDPanel");
  // The recorders are declared before the scopes that point at them, so they are destroyed after
  // them.
  RecordingContentRows rows;  // the skill HUD's system values
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingServants servants;  // the skill HUD's servant buttons
  ScopedFace<ServantsFace> servantsFace{&servants};
  // Set before the menu opens, because its first run already reads the AI mode. The skill HUD is
  // opened before the menu for the same reason.
  tutorials.aiModeState = 1;
  tables.Add("GameQuickMenuData", "[]").Open({}, true);
  Ready();
  UISkillHUDPanel* skillHud = UISkillHUDPanel::OpenAndGet();
  ASSERT_NE(skillHud, nullptr);
  UISkillHUDAutoButton& autoButton = skillHud->AutoButton();
  ASSERT_NE(UIHUDMenu::OpenAndGet(), nullptr);
  frames.Step();
  EXPECT_TRUE(autoButton._autoOn->activeSelf()) << "the first run refreshes";
  EXPECT_FALSE(autoButton._autoOff->activeSelf());
  tutorials.aiModeState = UISkillHUDAutoButton::kAIStateNone;
  // Changing aiModeState does not move the marks; this refresh reads it and sets both.
  menu.RefreshHudMenuButton();
  EXPECT_FALSE(autoButton._autoOn->activeSelf());
  EXPECT_TRUE(autoButton._autoOff->activeSelf());
  tutorials.aiModeState = 1;
  menu.RefreshHudMenuButton();
  ASSERT_TRUE(autoButton._autoOn->activeSelf());
  {
    // Without the AI-mode keeper no AI mode runs: the marks read off.
    RecordingTutorials withoutAIMode;
    withoutAIMode.aiModeState = TutorialsFace::AI_NONE;
    ScopedFace<TutorialsFace> absent{&withoutAIMode};
    menu.RefreshHudMenuButton();
    EXPECT_FALSE(autoButton._autoOn->activeSelf());
    EXPECT_TRUE(autoButton._autoOff->activeSelf());
  }
  UISkillHUDPanel::CloseAll(true);
  frames.Step();
  tutorials.aiModeState = 1;
  // Nothing is expected after this call: it only has to return with the skill HUD closed.
  // autoButton belongs to the closed panel and must not be read from here on.
  menu.RefreshHudMenuButton();
}

TEST_F(UIHUDMenuTest, ThePrologueLeavesOnlyTheSubMenuButton) {
  UIHUDMenu* view = OpenMenu();
  view->ChangeProllogueUI(true);
  // Walks the whole button list, so a button added to it later must also hide in the prologue.
  for (Type type : view->_topBtnList) EXPECT_EQ(Shown(view->GetTopButton(type)), type == Type::SubMenuBtn);
  EXPECT_FALSE(view->_gridLayout->enabled());
  // The shop becomes locked while the prologue still hides it, so leaving the prologue has to
  // respect a lock that changed meanwhile.
  tutorials.contentsTypes = {{static_cast<int>(Type::CashShop), 72}};
  view->UpdateContentsOpenState();
  // Leaving does not simply show everything: the locked cash shop stays hidden, and so does the
  // alert tutorial, whose notice is off.
  view->ChangeProllogueUI(false);
  EXPECT_TRUE(Shown(view->GetTopButton(Type::Event)));
  EXPECT_FALSE(Shown(view->GetTopButton(Type::CashShop)));
  EXPECT_TRUE(Shown(view->GetTopButton(Type::ShopSeasonPass)));
  EXPECT_FALSE(Shown(view->GetTopButton(Type::alert_tutorial)));
}

TEST_F(UIHUDMenuTest, ATopButtonShowsItsBadgeBubbleAndDisabledAction) {
  UIHUDMenu* view = OpenMenu();
  UITopButtonTemplate* alarm = view->GetTopButton(Type::IntegratedAlaram);
  view->SetIntegratedAlarm(3);
  EXPECT_EQ(alarm->_countText->text(), "3");
  EXPECT_TRUE(alarm->_countText->transform()->parent()->sceneObject()->activeSelf());
  // Zero empties the text and hides its parent, the badge, instead of showing a 0.
  view->SetIntegratedAlarm(0);
  EXPECT_EQ(alarm->_countText->text(), "");
  EXPECT_FALSE(alarm->_countText->transform()->parent()->sceneObject()->activeSelf());
  view->SetContentsMessage(Type::Inventory, true, "bag full");
  EXPECT_TRUE(view->GetTopButton(Type::Inventory)->_helpMessage->activeSelf());
  EXPECT_EQ(view->GetTopButton(Type::Inventory)->_helpMessageText->text(), "bag full");
  // Closing the menu also takes down open help bubbles, so none is left hanging without its
  // button.
  view->PlayAnimation(UIHUDMenu::PlayType::Close);
  EXPECT_FALSE(view->GetTopButton(Type::Inventory)->_helpMessage->activeSelf());
  int disabled = 0;
  // The callback replaces the button's action while it is disabled: the tap below counts once and
  // the inventory does not open.
  view->GetTopButton(Type::Inventory)->SetDisable(true, [&] { ++disabled; });
  view->PlayAnimation(UIHUDMenu::PlayType::Open);
  // Gives the opening slide time to finish before the tap.
  frames.StepSeconds(1.0);
  Tap(view->GetTopButton(Type::Inventory)->_actionBtn.Get());
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(items.Has("OpenInventory()"));
  view->ShowRightMenuBtnHighLight(true);
  EXPECT_TRUE(view->GetTopButton(Type::SubMenuBtn)->_selectedImage->activeSelf());
}

// ---- the quick menu ----

}  // namespace
}  // namespace hud_menu_test
